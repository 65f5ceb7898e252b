/*
 * Lets the user edit the words of a text object, with optional buttons that insert merge fields.
 * Text comes in with the file's line breaks, is converted for the edit, and is converted back by
 * Text(). Refresh and accept both pass through Check first, so a refused text reaches neither the
 * refresh callback nor the caller as an accepted result.
 */
#include "editing/TextEntryDialog.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editing/DialogParts.h"
#include "editing/ObjectEdits.h"
#include "merge/MergeFields.h"

namespace qv {

CTextEntryDialog::CTextEntryDialog(const QString& fileText,
                                   std::function<void(const QString&)> refresh, QWidget* parent)
    : QDialog(parent), refresh_(std::move(refresh)) {
    setObjectName(QStringLiteral("qvcomposer-2631"));
    setWindowTitle(QCoreApplication::translate("CTextEntryDialog", "enter text"));
    QVBoxLayout* body = dialogparts::StripBody(*this);
    edit_ = new QPlainTextEdit(edits::ToEditLineBreaks(fileText), this);
    dialogparts::Name(edit_, 1174, QCoreApplication::translate("CTextEntryDialog", "textinput"));
    // Tab moves on to the next control, so it cannot be typed into the text.
    edit_->setTabChangesFocus(true);
    edit_->setMinimumSize(360, 140);
    body->addWidget(dialogparts::Label(QCoreApplication::translate("CTextEntryDialog", "textinput"),
                                       edit_, this));
    body->addWidget(edit_, 1);
    QBoxLayout* row = nullptr;
    // AddOkCancel hands back its button row through `row`; OfferFields needs it later to place its
    // own button.
    QPushButton* ok = dialogparts::AddOkCancel(*this, body, &row);
    ok->setDefault(false);  // Enter starts a new line in the edit
    ok->setAutoDefault(false);
    auto* refreshButton =
        new QPushButton(QCoreApplication::translate("CTextEntryDialog", "refresh"), this);
    dialogparts::Name(refreshButton, 3, QCoreApplication::translate("CTextEntryDialog", "refresh"));
    refreshButton->setAutoDefault(false);
    row->insertWidget(0, refreshButton);
    buttonRow_ = row;
    connect(ok, &QPushButton::clicked, this, &CTextEntryDialog::accept);
    connect(refreshButton, &QPushButton::clicked, this, &CTextEntryDialog::Refresh);
    // With everything selected, the first typing or inserted field replaces the whole text. Call
    // CursorToEnd() first to add to it instead.
    edit_->selectAll();
    edit_->setFocus();
}

void CTextEntryDialog::OfferFields(const QStringList& names) {
    // Only the first call with a non-empty list builds the button; later lists are ignored.
    if (names.isEmpty() || fieldButton_) return;
    fieldButton_ =
        new QPushButton(QCoreApplication::translate("CTextEntryDialog", "insert field"), this);
    fieldButton_->setObjectName(QStringLiteral("insertField"));
    fieldButton_->setAccessibleName(
        QCoreApplication::translate("CTextEntryDialog", "insert field"));
    fieldButton_->setToolTip(QCoreApplication::translate(
        "CTextEntryDialog",
        "put a field of the address list at the cursor: each label shows its address there"));
    fieldButton_->setAutoDefault(false);
    auto* menu = new QMenu(fieldButton_);
    menu->setObjectName(QStringLiteral("fieldMenu"));
    // A name is only text: an "&" in it is shown, never taken for a shortcut.
    for (const QString& name : names)
        menu->addAction(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")), this,
                        [this, name] { InsertField(name); });
    fieldButton_->setMenu(menu);
    // Index 1 puts the button directly after "refresh", which the constructor inserted at index 0.
    buttonRow_->insertWidget(1, fieldButton_);
    setTabOrder(edit_, fieldButton_);
}

// The menu passes the original name, without the doubled "&" of its caption, so the placeholder
// holds the real field name. Focus returns to the edit so that typing can go on.
void CTextEntryDialog::InsertField(const QString& name) {
    edit_->insertPlainText(MergeFields::placeholder(name));
    edit_->setFocus();
}

void CTextEntryDialog::CursorToEnd() {
    edit_->moveCursor(QTextCursor::End);
}

QString CTextEntryDialog::Text() const {
    return edits::ToFileLineBreaks(edit_->toPlainText());
}

// An empty refusal means the text can be stored. Otherwise the reason is shown and the focus goes
// back to the edit.
bool CTextEntryDialog::Check() {
    const QString refusal = edits::TextRefusal(Text());
    if (refusal.isEmpty()) return true;
    dialogparts::Refuse(this, refusal);
    edit_->setFocus();
    return false;
}

// The callback may be empty; the text is then still checked, but nothing is shown on the page.
void CTextEntryDialog::Refresh() {
    if (Check() && refresh_) refresh_(Text());
}

// Not calling the base class is what keeps the dialog open after a refusal.
void CTextEntryDialog::accept() {
    if (Check()) QDialog::accept();
}

}  // namespace qv
