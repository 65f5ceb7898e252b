#pragma once

#include <QImage>
#include <QWidget>

#include "ColorConversion.h"

namespace qvhues {

// The HSB picture of the colour dialog: the hue/saturation wheel (a circle of
// radius 100 pixels around (100, 100) of a 202 × 201 picture, red to the
// right, hue growing counter-clockwise, white in the centre) and, 20 pixels to
// its right, the brightness bar of the current hue and saturation. Markers
// are drawn inverting: a 10 × 10 square on the wheel and a frame across the bar.
//
// Mouse: a press within the circle or on the bar starts a drag that sets hue
// and saturation or the brightness. Keyboard: Left/Right turn the hue,
// Up/Down change the saturation, Page Up/Page Down the brightness (Shift: by 10).
class HueWheel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWheelWidth = 202;
    static constexpr int kWheelHeight = 201;
    static constexpr int kRadius = 100;
    static constexpr QPoint kCentre{100, 100};
    static constexpr int kBarGap = 20;
    static constexpr int kBarWidth = 20;
    static constexpr int kBarLeft = kWheelWidth + kBarGap;
    static constexpr int kMargin = 4;  // around the pictures, for the markers

    explicit HueWheel(QWidget* parent = nullptr);

    void setHsb(const Hsb& hsb);
    const Hsb& hsb() const { return hsb_; }

    // Where the pictures lie in the widget.
    QRect wheelRect() const { return {kMargin, kMargin, kWheelWidth, kWheelHeight}; }
    QRect barRect() const { return {kMargin + kBarLeft, kMargin, kBarWidth, kWheelHeight}; }
    // The wheel point of a hue and saturation, in widget coordinates.
    QPoint wheelPoint(int hue, int saturation) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The wheel picture (transparent outside the circle).
    static QImage wheelPicture();

signals:
    void hsbEdited(const qvhues::Hsb& hsb);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Drag { None, Wheel, Bar };
    void dragTo(QPoint pos);
    void edit(const Hsb& hsb);

    Hsb hsb_;
    QImage wheel_;
    Drag drag_ = Drag::None;
};

}  // namespace qvhues
