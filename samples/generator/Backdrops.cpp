// Painters that cover an area: gradients, patterns, panels and frames.
#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Painters.h"

namespace qvsamples {

namespace {

// Colour keys shared by the gradient, the glow and the sunburst.
const QString kC1 = QStringLiteral("c1"), kC2 = QStringLiteral("c2"), kC3 = QStringLiteral("c3");

// c1 to c2 (through c3 at the middle when given) along `angle` degrees
// (0 left to right, 90 top to bottom).
void Gradient(const Canvas& c) {
    const QRectF& r = c.area;
    const double a = c.params.number(QStringLiteral("angle"), 90) * std::numbers::pi / 180.0;
    const QPointF centre = r.center();
    // Half the extent of the rectangle measured along the gradient's direction, so that the end
    // colours fall exactly on the outermost corners. For an area of 100 × 50 it is 50 at 0
    // degrees, 25 at 90 and about 53 at 45.
    const double half =
        (std::abs(std::cos(a)) * r.width() + std::abs(std::sin(a)) * r.height()) / 2;
    const QPointF d(std::cos(a) * half, std::sin(a) * half);
    QLinearGradient g(centre - d, centre + d);
    g.setColorAt(0, c.params.color(kC1, Qt::white));
    // Without c3 the stop is left out altogether, and the two end colours blend directly.
    if (c.params.has(kC3)) g.setColorAt(0.5, c.params.color(kC3, Qt::white));
    g.setColorAt(1, c.params.color(kC2, Qt::lightGray));
    c.p.fillRect(r, g);
}

// A glow: c1 at (cx, cy) (fractions of the area) fading to c2 at `radius` (fraction of the
// diagonal).
void Radial(const Canvas& c) {
    const QRectF& r = c.area;
    const QPointF centre(r.left() + r.width() * c.params.number(QStringLiteral("cx"), 0.5),
                         r.top() + r.height() * c.params.number(QStringLiteral("cy"), 0.5));
    // From the middle a corner is 0.5 diagonals away, so at the default of 0.6 the corners do not
    // quite reach c2. Where the radius is shorter, the area outside it is filled with c2.
    const double radius =
        std::hypot(r.width(), r.height()) * c.params.number(QStringLiteral("radius"), 0.6);
    QRadialGradient g(centre, radius);
    g.setColorAt(0, c.params.color(kC1, Qt::white));
    // The default is white at zero alpha, so the glow fades into whatever was painted before.
    g.setColorAt(1, c.params.color(kC2, QColor(255, 255, 255, 0)));
    c.p.fillRect(r, g);
}

// Alternating wedges round a point, softened by a glow in the middle.
void Sunburst(const Canvas& c) {
    const QRectF& r = c.area;
    const QPointF centre(r.left() + r.width() * c.params.number(QStringLiteral("cx"), 0.5),
                         r.top() + r.height() * c.params.number(QStringLiteral("cy"), 0.5));
    // At least four rays, which keeps a wedge at 90 degrees or less; the reach below counts on
    // that. An even number alternates all the way round, whereas with 5 the wedges 4 and 0 touch
    // and look like one.
    const int rays = std::max(4, c.params.integer(QStringLiteral("rays"), 24));
    // The outer side of a wedge is a straight chord that lies nearer than its corners. At 90
    // degrees it is 1.5 × cos 45° = 1.06 diagonals away, still beyond the farthest corner for any
    // centre within the area.
    const double reach = std::hypot(r.width(), r.height()) * 1.5;
    c.p.fillRect(r, c.params.color(kC1, QColor(0xFFD45A)));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(c.params.color(kC2, QColor(0xFFC23A)));
    // Only the even wedges are drawn; the c1 fill shows between them as the other colour.
    for (int i = 0; i < rays; i += 2) {
        const double a0 = 2 * std::numbers::pi * i / rays,
                     a1 = 2 * std::numbers::pi * (i + 1) / rays;
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.lineTo(centre + QPointF(std::cos(a0), std::sin(a0)) * reach);
        wedge.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * reach);
        wedge.closeSubpath();
        c.p.drawPath(wedge);
    }
    QRadialGradient glow(centre, std::min(r.width(), r.height()) * 0.6);
    const QColor light = c.params.color(QStringLiteral("glow"), QColor(255, 255, 240));
    glow.setColorAt(0, WithAlpha(light, 230));
    // The same colour at zero alpha, so the glow only thins out and the rays stay untouched beyond
    // its radius.
    glow.setColorAt(1, WithAlpha(light, 0));
    c.p.fillRect(r, glow);
}

// Polka dots in offset rows.
void Dots(const Canvas& c) {
    const QRectF& r = c.area;
    // The spacing has to be above zero, since both loops advance by it.
    const double step = c.len(QStringLiteral("spacing"), 12),
                 radius = c.len(QStringLiteral("radius"), 2);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(c.params.color(QStringLiteral("color"), QColor(255, 255, 255, 90)));
    int row = 0;
    // Rows lie 0.866 steps apart and odd ones shift by half a step, so a dot is one step from its
    // neighbours in the next row too: 0.5² + 0.866² is about 1. Both loops run past the far edge
    // to include dots that are only partly inside.
    for (double y = r.top() + step / 2; y < r.bottom() + step; y += step * 0.866, ++row)
        for (double x = r.left() + (row % 2 ? step / 2 : 0); x < r.right() + step; x += step)
            c.p.drawEllipse(QPointF(x, y), radius, radius);
}

// Parallel bands in turn of the given colours.
void Stripes(const Canvas& c) {
    const QRectF& r = c.area;
    // The list must hold at least one colour, as the index below is taken modulo its size.
    const QList<QColor> colors =
        c.params.colors(QStringLiteral("colors"), {QColor(0xEEEEEE), Qt::white});
    const double width = c.len(QStringLiteral("width"), 8);
    // With the origin in the middle, the bands turn about the centre of the area. The move and the
    // turn stay on the painter when this returns.
    c.p.translate(r.center());
    c.p.rotate(c.params.number(QStringLiteral("angle"), 0));
    // A full diagonal each way is twice the distance from centre to corner, so the bands cover the
    // area at any angle; they also paint beyond it.
    const double reach = std::hypot(r.width(), r.height());
    int i = 0;
    // The extra 0.5 makes neighbouring bands overlap, which hides the seams that antialiasing
    // would leave between turned edges. Colours count from the far end at -reach, not from the
    // centre.
    for (double x = -reach; x < reach; x += width, ++i)
        c.p.fillRect(QRectF(x, -reach, width + 0.5, 2 * reach), colors[i % colors.size()]);
}

// A filled (rounded) rectangle, for a band of colour or a panel behind text.
void Panel(const Canvas& c) {
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(c.params.color(QStringLiteral("color"), QColor(255, 255, 255, 200)));
    const double radius = c.len(QStringLiteral("radius"), 0);
    c.p.drawRoundedRect(c.area, radius, radius);
    // The inner line appears only when its colour is given.
    if (c.params.has(QStringLiteral("line"))) {
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(c.params.color(QStringLiteral("line"), Qt::black),
                        c.len(QStringLiteral("line-width"), 0.5)));
        const double in = c.len(QStringLiteral("line-inset"), 2);
        // Taking the inset off the radius keeps the inner corners concentric with the outer ones:
        // radius 5 and inset 2 give 3. A square panel would go negative, hence the clamp to zero.
        c.p.drawRoundedRect(c.area.adjusted(in, in, -in, -in), std::max(0.0, radius - in),
                            std::max(0.0, radius - in));
    }
}

// A border: one line, or two when double=1, `inset` from the area's edge.
void Frame(const Canvas& c) {
    const double width = c.len(QStringLiteral("width"), 1.2),
                 inset = c.len(QStringLiteral("inset"), 6);
    const double radius = c.len(QStringLiteral("radius"), 0);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(c.params.color(QStringLiteral("color"), Qt::black), width));
    // The pen is centred on this rectangle, so half the line's width lies outside the inset.
    QRectF r = c.area.adjusted(inset, inset, -inset, -inset);
    c.p.drawRoundedRect(r, radius, radius);
    if (c.params.integer(QStringLiteral("double"), 0)) {
        // Distance between the middles of the two lines, so the outer line's width is added to the
        // gap: by default 1.5 + 1.2 = 2.7.
        const double gap = c.len(QStringLiteral("gap"), 1.5) + width;
        c.p.setPen(QPen(c.params.color(QStringLiteral("color"), Qt::black), width * 0.4));
        // The inner line moves in by the gap on all sides, and its corner radius shrinks by the
        // same amount to stay parallel.
        r.adjust(gap, gap, -gap, -gap);
        c.p.drawRoundedRect(r, std::max(0.0, radius - gap), std::max(0.0, radius - gap));
    }
}

// Soft out-of-focus circles of light.
void Bokeh(const Canvas& c) {
    QRandomGenerator rng = c.rng();
    const QList<QColor> colors = c.params.colors(QStringLiteral("colors"), {Qt::white});
    const int count = c.params.integer(QStringLiteral("count"), 30);
    const double lo = c.len(QStringLiteral("min"), 4), hi = c.len(QStringLiteral("max"), 16);
    const int alpha = c.params.integer(QStringLiteral("alpha"), 90);
    c.p.setPen(Qt::NoPen);
    // A circle takes its position, then its radius, then its colour from the generator. Reordering
    // these draws, or adding one, changes the circles that follow from the same seed.
    for (int i = 0; i < count; ++i) {
        const QPointF at(Uniform(rng, c.area.left(), c.area.right()),
                         Uniform(rng, c.area.top(), c.area.bottom()));
        const double radius = Uniform(rng, lo, hi);
        const QColor col = colors[int(rng.bounded(colors.size()))];
        QRadialGradient g(at, radius);
        g.setColorAt(0, WithAlpha(col, alpha));
        // The light stays fairly even up to three quarters of the radius, by default from alpha 90
        // to 60, and then drops to nothing, which gives a disc with a soft rim instead of a point
        // glow.
        g.setColorAt(0.75, WithAlpha(col, alpha * 2 / 3));
        g.setColorAt(1, WithAlpha(col, 0));
        c.p.setBrush(g);
        c.p.drawEllipse(at, radius, radius);
    }
}

// Fine diagonal lines fanning from one corner, as on a business card.
void Lines(const Canvas& c) {
    const QRectF& r = c.area;
    const int count = c.params.integer(QStringLiteral("count"), 12);
    const QColor col = c.params.color(QStringLiteral("color"), QColor(0xC9A227));
    c.p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        // Later lines are more opaque: with 12 of them alpha climbs from 90 to 90 + 120 × 11 / 12
        // = 200.
        c.p.setPen(QPen(WithAlpha(col, 90 + 120 * i / std::max(1, count)),
                        c.len(QStringLiteral("width"), 0.25)));
        QPainterPath path;
        // Runs from 0 to just under 1 and shifts all four points of the curve, so the lines spread
        // evenly. With 12 lines the ends on the right edge go from 5% to about 42% of the height.
        const double t = double(i) / count;
        path.moveTo(r.left() + r.width() * (0.35 + 0.5 * t), r.bottom());
        path.cubicTo(r.left() + r.width() * (0.6 + 0.3 * t), r.top() + r.height() * (0.7 - 0.3 * t),
                     r.left() + r.width() * (0.8 + 0.1 * t), r.top() + r.height() * 0.3, r.right(),
                     r.top() + r.height() * (0.05 + 0.4 * t));
        c.p.drawPath(path);
    }
}

// Rings round the middle of the area, as on a disc.
void Concentric(const Canvas& c) {
    const QRectF& r = c.area;
    const QList<QColor> colors =
        c.params.colors(QStringLiteral("colors"), {QColor(0x222222), QColor(0x333333)});
    // Must be above zero, or the radius would never shrink and the loop would not end.
    const double step = c.len(QStringLiteral("step"), 2);
    // fit=1 keeps the rings inside the area (a disc); otherwise they reach its corners.
    const double outer = c.params.integer(QStringLiteral("fit"), 0)
                             ? std::min(r.width(), r.height()) / 2
                             : std::hypot(r.width(), r.height()) / 2;
    c.p.setPen(Qt::NoPen);
    int i = 0;
    // Full discs are painted from the largest down, and a ring is what the next disc leaves
    // uncovered; the order cannot be reversed. With radius 10, step 2 and no hole the radii are
    // 10, 8, 6, 4 and 2. `hole` only ends the loop, so the last disc's colour fills the middle.
    for (double radius = outer; radius > c.params.number(QStringLiteral("hole"), 0) * c.mm;
         radius -= step, ++i) {
        c.p.setBrush(colors[i % colors.size()]);
        c.p.drawEllipse(r.center(), radius, radius);
    }
}

// Curling flourishes in the four corners.
void Ornament(const Canvas& c) {
    const QRectF& r = c.area;
    const double s = c.len(QStringLiteral("size"), 25);
    const double inset = c.len(QStringLiteral("inset"), 8);
    c.p.setPen(QPen(c.params.color(QStringLiteral("color"), QColor(0xB08D57)),
                    c.len(QStringLiteral("width"), 0.6), Qt::SolidLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    // Listed clockwise from the top left, to match the quarter turns below: corner k turned by 90
    // × k degrees has both its arms pointing into the area.
    const QPointF corners[] = {
        r.topLeft() + QPointF(inset, inset), r.topRight() + QPointF(-inset, inset),
        r.bottomRight() + QPointF(-inset, -inset), r.bottomLeft() + QPointF(inset, -inset)};
    for (int k = 0; k < 4; ++k) {
        // Undoes the move and the turn before the next corner, which would otherwise add to them,
        // and brings back the empty brush that keeps the curves unfilled.
        c.p.save();
        c.p.translate(corners[k]);
        c.p.rotate(90.0 * k);
        QPainterPath path;
        // In these coordinates the corner is (0, 0) and the arms run along the two axes. The first
        // curve joins their ends, the second repeats it further in, and the last two parts form
        // the curl between them.
        path.moveTo(0, s);
        path.cubicTo(0, s * 0.3, s * 0.3, 0, s, 0);
        path.moveTo(s * 0.15, s * 0.9);
        path.cubicTo(s * 0.15, s * 0.45, s * 0.45, s * 0.15, s * 0.9, s * 0.15);
        path.moveTo(s * 0.35, s * 0.35);
        path.cubicTo(s * 0.55, s * 0.25, s * 0.6, s * 0.5, s * 0.45, s * 0.5);
        path.cubicTo(s * 0.3, s * 0.5, s * 0.3, s * 0.3, s * 0.45, s * 0.3);
        c.p.drawPath(path);
        // The dots at the ends of the arms are filled in the line's own colour.
        c.p.setBrush(c.p.pen().color());
        c.p.drawEllipse(QPointF(s, 0), s * 0.04, s * 0.04);
        c.p.drawEllipse(QPointF(0, s), s * 0.04, s * 0.04);
        c.p.setBrush(Qt::NoBrush);
        c.p.restore();
    }
}

// Layered waves across the lower part of the area, back to front.
void Waves(const Canvas& c) {
    const QRectF& r = c.area;
    const QList<QColor> colors =
        c.params.colors(QStringLiteral("colors"),
                        {QColor(0x90E0EF), QColor(0x48CAE4), QColor(0x0096C7), QColor(0x023E8A)});
    const double from = c.params.number(QStringLiteral("from"), 0.6);
    const double amplitude = c.len(QStringLiteral("amplitude"), 4);
    const double length = c.len(QStringLiteral("length"), 60);
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < colors.size(); ++i) {
        // Spreads the waves' mid-lines from `from` towards the bottom. The added 0.5 keeps the
        // last one above the edge: four colours from 0.6 lie at 0.6, 0.69, 0.78 and 0.87 of the
        // height.
        const double base = r.top() + r.height() * (from + (1 - from) * i / (colors.size() + 0.5));
        QPainterPath path;
        // Starts one unit outside the area, so that no antialiased edge of the shape shows along
        // the left side or the bottom.
        path.moveTo(r.left() - 1, r.bottom() + 1);
        // Samples the sine every half millimetre, but no finer than one unit, so a small scale
        // does not pile up points. `length` is one full wave, and the shift of 1.3 radians per
        // layer keeps the crests from lining up.
        for (double x = r.left() - 1; x <= r.right() + 2; x += std::max(1.0, c.mm * 0.5))
            path.lineTo(
                x, base + amplitude *
                              std::sin((x - r.left()) / length * 2 * std::numbers::pi + i * 1.3));
        path.lineTo(r.right() + 2, r.bottom() + 1);
        path.closeSubpath();
        // Later layers cover the lower part of earlier ones, so the list runs from the farthest
        // wave to the nearest.
        c.p.setBrush(colors[i]);
        c.p.drawPath(path);
    }
}

}  // namespace

// Adds the painters to the caller's table, the only way to reach them from outside, as they are
// local to this source. The keys are the names that look-ups must use, and inserting replaces an
// entry that already has the same name.
void RegisterBackdrops(QMap<QString, PainterFunction>& t) {
    t.insert(QStringLiteral("gradient"), Gradient);
    t.insert(QStringLiteral("radial"), Radial);
    t.insert(QStringLiteral("sunburst"), Sunburst);
    t.insert(QStringLiteral("dots"), Dots);
    t.insert(QStringLiteral("stripes"), Stripes);
    t.insert(QStringLiteral("panel"), Panel);
    t.insert(QStringLiteral("frame"), Frame);
    t.insert(QStringLiteral("bokeh"), Bokeh);
    t.insert(QStringLiteral("lines"), Lines);
    t.insert(QStringLiteral("concentric"), Concentric);
    t.insert(QStringLiteral("ornament"), Ornament);
    t.insert(QStringLiteral("waves"), Waves);
}

}  // namespace qvsamples
