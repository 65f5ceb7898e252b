#pragma once

#include <cstdint>

#include <QDialog>

#include "ColorConversion.h"

class QPushButton;
class QSpinBox;

namespace qvhues {

class ColorSwatch;
class HueWheel;
class RgbCube;

// The colour dialog 130 "choose color": the RGB cube, the hue wheel with its
// brightness bar, the RGB and HSB fields, the current and the new colour, OK,
// Cancel and (type 1) the pipette button. Every way of changing the colour
// updates all the others; the dialog's own updates do not feed back.
// OK ends with 1, Cancel and Escape with 2, the pipette with 1 and pipetteChosen().
class ColorDialog : public QDialog {
    Q_OBJECT

public:
    ColorDialog(std::uint32_t inputColor, bool withPipette, QWidget* parent = nullptr);
    ~ColorDialog() override;

    Rgb newColor() const { return rgb_; }
    Hsb newHsb() const { return hsb_; }
    std::uint32_t newColorRef() const { return toColorRef(rgb_); }
    bool pipetteChosen() const { return pipette_; }

    // The controls, for tests and accessibility ("control<id>" object names too).
    QSpinBox* field(int controlId) const;
    HueWheel* wheel() const { return wheel_; }
    RgbCube* cube() const { return cube_; }
    ColorSwatch* currentSwatch() const { return current_; }
    ColorSwatch* newSwatch() const { return new_; }
    QPushButton* pipetteButton() const { return pipetteButton_; }

public slots:
    void reject() override { done(2); }

private:
    void setFromRgb(const Rgb& rgb);
    void setFromHsb(const Hsb& hsb);
    void showColor();
    QSpinBox* makeField(int id, const QString& name, int max);

    Rgb rgb_;
    Hsb hsb_;
    bool pipette_ = false;
    HueWheel* wheel_ = nullptr;
    RgbCube* cube_ = nullptr;
    ColorSwatch* current_ = nullptr;
    ColorSwatch* new_ = nullptr;
    QSpinBox* red_ = nullptr;
    QSpinBox* green_ = nullptr;
    QSpinBox* blue_ = nullptr;
    QSpinBox* hue_ = nullptr;
    QSpinBox* saturation_ = nullptr;
    QSpinBox* brightness_ = nullptr;
    QPushButton* pipetteButton_ = nullptr;
};

}  // namespace qvhues
