/*
 * Builds the settings dialog in code and turns its controls into a Settings value. The radio
 * buttons, their texts and the seconds they stand for are linked by index alone, while the effect
 * list carries each effect's number as item data. The check box drives updateEnabled(), which
 * greys out the controls for timing and effect. Nothing is stored here: the caller reads
 * settings() after the dialog was accepted.
 */
#include "SettingsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"
#include "platformui/DialogUnits.h"

namespace qv::slideshow {

namespace {

// Entry i belongs to kSecondTexts[i] and radios_[i], so a change of order or length has to be made
// in all three.
constexpr std::array<int, 4> kSeconds{1, 2, 4, 8};
// The texts are only marked for translation here; the constructor looks each one up, so they
// follow the translator installed when the dialog is built.
const char* const kSecondTexts[] = {QT_TRANSLATE_NOOP("SlideshowSettings", "1 Sekunde"),
                                    QT_TRANSLATE_NOOP("SlideshowSettings", "2 Sekunden"),
                                    QT_TRANSLATE_NOOP("SlideshowSettings", "4 Sekunden"),
                                    QT_TRANSLATE_NOOP("SlideshowSettings", "8 Sekunden")};

QString controlName(int id) {
    return QStringLiteral("control%1").arg(id);
}

}  // namespace

SettingsDialog::SettingsDialog(const ControlIds& ids, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("qvslideshow-settings"));
    setWindowTitle(QCoreApplication::translate("SlideshowSettings", "Diashow Einstellungen"));
    setProperty("qvDefaultResult", QDialog::Accepted);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    const DialogUnits units(font);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, units.x(7), units.y(7));
    outer->addWidget(new DialogStrip(QColor(255, 255, 0), this));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(units.x(7), units.y(7), 0, 0);
    outer->addLayout(column, 1);

    auto* group = new QGroupBox(
        QCoreApplication::translate("SlideshowSettings", "Anzeigedauer pro Bild"), this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(this);
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        radios_[i] = new QRadioButton(
            QCoreApplication::translate("SlideshowSettings", kSecondTexts[i]), group);
        radios_[i]->setObjectName(controlName(ids.radios[i]));
        radios_[i]->setAccessibleName(radios_[i]->text());
        // The group makes the buttons exclusive: checking one unchecks the others, so settings()
        // finds a single checked button.
        buttons->addButton(radios_[i], static_cast<int>(i));
        groupLayout->addWidget(radios_[i]);
    }
    // Index 1 is the 2 second entry of kSeconds.
    radios_[1]->setChecked(true);
    column->addWidget(group);

    auto* effectLabel =
        new QLabel(QCoreApplication::translate("SlideshowSettings", "Übergangseffekt:"), this);
    column->addWidget(effectLabel);
    effects_ = new QComboBox(this);
    effects_->setObjectName(controlName(ids.effectList));
    effects_->setAccessibleName(
        QCoreApplication::translate("SlideshowSettings", "Übergangseffekt"));
    for (const EffectRow& row : kEffects) {
        // The effect number travels with the row as item data, so settings() does not depend on
        // the order of the rows.
        effects_->addItem(QCoreApplication::translate("SlideshowSettings", row.name), row.effect);
    }
    effects_->setCurrentIndex(0);
    effectLabel->setBuddy(effects_);
    column->addWidget(effects_);

    autoAdvance_ = new QCheckBox(
        QCoreApplication::translate("SlideshowSettings", "Automatisch weiterschalten"), this);
    autoAdvance_->setObjectName(controlName(ids.autoAdvance));
    autoAdvance_->setAccessibleName(autoAdvance_->text());
    autoAdvance_->setChecked(true);
    connect(autoAdvance_, &QCheckBox::toggled, this, &SettingsDialog::updateEnabled);
    column->addWidget(autoAdvance_);
    column->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* start =
        new QPushButton(QCoreApplication::translate("SlideshowSettings", "Start Diashow"), this);
    start->setObjectName(controlName(1));
    start->setDefault(true);
    start->setAccessibleName(start->text());
    auto* cancel =
        new QPushButton(QCoreApplication::translate("SlideshowSettings", "Abbrechen"), this);
    cancel->setObjectName(controlName(2));
    cancel->setAccessibleName(cancel->text());
    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(start);
    row->addWidget(cancel);
    column->addLayout(row);

    setMinimumSize(units.size(157, 114));
    // The check box was ticked before its signal was connected, so the enabled state has to be set
    // once by hand.
    updateEnabled();
}

// Disabling a control keeps its selection, and settings() reads it all the same. The greyed-out
// effect still matters: ShowRun brings in the first picture with the transition even without
// automatic advance.
void SettingsDialog::updateEnabled() {
    const bool on = autoAdvance_->isChecked();
    for (QRadioButton* radio : radios_) {
        radio->setEnabled(on);
    }
    effects_->setEnabled(on);
}

Settings SettingsDialog::settings() const {
    Settings s;
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        if (radios_[i]->isChecked()) {
            s.intervalSeconds = kSeconds[i];
        }
    }
    const int row = effects_->currentIndex();
    // currentIndex() is -1 when no row is selected; the first effect then stands in. Otherwise the
    // number comes back from the row's item data.
    s.effect = row >= 0 ? effects_->itemData(row).toInt() : kEffects[0].effect;
    s.autoAdvance = autoAdvance_->isChecked();
    return s;
}

}  // namespace qv::slideshow
