#pragma once

#include <array>

#include <QDialog>

#include "SlideshowSettings.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace qv::slideshow {

// "Diashow Einstellungen": seconds per picture, the transition effect and
// automatic advance. Opens with 2 seconds, the first effect and automatic
// advance on; "Start Diashow" accepts, "Abbrechen" and Escape reject.
// Object name "qvslideshow-settings"; controls "control<id>" (ids of the
// component: radio buttons 209-212, list 205, check box 207; the player
// library passes its own).
class SettingsDialog : public QDialog {
public:
    struct ControlIds {
        std::array<int, 4> radios;
        int effectList;
        int autoAdvance;
    };
    static constexpr ControlIds kComponentIds{{209, 210, 211, 212}, 205, 207};
    static constexpr ControlIds kPlayerIds{{207, 208, 209, 210}, 203, 204};

    explicit SettingsDialog(const ControlIds& ids = kComponentIds, QWidget* parent = nullptr);

    // What "Start Diashow" stores (valid after the dialog was accepted).
    Settings settings() const;

private:
    void updateEnabled();

    std::array<QRadioButton*, 4> radios_{};
    QComboBox* effects_ = nullptr;
    QCheckBox* autoAdvance_ = nullptr;
};

}  // namespace qv::slideshow
