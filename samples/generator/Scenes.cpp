// Painters of whole scenes: rolling hills, the sea at sunset, a night sky,
// mountains, a winter wood. Used as backgrounds and as the sample photos.
#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Painters.h"

namespace qvsamples {

namespace {

// Paints six landscape scenes in layers from back to front: the sky first, then sun, stars or
// clouds, then land or water, and foreground detail last. Each scene takes a Canvas and gets from
// it the painter, the area, the step's values and a random generator; positions and sizes are
// largely fractions of the area, so a scene scales with it. RegisterScenes enters the scenes in a
// table by name, the one way out of this anonymous namespace. Pen and brush are shared state: the
// helpers change them without restoring them, so a scene sets its brush again before its own
// shapes.
constexpr double kPi = std::numbers::pi;

// The gradient runs between the area's own corners, not from the origin, so the colours meet its
// top and bottom edges wherever the area lies on the page.
void Sky(const Canvas& c, const QColor& top, const QColor& bottom) {
    QLinearGradient g(c.area.topLeft(), c.area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    c.p.fillRect(c.area, g);
}

// The halo's gradient and its ellipse share the radius of 3.5 times the disc, so the glow has
// faded to nothing exactly where the ellipse ends. Enlarge one without the other and a visible rim
// or a cut-off glow appears.
void Sun(QPainter& p, QPointF at, double radius, const QColor& col) {
    QRadialGradient halo(at, radius * 3.5);
    halo.setColorAt(0, WithAlpha(col, 150));
    halo.setColorAt(1, WithAlpha(col, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(at, radius * 3.5, radius * 3.5);
    p.setBrush(col);
    p.drawEllipse(at, radius, radius);
}

// A ridge line across the area: `base` (fraction of the height) plus a few
// sine waves of the given roughness; filled down to the bottom.
QPainterPath Ridge(const QRectF& r, double base, double height, double roughness, double phase,
                   bool peaks = false) {
    QPainterPath path;
    // The outline starts and ends one unit outside the area, so its slanting sides and its bottom
    // edge lie beyond the visible part and leave no gap along the border.
    path.moveTo(r.left() - 1, r.bottom() + 1);
    const int steps = 160;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // The three weights add up to 1, so v stays within -1 and 1 and a smooth ridge stays
        // between base - height and base + height. With base 0.55 and height 0.06 that is 0.49 to
        // 0.61 of the area's height. The phase is scaled differently for each wave, so another
        // phase gives another shape and not merely a shifted one.
        double v = std::sin(t * 2.1 * kPi * roughness + phase) * 0.55 +
                   std::sin(t * 5.3 * kPi * roughness + phase * 1.7) * 0.3 +
                   std::sin(t * 11.7 * kPi * roughness + phase * 2.3) * 0.15;
        // Folding the wave with abs turns its zero crossings into sharp tips at v = 1, the highest
        // value. The valleys reach 1 - 1.6 = -0.6, so a peaked ridge runs from base - height down
        // to base + 0.6 * height.
        if (peaks) v = 1.0 - std::abs(v) * 1.6;
        path.lineTo(r.left() + t * r.width(), r.top() + r.height() * (base - v * height));
    }
    path.lineTo(r.right() + 1, r.bottom() + 1);
    path.closeSubpath();
    return path;
}

void Cloud(QPainter& p, QPointF at, double size, int alpha) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    QPainterPath cloud;
    // With the default odd-even rule the places where two ellipses overlap would become holes.
    // Merged into one path, the cloud is also filled only once, so a translucent white does not
    // grow denser in the overlaps.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(at, size, size * 0.55);
    cloud.addEllipse(at + QPointF(size * 0.7, size * 0.12), size * 0.7, size * 0.45);
    cloud.addEllipse(at + QPointF(-size * 0.75, size * 0.15), size * 0.65, size * 0.4);
    cloud.addEllipse(at + QPointF(size * 0.2, -size * 0.3), size * 0.6, size * 0.5);
    p.drawPath(cloud.simplified());
}

// The foot is the bottom centre of the trunk and the tree grows upwards from it, towards smaller
// y. The brush is left on the tree's colour, which Winter has to allow for.
void PineTree(QPainter& p, QPointF foot, double height, const QColor& col) {
    p.setPen(Qt::NoPen);
    p.setBrush(col.darker(160));
    p.drawRect(
        QRectF(foot.x() - height * 0.03, foot.y() - height * 0.12, height * 0.06, height * 0.12));
    p.setBrush(col);
    for (int k = 0; k < 3; ++k) {
        // Lower tiers start further down and are wider. For height 100, the first runs from 100 to
        // 35 above the foot with half width 16, the second from 78 to 25 with half width 23, so
        // neighbouring tiers overlap and leave no gap.
        const double top = foot.y() - height * (1.0 - k * 0.22);
        const double bottom = foot.y() - height * (0.35 - k * 0.1);
        const double half = height * (0.16 + k * 0.07);
        QPainterPath tier;
        tier.moveTo(foot.x(), top);
        tier.lineTo(foot.x() + half, bottom);
        tier.lineTo(foot.x() - half, bottom);
        tier.closeSubpath();
        p.drawPath(tier);
    }
}

void Hills(const Canvas& c) {
    const QRectF& r = c.area;
    Sky(c, c.params.color(QStringLiteral("sky1"), QColor(0x6FB1E8)),
        c.params.color(QStringLiteral("sky2"), QColor(0xDDF1FF)));
    Sun(c.p,
        QPointF(r.left() + r.width() * c.params.number(QStringLiteral("sun-x"), 0.75),
                r.top() + r.height() * 0.22),
        std::min(r.width(), r.height()) * 0.07,
        c.params.color(QStringLiteral("sun"), QColor(0xFFF3B0)));
    // One generator serves the clouds first and the hills after them. Another number of clouds
    // therefore also changes the phases drawn below, and with them the shape of the hills.
    QRandomGenerator rng = c.rng();
    for (int i = 0; i < c.params.integer(QStringLiteral("clouds"), 3); ++i)
        Cloud(c.p,
              QPointF(Uniform(rng, r.left(), r.right()),
                      r.top() + r.height() * Uniform(rng, 0.1, 0.35)),
              std::min(r.width(), r.height()) * Uniform(rng, 0.06, 0.1), 210);
    const QList<QColor> layers =
        c.params.colors(QStringLiteral("colors"),
                        {QColor(0x9BC49B), QColor(0x6FA86A), QColor(0x4F8A3F), QColor(0x3D6E2F)});
    // The first colour is the farthest hill, and nearer ones are painted over it. The four default
    // colours give bases of 0.55, 0.67, 0.79 and 0.91; a fifth would sit at 1.03, with only its
    // crests, up to 0.97, inside the area.
    for (int i = 0; i < layers.size(); ++i) {
        const double base = 0.55 + 0.12 * i;
        // The gradient starts 0.1 above the base while the crests rise at most 0.06, so the
        // lightest tone lies just above the ridge line.
        QLinearGradient g(r.left(), r.top() + r.height() * (base - 0.1), r.left(), r.bottom());
        g.setColorAt(0, layers[i].lighter(110));
        g.setColorAt(1, layers[i].darker(115));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(g);
        c.p.drawPath(Ridge(r, base, 0.06, 0.6 + i * 0.25, Uniform(rng, 0, 6)));
    }
}

void Sea(const Canvas& c) {
    const QRectF& r = c.area;
    const double horizon = r.top() + r.height() * c.params.number(QStringLiteral("horizon"), 0.58);
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), horizon));
    sky.setColorAt(0, c.params.color(QStringLiteral("sky1"), QColor(0x3A4E8C)));
    sky.setColorAt(0.55, c.params.color(QStringLiteral("sky2"), QColor(0xE8899A)));
    sky.setColorAt(1, c.params.color(QStringLiteral("sky3"), QColor(0xFFC98B)));
    // The sky reaches one unit below the horizon, so no seam opens there when the horizon falls
    // between two pixels. The water is painted over that strip later.
    c.p.fillRect(QRectF(r.left(), r.top(), r.width(), horizon - r.top() + 1), sky);
    const QPointF sunAt(r.left() + r.width() * c.params.number(QStringLiteral("sun-x"), 0.5),
                        horizon - r.height() * 0.05);
    const double sunRadius = std::min(r.width(), r.height()) * 0.09;
    // The sun has to come before the water, which hides whatever lies below the horizon. In an
    // area of 300 by 200 the centre is 10 above the horizon and the radius is 18, so the lowest 8
    // appear to have sunk into the sea.
    Sun(c.p, sunAt, sunRadius, QColor(0xFFE3A3));
    QLinearGradient water(QPointF(r.left(), horizon), r.bottomLeft());
    water.setColorAt(0, QColor(0xC9737F));
    water.setColorAt(0.3, QColor(0x5C5F9A));
    water.setColorAt(1, QColor(0x243B6B));
    c.p.fillRect(QRectF(r.left(), horizon, r.width(), r.bottom() - horizon), water);
    // The sun's path on the water: short bright strokes, narrowing towards the horizon.
    QRandomGenerator rng = c.rng();
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const double t = Uniform(rng, 0, 1);
        // Squaring t crowds the strokes towards the horizon: t = 0.5 lands only a quarter of the
        // way down. The same t widens the path from 0.6 to 3.6 sun radii and lowers the opacity
        // from 200 to 80, so position, spread and brightness change together.
        const double y = horizon + (r.bottom() - horizon) * t * t;
        const double spread = sunRadius * (0.6 + 3.0 * t);
        const double x = sunAt.x() + Uniform(rng, -spread, spread);
        const double w = sunRadius * Uniform(rng, 0.3, 1.0) * (0.4 + t);
        c.p.setBrush(QColor(255, 228, 170, int(200 * (1 - t * 0.6))));
        c.p.drawRoundedRect(QRectF(x - w / 2, y, w, std::max(1.0, r.height() * 0.006 * (1 + t))), 2,
                            2);
    }
    // Any value but 0 draws the dark shore. It comes last, so it covers the strokes that reach the
    // bottom edge.
    if (c.params.integer(QStringLiteral("beach"), 1)) {
        QPainterPath dune = Ridge(r, 0.93, 0.05, 0.5, 1.2);
        c.p.setBrush(QColor(0x3B2F3F));
        c.p.drawPath(dune);
    }
}

void Night(const Canvas& c) {
    const QRectF& r = c.area;
    Sky(c, c.params.color(QStringLiteral("sky1"), QColor(0x0B1433)),
        c.params.color(QStringLiteral("sky2"), QColor(0x2B3A77)));
    QRandomGenerator rng = c.rng();
    c.p.setPen(Qt::NoPen);
    const int count = c.params.integer(QStringLiteral("count"), 160);
    const double unit = std::min(r.width(), r.height());
    // Stars are scattered over the whole height, down to the bottom edge. That works because the
    // moon's disc and the town are painted afterwards and cover those behind them.
    for (int i = 0; i < count; ++i) {
        const QPointF at(Uniform(rng, r.left(), r.right()), Uniform(rng, r.top(), r.bottom()));
        const double s = unit * Uniform(rng, 0.002, 0.006);
        c.p.setBrush(QColor(255, 255, 240, int(Uniform(rng, 120, 255))));
        c.p.drawEllipse(at, s, s);
    }
    if (c.params.integer(QStringLiteral("moon"), 1)) {
        const QPointF at(r.left() + r.width() * c.params.number(QStringLiteral("moon-x"), 0.78),
                         r.top() + r.height() * 0.2);
        QRadialGradient halo(at, unit * 0.2);
        halo.setColorAt(0, QColor(255, 250, 220, 90));
        halo.setColorAt(1, QColor(255, 250, 220, 0));
        c.p.setBrush(halo);
        c.p.drawEllipse(at, unit * 0.2, unit * 0.2);
        QPainterPath moon;
        moon.addEllipse(at, unit * 0.07, unit * 0.07);
        QPainterPath bite;
        bite.addEllipse(at + QPointF(unit * 0.035, -unit * 0.02), unit * 0.065, unit * 0.065);
        c.p.setBrush(QColor(0xFFF4CC));
        // Cutting the bite out of the disc, instead of painting over it in a sky colour, lets the
        // gradient, the halo and the stars show through. The bite is shifted right and up, so the
        // crescent that remains faces the lower left.
        c.p.drawPath(moon.subtracted(bite));
    }
    if (c.params.integer(QStringLiteral("town"), 0)) {
        // Roofs and lit windows along the bottom.
        double x = r.left();
        while (x < r.right()) {
            const double w = unit * Uniform(rng, 0.08, 0.16), h = unit * Uniform(rng, 0.08, 0.2);
            const double base = r.bottom();
            QPainterPath house;
            house.addRect(QRectF(x, base - h, w, h));
            QPainterPath roof;
            roof.moveTo(x - w * 0.05, base - h);
            roof.lineTo(x + w / 2, base - h - w * 0.45);
            roof.lineTo(x + w * 1.05, base - h);
            roof.closeSubpath();
            c.p.setBrush(QColor(0x141A2E));
            // Walls and roof are joined into one outline, so their common edge is not drawn twice.
            c.p.drawPath(house.united(roof));
            c.p.setBrush(QColor(0xFFD27A));
            // The steps give two rows, starting at 0.8 and 0.5 of the wall's height, and two
            // columns, at 0.18 and 0.53 of its width. Each of these four windows is lit in two
            // cases out of three.
            for (double wy = base - h + h * 0.2; wy < base - h * 0.25; wy += h * 0.3)
                for (double wx = x + w * 0.18; wx < x + w * 0.8; wx += w * 0.35)
                    if (rng.bounded(3) != 0) c.p.drawRect(QRectF(wx, wy, w * 0.16, h * 0.14));
            // The step is at least the house's own width, so walls never overlap, and the gap is
            // at most a quarter of that width. The last house may run past the right edge.
            x += w * Uniform(rng, 1.0, 1.25);
        }
    }
}

void Mountains(const Canvas& c) {
    const QRectF& r = c.area;
    Sky(c, c.params.color(QStringLiteral("sky1"), QColor(0x4D8FD1)),
        c.params.color(QStringLiteral("sky2"), QColor(0xCFE6F7)));
    QRandomGenerator rng = c.rng();
    for (int i = 0; i < 2; ++i)
        Cloud(c.p,
              QPointF(Uniform(rng, r.left(), r.right()),
                      r.top() + r.height() * Uniform(rng, 0.08, 0.25)),
              std::min(r.width(), r.height()) * 0.08, 200);
    const QList<QColor> layers = {QColor(0x8DA4C0), QColor(0x61789A), QColor(0x435B78)};
    // Back to front, the bases are 0.62, 0.70 and 0.78, and the highest possible peaks lie at
    // 0.34, 0.48 and 0.62 of the height.
    for (int i = 0; i < layers.size(); ++i) {
        const QPainterPath ridge =
            Ridge(r, 0.62 + i * 0.08, 0.28 - i * 0.06, 0.7 + i * 0.4, Uniform(rng, 0, 6), true);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(layers[i]);
        c.p.drawPath(ridge);
        if (i == 0) {
            // Snow on the farthest peaks: the ridge, clipped to the upper band.
            c.p.save();
            // The snow line is at 0.47, just above the 0.48 that the second ridge can reach, so
            // nearer mountains never cover the snow. Changing the bases or heights of the ridges
            // means checking this number again. The clip is intersected with the one already set,
            // and restore brings that one back together with the brush.
            c.p.setClipRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.47),
                            Qt::IntersectClip);
            c.p.setBrush(QColor(0xF4F8FC));
            c.p.drawPath(ridge);
            c.p.restore();
        }
    }
    QLinearGradient meadow(QPointF(r.left(), r.top() + r.height() * 0.8), r.bottomLeft());
    meadow.setColorAt(0, QColor(0x6E9F4B));
    meadow.setColorAt(1, QColor(0x3F6B2A));
    c.p.setBrush(meadow);
    c.p.drawPath(Ridge(r, 0.86, 0.03, 0.5, 2.0));
    const double unit = std::min(r.width(), r.height());
    // The feet stand in the lowest 6 percent of the area, and the meadow's edge never drops below
    // 0.89 of the height, so no tree hangs in the air.
    for (int i = 0; i < c.params.integer(QStringLiteral("trees"), 9); ++i)
        PineTree(c.p,
                 QPointF(Uniform(rng, r.left(), r.right()),
                         r.bottom() - Uniform(rng, 0, r.height() * 0.06)),
                 unit * Uniform(rng, 0.18, 0.3), QColor(0x2D5A27));
}

void Winter(const Canvas& c) {
    const QRectF& r = c.area;
    Sky(c, c.params.color(QStringLiteral("sky1"), QColor(0x9DB7D5)),
        c.params.color(QStringLiteral("sky2"), QColor(0xEAF2FA)));
    QRandomGenerator rng = c.rng();
    const double unit = std::min(r.width(), r.height());
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(0xDCE7F2));
    c.p.drawPath(Ridge(r, 0.72, 0.05, 0.5, 0.3));
    for (int i = 0; i < c.params.integer(QStringLiteral("trees"), 12); ++i) {
        const QPointF foot(Uniform(rng, r.left(), r.right()),
                           r.top() + r.height() * Uniform(rng, 0.78, 0.95));
        const double h = unit * Uniform(rng, 0.2, 0.4);
        PineTree(c.p, foot, h, QColor(0x2F5D50));
        // PineTree has left the brush green, so it is set again for each tree. The caps follow the
        // 0.22 spacing of PineTree's tiers and lie 0.14 of the height below each tip; change that
        // spacing in both places.
        c.p.setBrush(QColor(255, 255, 255, 230));
        for (int k = 0; k < 3; ++k)
            c.p.drawEllipse(QPointF(foot.x(), foot.y() - h * (0.98 - k * 0.22) + h * 0.12),
                            h * (0.08 + k * 0.04), h * 0.03);
    }
    QLinearGradient snow(QPointF(r.left(), r.top() + r.height() * 0.85), r.bottomLeft());
    snow.setColorAt(0, QColor(0xFFFFFF));
    snow.setColorAt(1, QColor(0xD6E4F0));
    c.p.setBrush(snow);
    // This drift comes after the trees and buries the feet that reach below its edge, which lies
    // between 0.87 and 0.93 of the height.
    c.p.drawPath(Ridge(r, 0.9, 0.03, 0.4, 4.0));
    for (int i = 0; i < c.params.integer(QStringLiteral("flakes"), 80); ++i) {
        c.p.setBrush(QColor(255, 255, 255, 220));
        const double s = unit * Uniform(rng, 0.003, 0.009);
        c.p.drawEllipse(
            QPointF(Uniform(rng, r.left(), r.right()), Uniform(rng, r.top(), r.bottom())), s, s);
    }
}

void Meadow(const Canvas& c) {
    const QRectF& r = c.area;
    Sky(c, QColor(0x86C5F0), QColor(0xE9F6FF));
    QRandomGenerator rng = c.rng();
    const double unit = std::min(r.width(), r.height());
    Cloud(c.p, QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.18), unit * 0.1, 220);
    c.p.setPen(Qt::NoPen);
    QLinearGradient grass(QPointF(r.left(), r.top() + r.height() * 0.45), r.bottomLeft());
    grass.setColorAt(0, QColor(0x94C973));
    grass.setColorAt(1, QColor(0x4C8C2B));
    c.p.setBrush(grass);
    c.p.drawPath(Ridge(r, 0.5, 0.04, 0.4, 0.8));
    const QList<QColor> petals =
        c.params.colors(QStringLiteral("colors"),
                        {QColor(0xF28482), QColor(0xF6BD60), Qt::white, QColor(0xCDB4DB)});
    for (int i = 0; i < c.params.integer(QStringLiteral("count"), 70); ++i) {
        // One t sets both place and size, which gives the depth: at t = 0 a flower stands at 0.55
        // of the height with s = 0.008 of the shorter side, at t = 1 at the bottom edge with
        // 0.038. The grass begins at 0.54 at the lowest, so the centres stay on it.
        const double t = Uniform(rng, 0, 1);
        const QPointF at(Uniform(rng, r.left(), r.right()),
                         r.top() + r.height() * (0.55 + 0.45 * t));
        const double s = unit * (0.008 + 0.03 * t);
        // bounded excludes its upper limit, so the index stays inside any list that holds at least
        // one colour.
        c.p.setBrush(petals[int(rng.bounded(petals.size()))]);
        for (int k = 0; k < 5; ++k) {
            const double a = 2 * kPi * k / 5;
            c.p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * s * 0.6, s * 0.45, s * 0.45);
        }
        c.p.setBrush(QColor(0xF6C343));
        c.p.drawEllipse(at, s * 0.35, s * 0.35);
    }
}

}  // namespace

// The keys are the names under which the scenes can be found in the table. QMap::insert replaces
// an entry that is already there, so a name has to be unique among everything entered in the same
// table.
void RegisterScenes(QMap<QString, PainterFunction>& t) {
    t.insert(QStringLiteral("hills"), Hills);
    t.insert(QStringLiteral("sea"), Sea);
    t.insert(QStringLiteral("night"), Night);
    t.insert(QStringLiteral("mountains"), Mountains);
    t.insert(QStringLiteral("winter"), Winter);
    t.insert(QStringLiteral("meadow"), Meadow);
}

}  // namespace qvsamples
