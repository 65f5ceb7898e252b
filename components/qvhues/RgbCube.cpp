/*
 * Shows the three colour components as handles on three axes that run from the black corner of a
 * cube, and lets the user move them. The cube picture is computed once; axes and handles are
 * painted over it from rgb_. Drags and arrow keys act on the component selected by axis_ and go
 * through setComponent(), which clamps, stores and emits rgbEdited, while setRgb() takes a colour
 * from the owner without a signal. Painting, hit testing and dragging all rely on corner() and
 * direction().
 */
#include "RgbCube.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qvhues {
namespace {

constexpr double kCos30 = 0.86602540378443864676;
constexpr int kHandleRadius = 6;

QColor axisColor(RgbCube::Axis axis) {
    switch (axis) {
        case RgbCube::Red:
            return QColor(255, 0, 0);
        case RgbCube::Green:
            return QColor(0, 200, 0);
        default:
            return QColor(0, 0, 255);
    }
}

}  // namespace

RgbCube::RgbCube(QWidget* parent) : QWidget(parent), cube_(cubePicture()) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("RGB cube"));
    setAccessibleDescription(
        tr("R, G and B choose the component; the arrow keys raise or lower it"));
    setFixedSize(sizeHint());
}

QPointF RgbCube::corner() {
    return {kSize / 2.0, kSize / 2.0};
}

// Unit vectors 120 degrees apart, with y growing downwards: red up, green to the lower left, blue
// to the lower right. The length of 1 matters, because handle() and mouseMoveEvent() treat
// distances along them as pixels.
QPointF RgbCube::direction(Axis axis) {
    switch (axis) {
        case Red:
            return {0.0, -1.0};
        case Green:
            return {-kCos30, 0.5};
        default:
            return {kCos30, 0.5};
    }
}

QImage RgbCube::cubePicture() {
    // Each pixel belongs to the face spanned by two axes when it is a
    // combination a·u + b·v of them with a, b in [0, 1].
    QImage img(kSize, kSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QPointF o = corner();
    const Axis faces[3][2] = {{Red, Green}, {Red, Blue}, {Green, Blue}};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The centre of the pixel is tested, relative to the corner.
            const QPointF p = QPointF(x + 0.5, y + 0.5) - o;
            for (const auto& face : faces) {
                const QPointF u = direction(face[0]) * kAxisLength;
                const QPointF v = direction(face[1]) * kAxisLength;
                // Cramer's rule solves p = a·u + b·v. The determinant cannot be zero, as no two
                // axes are parallel.
                const double det = u.x() * v.y() - u.y() * v.x();
                const double a = (p.x() * v.y() - p.y() * v.x()) / det;
                const double b = (u.x() * p.y() - u.y() * p.x()) / det;
                if (a < 0 || b < 0 || a > 1 || b > 1) continue;
                // The component of the third axis stays 0 on this face: a = b = 0.5 between red
                // and green gives (127, 127, 0). The axis value serves as the index, so Red, Green
                // and Blue must be 0, 1 and 2.
                int c[3] = {0, 0, 0};
                c[face[0]] = int(a * 255);
                c[face[1]] = int(b * 255);
                img.setPixel(x, y, qRgb(c[0], c[1], c[2]));
                // A pixel on an edge shared by two faces goes to the one listed first.
                break;
            }
        }
    }
    return img;
}

int RgbCube::component(Axis axis) const {
    return axis == Red ? rgb_.red : axis == Green ? rgb_.green : rgb_.blue;
}

// Component 0 puts the handle on the corner and 255 on the end of the axis; for black all three
// lie on top of each other.
QPointF RgbCube::handle(Axis axis) const {
    return corner() + direction(axis) * (component(axis) * kAxisLength / 255.0);
}

void RgbCube::setRgb(const Rgb& rgb) {
    if (rgb == rgb_) return;
    rgb_ = rgb;
    update();
}

void RgbCube::setComponent(Axis axis, int value) {
    Rgb next = rgb_;
    value = std::clamp(value, 0, 255);
    (axis == Red ? next.red : axis == Green ? next.green : next.blue) = value;
    // Raising a component that is already 255 ends here, without a repaint or a signal.
    if (next == rgb_) return;
    rgb_ = next;
    update();
    emit rgbEdited(rgb_);
}

void RgbCube::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, cube_);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o = corner();
    for (Axis axis : {Red, Green, Blue}) {
        const QPointF end = o + direction(axis) * kAxisLength;
        // The wide white line under the thin coloured one sets the axis off from the cube's own
        // colours.
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(o, end);
        p.setPen(QPen(axisColor(axis).darker(130), 1));
        p.drawLine(o, end);
    }
    // A second loop, so that no axis line crosses a handle drawn earlier.
    for (Axis axis : {Red, Green, Blue}) {
        const bool current = axis == axis_ && hasFocus();
        p.setPen(QPen(current ? Qt::black : Qt::white, current ? 2.5 : 1.5));
        p.setBrush(axisColor(axis));
        p.drawEllipse(handle(axis), kHandleRadius, kHandleRadius);
    }
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void RgbCube::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPointF pos = event->position();
    // The nearest handle under the pointer (handles may overlap at the corner).
    double best = kHandleRadius + 2;
    bool found = false;
    for (Axis axis : {Red, Green, Blue}) {
        const QPointF d = pos - handle(axis);
        const double dist = std::hypot(d.x(), d.y());
        // With <= the later axis wins a tie. That matches the painting order: where handles
        // coincide, blue is drawn last and is the one picked up.
        if (dist <= best) {
            best = dist;
            axis_ = axis;
            found = true;
        }
    }
    setFocus(Qt::MouseFocusReason);
    // A press away from the handles still takes the focus but keeps the selected axis and starts
    // no drag.
    dragging_ = found;
    update();
}

void RgbCube::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QPointF rel = event->position() - corner();
    const QPointF dir = direction(axis_);
    // The dot product projects the pointer onto the axis, so it need not stay on the line: 40
    // pixels right and 20 below the corner count as 40 × 0.866 + 20 × 0.5 = 44.6 pixels along
    // blue. Positions behind the corner give 0; those past the end are clamped by setComponent().
    const double along = std::max(0.0, rel.x() * dir.x() + rel.y() * dir.y());
    setComponent(axis_, int(along / kAxisLength * 255));
}

void RgbCube::mouseReleaseEvent(QMouseEvent* event) {
    // The release position counts as the last step of the drag.
    if (dragging_) mouseMoveEvent(event);
    dragging_ = false;
}

void RgbCube::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
        case Qt::Key_R:
            axis_ = Red;
            // The colour is unchanged, but the mark of the selected handle has to move.
            update();
            return;
        case Qt::Key_G:
            axis_ = Green;
            update();
            return;
        case Qt::Key_B:
            axis_ = Blue;
            update();
            return;
        case Qt::Key_Up:
        // Up and Right raise the value on all three axes, whichever way the axis points on the
        // screen.
        case Qt::Key_Right:
            setComponent(axis_, component(axis_) + step);
            return;
        case Qt::Key_Down:
        case Qt::Key_Left:
            setComponent(axis_, component(axis_) - step);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace qvhues
