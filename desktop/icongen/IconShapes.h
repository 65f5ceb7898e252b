#pragma once

#include <vector>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

// An icon as a short list of filled and stroked shapes on a 256-unit square,
// from which both the scalable SVG file and every PNG size are made, so that
// they always show the same picture.
struct IconShape {
    enum class Kind { RoundRect, Circle, Path };
    Kind kind = Kind::Path;
    double x = 0, y = 0, w = 0, h = 0,
           r = 0;                    // RoundRect: box and corner radius; Circle: centre x, y and r
    QString path;                    // Path: SVG path data with M, L, C, Q and Z only
    QColor fill = Qt::transparent;   // fill, or the start of a vertical gradient
    QColor fill2 = Qt::transparent;  // the gradient's end (transparent: plain fill)
    QColor stroke = Qt::transparent;
    double strokeWidth = 0;
};

struct Icon {
    QString name;
    std::vector<IconShape> shapes;
};

// The icons of the suite: the two programs and the template file type.
std::vector<Icon> SuiteIcons();
QString ToSvg(const Icon& icon);
QImage ToImage(const Icon& icon, int size);
