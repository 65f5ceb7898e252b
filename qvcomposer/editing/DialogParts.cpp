/*
 * Builds the pieces that the editing dialogs share out of Qt widgets and layouts. StripBody has to
 * run first, because it installs the dialog's top layout and returns the column to which
 * AddOkCancel later adds its row. Layouts and widgets hang on the dialog or the given parent, so
 * Qt deletes them with it.
 */
#include "editing/DialogParts.h"

#include <QColor>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"
#include "platformui/MessageLayer.h"

namespace qv::dialogparts {

QVBoxLayout* StripBody(QDialog& dialog) {
    auto* outer = new QHBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new DialogStrip(QColor(0, 84, 166), &dialog));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 12, 14, 12);
    body->setSpacing(8);
    outer->addLayout(body, 1);
    return body;
}

// Mnemonic marks and line breaks belong to the visible caption only: "&load\nimage" gets the
// accessible name "load image".
void Name(QWidget* widget, int controlId, const QString& accessibleName) {
    widget->setObjectName(QStringLiteral("control%1").arg(controlId));
    QString plain = accessibleName;
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\n'), QLatin1Char(' '));
    widget->setAccessibleName(plain.trimmed());
}

QLabel* Label(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    if (buddy) label->setBuddy(buddy);
    return label;
}

// Cancel is already wired to reject, but OK is returned unconnected: the caller must connect it,
// usually to an accept that checks the input first.
QPushButton* AddOkCancel(QDialog& dialog, QBoxLayout* body, QBoxLayout** rowOut) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("dialogparts", "OK"), &dialog);
    Name(ok, 1, QCoreApplication::translate("dialogparts", "OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("dialogparts", "Cancel"), &dialog);
    Name(cancel, 2, QCoreApplication::translate("dialogparts", "Cancel"));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    body->addLayout(row);
    if (rowOut) *rowOut = row;
    return ok;
}

void Refuse(QWidget* owner, const QString& text) {
    MessageLayer::messageBox(owner, text, QStringLiteral("qvcomposer"), MB_OK | MB_ICONWARNING);
}

}  // namespace qv::dialogparts
