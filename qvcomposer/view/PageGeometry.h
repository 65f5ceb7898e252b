#pragma once

#include <QSize>
#include <QString>

// The numbers of the page view that do not need a window: page sizes at a
// zoom, the scale, ruler ticks and the pointer's status text.
namespace PageGeometry {

// Grey margin around the page inside the page bitmap, on every side.
inline constexpr int kMargin = 25;
// The zoom value meaning "fit the whole page" ("all").
inline constexpr double kZoomAll = -1.0;
// The largest page the view renders, in pixels a side and in all: a damaged
// template cannot ask for more (A0 at 200 % on a 96-dpi screen fits).
inline constexpr int kMaxSide = 16000;
inline constexpr double kMaxPixels = 64.0 * 1000 * 1000;

// The page's size in pixels: at `zoom` on a screen of dpiX × dpiY, or, for
// kZoomAll, fitted into `client` less the margins. Page sizes that are not
// positive and finite give 1 × 1; the result is clamped to the limits above
// keeping the page's proportions.
QSize PagePixels(double widthMm, double heightMm, double zoom, int dpiX, int dpiY, QSize client);
// Pixels per millimetre of a rendered page: the smaller ratio, ties to the height's.
double Scale(QSize pagePixels, double widthMm, double heightMm);
// Distance in millimetres between the ruler's ticks at `pixelsPerUnit`:
// from 0.01 up by tens until a step covers 5 pixels.
double RulerStep(double pixelsPerUnit);
// 0 short, 1 middle (every 5 steps), 2 long and labelled (every 10 steps).
int TickKind(double value, double step);
// A long tick's label: hundredths, trailing zeros and point removed.
QString TickLabel(double value);
// "X=12.34 Y=5.60".
QString StatusText(double xMm, double yMm);

}  // namespace PageGeometry
