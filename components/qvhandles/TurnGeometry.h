#pragma once

#include <array>
#include <optional>

#include <QPoint>
#include <QPointF>
#include <QPolygon>

namespace qvhandles {

// A frame as left, top, right, bottom (right and bottom are the far edges,
// as the platform's rectangles had them).
struct TrackRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    QPoint centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool contains(QPoint p) const {
        return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom;
    }
    TrackRect translated(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    bool operator==(const TrackRect&) const = default;
};

// The geometry of the turnable frame, free of windows: what the tracker
// computes, in the integer arithmetic the figures are defined by.
namespace geometry {

// Handle points 0 ... 7 (corners, then edge midpoints) and 8, the rotation point.
std::array<QPoint, 9> handlePoints(const TrackRect& r);
// P turned by angle about pivot, truncated toward zero.
QPoint rotated(QPoint p, QPoint pivot, double angle);
QPointF rotatedF(QPointF p, QPointF pivot, double angle);

// The platform tracker's hit test at angle 0 (handles of handleSize inside
// the frame; edge handles only where the frame is wide or high enough), with
// the rotation handle when turning is enabled.
int uprightHitTest(const TrackRect& r, int handleSize, bool turning, QPoint p);

// The turned figure: polygon through the four turned corners and the nine
// handle squares (handle points turned, ± 7).
struct TurnedFigure {
    QPolygon outline;  // closed, five points
    std::array<TrackRect, 9> squares;
    TrackRect bounds;  // box of the turned corners
};
TurnedFigure turnedFigure(const TrackRect& r, double angle);
int turnedHitTest(const TurnedFigure& figure, QPoint p);

// Minimum size and proportion after an upright drag step of `handle`
// (proportion only when ratio is a positive finite number and the dragged
// frame has a height).
void adjustRect(int handle, TrackRect& r, int minWidth, int minHeight, bool proportional,
                double ratio);

// The new upright frame for a turned handle or move drag step, from the
// dragger's square; nullopt when the step is refused (below the minimum) or
// the hit code drags nothing.
std::optional<TrackRect> turnedDragStep(int hit, const TrackRect& current, const TrackRect& square,
                                        const TurnedFigure& figure, double angle,
                                        QPoint moveReference, int minWidth, int minHeight);

// The angle of a rotation drag with the dragger's centre at q: clockwise from
// straight up, rounded to a tenth of a degree, in radians (may be negative).
double rotationAngle(QPoint pivot, QPoint q);

// Coordinates are held to ± kCoordinateLimit (far beyond any screen), so
// that sums and differences of two of them never overflow an int.
inline constexpr int kCoordinateLimit = 1 << 29;
int clampCoordinate(long long v);
// Integer from a real, truncated toward zero and held to ± kCoordinateLimit
// (a NaN gives 0).
int truncated(double v);

}  // namespace geometry
}  // namespace qvhandles
