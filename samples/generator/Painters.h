#pragma once

#include <functional>

#include <QPainter>
#include <QRandomGenerator>
#include <QRectF>

#include "SampleScript.h"

namespace qvsamples {

// Where and at what size a drawing step paints: `area` in pixels of the
// picture, `mm` pixels per millimetre (sizes in the sources are millimetres).
struct Canvas {
    QPainter& p;
    QRectF area;
    double mm;
    const Params& params;

    double len(const QString& key, double fallbackMm) const {
        return params.number(key, fallbackMm) * mm;
    }
    // Random numbers from the step's seed, so that every build draws the same picture.
    QRandomGenerator rng() const {
        return QRandomGenerator(quint32(params.integer(QStringLiteral("seed"), 1)));
    }
};

using PainterFunction = std::function<void(const Canvas&)>;

// Paints one step onto a picture of `pictureRect` pixels; false with the reason
// when the painter is unknown or a value is misspelt.
bool PaintStepOn(QPainter& p, const QRectF& pictureRect, double pxPerMm, const PaintStep& step,
                 QString* error);

// The painters of each family register themselves here.
void RegisterBackdrops(QMap<QString, PainterFunction>& table);
void RegisterMotifs(QMap<QString, PainterFunction>& table);
void RegisterScenes(QMap<QString, PainterFunction>& table);

// Small helpers the painters share.
double Uniform(QRandomGenerator& rng, double low, double high);
QColor WithAlpha(QColor color, int alpha);
QColor Mix(const QColor& a, const QColor& b, double t);
QPainterPath HeartPath(QPointF centre, double size);
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turnDeg);

}  // namespace qvsamples
