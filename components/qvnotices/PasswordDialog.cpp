/*
 * Builds the password prompt and, when asked to, a second prompt whose text must equal the first.
 * OK and Cancel lead to accept() and reject(), which end the modal loop through done() with 1 or
 * 2. An entry dialog with confirmation runs a nested dialog of the same class from accept() and
 * closes with 1 only on a match. The text stays in the edit, so the caller reads password() after
 * the loop has ended and before the dialog is destroyed.
 */
#include "PasswordDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "RedStrip.h"
#include "platformui/DialogUnits.h"
#include "platformui/MessageLayer.h"

namespace qvnotices {
namespace {

// A style that masks password edits with "*" instead of the platform's bullet.
class StarPasswordStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The hint is a character code, so the star is returned as an int. The zero delay below
        // keeps a typed character from showing for a moment before it is masked.
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

// confirm_ can be true only for the entry kind, so a confirmation dialog never asks for a further
// confirmation, whatever the caller passes.
PasswordDialog::PasswordDialog(Kind kind, bool confirm)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint),
      kind_(kind),
      confirm_(kind == kEntry && confirm),
      starStyle_(std::make_unique<StarPasswordStyle>()) {
    setObjectName(QStringLiteral("qvnotices-%1").arg(int(kind)));
    setWindowTitle(kind == kEntry
                       ? QCoreApplication::translate("CPasswordDialog", "Passworteingabe")
                       : QCoreApplication::translate("CPasswordDialog", "Confirm password"));
    setModal(true);
    // A message closing must never end the program, even when no other window is open yet.
    setAttribute(Qt::WA_QuitOnClose, false);
    const QString prompt =
        kind == kEntry ? QCoreApplication::translate(
                             "CPasswordDialog",
                             "Bitte geben Sie Ihr Passwort ein:\n(Maximale Länge 10 Stellen)")
                       : QCoreApplication::translate(
                             "CPasswordDialog",
                             "Bitte bestätigen Sie Ihr Passwort:\n(Maximale Länge 10 Stellen)");

    QVBoxLayout* body = makePromptColumn(this, prompt);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("control207"));
    edit_->setMaxLength(kMaxLength);
    // setStyle() does not take ownership, so starStyle_ has to live at least as long as the edit.
    edit_->setStyle(starStyle_.get());
    body->addWidget(edit_);

    hide_ = new QCheckBox(QCoreApplication::translate("CPasswordDialog", "Hide password"), this);
    hide_->setObjectName(QStringLiteral("control209"));
    hide_->setChecked(true);
    body->addWidget(hide_);
    body->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    const int buttonWidth = qv::DialogUnits(font()).x(40);
    ok_ = new QPushButton(QCoreApplication::translate("CPasswordDialog", "OK"), this);
    ok_->setObjectName(QStringLiteral("control1"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QCoreApplication::translate("CPasswordDialog", "Cancel"), this);
    cancel_->setObjectName(QStringLiteral("control2"));
    for (QPushButton* b : {ok_, cancel_}) b->setMinimumWidth(buttonWidth);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    if (kind == kEntry) {
        // The help button is part of the layout; it has no action.
        auto* help = new QPushButton(QCoreApplication::translate("CPasswordDialog", "Hilfe"), this);
        help->setObjectName(QStringLiteral("control208"));
        // An auto-default button takes Enter while it has the focus; with this switched off, OK
        // stays the default.
        help->setAutoDefault(false);
        help->setMinimumWidth(buttonWidth);
        buttons->addWidget(help);
    }
    buttons->addStretch(1);
    body->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &PasswordDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &PasswordDialog::reject);
    connect(hide_, &QCheckBox::toggled, this, &PasswordDialog::setMasked);
    // The box was ticked before its signal was connected, so the starting mask has to be set by
    // hand.
    setMasked(true);
    edit_->setFocus();

    setProperty("qvMessageText", prompt);
    setProperty("qvDefaultResult", 1);
    setProperty("qvDialogId", int(kind));

    // The template size is a lower bound in each direction: a longer translation or a larger font
    // widens the dialog. It is measured last because sizeHint() depends on the controls added
    // above.
    const QSize least = qv::DialogUnits(font()).size(143, 114);
    const QSize hint = sizeHint();
    resize(std::max(least.width(), hint.width()), std::max(least.height(), hint.height()));
}

// Members are destroyed before the QDialog base deletes its children, so without this delete the
// style would go first. Deleting a child also takes it off its parent's list, so it is not deleted
// twice.
PasswordDialog::~PasswordDialog() {
    // The edit must not outlive its style.
    delete edit_;
}

QString PasswordDialog::password() const {
    return edit_->text();
}

void PasswordDialog::setMasked(bool masked) {
    edit_->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    edit_->update();
}

void PasswordDialog::accept() {
    if (!confirm_) {
        done(1);
        return;
    }
    PasswordDialog confirmation(kConfirm, false);
    confirmation.move(pos() + QPoint(40, 40));
    const int answer = qv::MessageLayer::runModal(confirmation);
    // Equal texts only: any difference, even in case, keeps the entry open.
    if (answer == 1 && confirmation.password() == password()) {
        done(1);
        return;
    }
    // A cancelled confirmation counts here as well as a differing text. With "Abc" entered and
    // "abc" repeated, the count goes from 0 to 1 and the entry keeps "Abc".
    ++failedConfirmations_;
    edit_->setFocus();
}

// Escape arrives here too, so it gives 2 and not the 0 of QDialog::Rejected.
void PasswordDialog::reject() {
    done(2);
}

}  // namespace qvnotices
