/*
 * Lets the user pick one of four JPEG 2000 rate controls and edit the value that belongs to it.
 * The constructor brings the start values into range, fills the widgets and ties the radio buttons
 * to EnableFields(), which unlocks the matching field. Choice() reads the widgets back, and
 * Options() on that result converts it for the picture writer. The radio button ids are the mode
 * numbers throughout.
 */
#include "Jpeg2000OptionsDialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"

// Copies all three values whatever the mode is; the mode tells which one counts. A factor of 10
// percent becomes a ratio of 0.1.
qv::Jpeg2000Options Jpeg2000OptionsChoice::Options() const {
    qv::Jpeg2000Options options;
    options.mode = mode;
    options.compressionRatio = float(factorPercent) * 0.01f;
    options.targetSize = targetBytes;
    options.quality = quality;
    return options;
}

CJpeg2000OptionsDialog::CJpeg2000OptionsDialog(const Jpeg2000OptionsChoice& start, QWidget* parent)
    : QDialog(parent), m_pModes(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("qvcomposer-2132"));
    setWindowTitle(QCoreApplication::translate("CJpeg2000OptionsDialog", "JPEG2000 options"));
    setProperty("qvMessageText", windowTitle());
    setProperty("qvDefaultResult", int(QDialog::Accepted));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    outer->addLayout(body, 1);

    auto* group = new QGroupBox(
        QCoreApplication::translate("CJpeg2000OptionsDialog", "compression parameters"), this);
    auto* grid = new QGridLayout(group);
    // The texts are only marked for translation here and are translated in the loop below. Their
    // order is fixed by the mode numbers.
    const char* texts[] = {
        QT_TRANSLATE_NOOP("CJpeg2000OptionsDialog", "lossless compression"),
        QT_TRANSLATE_NOOP("CJpeg2000OptionsDialog", "compression factor %"),
        QT_TRANSLATE_NOOP("CJpeg2000OptionsDialog", "size of the compressed file"),
        QT_TRANSLATE_NOOP("CJpeg2000OptionsDialog", "qualityfactor (0-100)")};
    // The index serves as text index, button id, grid row and the mode that Choice() returns. The
    // value fields below sit in rows 1 to 3 to match, so a new mode must keep all of these
    // aligned.
    for (int mode = 0; mode < 4; ++mode) {
        auto* radio = new QRadioButton(
            QCoreApplication::translate("CJpeg2000OptionsDialog", texts[mode]), group);
        radio->setObjectName(QStringLiteral("mode%1").arg(mode));
        radio->setAccessibleName(radio->text());
        m_pModes->addButton(radio, mode);
        grid->addWidget(radio, mode, 0);
    }
    m_pFactor = new QSpinBox(group);
    m_pFactor->setObjectName(QStringLiteral("control2312"));
    m_pFactor->setAccessibleName(
        QCoreApplication::translate("CJpeg2000OptionsDialog", "compression factor in percent"));
    m_pFactor->setRange(1, 100);
    m_pFactor->setSuffix(QStringLiteral(" %"));
    grid->addWidget(m_pFactor, 1, 1, 1, 2);
    m_pSize = new QSpinBox(group);
    m_pSize->setObjectName(QStringLiteral("control2314"));
    m_pSize->setAccessibleName(QCoreApplication::translate("CJpeg2000OptionsDialog",
                                                           "size of the compressed file in bytes"));
    // The range is set before any value, because a spin box starts with a maximum of 99 and would
    // cut a larger size down to it.
    m_pSize->setRange(0, 100000000);
    m_pSize->setSuffix(QCoreApplication::translate("CJpeg2000OptionsDialog", " bytes"));
    m_pSize->setGroupSeparatorShown(true);
    grid->addWidget(m_pSize, 2, 1, 1, 2);
    m_pQualitySlider = new QSlider(Qt::Horizontal, group);
    m_pQualitySlider->setObjectName(QStringLiteral("control2315"));
    m_pQualitySlider->setAccessibleName(
        QCoreApplication::translate("CJpeg2000OptionsDialog", "qualityfactor"));
    m_pQualitySlider->setRange(0, 100);
    m_pQualitySlider->setMinimumWidth(140);
    m_pQuality = new QSpinBox(group);
    m_pQuality->setObjectName(QStringLiteral("control2317"));
    m_pQuality->setAccessibleName(
        QCoreApplication::translate("CJpeg2000OptionsDialog", "qualityfactor value"));
    m_pQuality->setRange(0, 100);
    grid->addWidget(m_pQualitySlider, 3, 1);
    grid->addWidget(m_pQuality, 3, 2);
    body->addWidget(group);

    // Slider and field drive each other. This ends by itself, since valueChanged is emitted only
    // when the value really changes.
    connect(m_pQualitySlider, &QSlider::valueChanged, m_pQuality, &QSpinBox::setValue);
    connect(m_pQuality, &QSpinBox::valueChanged, m_pQualitySlider, &QSlider::setValue);
    // Switching modes toggles two buttons, one off and one on, so this runs twice; that does no
    // harm because EnableFields() works everything out afresh from the checked id.
    connect(m_pModes, &QButtonGroup::idToggled, this, [this](int, bool) { EnableFields(); });

    m_pFactor->setValue(std::clamp(start.factorPercent, 1, 100));
    // Clamped while still 64 bits wide: 5000000000 becomes 100000000 instead of being mangled by
    // the conversion to int.
    m_pSize->setValue(int(std::clamp<qint64>(start.targetBytes, 0, 100000000)));
    m_pQuality->setValue(std::clamp(start.quality, 0, 100));
    // An unknown mode such as 7 falls back to 3, the quality row. Without this, button() would
    // return null for it and the next line would crash.
    const int mode = start.mode >= 0 && start.mode <= 3 ? start.mode : 3;
    m_pModes->button(mode)->setChecked(true);
    EnableFields();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    body->addWidget(buttons);
}

// Disabled fields keep their values, so switching to another mode and back loses nothing the user
// typed.
void CJpeg2000OptionsDialog::EnableFields() {
    const int mode = m_pModes->checkedId();
    m_pFactor->setEnabled(mode == qv::Jpeg2000Options::CompressionRatio);
    m_pSize->setEnabled(mode == qv::Jpeg2000Options::TargetSize);
    m_pQuality->setEnabled(mode == qv::Jpeg2000Options::Quality);
    m_pQualitySlider->setEnabled(mode == qv::Jpeg2000Options::Quality);
}

Jpeg2000OptionsChoice CJpeg2000OptionsDialog::Choice() const {
    Jpeg2000OptionsChoice choice;
    // checkedId() is -1 when no button is checked; the fallback is the same mode 3 as in the
    // constructor.
    choice.mode = m_pModes->checkedId() >= 0 ? m_pModes->checkedId() : 3;
    choice.factorPercent = m_pFactor->value();
    choice.targetBytes = m_pSize->value();
    choice.quality = m_pQuality->value();
    return choice;
}
