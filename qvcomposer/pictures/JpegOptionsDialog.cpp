/*
 * Asks for a JPEG quality in percent and a colour sampling. The constructor fits the start values
 * into the ranges of the widgets, with a slider and a number field showing the same quality.
 * Choice() reads the field and the list back into the same structure that started the dialog, so
 * one result can serve as the next start.
 */
#include "JpegOptionsDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"

CJpegOptionsDialog::CJpegOptionsDialog(const JpegOptionsChoice& start, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("qvcomposer-1703"));
    setWindowTitle(QCoreApplication::translate("CJpegOptionsDialog", "save options"));
    setProperty("qvMessageText", windowTitle());
    // These are dynamic properties looked up by their string names; a misspelt name would still
    // compile and simply set a different property.
    setProperty("qvDefaultResult", int(QDialog::Accepted));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    outer->addLayout(body, 1);

    auto* group = new QGroupBox(
        QCoreApplication::translate("CJpegOptionsDialog", "JPEG-compression parameters"), this);
    auto* grid = new QGridLayout(group);
    m_pSlider = new QSlider(Qt::Horizontal, group);
    m_pSlider->setObjectName(QStringLiteral("qualitySlider"));
    m_pSlider->setAccessibleName(QCoreApplication::translate("CJpegOptionsDialog", "quality"));
    // Slider and field need the same range; otherwise one would clip a value coming from the other
    // and push the clipped value back.
    m_pSlider->setRange(0, 100);
    m_pSlider->setPageStep(10);
    m_pSlider->setTickPosition(QSlider::TicksBelow);
    m_pSlider->setTickInterval(10);
    m_pSlider->setMinimumWidth(220);
    m_pQuality = new QSpinBox(group);
    m_pQuality->setObjectName(QStringLiteral("control1166"));
    m_pQuality->setAccessibleName(
        QCoreApplication::translate("CJpegOptionsDialog", "quality in percent"));
    m_pQuality->setRange(0, 100);
    m_pQuality->setSuffix(QStringLiteral(" %"));
    // The slider spans columns 0 to 2, so that the three captions in the next row lie under its
    // left, middle and right parts.
    grid->addWidget(m_pSlider, 0, 0, 1, 3);
    grid->addWidget(m_pQuality, 0, 3);
    auto* bad = new QLabel(QCoreApplication::translate("CJpegOptionsDialog", "bad"), group);
    auto* medium = new QLabel(QCoreApplication::translate("CJpegOptionsDialog", "medium"), group);
    auto* good = new QLabel(QCoreApplication::translate("CJpegOptionsDialog", "good"), group);
    medium->setAlignment(Qt::AlignHCenter);
    good->setAlignment(Qt::AlignRight);
    grid->addWidget(bad, 1, 0);
    grid->addWidget(medium, 1, 1);
    grid->addWidget(good, 1, 2);
    auto* samplingLabel =
        new QLabel(QCoreApplication::translate("CJpegOptionsDialog", "samplingfactor:"), group);
    m_pSampling = new QComboBox(group);
    m_pSampling->setObjectName(QStringLiteral("sampling"));
    m_pSampling->setAccessibleName(
        QCoreApplication::translate("CJpegOptionsDialog", "samplingfactor"));
    // The position in this list is the stored value: Choice() casts the index straight to
    // JpegSampling, so the entries must stay in the order of that enumeration.
    m_pSampling->addItems(
        {QStringLiteral("YUV 4:4:4"), QStringLiteral("YUV 4:2:2"), QStringLiteral("YUV 4:1:1")});
    samplingLabel->setBuddy(m_pSampling);
    grid->addWidget(samplingLabel, 2, 0);
    grid->addWidget(m_pSampling, 2, 1, 1, 3);
    body->addWidget(group);

    // The slider and the field keep each other in step.
    connect(m_pSlider, &QSlider::valueChanged, m_pQuality, &QSpinBox::setValue);
    // The loop between the two stops once both hold the same number, as an unchanged value emits
    // no signal.
    connect(m_pQuality, &QSpinBox::valueChanged, m_pSlider, &QSlider::setValue);
    // A start value of 120 is shown as 100, and -5 as 0.
    m_pQuality->setValue(std::clamp(start.qualityPercent, 0, 100));
    m_pSlider->setValue(m_pQuality->value());
    // An index outside 0 to 2 would leave the list with nothing selected, and Choice() would then
    // cast -1.
    m_pSampling->setCurrentIndex(std::clamp(int(start.sampling), 0, 2));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    body->addWidget(buttons);
}

JpegOptionsChoice CJpegOptionsDialog::Choice() const {
    JpegOptionsChoice choice;
    // The plain percentage is returned; JpegOptionsChoice::QualityFactor() does the conversion for
    // the encoder.
    choice.qualityPercent = m_pQuality->value();
    choice.sampling = qv::JpegSampling(m_pSampling->currentIndex());
    return choice;
}
