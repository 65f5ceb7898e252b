#include "imaging/Gradients.h"

#include <algorithm>
#include <cmath>

#include "imaging/Bitmap.h"

namespace qv {

bool isGradientStyle(int style) {
    return (style >= kGradientLeftToRight && style <= kGradientBottomRightToTopLeft) ||
           style == kGradientAngleToTopLeft || style == kGradientRectangleToCenter;
}

Gradient::Gradient(const QRect& area, int style, COLORREF from, COLORREF to, std::int64_t steps)
    : area_(area.normalized()), style_(style), valid_(isGradientStyle(style) && !area_.isEmpty()) {
    const std::int64_t bands = std::clamp<std::int64_t>(steps, 1, kMaxSteps);
    colors_.resize(static_cast<std::size_t>(bands));
    const auto channel = [bands](int a, int b, std::int64_t k) {
        if (bands == 1) return a;
        // Rounded to the nearest value, exact at both ends.
        const std::int64_t span = bands - 1;
        const std::int64_t num = static_cast<std::int64_t>(b - a) * k;
        return a + static_cast<int>((num >= 0 ? num + span / 2 : num - span / 2) / span);
    };
    for (std::int64_t k = 0; k < bands; ++k)
        colors_[static_cast<std::size_t>(k)] =
            qRgb(channel(redOf(from), redOf(to), k), channel(greenOf(from), greenOf(to), k),
                 channel(blueOf(from), blueOf(to), k));
}

QRgb Gradient::band(double position) const {
    const auto count = static_cast<std::int64_t>(colors_.size());
    std::int64_t k = static_cast<std::int64_t>(position * static_cast<double>(count));
    k = std::clamp<std::int64_t>(k, 0, count - 1);
    return colors_[static_cast<std::size_t>(k)];
}

void Gradient::fillRow(int y, int x0, int x1, QRgb* out) const {
    if (!valid_ || x1 < x0) return;
    // Positions across the area from 0 to 1 (a one-pixel side stays at 0).
    const double spanX = std::max(1, area_.width() - 1);
    const double spanY = std::max(1, area_.height() - 1);
    const double v = (y - area_.top()) / spanY;
    const auto u = [&](int x) { return (x - area_.left()) / spanX; };
    const int n = x1 - x0 + 1;
    switch (style_) {
        case kGradientTopToBottom:
        case kGradientBottomToTop:
            std::fill(out, out + n, band(style_ == kGradientTopToBottom ? v : 1.0 - v));
            return;
        case kGradientLeftToRight:
            for (int i = 0; i < n; ++i) out[i] = band(u(x0 + i));
            return;
        case kGradientRightToLeft:
            for (int i = 0; i < n; ++i) out[i] = band(1.0 - u(x0 + i));
            return;
        case kGradientTopLeftToBottomRight:
            for (int i = 0; i < n; ++i) out[i] = band((u(x0 + i) + v) / 2);
            return;
        case kGradientBottomLeftToTopRight:
            for (int i = 0; i < n; ++i) out[i] = band((u(x0 + i) + 1.0 - v) / 2);
            return;
        case kGradientTopRightToBottomLeft:
            for (int i = 0; i < n; ++i) out[i] = band((1.0 - u(x0 + i) + v) / 2);
            return;
        case kGradientBottomRightToTopLeft:
            for (int i = 0; i < n; ++i) out[i] = band((2.0 - u(x0 + i) - v) / 2);
            return;
        case kGradientAngleToTopLeft:
            for (int i = 0; i < n; ++i) out[i] = band(1.0 - std::max(u(x0 + i), v));
            return;
        case kGradientRectangleToCenter: {
            const double dv = std::abs(2 * v - 1);
            for (int i = 0; i < n; ++i)
                out[i] = band(1.0 - std::max(std::abs(2 * u(x0 + i) - 1), dv));
            return;
        }
        default:
            return;
    }
}

QRgb Gradient::colorAt(int x, int y) const {
    QRgb c = 0;
    fillRow(y, x, x, &c);
    return c;
}

ImageStatus drawGradient(Bitmap& target, const QRect& area, int style, COLORREF from, COLORREF to,
                         std::int64_t steps) {
    if (!target.isAllocated())
        return ImageStatus::failure(ImageStatus::Failure, QStringLiteral("the picture is empty"));
    const Gradient gradient(area, style, from, to, steps);
    if (!isGradientStyle(style))
        return ImageStatus::failure(ImageStatus::Failure,
                                    QStringLiteral("%1 is not a gradient style").arg(style));
    if (!gradient.isValid())
        return ImageStatus::failure(ImageStatus::Failure,
                                    QStringLiteral("the gradient's area is empty"));
    const QRect drawn = gradient.area().intersected(QRect(QPoint(0, 0), target.size()));
    if (drawn.isEmpty()) return ImageStatus::success();

    // Take the pixels out of the bitmap so that writing them does not copy
    // them first (unless another copy of the picture shares them).
    const int bitsPerPixel = target.bitsPerPixel();
    QImage image = target.image();
    target.free();
    const bool indexed = image.format() == QImage::Format_Indexed8;
    const QVector<QRgb> table = indexed ? image.colorTable() : QVector<QRgb>();
    if (indexed) image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        gradient.fillRow(y, drawn.left(), drawn.right(), line + drawn.left());
    }
    if (indexed) image = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    target.setImage(image, bitsPerPixel);
    return ImageStatus::success();
}

}  // namespace qv
