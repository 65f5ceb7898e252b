#include "editing/TextEntryDialog.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editing/DialogParts.h"
#include "editing/ObjectEdits.h"

namespace qv {

CTextEntryDialog::CTextEntryDialog(const QString& fileText,
                                   std::function<void(const QString&)> refresh, QWidget* parent)
    : QDialog(parent), refresh_(std::move(refresh)) {
    setObjectName(QStringLiteral("qvcomposer-2631"));
    setWindowTitle(QCoreApplication::translate("CTextEntryDialog", "enter text"));
    QVBoxLayout* body = dialogparts::StripBody(*this);
    edit_ = new QPlainTextEdit(edits::ToEditLineBreaks(fileText), this);
    dialogparts::Name(edit_, 1174, QCoreApplication::translate("CTextEntryDialog", "textinput"));
    edit_->setTabChangesFocus(true);
    edit_->setMinimumSize(360, 140);
    body->addWidget(dialogparts::Label(QCoreApplication::translate("CTextEntryDialog", "textinput"),
                                       edit_, this));
    body->addWidget(edit_, 1);
    QBoxLayout* row = nullptr;
    QPushButton* ok = dialogparts::AddOkCancel(*this, body, &row);
    ok->setDefault(false);  // Enter starts a new line in the edit
    ok->setAutoDefault(false);
    auto* refreshButton =
        new QPushButton(QCoreApplication::translate("CTextEntryDialog", "refresh"), this);
    dialogparts::Name(refreshButton, 3, QCoreApplication::translate("CTextEntryDialog", "refresh"));
    refreshButton->setAutoDefault(false);
    row->insertWidget(0, refreshButton);
    connect(ok, &QPushButton::clicked, this, &CTextEntryDialog::accept);
    connect(refreshButton, &QPushButton::clicked, this, &CTextEntryDialog::Refresh);
    edit_->selectAll();
    edit_->setFocus();
}

QString CTextEntryDialog::Text() const {
    return edits::ToFileLineBreaks(edit_->toPlainText());
}

bool CTextEntryDialog::Check() {
    const QString refusal = edits::TextRefusal(Text());
    if (refusal.isEmpty()) return true;
    dialogparts::Refuse(this, refusal);
    edit_->setFocus();
    return false;
}

void CTextEntryDialog::Refresh() {
    if (Check() && refresh_) refresh_(Text());
}

void CTextEntryDialog::accept() {
    if (Check()) QDialog::accept();
}

}  // namespace qv
