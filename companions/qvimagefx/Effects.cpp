/*
 * Changes the pixels of a QImage in place, one independent routine per effect and no state kept
 * between calls. Each routine reads and writes scan lines as QRgb values, so the picture must be
 * in a 32-bit format before it gets here. Brightness and toning work from one pixel at a time,
 * while the blur reads neighbours and therefore needs an unmodified copy of the picture. The alpha
 * byte is not carried over, because qRgb writes each result as opaque.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qvimagefx {
namespace {

int clamp255(int v) {
    return std::clamp(v, 0, 255);
}

}  // namespace

void brightnessDevignetting(QImage& image, double brightness, double borderFactor) {
    // Percent of full scale becomes a channel step: 50 gives 127.5, rounded to 128, and -100 gives
    // -255.
    const int add = int(std::lround(brightness * 255.0 / 100.0));
    const double cx = (image.width() - 1) / 2.0;
    const double cy = (image.height() - 1) / 2.0;
    // The floor of 1.0 keeps a 1x1 picture, whose half-diagonal is 0, from dividing by zero.
    const double halfDiagonal = std::max(1.0, std::hypot(cx, cy));
    // Stopping at 0.99 keeps the divisor 1 - f above zero.
    const double f = std::clamp(borderFactor, 0.0, 0.99);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double r = std::hypot(x - cx, y - cy) / halfDiagonal;
            // Up to 60 % more light at the very corner, rising with the square.
            const double t = r > f ? (r - f) / (1.0 - f) : 0.0;
            const double gain = 1.0 + 0.6 * t * t;
            const QRgb p = row[x];
            // The step is added before the gain, so corners amplify it too; sums below 0 end as 0
            // after clamping.
            row[x] =
                qRgb(clamp255(int((qRed(p) + add) * gain)), clamp255(int((qGreen(p) + add) * gain)),
                     clamp255(int((qBlue(p) + add) * gain)));
        }
    }
}

void motionBlur(QImage& image, int length, double angleDegrees) {
    if (length < 2 || image.isNull()) return;
    // The cap bounds the work per pixel at twice the longer side.
    length = std::min(length, 2 * std::max(image.width(), image.height()));
    const double a = angleDegrees * std::numbers::pi / 180.0;
    const double dx = std::cos(a);
    // Rows grow downwards, so the sine is negated to make positive angles turn counter-clockwise.
    const double dy = -std::sin(a);
    // The sample offsets along the direction, centred on the pixel.
    std::vector<QPoint> offsets;
    offsets.reserve(std::size_t(length));
    for (int i = 0; i < length; ++i) {
        // A length of 5 gives s = -2, -1, 0, 1, 2.
        const double s = i - (length - 1) / 2.0;
        offsets.emplace_back(int(std::lround(s * dx)), int(std::lround(s * dy)));
    }
    // Reading from the copy keeps pixels already blurred out of later means.
    const QImage source = image.copy();
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint& o : offsets) {
                // Samples past an edge repeat the edge pixel, so the divisor is length everywhere.
                const int sx = std::clamp(x + o.x(), 0, w - 1);
                const int sy = std::clamp(y + o.y(), 0, h - 1);
                const QRgb p = reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            out[x] = qRgb(r / length, g / length, b / length);
        }
    }
}

void colourise(QImage& image, std::uint32_t colorRef) {
    // The low byte is red, the reverse of QRgb's order.
    const int tone[3] = {int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF),
                         int((colorRef >> 16) & 0xFF)};
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            // The weights add up to 1000, so white has luma 255 and a grey keeps its own value.
            const int luma = (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000;
            int c[3];
            // Two ramps meet at luma 128: a tone of 200 gives 100 at luma 64, 200 at 128 and 255
            // at 255.
            for (int i = 0; i < 3; ++i)
                c[i] = luma < 128 ? tone[i] * luma / 128
                                  : tone[i] + (255 - tone[i]) * (luma - 128) / 127;
            row[x] = qRgb(clamp255(c[0]), clamp255(c[1]), clamp255(c[2]));
        }
    }
}

}  // namespace qvimagefx
