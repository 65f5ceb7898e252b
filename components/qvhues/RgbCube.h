#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "ColorConversion.h"

namespace qvhues {

// The RGB picture of the colour dialog: the three faces of the colour cube
// that meet at its black corner, seen with that corner in front. The red axis
// runs straight up from the corner, green to the lower left and blue to the
// lower right; each axis has a handle at component × axis length / 255.
//
// Mouse: dragging a handle moves it along its axis (the pointer is projected
// onto the axis and held on the handle's side of the corner). Keyboard: R, G
// and B choose the axis, Up/Right raise and Down/Left lower its component
// (Shift: by 10).
class RgbCube : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 190;
    static constexpr double kAxisLength = 86.0;
    enum Axis { Red = 0, Green = 1, Blue = 2 };

    explicit RgbCube(QWidget* parent = nullptr);

    void setRgb(const Rgb& rgb);
    const Rgb& rgb() const { return rgb_; }
    Axis currentAxis() const { return axis_; }

    // The black corner and the handle of an axis, in widget coordinates.
    static QPointF corner();
    static QPointF direction(Axis axis);  // unit vector of the axis
    QPointF handle(Axis axis) const;

    QSize sizeHint() const override { return {kSize, kSize}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    static QImage cubePicture();

signals:
    void rgbEdited(const qvhues::Rgb& rgb);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int component(Axis axis) const;
    void setComponent(Axis axis, int value);

    Rgb rgb_;
    QImage cube_;
    Axis axis_ = Red;
    bool dragging_ = false;
};

}  // namespace qvhues
