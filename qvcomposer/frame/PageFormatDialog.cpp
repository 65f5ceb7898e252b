/*
 * Asks whether a page is to be upright or across, with two radio buttons beside a coloured strip.
 * The buttons themselves hold the choice: a caller can preset it, run the dialog and read it back
 * afterwards. OK and Cancel differ only in the dialog's result.
 */
#include "frame/PageFormatDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"

CPageFormatDialog::CPageFormatDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dialog197"));
    setWindowTitle(QCoreApplication::translate("CPageFormatDialog", "pageformat"));
    setProperty("qvMessageText", QCoreApplication::translate("CPageFormatDialog", "pageformat"));
    setProperty("qvDefaultResult", int(QDialog::Accepted));
    auto* outer = new QHBoxLayout(this);
    // No outer margin, so that the strip reaches the window's edges; the column beside it brings
    // its own 12 pixels.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new qv::DialogStrip(QColor(0x2D, 0x5F, 0xA8), this));
    auto* column = new QVBoxLayout;
    column->setContentsMargins(12, 12, 12, 12);
    auto* group =
        new QGroupBox(QCoreApplication::translate("CPageFormatDialog", "pageformat"), this);
    auto* radios = new QVBoxLayout(group);
    m_pPortrait =
        new QRadioButton(QCoreApplication::translate("CPageFormatDialog", "Portraet"), group);
    m_pPortrait->setObjectName(QStringLiteral("portrait"));
    m_pLandscape =
        new QRadioButton(QCoreApplication::translate("CPageFormatDialog", "landscape"), group);
    m_pLandscape->setObjectName(QCoreApplication::translate("CPageFormatDialog", "landscape"));
    // Both buttons share the group box as parent, which makes them exclusive; with one checked
    // from the start, there is a choice at any time.
    m_pPortrait->setChecked(true);
    radios->addWidget(m_pPortrait);
    radios->addWidget(m_pLandscape);
    column->addWidget(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    outer->addLayout(column);
}

bool CPageFormatDialog::IsLandscape() const {
    // Still shows the last click after Cancel, so check the dialog's result first.
    return m_pLandscape->isChecked();
}

// Checks the wanted button and lets exclusivity clear the other.
void CPageFormatDialog::SetLandscape(bool landscape) {
    (landscape ? m_pLandscape : m_pPortrait)->setChecked(true);
}
