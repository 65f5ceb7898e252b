/*
 * Turns frames and mouse points into hit codes, drag results and angles, with no state of its own.
 * An upright frame goes through uprightHitTest and adjustRect; a turned one through turnedFigure,
 * whose squares feed turnedHitTest and turnedDragStep. They share the order of handlePoints, so a
 * resize handle's code is also its index. The rotation point has index 8 but is reported as 9,
 * because code 8 means the inside of the frame.
 */
#include "TurnGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qvhandles::geometry {

namespace {

constexpr double kPi = std::numbers::pi;

QPointF centreF(const TrackRect& s) {
    return {(s.left + s.right) / 2.0, (s.top + s.bottom) / 2.0};
}

}  // namespace

int clampCoordinate(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -kCoordinateLimit, kCoordinateLimit));
}

int truncated(double v) {
    // NaN and the limits are tested before the cast, because converting a double that does not fit
    // an int is undefined.
    if (std::isnan(v)) return 0;
    if (v >= kCoordinateLimit) return kCoordinateLimit;
    if (v <= -kCoordinateLimit) return -kCoordinateLimit;
    return static_cast<int>(v);
}

std::array<QPoint, 9> handlePoints(const TrackRect& r) {
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    // This order defines the hit codes: corners clockwise from the top left, then top, right,
    // bottom, left. Point 8 lies a quarter of the height below the top, (150, 137) for the frame
    // 100, 100, 200, 250.
    return {QPoint(r.left, r.top),
            QPoint(r.right, r.top),
            QPoint(r.right, r.bottom),
            QPoint(r.left, r.bottom),
            QPoint(cx, r.top),
            QPoint(r.right, cy),
            QPoint(cx, r.bottom),
            QPoint(r.left, cy),
            QPoint(cx, r.top + (r.bottom - r.top) / 4)};
}

// With y growing downwards a positive angle turns clockwise: (10, 0) about the origin by a quarter
// turn gives (0, 10), below it.
QPointF rotatedF(QPointF p, QPointF pivot, double angle) {
    const double x = p.x() - pivot.x();
    const double y = p.y() - pivot.y();
    const double c = std::cos(angle), s = std::sin(angle);
    return {pivot.x() + (x * c - y * s), pivot.y() + (x * s + y * c)};
}

QPoint rotated(QPoint p, QPoint pivot, double angle) {
    const QPointF f = rotatedF(QPointF(p), QPointF(pivot), angle);
    return {truncated(f.x()), truncated(f.y())};
}

int uprightHitTest(const TrackRect& rect, int handleSize, bool turning, QPoint p) {
    // The frame normalised and grown by the dotted line's pixel.
    const TrackRect r{std::min(rect.left, rect.right) - 1, std::min(rect.top, rect.bottom) - 1,
                      std::max(rect.left, rect.right) + 1, std::max(rect.top, rect.bottom) + 1};
    if (!r.contains(p)) return -1;
    const int size = handleSize;
    // Bits are hit codes: 0x0F the corners, 0x50 top and bottom, 0xA0 right and left. With 8 pixel
    // handles the edge ones need a side of at least 29, since 29 - 24 is the first difference
    // above 4.
    unsigned mask = 0x0F;
    if (std::abs(rect.width()) - size * 3 > 4) mask |= 0x50;
    if (std::abs(rect.height()) - size * 3 > 4) mask |= 0xA0;
    const int w = r.width(), h = r.height();
    // Handle squares inside the frame: corner ones in the corners, edge ones centred.
    const QPoint origins[8] = {
        {r.left, r.top},
        {r.right - size, r.top},
        {r.right - size, r.bottom - size},
        {r.left, r.bottom - size},
        {r.left + (w - size) / 2, r.top},
        {r.right - size, r.top + (h - size) / 2},
        {r.left + (w - size) / 2, r.bottom - size},
        {r.left, r.top + (h - size) / 2},
    };
    for (int i = 0; i < 8; ++i) {
        if (!(mask & (1u << i))) continue;
        const TrackRect square{origins[i].x(), origins[i].y(), origins[i].x() + size,
                               origins[i].y() + size};
        if (square.contains(p)) return i;
    }
    // Tested after the squares, so a resize handle wins where the two overlap.
    if (turning) {
        const int cx = (rect.left + rect.right) / 2;
        const int ty = rect.top + (rect.bottom - rect.top) / 4;
        if (TrackRect{cx - 8, ty - 9, cx + 8, ty + 9}.contains(p)) return 9;
    }
    return 8;
}

TurnedFigure turnedFigure(const TrackRect& r, double angle) {
    TurnedFigure f;
    const QPoint pivot = r.centre();
    const auto points = handlePoints(r);
    for (int i = 0; i < 4; ++i) f.outline << rotated(points[i], pivot, angle);
    f.outline << f.outline.first();
    for (int i = 0; i < 9; ++i) {
        const QPoint q = rotated(points[i], pivot, angle);
        f.squares[i] = {q.x() - 7, q.y() - 7, q.x() + 7, q.y() + 7};
    }
    int l = f.outline[0].x(), t = f.outline[0].y(), rr = l, b = t;
    for (int i = 1; i < 4; ++i) {
        l = std::min(l, f.outline[i].x());
        rr = std::max(rr, f.outline[i].x());
        t = std::min(t, f.outline[i].y());
        b = std::max(b, f.outline[i].y());
    }
    f.bounds = {l, t, rr, b};
    return f;
}

// Inside the outline the answer is 9 or 8; the resize squares count only where they reach past it.
int turnedHitTest(const TurnedFigure& figure, QPoint p) {
    if (figure.outline.containsPoint(p, Qt::OddEvenFill))
        return figure.squares[8].contains(p) ? 9 : 8;
    for (int i = 0; i < 9; ++i)
        if (figure.squares[i].contains(p)) return i == 8 ? 9 : i;
    return -1;
}

void adjustRect(int handle, TrackRect& r, int minWidth, int minHeight, bool proportional,
                double ratio) {
    const bool corner = handle >= 0 && handle <= 3;
    const bool usableRatio = std::isfinite(ratio) && ratio > 0;
    // Proportion comes first and the minimum after it, so a frame held at the minimum may leave
    // the ratio. A height of 0 is excluded because it is divided by.
    if (proportional && corner && usableRatio && r.height() != 0) {
        const double dragged = static_cast<double>(r.width()) / r.height();
        // Too wide for the ratio: the dragged side moves in. With ratio 2, a 300 x 100 frame
        // pulled at handle 2 gets right = left + 200.
        if (dragged > ratio) {
            if (handle == 0 || handle == 3)
                r.left = truncated(r.right - r.height() * ratio);
            else
                r.right = truncated(r.left + r.height() * ratio);
        } else {
            if (handle == 0 || handle == 1)
                r.top = truncated(r.bottom - r.width() / ratio);
            else
                r.bottom = truncated(r.top + r.width() / ratio);
        }
    }
    if (r.width() < minWidth) {
        if (handle == 0 || handle == 3 || handle == 7) {
            r.left -= 1;
            r.right = r.left + minWidth;
        } else if (handle == 1 || handle == 2 || handle == 5) {
            r.right += 1;
            r.left = r.right - minWidth;
        }
    }
    // The dragged side gives way: bottom 250 with a minimum of 40 puts top at 210. A move (8)
    // matches neither branch and keeps its height.
    if (r.height() < minHeight) {
        if (handle == 0 || handle == 1 || handle == 4)
            r.top = r.bottom - minHeight;
        else if (handle == 2 || handle == 3 || handle == 6)
            r.bottom = r.top + minHeight;
    }
}

std::optional<TrackRect> turnedDragStep(int hit, const TrackRect& current, const TrackRect& square,
                                        const TurnedFigure& figure, double angle,
                                        QPoint moveReference, int minWidth, int minHeight) {
    const QPointF h = centreF(square);
    const auto unrotate = [angle](QPointF x, QPointF c) { return rotatedF(x, c, -angle); };
    TrackRect next = current;
    if (hit >= 0 && hit <= 3) {
        // The opposite corner stays fixed. The new centre is midway between it and the dragged
        // corner; turning both back about that centre gives the upright frame. At a quarter turn,
        // handle 0 at (100, 0) and its opposite at (0, 60) give 20, -20, 80, 80: 60 wide and 100
        // high.
        const QPointF o = centreF(figure.squares[(hit + 2) % 4]);
        const QPointF c = (h + o) / 2;
        const QPointF hp = unrotate(h, c), op = unrotate(o, c);
        const int hx = truncated(hp.x()), hy = truncated(hp.y()), ox = truncated(op.x()),
                  oy = truncated(op.y());
        switch (hit) {
            case 0:
                next = {hx, hy, ox, oy};
                break;
            case 1:
                next = {ox, hy, hx, oy};
                break;
            case 2:
                next = {ox, oy, hx, hy};
                break;
            default:
                next = {hx, oy, ox, hy};
                break;
        }
    } else if (hit >= 4 && hit <= 7) {
        // The two corners on the side opposite each edge handle; they stay where they are.
        static constexpr int kOpposite[4][2] = {{2, 3}, {0, 3}, {0, 1}, {1, 2}};
        const QPointF a = centreF(figure.squares[kOpposite[hit - 4][0]]);
        const QPointF b = centreF(figure.squares[kOpposite[hit - 4][1]]);
        const QPointF m = (a + b) / 2;
        // In the frame's own axes the sideways part of the pull is dropped, so an edge handle
        // changes one dimension only.
        QPointF d = rotatedF(h - m, {0, 0}, -angle);
        if (hit == 4 || hit == 6)
            d.setX(0);
        else
            d.setY(0);
        const QPointF n = m + rotatedF(d, {0, 0}, angle);
        const QPointF c = (m + n) / 2;
        const QPointF np = unrotate(n, c), ap = unrotate(a, c), bp = unrotate(b, c);
        switch (hit) {
            case 4:
                next = {truncated(bp.x()), truncated(np.y()), truncated(ap.x()), truncated(bp.y())};
                break;
            case 5:
                next = {truncated(bp.x()), truncated(ap.y()), truncated(np.x()), truncated(bp.y())};
                break;
            case 6:
                next = {truncated(ap.x()), truncated(bp.y()), truncated(bp.x()), truncated(np.y())};
                break;
            default:
                next = {truncated(np.x()), truncated(ap.y()), truncated(bp.x()), truncated(bp.y())};
                break;
        }
    } else if (hit == 8) {
        const QPoint d = square.centre() - moveReference;
        next = current.translated(d.x(), d.y());
    } else {
        return std::nullopt;
    }
    // A frame pulled inside out has a negative size and is refused as well, unless the minimum is
    // lower still.
    if (next.width() < minWidth || next.height() < minHeight) return std::nullopt;
    return next;
}

double rotationAngle(QPoint pivot, QPoint q) {
    const double dx = q.x() - pivot.x();
    const double dy = q.y() - pivot.y();
    double phi;
    // phi runs counterclockwise from the right: up is 90 degrees, down 270. A dy of 0 is sorted
    // out before the division by it.
    if (dy >= 0) {
        if (dx == 0)
            phi = 3 * kPi / 2;
        else if (dy == 0)
            phi = dx > 0 ? 2 * kPi : kPi;
        else
            phi = dx > 0 ? 3 * kPi / 2 + std::atan(dx / dy) : 3 * kPi / 2 - std::atan(-dx / dy);
    } else {
        if (dx == 0)
            phi = kPi / 2;
        else
            phi = dx > 0 ? kPi / 2 - std::atan(dx / -dy) : kPi / 2 + std::atan(-dx / -dy);
    }
    // Measured from straight up, the result lies between -270 and 90 degrees: a point to the right
    // gives -270, one 10 right and 10 up gives 45. Rounding lets a drag close to upright land on
    // exactly 0.
    const double degrees = (kPi / 2 - phi) * 180.0 / kPi;
    return std::floor(degrees * 10 + 0.5) / 10 * kPi / 180.0;
}

}  // namespace qvhandles::geometry
