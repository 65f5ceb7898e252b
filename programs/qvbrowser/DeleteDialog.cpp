/*
 * Builds a dialog of tick boxes with OK and Cancel and turns their state into a plain Choice. The
 * dialog deletes nothing itself: the buttons only end it with accepted or rejected, and the caller
 * then asks choice() what was ticked. The boxes are children of the dialog, so choice() must be
 * called while the dialog still exists.
 */
#include "DeleteDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

namespace qvbrowser {

DeleteDialog::DeleteDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("qvbrowser-146"));
    setProperty("qvDefaultResult", QDialog::Accepted);
    setWindowTitle(
        QCoreApplication::translate("DeleteDialog", "Löschen von temporären Internetdateien"));
    // Gives each box its number as object name, so 1002 becomes "control1002", and ticks it at
    // once.
    const auto box = [this](int id, const char* text) {
        auto* b = new QCheckBox(QString::fromUtf8(text), this);
        b->setObjectName(QStringLiteral("control%1").arg(id));
        b->setChecked(true);
        return b;
    };
    history_ = box(1002, "Löschen der Liste der zuletzt besuchten Internetseiten.");
    temporary_ = box(1003, "Löschen der temporären Internetdateien.");
    recycle_ = box(1004, "Löschen des Papierkorbs.");
    recycle_->setEnabled(false);
    recycle_->hide();
    cookies_ = box(1005, "Löschen gespeicherter cookies");
    addresses_ = box(1006, "Löschen des Inhaltes der Adressleiste");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("control1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("control2"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("DeleteDialog", "Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* b : {history_, temporary_, recycle_, cookies_, addresses_})
        layout->addWidget(b);
    layout->addWidget(buttons);
}

// Cookies count only while the temporary files are ticked as well: with box 1005 ticked and 1003
// unticked, cookies comes back false although the box still shows its tick.
DeleteDialog::Choice DeleteDialog::choice() const {
    Choice c;
    c.history = history_->isChecked();
    c.temporaryFiles = temporary_->isChecked();
    c.cookies = cookies_->isChecked() && c.temporaryFiles;
    c.addressList = addresses_->isChecked();
    return c;
}

}  // namespace qvbrowser
