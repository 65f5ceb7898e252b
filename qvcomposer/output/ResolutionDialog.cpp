/*
 * Lets the user pick a picture resolution and automatic trimming, and hands both back as a plain
 * value. The radio buttons carry their DPI number as button group id, so reading the choice needs
 * no table. Ask is the whole round trip: it builds the dialog, runs it modally and reads the
 * widgets while they still exist.
 */
#include "ResolutionDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/PictureExport.h"
#include "platformui/DialogStrip.h"
#include "platformui/MessageLayer.h"

namespace {

// Paired by index with PictureExport::kResolutions, whose size bounds the loop that reads this
// array. Both must keep the same order, and there must be a text for each resolution.
constexpr const char* kResolutionTexts[] = {
    QT_TRANSLATE_NOOP("CResolutionDialog", "low resolution\n75 DPI"),
    QT_TRANSLATE_NOOP("CResolutionDialog", "default resolution\n150 DPI"),
    QT_TRANSLATE_NOOP("CResolutionDialog", "high resolution\n300 DPI"),
    QT_TRANSLATE_NOOP("CResolutionDialog", "very high resolution\n600 DPI (long calculationtime)")};

}  // namespace

CResolutionDialog::CResolutionDialog(QWidget* parent)
    : QDialog(parent), m_pResolutions(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("qvcomposer-225"));
    setWindowTitle(QCoreApplication::translate("CResolutionDialog", "select resolution"));
    setProperty("qvMessageText", windowTitle());
    setProperty("qvDefaultResult", int(QDialog::Accepted));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    outer->addLayout(body, 1);

    auto* group =
        new QGroupBox(QCoreApplication::translate("CResolutionDialog", "resolution"), this);
    auto* radios = new QVBoxLayout(group);
    for (std::size_t i = 0; i < qv::PictureExport::kResolutions.size(); ++i) {
        const int dpi = qv::PictureExport::kResolutions[i];
        auto* radio = new QRadioButton(
            QCoreApplication::translate("CResolutionDialog", kResolutionTexts[i]), group);
        radio->setObjectName(QStringLiteral("resolution%1").arg(dpi));
        // The line break is only for display; the accessible name becomes one line, such as "low
        // resolution 75 DPI". text() returns a copy, so the visible label keeps its break.
        radio->setAccessibleName(radio->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        // The start value has to occur in kResolutions, or the dialog would open with nothing
        // checked. It matches the default in ResolutionChoice.
        radio->setChecked(dpi == 150);
        m_pResolutions->addButton(radio, dpi);
        radios->addWidget(radio);
    }
    body->addWidget(group);
    m_pAutotrim = new QCheckBox(QCoreApplication::translate("CResolutionDialog", "autotrim"), this);
    m_pAutotrim->setObjectName(QCoreApplication::translate("CResolutionDialog", "autotrim"));
    m_pAutotrim->setAccessibleName(m_pAutotrim->text());
    m_pAutotrim->setToolTip(QCoreApplication::translate(
        "CResolutionDialog", "cut away the white borders around the design"));
    body->addWidget(m_pAutotrim);
    body->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    body->addWidget(buttons);
}

ResolutionChoice CResolutionDialog::Choice() const {
    ResolutionChoice choice;
    const int id = m_pResolutions->checkedId();
    // checkedId() is -1 when no button is checked, which becomes 300; a real id such as 600 passes
    // through as the DPI.
    choice.dpi = id > 0 ? id : 300;
    choice.autotrim = m_pAutotrim->isChecked();
    return choice;
}

std::optional<ResolutionChoice> CResolutionDialog::Ask(QWidget* parent) {
    CResolutionDialog dialog(parent);
    // Every result other than Accepted discards the choice, including one the user had already
    // clicked.
    if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}
