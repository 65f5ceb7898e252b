/*
 * Does the page view's arithmetic and keeps no state: millimetres and a zoom become a bounded
 * bitmap size, from which the scale is read back. Scale() takes the finished pixel size because
 * truncation and clamping can move it off the requested zoom. TickKind() expects values that are
 * multiples of the step it is given.
 */
#include "view/PageGeometry.h"

#include <algorithm>
#include <cmath>

namespace PageGeometry {

namespace {

int TruncClamp(double v) {
    // Written negated so that NaN also ends as 1, as do the negative sides of a client smaller
    // than its margins.
    if (!(v >= 1)) return 1;
    return v >= kMaxSide ? kMaxSide : static_cast<int>(v);
}

}  // namespace

QSize PagePixels(double W, double H, double zoom, int dpiX, int dpiY, QSize client) {
    if (!(std::isfinite(W) && std::isfinite(H) && W > 0 && H > 0)) return {1, 1};
    double w = 0, h = 0;
    if (zoom != kZoomAll) {
        w = std::trunc(dpiX * (W * zoom / 25.4));
        h = std::trunc(dpiY * (H * zoom / 25.4));
    } else {
        const double cw = client.width() - 2 * kMargin, ch = client.height() - 2 * kMargin;
        const double s = (cw / W <= ch / H) ? cw / W : ch / H;
        w = std::trunc(W * s);
        h = std::trunc(H * s);
    }
    // Keep the proportions when a side or the area is past the limits.
    double f = 1.0;
    if (w > kMaxSide) f = std::min(f, kMaxSide / w);
    if (h > kMaxSide) f = std::min(f, kMaxSide / h);
    // The square root spreads the cut over both sides: 20000 × 10000 first gets f = 0.8, then
    // 0.5657, and ends as 11313 × 5656.
    if (w * f * h * f > kMaxPixels) f = std::min(f, std::sqrt(kMaxPixels / (w * h)));
    if (f < 1.0) {
        w = std::trunc(w * f);
        h = std::trunc(h * f);
    }
    return {TruncClamp(w), TruncClamp(h)};
}

double Scale(QSize page, double W, double H) {
    if (!(W > 0 && H > 0)) return 1.0;
    const double sh = page.height() / H, sw = page.width() / W;
    return sh <= sw ? sh : sw;
}

double RulerStep(double ppu) {
    double step = 0.01;
    // A negative ppu would keep the loop below from ending. At 3.78 pixels per millimetre the step
    // becomes 10.
    if (!(ppu > 0) || !std::isfinite(ppu)) return 1e9;
    while (step * ppu < 5) step *= 10;
    return step;
}

int TickKind(double value, double step) {
    auto multiple = [&](int k) {
        // With step 0.1 and k 10, a value summed to just under 1.0 leaves 99 and still counts.
        const int r = static_cast<int>(std::fmod(value * 100, k * step * 100));
        return r == 0 || r == 99;
    };
    if (multiple(10)) return 2;
    if (multiple(5)) return 1;
    return 0;
}

QString TickLabel(double value) {
    // The small addition keeps 0.29, which times 100 is just under 29, from becoming 0.28.
    QString s = QString::asprintf("%.2f", std::floor(value * 100 + 1e-6) / 100);
    if (s.contains('.')) {
        while (s.endsWith('0')) s.chop(1);
        if (s.endsWith('.')) s.chop(1);
    }
    return s;
}

QString StatusText(double x, double y) {
    return QString::asprintf("X=%.2f Y=%.2f", x, y);
}

}  // namespace PageGeometry
