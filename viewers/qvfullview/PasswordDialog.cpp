/*
 * Builds the modal password prompt and limits what it accepts. The OK button leads to the
 * overridden accept(), which either refuses an entry that is too long or lets the dialog close;
 * the caller then reads password() while the dialog still exists. The check box changes only how
 * the entry is displayed, not its text.
 */
#include "PasswordDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"
#include "platformui/DialogUnits.h"
#include "platformui/MessageLayer.h"

namespace qv::fullview {

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("qvfullview-206"));
    setWindowTitle(QCoreApplication::translate("ViewerPasswordDialog", "Passworteingabe"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const DialogUnits units(font());
    // The outer layout has no left or top margin, so the strip touches those edges; the column
    // adds its own there and so gets 7 dialog units on every side.
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, units.x(7), units.y(7));
    outer->addWidget(new DialogStrip(QColor(255, 255, 0), this));
    auto* column = new QVBoxLayout;
    column->setContentsMargins(units.x(7), units.y(7), 0, 0);
    outer->addLayout(column, 1);

    auto* label = new QLabel(QCoreApplication::translate(
                                 "ViewerPasswordDialog",
                                 "Bitte geben Sie Ihr Passwort ein:\n(Maximale Länge 10 Stellen)"),
                             this);
    column->addWidget(label);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("control207"));
    edit_->setAccessibleName(QCoreApplication::translate("ViewerPasswordDialog", "Passwort"));
    edit_->setEchoMode(QLineEdit::Password);
    label->setBuddy(edit_);
    column->addWidget(edit_);
    hide_ = new QCheckBox(
        QCoreApplication::translate("ViewerPasswordDialog", "Passworteingabe verstecken"), this);
    hide_->setObjectName(QStringLiteral("control209"));
    hide_->setAccessibleName(hide_->text());
    hide_->setChecked(true);
    // The initial setChecked(true) came before this connection, so the handler did not run for it;
    // the matching Password mode is set directly on the edit above.
    connect(hide_, &QCheckBox::toggled, this, [this](bool hidden) {
        edit_->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    });
    column->addWidget(hide_);
    column->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("ViewerPasswordDialog", "OK"), this);
    ok->setObjectName(QStringLiteral("control1"));
    // Being the default button, OK is also what Return in the edit presses, so the keyboard goes
    // through the same length check.
    ok->setDefault(true);
    auto* cancel =
        new QPushButton(QCoreApplication::translate("ViewerPasswordDialog", "Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("control2"));
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    column->addLayout(row);
    setMinimumSize(units.size(143, 114));
    edit_->setFocus();
}

PasswordDialog::~PasswordDialog() {
    // Overwrite the entry before the widget frees it.
    edit_->setText(QString(edit_->text().size(), QLatin1Char(' ')));
    edit_->clear();
}

QString PasswordDialog::password() const {
    return edit_->text();
}

// Exactly 10 characters pass and 11 are refused; an empty entry passes too. The limit is tested
// here rather than set on the edit, so a longer entry is reported instead of being cut silently
// while typing.
void PasswordDialog::accept() {
    if (edit_->text().size() > kMaxLength) {
        MessageLayer::messageBox(
            this,
            QCoreApplication::translate("ViewerPasswordDialog",
                                        "Please enter no more than 10 characters."),
            windowTitle(), MB_OK | MB_ICONWARNING);
        edit_->setFocus();
        // With the whole entry selected, the next key typed replaces it.
        edit_->selectAll();
        return;
    }
    QDialog::accept();
}

}  // namespace qv::fullview
