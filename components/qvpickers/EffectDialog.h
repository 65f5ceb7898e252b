#pragma once

#include <array>
#include <cstdint>

#include <QDialog>

#include "imaging/Bitmap.h"

class QLabel;
class QScrollBar;
class QSpinBox;

namespace qv {
class BitmapWindow;
}

namespace qvpickers {

// The effect dialogs with live preview: 601 "Hellligkeitsdevignettierung"
// (brightness and border factor, effect 3) and 1312 "Bewegungsunschärfe"
// (speed and angle, effect 4). The picture is shown reduced to 200 pixels on
// its longer side twice: the preview of the changes and the original.
// "Vorschau" applies the effect to the preview with the outside image-effect
// component, "Reset" shows the unchanged picture again; "Übernehmen" ends with
// 1, "Abbruch" and Escape with 2. Values typed or scrolled are held to their ranges.
class EffectDialog : public QDialog {
    Q_OBJECT

public:
    enum class Kind { BrightnessDevignetting, MotionBlur };

    struct Parameter {
        int scrollId;
        int editId;
        const char* label;
        int min;
        int max;
        int initial;
    };

    EffectDialog(Kind kind, const qv::Bitmap& picture, QWidget* parent = nullptr);
    ~EffectDialog() override;

    Kind kind() const { return kind_; }
    // The values of the two fields (brightness, border factor / speed, angle).
    int value(int index) const;
    // The picture reduced for the preview, and its scale to the original.
    const qv::Bitmap& prepared() const { return prepared_; }
    double previewFactor() const { return factor_; }
    // The parameter block the preview hands the effect component.
    std::array<std::uint8_t, 16> parameterBlock() const;
    std::uint32_t effectNumber() const;

    // The picture shown as the preview of the changes.
    const qv::Bitmap& previewPicture() const;

    static const std::array<Parameter, 2>& parameters(Kind kind);

public slots:
    void preview();
    void resetPreview();
    void reject() override { done(2); }

private:
    Kind kind_;
    qv::Bitmap prepared_;
    double factor_ = 1.0;
    qv::BitmapWindow* previewWindow_ = nullptr;
    qv::BitmapWindow* originalWindow_ = nullptr;
    std::array<QScrollBar*, 2> scrolls_{};
    std::array<QSpinBox*, 2> edits_{};
    QLabel* status_ = nullptr;
};

}  // namespace qvpickers
