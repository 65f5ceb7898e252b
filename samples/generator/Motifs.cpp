// Painters that scatter or place motifs: confetti, balloons, hearts, stars,
// leaves, flowers, fireworks, rings, snowflakes and sign symbols.
#include <cmath>
#include <numbers>

#include <QFont>
#include <QPainterPath>
#include <QRadialGradient>

#include "Painters.h"

namespace qvsamples {

namespace {

constexpr double kPi = std::numbers::pi;

// Reads the colour list of a motif, with the painter's own palette as fallback. The list must hold
// at least one colour, because the painters index it by a random number below its size or by a
// remainder.
QList<QColor> Colors(const Canvas& c, QList<QColor> fallback) {
    return c.params.colors(QStringLiteral("colors"), std::move(fallback));
}

// The braces fix the evaluation order, so x takes its random number before y. With the same
// generator state, swapping or adding draws moves everything that follows. The point is a motif's
// anchor, so a motif near the edge can reach past the area.
QPointF RandomPoint(QRandomGenerator& rng, const QRectF& r) {
    return {Uniform(rng, r.left(), r.right()), Uniform(rng, r.top(), r.bottom())};
}

// Scatters three kinds of scraps: strips, dots and curls. A count of zero or less draws nothing.
// Position, colour, angle, size and kind are drawn in that order from one generator, so a new
// random call in between changes the rest of the picture.
void Confetti(const Canvas& c) {
    QRandomGenerator rng = c.rng();
    const QList<QColor> colors =
        Colors(c, {QColor(0xE63946), QColor(0xF4A261), QColor(0x2A9D8F), QColor(0xFFD166)});
    const int count = c.params.integer(QStringLiteral("count"), 120);
    const double size = c.len(QStringLiteral("size"), 3);
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at = RandomPoint(rng, c.area);
        const QColor col = colors[int(rng.bounded(colors.size()))];
        c.p.save();
        c.p.translate(at);
        c.p.rotate(Uniform(rng, 0, 360));
        // A size of 3 gives scraps between 1.8 and 3.6. A strip is s long and half as wide, a dot
        // two thirds of s across, and a curl spans 2s.
        const double s = size * Uniform(rng, 0.6, 1.2);
        switch (rng.bounded(3)) {
            case 0:
                c.p.setBrush(col);
                c.p.drawRect(QRectF(-s / 2, -s / 4, s, s / 2));
                break;
            case 1:
                c.p.setBrush(col);
                c.p.drawEllipse(QPointF(0, 0), s / 3, s / 3);
                break;
            default: {
                QPainterPath curl;
                curl.moveTo(-s, 0);
                curl.cubicTo(-s / 2, -s / 2, 0, s / 2, s, 0);
                c.p.setBrush(Qt::NoBrush);
                // The curl is the one scrap drawn with a pen, and its width follows the scrap's
                // size. The pen is switched off again for the filled shapes.
                c.p.setPen(QPen(col, s / 4, Qt::SolidLine, Qt::RoundCap));
                c.p.drawPath(curl);
                c.p.setPen(Qt::NoPen);
            }
        }
        c.p.restore();
    }
}

// A balloon with a highlight, a knot and a curling string.
void OneBalloon(QPainter& p, QPointF centre, double radius, const QColor& col, double stringLength,
                double sway) {
    QPainterPath string;
    // The body reaches 1.1 radii below the centre and the knot sits at 1.18. The tie starts 0.1
    // above the knot, at 1.08, so it overlaps the body and leaves no gap.
    const QPointF knot(centre.x(), centre.y() + radius * 1.18);
    string.moveTo(knot);
    string.cubicTo(knot + QPointF(sway, stringLength * 0.33),
                   knot + QPointF(-sway, stringLength * 0.66),
                   knot + QPointF(sway * 0.5, stringLength));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), radius * 0.03));
    // The string goes first, so that the body and the tie cover its upper end.
    p.drawPath(string);
    p.setPen(Qt::NoPen);
    // The gradient starts up and to the left of the centre, close to the white highlight painted
    // at the end, so both suggest light from the same side.
    QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.4);
    g.setColorAt(0, col.lighter(150));
    g.setColorAt(0.5, col);
    g.setColorAt(1, col.darker(140));
    p.setBrush(g);
    p.drawEllipse(centre, radius * 0.92, radius * 1.1);
    QPainterPath tie;
    tie.moveTo(knot + QPointF(0, -radius * 0.1));
    tie.lineTo(knot + QPointF(-radius * 0.1, radius * 0.08));
    tie.lineTo(knot + QPointF(radius * 0.1, radius * 0.08));
    tie.closeSubpath();
    p.setBrush(col.darker(130));
    p.drawPath(tie);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(centre + QPointF(-radius * 0.38, -radius * 0.45), radius * 0.16, radius * 0.28);
}

// Balloons spread across the area, each at its own height.
void Balloons(const Canvas& c) {
    QRandomGenerator rng = c.rng();
    const QList<QColor> colors =
        Colors(c, {QColor(0xE63946), QColor(0x457B9D), QColor(0xFFB703), QColor(0x8E6BF0)});
    // Unlike the scattering painters, this one draws at least one balloon even for a count of zero
    // or below.
    const int count = std::max(1, c.params.integer(QStringLiteral("count"), 5));
    const double radius = c.len(QStringLiteral("size"), 14);
    const QRectF& r = c.area;
    for (int i = 0; i < count; ++i) {
        // The width is split into equal slots and a balloon strays at most a fifth of a slot from
        // its middle. With 5 balloons on a width of 100, the first lands between 6 and 14, so
        // neighbours never swap places.
        const double x =
            r.left() + r.width() * (i + 0.5) / count + Uniform(rng, -0.2, 0.2) * r.width() / count;
        // Leaves about 1.2 radii above the balloon and 2.8 below it. When the area is lower than
        // four radii, the range is held at 1, since it would otherwise turn negative.
        const double y =
            r.top() + radius * 1.2 + Uniform(rng, 0, std::max(1.0, r.height() - radius * 4));
        const double rr = radius * Uniform(rng, 0.85, 1.1);
        // Colours go round in list order rather than at random, so neighbours differ as long as
        // the list does. The string length is measured from the centre but hangs from the knot, so
        // it ends 1.18 radii below the area.
        OneBalloon(c.p, QPointF(x, y), rr, colors[i % colors.size()], r.bottom() - y, rr * 0.4);
    }
}

// Scatters hearts, each tilted by up to 25 degrees either way. The painter is moved to the point
// first, so the heart is built around the origin and turns in place. The alpha parameter applies
// to given colours as well as to the default ones.
void Hearts(const Canvas& c) {
    QRandomGenerator rng = c.rng();
    const QList<QColor> colors = Colors(c, {QColor(0xE5989B), QColor(0xB5838D)});
    const int count = c.params.integer(QStringLiteral("count"), 20);
    const double lo = c.len(QStringLiteral("min"), 4), hi = c.len(QStringLiteral("max"), 10);
    const int alpha = c.params.integer(QStringLiteral("alpha"), 255);
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at = RandomPoint(rng, c.area);
        c.p.save();
        c.p.translate(at);
        c.p.rotate(Uniform(rng, -25, 25));
        c.p.setBrush(WithAlpha(colors[int(rng.bounded(colors.size()))], alpha));
        c.p.drawPath(HeartPath(QPointF(0, 0), Uniform(rng, lo, hi)));
        c.p.restore();
    }
}

// Five-pointed stars, or four-pointed sparkles with kind=sparkle.
void Stars(const Canvas& c) {
    QRandomGenerator rng = c.rng();
    const QList<QColor> colors = Colors(c, {QColor(0xFFE08A)});
    const int count = c.params.integer(QStringLiteral("count"), 30);
    const double lo = c.len(QStringLiteral("min"), 1.5), hi = c.len(QStringLiteral("max"), 5);
    // Any other kind, or none, gives five-pointed stars; a misspelt kind is not marked here as it
    // is in Symbol.
    const bool sparkle = c.params.text(QStringLiteral("kind")) == u"sparkle";
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at = RandomPoint(rng, c.area);
        const double s = Uniform(rng, lo, hi);
        c.p.setBrush(colors[int(rng.bounded(colors.size()))]);
        if (sparkle)
            c.p.drawPath(StarPath(at, s, s * 0.18, 4, Uniform(rng, -10, 10)));
        else
            c.p.drawPath(StarPath(at, s, s * 0.45, 5, Uniform(rng, -20, 20)));
    }
}

// Builds a leaf lying along the positive x axis, with its base at the origin and its tip at
// length. The second curve returns to the base, which closes the outline. Callers translate to the
// base and rotate about it. The leaf is roughly half as wide as it is long.
QPainterPath LeafPath(double length) {
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -length * 0.35, length * 0.75, -length * 0.3, length, 0);
    leaf.cubicTo(length * 0.75, length * 0.3, length * 0.3, length * 0.35, 0, 0);
    return leaf;
}

void Leaves(const Canvas& c) {
    QRandomGenerator rng = c.rng();
    const QList<QColor> colors =
        Colors(c, {QColor(0xD4A373), QColor(0xBC6C25), QColor(0x9C2C2C), QColor(0xE9C46A)});
    const int count = c.params.integer(QStringLiteral("count"), 25);
    const double lo = c.len(QStringLiteral("min"), 8), hi = c.len(QStringLiteral("max"), 18);
    for (int i = 0; i < count; ++i) {
        const QPointF at = RandomPoint(rng, c.area);
        const double len = Uniform(rng, lo, hi);
        const QColor col = colors[int(rng.bounded(colors.size()))];
        c.p.save();
        c.p.translate(at);
        c.p.rotate(Uniform(rng, 0, 360));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(col);
        c.p.drawPath(LeafPath(len));
        c.p.setPen(QPen(col.darker(140), len * 0.03));
        // The midrib starts a little before the base, which gives the leaf a short stalk, and
        // stops short of the tip.
        c.p.drawLine(QPointF(-len * 0.12, 0), QPointF(len * 0.92, 0));
        for (int v = 1; v < 4; ++v) {
            // Dividing by 4.5 puts the three pairs of side veins at about 0.22, 0.44 and 0.67 of
            // the length. They lean towards the tip and end inside the outline; for a leaf of
            // length 18 they start at 4, 8 and 12.
            const double x = len * v / 4.5;
            c.p.drawLine(QPointF(x, 0), QPointF(x + len * 0.12, -len * 0.1));
            c.p.drawLine(QPointF(x, 0), QPointF(x + len * 0.12, len * 0.1));
        }
        c.p.restore();
    }
}

void OneFlower(QPainter& p, QPointF centre, double radius, const QColor& petal, int petals,
               double turn) {
    p.setPen(Qt::NoPen);
    // Each petal is drawn pointing up in its own turned coordinates, so one gradient definition
    // fits all directions. It spans 0.05 to 1.05 radii from the centre; five petals stand 72
    // degrees apart.
    for (int k = 0; k < petals; ++k) {
        p.save();
        p.translate(centre);
        p.rotate(turn + 360.0 * k / petals);
        QRadialGradient g(QPointF(0, -radius * 0.55), radius * 0.6);
        g.setColorAt(0, petal.lighter(125));
        g.setColorAt(1, petal);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, -radius * 0.55), radius * 0.28, radius * 0.5);
        p.restore();
    }
    // The yellow centre comes after the petals, to cover their inner ends where they crowd
    // together.
    p.setBrush(QColor(0xF6C343));
    p.drawEllipse(centre, radius * 0.22, radius * 0.22);
    p.setBrush(QColor(0xD08C17));
    p.drawEllipse(centre + QPointF(radius * 0.05, radius * 0.05), radius * 0.1, radius * 0.1);
}

// Flowers on stems growing from the area's bottom edge (or scattered heads with scatter=1).
void Flowers(const Canvas& c) {
    QRandomGenerator rng = c.rng();
    const QList<QColor> colors =
        Colors(c, {QColor(0xF28482), QColor(0xF6BD60), QColor(0xCDB4DB), Qt::white});
    const int count = c.params.integer(QStringLiteral("count"), 12);
    const double lo = c.len(QStringLiteral("min"), 5), hi = c.len(QStringLiteral("max"), 10);
    const bool scatter = c.params.integer(QStringLiteral("scatter"), 0) != 0;
    const QColor stem = c.params.color(QStringLiteral("stem"), QColor(0x4F772D));
    const QRectF& r = c.area;
    for (int i = 0; i < count; ++i) {
        const double radius = Uniform(rng, lo, hi);
        QPointF head;
        if (scatter) {
            head = RandomPoint(rng, r);
        } else {
            // Each flower keeps to the middle four fifths of its own slot. With 12 flowers on a
            // width of 120, flower 3 stands between 31 and 39 from the left.
            const double x = r.left() + r.width() * (i + Uniform(rng, 0.1, 0.9)) / count;
            // Heads stay in the upper 70 percent of the area, so that some stem always shows below
            // them.
            head = QPointF(x, Uniform(rng, r.top() + radius, r.bottom() - r.height() * 0.3));
            QPainterPath s;
            // The stem and its leaf are painted before the head, which then hides the stem's upper
            // end. The stem runs 2 units past the bottom edge, so no blunt end shows at the edge
            // itself.
            s.moveTo(head);
            s.quadTo(head + QPointF(Uniform(rng, -1, 1) * radius, (r.bottom() - head.y()) * 0.5),
                     QPointF(head.x() + Uniform(rng, -0.5, 0.5) * radius, r.bottom() + 2));
            c.p.setBrush(Qt::NoBrush);
            c.p.setPen(QPen(stem, radius * 0.12, Qt::SolidLine, Qt::RoundCap));
            c.p.drawPath(s);
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(stem.lighter(115));
            c.p.save();
            // The leaf starts 40 to 70 percent of the way down, straight below the head. The stem
            // bends slightly, so this point lies near the curve rather than exactly on it.
            const QPointF mid = head + QPointF(0, (r.bottom() - head.y()) * Uniform(rng, 0.4, 0.7));
            c.p.translate(mid);
            // The two angles mirror each other: -35 points up to the right and 215 up to the left,
            // since y grows downwards.
            c.p.rotate(rng.bounded(2) ? -35 : 215);
            c.p.drawPath(LeafPath(radius * 1.3));
            c.p.restore();
        }
        // This gives five to seven petals. A turn of up to 72 degrees covers every distinct
        // position of a five-petalled flower.
        OneFlower(c.p, head, radius, colors[int(rng.bounded(colors.size()))],
                  5 + int(rng.bounded(3)), Uniform(rng, 0, 72));
    }
}

void Fireworks(const Canvas& c) {
    QRandomGenerator rng = c.rng();
    const QList<QColor> colors =
        Colors(c, {QColor(0xFFD166), QColor(0xEF476F), QColor(0x06D6A0), QColor(0x73C2FB)});
    const int count = c.params.integer(QStringLiteral("count"), 5);
    const double lo = c.len(QStringLiteral("min"), 15), hi = c.len(QStringLiteral("max"), 30);
    for (int i = 0; i < count; ++i) {
        const QPointF at = RandomPoint(rng, c.area);
        const double radius = Uniform(rng, lo, hi);
        const QColor col = colors[i % colors.size()];
        // The glow fades to the same colour at alpha 0, so its rim melts into the background
        // without a visible edge.
        QRadialGradient glow(at, radius);
        glow.setColorAt(0, WithAlpha(col, 90));
        glow.setColorAt(1, WithAlpha(col, 0));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(glow);
        c.p.drawEllipse(at, radius, radius);
        const int rays = 28 + int(rng.bounded(12));
        for (int k = 0; k < rays; ++k) {
            // With 28 to 39 rays the spacing is at least 0.16 radians. Two neighbours can close in
            // by 0.1 at most, so rays never cross or swap places.
            const double a = 2 * kPi * k / rays + Uniform(rng, -0.05, 0.05);
            const double len = radius * Uniform(rng, 0.7, 1.0);
            const QPointF dir(std::cos(a), std::sin(a));
            c.p.setPen(QPen(WithAlpha(col, 220), radius * 0.025, Qt::SolidLine, Qt::RoundCap));
            // The stroke covers 25 to 85 percent of the ray and the spark sits at its end, leaving
            // the middle and a small gap open. The pen is set anew for each ray because the spark
            // switches it off.
            c.p.drawLine(at + dir * len * 0.25, at + dir * len * 0.85);
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(col.lighter(130));
            c.p.drawEllipse(at + dir * len, radius * 0.03, radius * 0.03);
        }
    }
}

// Two interlocked rings.
void Rings(const Canvas& c) {
    const QRectF& r = c.area;
    // Sized so that both rings fit with a margin. Together they take 2.86 radii across and 1.76
    // down, pen included. An area of 64 by 44 gives a radius of 20: centres 11 to either side of
    // the middle, rings of radius 16 and a pen 3.2 wide.
    const double radius = std::min(r.width() / 3.2, r.height() / 2.2);
    const QColor gold = c.params.color(QStringLiteral("color"), QColor(0xC9A227));
    const QPointF a(r.center().x() - radius * 0.55, r.center().y()),
        b(r.center().x() + radius * 0.55, r.center().y());
    for (const QPointF& centre : {a, b}) {
        // The gradient runs around the ring's centre, alternating light and dark like polished
        // metal. The first and last stops are equal, otherwise a seam would show where the circle
        // closes.
        QConicalGradient g(centre, 45);
        g.setColorAt(0, gold.lighter(150));
        g.setColorAt(0.25, gold.darker(130));
        g.setColorAt(0.5, gold.lighter(140));
        g.setColorAt(0.75, gold.darker(120));
        g.setColorAt(1, gold.lighter(150));
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QBrush(g), radius * 0.16));
        c.p.drawEllipse(centre, radius * 0.8, radius * 0.8);
    }
}

void OneFlake(QPainter& p, QPointF centre, double radius, const QColor& col) {
    p.setPen(QPen(col, radius * 0.09, Qt::SolidLine, Qt::RoundCap));
    // One arm is drawn pointing up and repeated every 60 degrees. Its two side branches leave at
    // 0.55 of the radius and slant outwards at about 45 degrees.
    for (int k = 0; k < 6; ++k) {
        p.save();
        p.translate(centre);
        p.rotate(60.0 * k);
        p.drawLine(QPointF(0, 0), QPointF(0, -radius));
        p.drawLine(QPointF(0, -radius * 0.55), QPointF(-radius * 0.22, -radius * 0.78));
        p.drawLine(QPointF(0, -radius * 0.55), QPointF(radius * 0.22, -radius * 0.78));
        p.restore();
    }
}

void Snowflakes(const Canvas& c) {
    QRandomGenerator rng = c.rng();
    const QColor col = c.params.color(QStringLiteral("color"), QColor(255, 255, 255, 220));
    const int count = c.params.integer(QStringLiteral("count"), 40);
    const double lo = c.len(QStringLiteral("min"), 1.5), hi = c.len(QStringLiteral("max"), 6);
    for (int i = 0; i < count; ++i) {
        const double s = Uniform(rng, lo, hi);
        const QPointF at = RandomPoint(rng, c.area);
        // The smallest 35 percent of the size range become plain dots. With sizes from 1.5 to 6
        // the limit is 3.075, so a size of 2 gives a dot of radius 0.6 and a size of 4 a full
        // flake.
        if (s < lo + (hi - lo) * 0.35) {
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(col);
            c.p.drawEllipse(at, s * 0.3, s * 0.3);
        } else {
            OneFlake(c.p, at, s, col);
        }
    }
}

// Pictograms of signs, drawn into a square in the middle of the area.
void Symbol(const Canvas& c) {
    const QRectF& a = c.area;
    const double s = std::min(a.width(), a.height());
    // An area of 60 by 40 gives a square of side 40, starting 10 from the left. The shapes below
    // are measured in fractions of that side, so they scale with it and keep their proportions.
    const QRectF sq(a.center().x() - s / 2, a.center().y() - s / 2, s, s);
    const QString kind = c.params.text(QStringLiteral("kind"), QStringLiteral("warning"));
    const QColor main = c.params.color(QStringLiteral("color"), QColor(0xD62828));
    // This second colour serves the warning sign alone; the other kinds take theirs from color.
    const QColor ink = c.params.color(QStringLiteral("ink"), QColor(0x1D1D1D));
    QPainter& p = c.p;
    p.setPen(Qt::NoPen);
    if (kind == u"warning") {
        QPainterPath tri;
        tri.moveTo(sq.center().x(), sq.top() + s * 0.06);
        tri.lineTo(sq.right() - s * 0.03, sq.bottom() - s * 0.1);
        tri.lineTo(sq.left() + s * 0.03, sq.bottom() - s * 0.1);
        tri.closeSubpath();
        p.setPen(QPen(ink, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(main);
        p.drawPath(tri);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(
            QRectF(sq.center().x() - s * 0.045, sq.top() + s * 0.33, s * 0.09, s * 0.3), s * 0.04,
            s * 0.04);
        p.drawEllipse(QPointF(sq.center().x(), sq.top() + s * 0.72), s * 0.055, s * 0.055);
    } else if (kind == u"prohibit") {
        p.setBrush(Qt::white);
        p.drawEllipse(sq.center(), s * 0.46, s * 0.46);
        p.setBrush(Qt::NoBrush);
        // The ring's stroke reaches from 0.37 to 0.47 of the side and so covers the rim of the
        // white disc at 0.46.
        p.setPen(QPen(main, s * 0.1));
        p.drawEllipse(sq.center(), s * 0.42, s * 0.42);
        p.save();
        p.translate(sq.center());
        // Positive angles turn clockwise on screen, so the bar runs from the upper left to the
        // lower right, ending in the middle of the ring's stroke.
        p.rotate(45);
        p.drawLine(QPointF(-s * 0.42, 0), QPointF(s * 0.42, 0));
        p.restore();
    } else if (kind == u"arrow") {
        QPainterPath arrow;
        arrow.moveTo(sq.left() + s * 0.05, sq.center().y() - s * 0.14);
        arrow.lineTo(sq.left() + s * 0.55, sq.center().y() - s * 0.14);
        arrow.lineTo(sq.left() + s * 0.55, sq.top() + s * 0.12);
        arrow.lineTo(sq.right() - s * 0.03, sq.center().y());
        arrow.lineTo(sq.left() + s * 0.55, sq.bottom() - s * 0.12);
        arrow.lineTo(sq.left() + s * 0.55, sq.center().y() + s * 0.14);
        arrow.lineTo(sq.left() + s * 0.05, sq.center().y() + s * 0.14);
        arrow.closeSubpath();
        p.setBrush(main);
        p.drawPath(arrow);
    } else if (kind == u"moon") {
        QPainterPath moon;
        moon.addEllipse(sq.center(), s * 0.4, s * 0.4);
        QPainterPath bite;
        // The second disc is shifted up and to the right before it is cut away, which leaves a
        // crescent open towards the upper right.
        bite.addEllipse(sq.center() + QPointF(s * 0.2, -s * 0.14), s * 0.36, s * 0.36);
        p.setBrush(main);
        p.drawPath(moon.subtracted(bite));
        p.setBrush(main.lighter(110));
        p.drawPath(StarPath(sq.center() + QPointF(s * 0.3, s * 0.18), s * 0.08, s * 0.035, 5, 0));
        p.drawPath(StarPath(sq.center() + QPointF(s * 0.15, s * 0.38), s * 0.05, s * 0.022, 5, 10));
    } else if (kind == u"cup") {
        p.setBrush(main);
        QPainterPath cup;
        // The bowl is symmetric about 0.425 of the side: a straight rim from 0.15 to 0.7 and two
        // mirrored curves that meet at the bottom.
        cup.moveTo(sq.left() + s * 0.15, sq.top() + s * 0.4);
        cup.lineTo(sq.left() + s * 0.7, sq.top() + s * 0.4);
        cup.cubicTo(sq.left() + s * 0.7, sq.top() + s * 0.8, sq.left() + s * 0.6,
                    sq.top() + s * 0.88, sq.left() + s * 0.425, sq.top() + s * 0.88);
        cup.cubicTo(sq.left() + s * 0.25, sq.top() + s * 0.88, sq.left() + s * 0.15,
                    sq.top() + s * 0.8, sq.left() + s * 0.15, sq.top() + s * 0.4);
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(main, s * 0.06));
        // The handle is a plain ring whose left part falls on the bowl. Both share one colour, so
        // just the outer part stands out.
        p.drawEllipse(QPointF(sq.left() + s * 0.74, sq.top() + s * 0.56), s * 0.1, s * 0.1);
        p.setPen(QPen(main, s * 0.04, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 3; ++k) {
            QPainterPath steam;
            const double x = sq.left() + s * (0.3 + 0.12 * k);
            steam.moveTo(x, sq.top() + s * 0.33);
            steam.cubicTo(x - s * 0.06, sq.top() + s * 0.25, x + s * 0.06, sq.top() + s * 0.18, x,
                          sq.top() + s * 0.1);
            p.drawPath(steam);
        }
    } else if (kind == u"wifi") {
        p.setBrush(Qt::NoBrush);
        for (int k = 1; k <= 3; ++k) {
            p.setPen(QPen(main, s * 0.08, Qt::SolidLine, Qt::RoundCap));
            const double radius = s * 0.16 * k;
            // The three arcs share the dot's centre, with radii of 0.16, 0.32 and 0.48 of the
            // side. In sixteenths of a degree they run from 45 to 135 degrees, a quarter circle
            // opening upwards.
            const QPointF base(sq.center().x(), sq.top() + s * 0.78);
            p.drawArc(QRectF(base.x() - radius, base.y() - radius, 2 * radius, 2 * radius), 45 * 16,
                      90 * 16);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(main);
        p.drawEllipse(QPointF(sq.center().x(), sq.top() + s * 0.78), s * 0.065, s * 0.065);
    } else if (kind == u"heart") {
        p.setBrush(main);
        p.drawPath(HeartPath(sq.center() + QPointF(0, s * 0.05), s * 0.9));
    } else if (kind == u"sun") {
        p.setBrush(main);
        p.drawEllipse(sq.center(), s * 0.22, s * 0.22);
        p.setPen(QPen(main, s * 0.05, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 12; ++k) {
            // Twelve rays stand 30 degrees apart. They start at 0.3 of the side, clear of the disc
            // that ends at 0.22.
            const double ang = 2 * kPi * k / 12;
            const QPointF d(std::cos(ang), std::sin(ang));
            p.drawLine(sq.center() + d * s * 0.3, sq.center() + d * s * 0.45);
        }
    } else {
        // An unknown kind leaves a marked square, so a typing error shows in the picture.
        p.setBrush(Qt::magenta);
        p.drawRect(sq);
    }
}

// Lettering drawn into the picture (for label pictures, which carry no text objects):
// text= centred on x=, y= (mm, the middle of the line), in font= of size= mm.
void Lettering(const Canvas& c) {
    QFont font(c.params.text(QStringLiteral("font"), QStringLiteral("Z003")));
    // QFont takes pixel sizes above zero, so tiny sizes are raised to 1; fractions are cut off.
    font.setPixelSize(std::max(1, int(c.len(QStringLiteral("size"), 10))));
    font.setBold(c.params.integer(QStringLiteral("bold"), 0) != 0);
    c.p.setFont(font);
    const QPointF at(c.params.number(QStringLiteral("x"), 0) * c.mm,
                     c.params.number(QStringLiteral("y"), 0) * c.mm);
    // Moving before turning makes the text rotate about its own middle. The position counts from
    // the painter's current origin, not from the area's corner. Both changes remain on the painter
    // when this function returns.
    c.p.translate(at);
    c.p.rotate(c.params.number(QStringLiteral("angle"), 0));
    // The box is centred on the origin, so centred text has its middle at the given point. It is
    // four area widths wide, leaving room for long lines. For a 20 pixel font it reaches from -20
    // to 20 vertically.
    const QRectF box(-c.area.width() * 2, -font.pixelSize(), c.area.width() * 4,
                     font.pixelSize() * 2);
    const QString text = c.params.text(QStringLiteral("text"));
    // The shadow appears as soon as the parameter is present and must be painted before the text.
    // Its shift is a twentieth of the font size, so a 20 pixel font moves it by one pixel.
    if (c.params.has(QStringLiteral("shadow"))) {
        c.p.setPen(c.params.color(QStringLiteral("shadow"), QColor(0, 0, 0, 80)));
        c.p.drawText(box.translated(font.pixelSize() * 0.05, font.pixelSize() * 0.05),
                     Qt::AlignCenter, text);
    }
    c.p.setPen(c.params.color(QStringLiteral("color"), Qt::black));
    c.p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

// The painters above are local to their namespace, so this table is how other code reaches them: a
// new motif stays unreachable until it is added here. Inserting under a name already in the map
// replaces the earlier entry.
void RegisterMotifs(QMap<QString, PainterFunction>& t) {
    t.insert(QStringLiteral("confetti"), Confetti);
    t.insert(QStringLiteral("balloons"), Balloons);
    t.insert(QStringLiteral("hearts"), Hearts);
    t.insert(QStringLiteral("stars"), Stars);
    t.insert(QStringLiteral("leaves"), Leaves);
    t.insert(QStringLiteral("flowers"), Flowers);
    t.insert(QStringLiteral("fireworks"), Fireworks);
    t.insert(QStringLiteral("rings"), Rings);
    t.insert(QStringLiteral("snowflakes"), Snowflakes);
    t.insert(QStringLiteral("symbol"), Symbol);
    t.insert(QStringLiteral("lettering"), Lettering);
}

}  // namespace qvsamples
