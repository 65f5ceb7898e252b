#pragma once

#include <array>

#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QString>

namespace qv::tracker {

// Geometry of the page tracker: the frame around the selected object, turned
// with it, its four corner handles and the rotation handle. Pure functions of
// numbers, in the view's client pixels.

inline constexpr int kHandleSize = 9;
inline constexpr int kHandleHalf = (kHandleSize - 1) / 2;  // 4
inline constexpr int kFrameGrow = 5;
inline constexpr double kRadPerDeg = 0.017453292519943295;
inline constexpr double kDegPerRad = 57.29577951308232;
// No corner drag makes an object smaller than this many pixels a side.
inline constexpr int kMinSizePx = 8;

// Hit codes.
enum Hit : int {
    kNone = -1,
    kTopLeft = 0,
    kTopRight = 1,
    kBottomRight = 2,
    kBottomLeft = 3,
    kInside = 8,
    kTurn = 9
};

// A rectangle as edges: right and bottom lie one past the last pixel.
struct Edges {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    QPoint centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    static Edges of(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    QRect toRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const Edges&) const = default;
};

struct Frame {
    std::array<QPoint, 4> corners;  // top-left, top-right, bottom-right, bottom-left
    QPoint turn;                    // centre of the rotation handle
    QPolygon outline;               // the four corners, closed
};

// (x, y) turned by `degrees`, clockwise on screen.
QPointF Rotate(QPointF v, double degrees);

// The frame of `rect` grown by 5 pixels and turned about its centre; the
// handle on the middle of the right edge, half as far again out from the centre.
Frame FrameOf(const Edges& rect, double degrees);
// Just the turned outline of a rectangle (the red frame during a drag).
std::array<QPoint, 4> TurnedCorners(const Edges& rect, double degrees);

// The 9 x 9 handle square around a point.
QRect HandleRect(QPoint centre);

// Corner handles first, then the rotation handle, then inside the outline.
int HitTest(const Frame& frame, QPoint point);

// Whether `point` lies inside `rect` turned by `degrees` about its centre (the
// area an object covers on the page, whatever its pixels show there).
bool InsideTurned(const Edges& rect, double degrees, QPointF point);

// One step of a corner drag: the opposite corner stays where it is on screen;
// `pointer` is where the dragged corner is wanted. Proportional drags keep the
// start rectangle's aspect ratio (in floating point). Neither side becomes
// smaller than kMinSizePx, even when the corner is dragged onto or past the
// opposite one.
Edges DragCorner(const Edges& start, double degrees, int hit, QPointF pointer, bool proportional);

// Direction of the pointer from the centre as the tracker's new angle:
// right 0, below 90, left 180, above 270 (in [0, 360)).
double TurnAngle(QPointF centre, QPointF pointer);

// The status texts during a drag.
QString MoveText(double xMm, double yMm);
QString SizeText(double widthMm, double heightMm);
QString AngleText(double degrees);

}  // namespace qv::tracker
