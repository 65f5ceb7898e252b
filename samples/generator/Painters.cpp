/*
 * Runs one drawing step by looking up its painter by name, and holds the colour, random and path
 * helpers offered to painters. PaintStepOn turns the step's millimetre area into pixels, clips to
 * it and hands the painter a Canvas. Painters take their values through step.params, which notes
 * the keys asked for, so keys nobody asked for can be reported once the painter has run.
 */
#include "Painters.h"

#include <cmath>
#include <numbers>

#include <QPainterPath>

namespace qvsamples {

namespace {

// Filled on the first lookup; later calls share the same map.
const QMap<QString, PainterFunction>& Table() {
    static const QMap<QString, PainterFunction> table = [] {
        QMap<QString, PainterFunction> t;
        RegisterBackdrops(t);
        RegisterMotifs(t);
        RegisterScenes(t);
        return t;
    }();
    return table;
}

}  // namespace

bool PaintStepOn(QPainter& p, const QRectF& pictureRect, double pxPerMm, const PaintStep& step,
                 QString* error) {
    const auto it = Table().find(step.painter);
    if (it == Table().end()) {
        *error = QStringLiteral("unknown painter '%1'").arg(step.painter);
        return false;
    }
    QRectF area = pictureRect;
    if (step.params.has(QStringLiteral("area"))) {
        const auto mm = step.params.rect(QStringLiteral("area"));
        if (!mm) {
            *error = QStringLiteral("%1: area must be x,y,w,h").arg(step.painter);
            return false;
        }
        area = QRectF(mm->x() * pxPerMm, mm->y() * pxPerMm, mm->width() * pxPerMm,
                      mm->height() * pxPerMm);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setClipRect(area);
    it.value()(Canvas{p, area, pxPerMm, step.params});
    p.restore();
    // This has to follow the painter's call, because its reads mark the keys. On this failure the
    // pixels are therefore already drawn.
    const QStringList unread = step.params.unread();
    if (!unread.isEmpty()) {
        *error = QStringLiteral("%1: unknown value(s) %2").arg(step.painter, unread.join(u' '));
        return false;
    }
    return true;
}

double Uniform(QRandomGenerator& rng, double low, double high) {
    return low + rng.generateDouble() * (high - low);
}

QColor WithAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

// Linear per channel, alpha included: t = 0 gives a, t = 1 gives b. t is not clamped here.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Runs from the lower tip up the left side to the notch and back down the right. With s = 100 the
// tip lies 45 below c and the notch 30 above it.
QPainterPath HeartPath(QPointF c, double s) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() + s * 0.45);
    path.cubicTo(c.x() - s * 0.9, c.y() - s * 0.1, c.x() - s * 0.45, c.y() - s * 0.75, c.x(),
                 c.y() - s * 0.3);
    path.cubicTo(c.x() + s * 0.45, c.y() - s * 0.75, c.x() + s * 0.9, c.y() - s * 0.1, c.x(),
                 c.y() + s * 0.45);
    return path;
}

// Corners alternate between the outer and inner radius. The -90 puts the first one straight up
// when turnDeg is 0; five points give ten corners 36 degrees apart.
QPainterPath StarPath(QPointF c, double outer, double inner, int points, double turnDeg) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = (turnDeg - 90.0 + i * 180.0 / points) * std::numbers::pi / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

}  // namespace qvsamples
