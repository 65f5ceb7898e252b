/*
 * Shows a hue, saturation and brightness and lets mouse and keyboard change them. The wheel
 * picture is computed once, while the bar and the markers are painted anew from hsb_. User input
 * builds a changed copy of hsb_ and passes it to edit(), which stores it and emits hsbEdited;
 * setHsb() is the silent way in for the owner. wheelPoint() and dragTo() are inverse mappings
 * between colour and position and must be changed together.
 */
#include "HueWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qvhues {

// The picture depends on constants alone and uses full brightness, so it stays valid whatever
// colour is set.
HueWheel::HueWheel(QWidget* parent) : QWidget(parent), wheel_(wheelPicture()) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Hue, saturation and brightness"));
    setAccessibleDescription(
        tr("Left and right turn the hue, up and down change the saturation, "
           "Page Up and Page Down the brightness"));
    setFixedSize(sizeHint());
}

QSize HueWheel::sizeHint() const {
    return {kBarLeft + kBarWidth + 2 * kMargin, kWheelHeight + 2 * kMargin};
}

QImage HueWheel::wheelPicture() {
    QImage img(kWheelWidth, kWheelHeight, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < kWheelHeight; ++y) {
        for (int x = 0; x < kWheelWidth; ++x) {
            const double dx = x - kCentre.x();
            // Image rows grow downwards, angles counter-clockwise, so y is turned round.
            const double dy = kCentre.y() - y;
            const double dist = std::hypot(dx, dy);
            // Pixels between 99.5 and 100.5 from the centre are partly transparent; at exactly 100
            // the alpha is int(255 × 0.5) = 127.
            if (dist > kRadius + 0.5) continue;
            double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
            // atan2 returns -180 to 180 degrees; straight down is -90 and becomes 270.
            if (angle < 0) angle += 360;
            const Hsb hsb{int(angle) % 360, std::min(255, int(dist * 255 / kRadius)), 255};
            const Rgb c = hsbToRgb(hsb);
            // The outermost half pixel fades out for a smooth edge.
            const int alpha = dist <= kRadius - 0.5 ? 255 : int(255 * (kRadius + 0.5 - dist));
            img.setPixel(x, y, qRgba(c.red, c.green, c.blue, alpha));
        }
    }
    return img;
}

// Hue 90 at saturation 255 lies 100 pixels above the centre: (4 + 100, 4 + 100 - 100) = (104, 4).
QPoint HueWheel::wheelPoint(int hue, int saturation) const {
    const double a = hue * std::numbers::pi / 180.0;
    const double d = saturation * double(kRadius) / 255.0;
    return wheelRect().topLeft() + kCentre +
           QPoint(int(std::lround(d * std::cos(a))), -int(std::lround(d * std::sin(a))));
}

void HueWheel::setHsb(const Hsb& hsb) {
    if (hsb == hsb_) return;
    hsb_ = hsb;
    update();
}

// The new value is stored before the signal, so a receiver that answers with setHsb() and the same
// colour causes no further work.
void HueWheel::edit(const Hsb& hsb) {
    if (hsb == hsb_) return;
    hsb_ = hsb;
    update();
    emit hsbEdited(hsb_);
}

void HueWheel::paintEvent(QPaintEvent*) {
    // Drawn into a picture first: the markers invert what lies under them.
    QImage frame(size(), QImage::Format_RGB32);
    frame.fill(palette().color(QPalette::Window));
    QPainter p(&frame);
    p.drawImage(wheelRect().topLeft(), wheel_);

    // The bar: row r from the bottom has brightness r × 255 / height.
    const QRect bar = barRect();
    for (int r = 0; r < bar.height(); ++r) {
        const Rgb c = hsbToRgb({hsb_.hue, hsb_.saturation, r * 255 / bar.height()});
        p.setPen(QColor(c.red, c.green, c.blue));
        p.drawLine(bar.left(), bar.bottom() - r, bar.right(), bar.bottom() - r);
    }
    p.setPen(palette().color(QPalette::Mid));
    // The outline runs one pixel outside the bar on all sides and covers none of its rows.
    p.drawRect(bar.adjusted(-1, -1, 0, 0));

    // XOR with white inverts each colour channel, which keeps the markers apart from light and
    // dark ground alike.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    const QPoint at = wheelPoint(hsb_.hue, hsb_.saturation);
    p.drawRect(QRect(at - QPoint(5, 5), QSize(10, 10)).adjusted(0, 0, -1, -1));
    // bottom() is the last row inside the bar, hence the + 1: brightness 0 gives y = 205,
    // brightness 255 gives y = 4, the bar's top.
    const int level = bar.bottom() + 1 - hsb_.brightness * bar.height() / 255;
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(QRect(bar.left() - 2, level - 4, bar.width() + 4, 8));
    p.end();

    QPainter w(this);
    w.drawImage(0, 0, frame);
    if (hasFocus()) {
        w.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        w.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void HueWheel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    const QPoint rel = pos - wheelRect().topLeft() - kCentre;
    // The area pressed first decides what the whole drag changes, even when the pointer leaves it
    // later. A press elsewhere takes neither focus nor drag.
    if (std::hypot(rel.x(), rel.y()) <= kRadius)
        drag_ = Drag::Wheel;
    else if (barRect().contains(pos))
        drag_ = Drag::Bar;
    else
        return;
    setFocus(Qt::MouseFocusReason);
    dragTo(pos);
}

void HueWheel::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ != Drag::None) dragTo(event->position().toPoint());
}

void HueWheel::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_ != Drag::None) dragTo(event->position().toPoint());
    drag_ = Drag::None;
}

// Positions outside the pictures are expected during a drag: saturation stops at 255 and
// brightness at 0 or 255, while the hue still follows the angle.
void HueWheel::dragTo(QPoint pos) {
    Hsb next = hsb_;
    if (drag_ == Drag::Wheel) {
        const QPoint rel = pos - wheelRect().topLeft() - kCentre;
        const double dx = rel.x();
        const double dy = -rel.y();
        // The exact centre has no direction, so the hue becomes 0 there.
        double angle = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx) * 180.0 / std::numbers::pi;
        if (angle < 0) angle += 360;
        next.hue = int(angle) % 360;
        next.saturation = std::min(255, int(std::hypot(dx, dy) * 255 / kRadius));
    } else {
        const QRect bar = barRect();
        next.brightness = std::clamp((bar.bottom() + 1 - pos.y()) * 255 / bar.height(), 0, 255);
    }
    edit(next);
}

void HueWheel::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    Hsb next = hsb_;
    switch (event->key()) {
        case Qt::Key_Left:
            // 360 is added first because % keeps the sign: hue 3 with a step of 10 gives 353, not
            // -7. Saturation and brightness stop at their ends instead of wrapping.
            next.hue = (hsb_.hue + 360 - step) % 360;
            break;
        case Qt::Key_Right:
            next.hue = (hsb_.hue + step) % 360;
            break;
        case Qt::Key_Up:
            next.saturation = std::min(255, hsb_.saturation + step);
            break;
        case Qt::Key_Down:
            next.saturation = std::max(0, hsb_.saturation - step);
            break;
        case Qt::Key_PageUp:
            next.brightness = std::min(255, hsb_.brightness + step);
            break;
        case Qt::Key_PageDown:
            next.brightness = std::max(0, hsb_.brightness - step);
            break;
        default:
            // Keys without a meaning here go on to the base class, so Escape can still reach the
            // dialog.
            QWidget::keyPressEvent(event);
            return;
    }
    edit(next);
}

}  // namespace qvhues
