/*
 * Computes the turned frame around an object, finds which part of it a point hits, and works out
 * the results of corner and turn drags. FrameOf builds the corners, outline and rotation handle
 * that HitTest then examines. DragCorner and TurnAngle turn a pointer position into a new
 * rectangle or angle. No state is kept between calls; results depend on the arguments alone.
 */
#include "editing/TrackerGeometry.h"

#include <algorithm>
#include <cmath>

namespace qv::tracker {

namespace {
// Cuts toward zero, so offsets on opposite sides of a centre shrink alike.
int Trunc(double v) {
    return int(std::trunc(v));
}
// Drag results are rounded: truncating let sines and cosines of whole turns
// lose a pixel on every step.
int Round(double v) {
    return int(std::lround(v));
}
}  // namespace

// The usual rotation formula looks clockwise here because y grows downwards: (10, 0) turned by 90
// becomes (0, 10), which lies below.
QPointF Rotate(QPointF v, double degrees) {
    const double t = degrees * kRadPerDeg;
    const double c = std::cos(t), s = std::sin(t);
    return {v.x() * c - v.y() * s, v.y() * c + v.x() * s};
}

std::array<QPoint, 4> TurnedCorners(const Edges& r, double degrees) {
    const Edges g{r.left - kFrameGrow, r.top - kFrameGrow, r.right + kFrameGrow,
                  r.bottom + kFrameGrow};
    // A whole-pixel centre; an odd sum of edges loses its half.
    const QPoint c = g.centre();
    const std::array<QPoint, 4> plain{QPoint(g.left, g.top), QPoint(g.right, g.top),
                                      QPoint(g.right, g.bottom), QPoint(g.left, g.bottom)};
    std::array<QPoint, 4> out;
    for (int i = 0; i < 4; ++i) {
        const QPointF d = Rotate(QPointF(plain[i] - c), degrees);
        out[i] = QPoint(c.x() + Trunc(d.x()), c.y() + Trunc(d.y()));
    }
    return out;
}

// For the rectangle 0, 0, 100, 50 at angle 0, the corners run from (-5, -5) to (105, 55). The
// centre is (50, 25), the middle of the right edge (105, 25), and the handle lands at 50 +
// Trunc(82.5) = 132, 25.
Frame FrameOf(const Edges& rect, double degrees) {
    Frame f;
    f.corners = TurnedCorners(rect, degrees);
    f.outline = QPolygon({f.corners[0], f.corners[1], f.corners[2], f.corners[3], f.corners[0]});
    // Integer midpoints: the centre and the middle of the right edge.
    const QPoint a2((f.corners[0].x() + f.corners[2].x()) / 2,
                    (f.corners[0].y() + f.corners[2].y()) / 2);
    const QPoint b2((f.corners[1].x() + f.corners[2].x()) / 2,
                    (f.corners[1].y() + f.corners[2].y()) / 2);
    f.turn =
        QPoint(a2.x() + Trunc(1.5 * (b2.x() - a2.x())), a2.y() + Trunc(1.5 * (b2.y() - a2.y())));
    return f;
}

QRect HandleRect(QPoint c) {
    // QRect takes both points as inside, so 4 pixels each way give a side of 9.
    return QRect(QPoint(c.x() - kHandleHalf, c.y() - kHandleHalf),
                 QPoint(c.x() + kHandleHalf, c.y() + kHandleHalf));
}

int HitTest(const Frame& frame, QPoint p) {
    // A default Frame has all its points at (0, 0); without this test its handles would catch
    // presses near the origin.
    if (frame.outline.isEmpty()) return kNone;
    // The index is returned as the hit code, so the order of the corners must match kTopLeft to
    // kBottomLeft.
    for (int i = 0; i < 4; ++i)
        if (HandleRect(frame.corners[std::size_t(i)]).contains(p)) return i;
    if (HandleRect(frame.turn).contains(p)) return kTurn;
    if (frame.outline.containsPoint(p, Qt::OddEvenFill)) return kInside;
    return kNone;
}

// For the rectangle 0, 0, 100, 20 at 90 degrees, the point (50, 50) turns back to about (90, 10)
// and is inside. Left and top edges count as inside, right and bottom do not.
bool InsideTurned(const Edges& rect, double degrees, QPointF point) {
    if (rect.width() <= 0 || rect.height() <= 0) return false;
    const QPointF c((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
    // Turned back into the rectangle's own axes.
    const QPointF q = c + Rotate(point - c, -degrees);
    return q.x() >= rect.left && q.x() < rect.right && q.y() >= rect.top && q.y() < rect.bottom;
}

// Measures the pointer from the fixed corner along the rectangle's own axes, limits the two side
// lengths, and then rebuilds the unturned rectangle around its new centre.
Edges DragCorner(const Edges& start, double degrees, int hit, QPointF h, bool proportional) {
    // Also guards the sign tables below, which have entries for hits 0 to 3 only.
    if (hit < kTopLeft || hit > kBottomLeft) return start;
    const QPointF c = QPointF(start.centre());
    // Signs of the dragged corner's offset from the fixed one, per hit code.
    static constexpr int kSx[4] = {-1, 1, 1, -1};
    static constexpr int kSy[4] = {-1, -1, 1, 1};
    const int sx = kSx[hit], sy = kSy[hit];
    const QPointF fixedPlain(sx < 0 ? start.right : start.left, sy < 0 ? start.bottom : start.top);
    const QPointF f = c + Rotate(fixedPlain - c, degrees);
    const QPointF t = Rotate(h - f, -degrees);
    // The signs make both lengths positive when the pointer is on the dragged corner's side; past
    // the fixed corner they go negative and the minimum takes over.
    double d = sx * t.x();
    double e = sy * t.y();
    // At least 1, so an empty start rectangle cannot cause a division by zero.
    const double w0 = std::max(1, start.width());
    const double h0 = std::max(1, start.height());
    const double ratio = h0 / w0;
    if (proportional) {
        // The larger of the two wishes decides, so both edges follow the pointer.
        d = std::max(d, e / ratio);
        // Both sides must reach the minimum: at ratio 0.5 the width is at least 16, so that the
        // height is 8.
        d = std::max({d, double(kMinSizePx), kMinSizePx / ratio});
        e = d * ratio;
    } else {
        d = std::max(d, double(kMinSizePx));
        e = std::max(e, double(kMinSizePx));
    }
    const QPointF p = f + Rotate(QPointF(sx * d, sy * e), degrees);
    // The rectangle is turned about its centre, which moves as the size changes. Turning the fixed
    // corner back about the new centre finds its unturned place; keeping the old one would let it
    // drift on screen.
    const QPointF c2 = (f + p) / 2.0;
    const QPointF q = c2 + Rotate(f - c2, -degrees);
    const int qx = Round(q.x()), qy = Round(q.y());
    // The size is rounded apart from the position, so it does not flicker by a pixel as the
    // corner's fraction changes.
    const int dw = Round(d), eh = Round(e);
    Edges r;
    if (sx < 0) {
        r.right = qx;
        r.left = qx - dw;
    } else {
        r.left = qx;
        r.right = qx + dw;
    }
    if (sy < 0) {
        r.bottom = qy;
        r.top = qy - eh;
    } else {
        r.top = qy;
        r.bottom = qy + eh;
    }
    return r;
}

// A pointer straight below gives dir -90, then 270, and so the angle 90. Straight right, dir 0
// becomes 360 and the angle 0, which is why the test includes zero.
double TurnAngle(QPointF centre, QPointF pointer) {
    const double dx = pointer.x() - centre.x();
    const double dy = centre.y() - pointer.y();    // y up
    double dir = std::atan2(dy, dx) * kDegPerRad;  // (-180, 180]
    if (dir <= 0) dir += 360.0;                    // (0, 360]
    double angle = 360.0 - dir;                    // [0, 360)
    return angle;
}

// asprintf writes a decimal point whatever the user's locale is.
QString MoveText(double xMm, double yMm) {
    return QString::asprintf("X=%.2f Y=%.2f", xMm, yMm);
}
QString SizeText(double widthMm, double heightMm) {
    return QString::asprintf("W=%.2f H=%.2f", widthMm, heightMm);
}
QString AngleText(double degrees) {
    return QString::asprintf("Angle = %.2f ", degrees) + QChar(0x00B0);
}

}  // namespace qv::tracker
