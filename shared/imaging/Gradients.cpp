/*
 * Computes linear, diagonal, corner and rectangular colour gradients and paints them into a
 * bitmap. The constructor prepares a table of colour bands; a pixel's place in the area becomes a
 * position from 0 to 1, which bandIndex turns into a table entry. fillRow does this a row at a
 * time, and both colorAt and drawGradient go through it. Positions are measured from the full area
 * even when only part of it is drawn, so clipping does not shift the colours.
 */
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
    : Gradient(area.left(), area.top(), area.right(), area.bottom(), style, from, to, steps) {
    // An empty QRect has its right edge left of its left edge, or its bottom above its top. The
    // other constructor sorts the edges and would make a real area of it, so it is marked invalid
    // here.
    if (area.isEmpty()) valid_ = false;
}

// Takes inclusive edges in either order; unlike the QRect form it has no empty area.
Gradient::Gradient(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                   int style, COLORREF from, COLORREF to, std::int64_t steps)
    : left_(std::min(left, right)),
      top_(std::min(top, bottom)),
      right_(std::max(left, right)),
      bottom_(std::max(top, bottom)),
      style_(style),
      valid_(isGradientStyle(style)) {
    const std::int64_t bands = std::clamp<std::int64_t>(steps, 1, kMaxSteps);
    // Positions across the area run from 0 to 1 (a one-pixel side stays at
    // 0); sides are measured in 64 bits, as an area may span any two ints.
    invSpanX_ = 1.0 / static_cast<double>(std::max<std::int64_t>(1, right_ - left_));
    // The divisor is the distance between first and last pixel, so the last pixel lands on 1; the
    // minimum of 1 avoids dividing by zero.
    invSpanY_ = 1.0 / static_cast<double>(std::max<std::int64_t>(1, bottom_ - top_));
    colors_.resize(static_cast<std::size_t>(bands));
    const auto channel = [bands](int a, int b, std::int64_t k) {
        // A single band has no distance to divide by and takes the start colour.
        if (bands == 1) return a;
        // Rounded to the nearest value, exact at both ends.
        const std::int64_t span = bands - 1;
        const std::int64_t num = static_cast<std::int64_t>(b - a) * k;
        // Half the span is added away from zero because integer division cuts towards zero. From 0
        // to 255 in three bands the middle one is (255 + 1) / 2 = 128; from 255 to 0 it is 255 -
        // 128 = 127.
        return a + static_cast<int>((num >= 0 ? num + span / 2 : num - span / 2) / span);
    };
    for (std::int64_t k = 0; k < bands; ++k)
        colors_[static_cast<std::size_t>(k)] =
            qRgb(channel(redOf(from), redOf(to), k), channel(greenOf(from), greenOf(to), k),
                 channel(blueOf(from), blueOf(to), k));
}

// Splits 0..1 into equal bands: with 4 bands 0.5 gives band 2, and anything from 0.75 up gives
// band 3. Positions outside the range end up in the first or last band, so the result is a valid
// index.
std::int64_t Gradient::bandIndex(double position) const {
    const auto count = static_cast<std::int64_t>(colors_.size());
    const double scaled = position * static_cast<double>(count);
    if (!(scaled > 0)) return 0;
    if (scaled >= static_cast<double>(count - 1)) return count - 1;
    return static_cast<std::int64_t>(scaled);
}

QRgb Gradient::band(double position) const {
    return colors_[static_cast<std::size_t>(bandIndex(position))];
}

// left_ is 64 bits wide, so the subtraction cannot overflow for any int x.
double Gradient::uAt(int x) const {
    return static_cast<double>(x - left_) * invSpanX_;
}

double Gradient::vAt(int y) const {
    return static_cast<double>(y - top_) * invSpanY_;
}

// Styles whose band is the smaller of a band by column and a band by row
// (1 − max(a, b) = min(1 − a, 1 − b), and bands grow with the position).
bool Gradient::separable() const {
    return style_ == kGradientLeftToRight || style_ == kGradientRightToLeft ||
           style_ == kGradientAngleToTopLeft || style_ == kGradientRectangleToCenter;
}

double Gradient::columnPosition(int x) const {
    const double u = uAt(x);
    switch (style_) {
        case kGradientRightToLeft:
            return 1.0 - u;
        case kGradientAngleToTopLeft:
            return 1.0 - u;
        case kGradientRectangleToCenter:
            // Rises from 0 at either side to 1 in the middle: u of 0.25 and of 0.75 both give 0.5.
            return 1.0 - std::abs(2 * u - 1);
        default:
            return u;
    }
}

double Gradient::rowPosition(int y) const {
    const double v = vAt(y);
    switch (style_) {
        case kGradientAngleToTopLeft:
            return 1.0 - v;
        case kGradientRectangleToCenter:
            return 1.0 - std::abs(2 * v - 1);
        default:
            // Any position of 1 or more means the last band, so the minimum taken in fillRow
            // leaves the column's band as it is.
            return 2.0;  // no limit from the row
    }
}

// Writes the pixels x0 to x1, both included, with out[0] belonging to x0. An invalid gradient or a
// reversed span leaves out untouched. Though const, it updates the cached column bands, so threads
// must not call it on one object at the same time.
void Gradient::fillRow(int y, int x0, int x1, QRgb* out) const {
    if (!valid_ || x1 < x0) return;
    const int n = x1 - x0 + 1;
    if (style_ == kGradientTopToBottom || style_ == kGradientBottomToTop) {
        const double v = vAt(y);
        std::fill(out, out + n, band(style_ == kGradientTopToBottom ? v : 1.0 - v));
        return;
    }
    if (separable()) {
        // Bands by column are worked out once for the span rows are asked for.
        if (columnsFrom_ != x0 || static_cast<int>(columnBands_.size()) != n) {
            columnBands_.resize(static_cast<std::size_t>(n));
            // The cache depends only on x0 and the width; rows asked for with the same span reuse
            // it and work out just their own band.
            for (int i = 0; i < n; ++i)
                columnBands_[static_cast<std::size_t>(i)] = bandIndex(columnPosition(x0 + i));
            columnsFrom_ = x0;
        }
        const std::int64_t rowBand = bandIndex(rowPosition(y));
        for (int i = 0; i < n; ++i)
            out[i] = colors_[static_cast<std::size_t>(
                std::min(columnBands_[static_cast<std::size_t>(i)], rowBand))];
        return;
    }
    // Diagonals: half the sum of the two positions, each side running either way.
    const bool fromRight =
        style_ == kGradientTopRightToBottomLeft || style_ == kGradientBottomRightToTopLeft;
    const bool fromBottom =
        style_ == kGradientBottomLeftToTopRight || style_ == kGradientBottomRightToTopLeft;
    const double v = fromBottom ? 1.0 - vAt(y) : vAt(y);
    // The position is half of a sum, so one pixel to the right changes it by half a column step,
    // downwards when the gradient starts at the right.
    const double step = (fromRight ? -invSpanX_ : invSpanX_) / 2;
    double position = ((fromRight ? 1.0 - uAt(x0) : uAt(x0)) + v) / 2;
    for (int i = 0; i < n; ++i, position += step) out[i] = band(position);
}

QRect Gradient::clipped(const QRect& bounds) const {
    const std::int64_t l = std::max<std::int64_t>(left_, bounds.left());
    const std::int64_t t = std::max<std::int64_t>(top_, bounds.top());
    const std::int64_t r = std::min<std::int64_t>(right_, bounds.right());
    const std::int64_t b = std::min<std::int64_t>(bottom_, bounds.bottom());
    // With inclusive edges, equal values still mean one pixel; only crossed edges are empty. The
    // casts are exact because the result lies within bounds.
    if (r < l || b < t) return {};
    return QRect(QPoint(static_cast<int>(l), static_cast<int>(t)),
                 QPoint(static_cast<int>(r), static_cast<int>(b)));
}

QRgb Gradient::colorAt(int x, int y) const {
    // Stays 0 when the gradient is invalid, as fillRow then writes nothing.
    QRgb c = 0;
    fillRow(y, x, x, &c);
    return c;
}

ImageStatus drawGradient(Bitmap& target, const QRect& area, int style, COLORREF from, COLORREF to,
                         std::int64_t steps) {
    if (!target.isAllocated())
        return ImageStatus::failure(ImageStatus::Failure, QStringLiteral("the picture is empty"));
    const Gradient gradient(area, style, from, to, steps);
    // An unknown style also makes the gradient invalid, so it is tested first to get its own
    // message.
    if (!isGradientStyle(style))
        return ImageStatus::failure(ImageStatus::Failure,
                                    QStringLiteral("%1 is not a gradient style").arg(style));
    if (!gradient.isValid())
        return ImageStatus::failure(ImageStatus::Failure,
                                    QStringLiteral("the gradient's area is empty"));
    const QRect drawn = gradient.clipped(QRect(QPoint(0, 0), target.size()));
    // An area wholly outside the picture is no error; there is just nothing to paint.
    if (drawn.isEmpty()) return ImageStatus::success();

    // Take the pixels out of the bitmap so that writing them does not copy
    // them first (unless another copy of the picture shares them).
    const int bitsPerPixel = target.bitsPerPixel();
    QImage image = target.image();
    // From here until setImage the target is empty, so no return may come in between. The depth
    // was read beforehand for the same reason.
    target.free();
    const bool indexed = image.format() == QImage::Format_Indexed8;
    const QVector<QRgb> table = indexed ? image.colorTable() : QVector<QRgb>();
    // Rows are written as 32-bit pixels, which an indexed image cannot take. It is converted back
    // at the end with its original table, so its palette stays as it was and the gradient is
    // limited to those colours.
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
