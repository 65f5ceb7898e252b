/*
 * Fills a picture with a colour, a tiled pattern, another picture or a gradient, mixed with the
 * old pixels by a transparency. Every kind of fill supplies a function that writes one row of fill
 * colours, and blend calls it row by row and does the mixing. The gradient fill first turns its
 * type and points into a style, a rectangle and a background colour. Failures are found before the
 * target is touched.
 */
#include "FillPainter.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "imaging/Gradients.h"

namespace qvflood {

namespace {

qv::ImageStatus failure(const QString& why) {
    return qv::ImageStatus::failure(qv::ImageStatus::Failure, why);
}

double atanDegrees(double v) {
    return std::atan(v) * 180.0 / std::numbers::pi;
}

}  // namespace

int FillPainter::greyLevel(std::uint32_t transparency) {
    // Capped before the multiplication, so huge values cannot overflow. 0 gives 0, 50 gives 127
    // (127.5 cut off), and 100 or more gives 255, which keeps the old picture entirely.
    return static_cast<int>(std::min<std::uint32_t>(transparency, 100) * 255 / 100);
}

qv::ImageStatus FillPainter::blend(qv::Bitmap& target, std::uint32_t transparency,
                                   const RowSource& fill) {
    if (!target.isAllocated())
        return failure(QCoreApplication::translate("FillPainter", "the picture is empty"));
    const int g = greyLevel(transparency);
    std::array<std::uint8_t, 256> fillPart{};
    std::array<std::uint8_t, 256> picturePart{};
    // Both shares are looked up in tables and rounded down separately. At transparency 50 the grey
    // level is 127, so a value of 100 gives 50 from the fill and 49 from the picture: mixing equal
    // colours can lose one step.
    for (int v = 0; v < 256; ++v) {
        fillPart[v] = static_cast<std::uint8_t>((255 - g) * v / 255);
        picturePart[v] = static_cast<std::uint8_t>(g * v / 255);
    }
    const auto mix = [&](int f, int t) { return std::min(255, fillPart[f] + picturePart[t]); };

    // Take the pixels out of the bitmap so that writing them copies nothing
    // (unless another copy of the picture shares them).
    const int bitsPerPixel = target.bitsPerPixel();
    QImage image = target.image();
    // The target is empty from here until setImage, so a row function must not ask it for size or
    // pixels; the callers read its width beforehand.
    target.free();
    const bool indexed = image.format() != QImage::Format_RGB32;
    // The colour table is kept, because the mixing happens in RGB32 and the result has to return
    // to the picture's own colours.
    const QVector<QRgb> table = indexed ? image.colorTable() : QVector<QRgb>();
    if (indexed) image = image.convertToFormat(QImage::Format_RGB32);

    std::vector<QRgb> row(static_cast<std::size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        // The row buffer is reused, so the function has to write every pixel or the colours of the
        // row before would show.
        fill(y, row.data());
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb f = row[static_cast<std::size_t>(x)];
            const QRgb t = line[x];
            line[x] =
                qRgb(mix(qRed(f), qRed(t)), mix(qGreen(f), qGreen(t)), mix(qBlue(f), qBlue(t)));
        }
    }
    // ThresholdDither takes the closest table colour for each pixel, without spreading the error
    // to its neighbours.
    if (indexed) image = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    target.setImage(image, bitsPerPixel);
    return qv::ImageStatus::success();
}

qv::ImageStatus FillPainter::fillSolid(qv::Bitmap& target, qv::COLORREF color,
                                       std::uint32_t transparency) {
    const QRgb c = qv::toQRgb(color);
    return blend(target, transparency,
                 [c, w = target.width()](int, QRgb* out) { std::fill(out, out + w, c); });
}

qv::ImageStatus FillPainter::fillPattern(qv::Bitmap& target, const qv::Bitmap& pattern,
                                         std::uint32_t transparency) {
    if (!pattern.isAllocated() || pattern.width() <= 0 || pattern.height() <= 0)
        return failure(QCoreApplication::translate("FillPainter", "the pattern is empty"));
    // Tiles of the pattern's size from (0, 0) cover the picture (the rows
    // and columns counted by rounding always reach past its far edges).
    const QImage tile = pattern.image().convertToFormat(QImage::Format_RGB32);
    const int w = target.width();
    return blend(target, transparency, [&tile, w](int y, QRgb* out) {
        // With a pattern 10 rows high, picture row 23 takes pattern row 3.
        const auto* src = reinterpret_cast<const QRgb*>(tile.constScanLine(y % tile.height()));
        // The last tile is cut at the right edge: a width of 25 with tiles of 10 copies 10, 10 and
        // 5 pixels.
        for (int x = 0; x < w; x += tile.width())
            std::copy_n(src, std::min(tile.width(), w - x), out + x);
    });
}

qv::ImageStatus FillPainter::fillPicture(qv::Bitmap& target, const qv::Bitmap& fill,
                                         std::uint32_t transparency) {
    // The row function copies the target's width from the same row of the fill, so another size
    // could read past its pixels.
    if (fill.size() != target.size())
        return failure(
            QCoreApplication::translate("FillPainter", "the fill picture has another size"));
    const QImage image = fill.image().convertToFormat(QImage::Format_RGB32);
    const int w = target.width();
    return blend(target, transparency, [&image, w](int y, QRgb* out) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::copy_n(src, w, out);
    });
}

double FillPainter::lineAngle(QPoint from, QPoint to) {
    // Differences of signed numbers in floating point: a line running up or
    // to the left gives a negative difference, never a wrapped-round one.
    const double dx = static_cast<double>(to.x()) - from.x();
    // Picture rows count downwards, so a positive dy is a line running down. The angles run
    // anticlockwise: 90 is up, 180 left, 270 down and 360 right.
    const double dy = static_cast<double>(to.y()) - from.y();
    if (dy >= 0) {
        // Two equal points end here too and count as a line running down.
        if (dx == 0) return 270.0;
        if (dy == 0) return dx > 0 ? 360.0 : 180.0;
        // From (0, 0) to (10, 10) the arctangent is 45 degrees, giving 315; to (-10, 10) it gives
        // 225.
        return dx > 0 ? 270.0 + atanDegrees(dx / dy) : 270.0 - atanDegrees(-dx / dy);
    }
    if (dx == 0) return 90.0;
    // From (0, 0) to (10, -10) this gives 90 - 45 = 45, a line to the upper right.
    return dx > 0 ? 90.0 - atanDegrees(dx / -dy) : 90.0 + atanDegrees(-dx / -dy);
}

int FillPainter::linearStyleForAngle(double t) {
    // Eight sectors of 45 degrees, each centred on a multiple of 45; the one around 0 needs two
    // tests because it spans the jump from 360 to 0. An angle of 315 passes every test and ends as
    // top left to bottom right.
    if (t <= 22.5 || t >= 337.5) return qv::kGradientLeftToRight;
    if (t <= 67.5) return qv::kGradientBottomLeftToTopRight;
    if (t <= 112.5) return qv::kGradientBottomToTop;
    if (t <= 157.5) return qv::kGradientBottomRightToTopLeft;
    if (t <= 202.5) return qv::kGradientRightToLeft;
    if (t <= 247.5) return qv::kGradientTopRightToBottomLeft;
    if (t <= 292.5) return qv::kGradientTopToBottom;
    return qv::kGradientTopLeftToBottomRight;
}

qv::ImageStatus FillPainter::fillGradient(qv::Bitmap& target, qv::COLORREF color1,
                                          qv::COLORREF color2, QPoint from, QPoint to,
                                          const QRect& area, std::uint32_t type,
                                          std::uint32_t steps, std::uint32_t transparency) {
    if (!target.isAllocated())
        return failure(QCoreApplication::translate("FillPainter", "the picture is empty"));
    // Right and bottom are the last column and row inside: a picture of 100 x 50 gives 99 and 49.
    const QRect picture(QPoint(0, 0), target.size());
    // The gradient's corners, kept in 64 bits: the caller's two points may be
    // any ints, further apart than a QRect can hold.
    std::int64_t corners[4] = {0, 0, picture.right(), picture.bottom()};
    int style = 0;
    QRgb background = 0;
    switch (type) {
        case 1:
            // For this type the points set only the direction, so their distance does not matter;
            // the extent is the area or, without one, the whole picture.
            style = linearStyleForAngle(lineAngle(from, to));
            if (!area.isEmpty()) {
                corners[0] = area.left();
                corners[1] = area.top();
                corners[2] = area.right();
                corners[3] = area.bottom();
            }
            background = qRgb(255, 255, 255);
            break;
        case 2:
        case 3:
            style = type == 2 ? qv::kGradientRectangleToCenter : qv::kGradientAngleToTopLeft;
            // Here the points themselves are the corners, unsorted and possibly outside the
            // picture.
            corners[0] = from.x();
            corners[1] = from.y();
            corners[2] = to.x();
            corners[3] = to.y();
            background = qv::toQRgb(color1);
            break;
        default:
            return failure(
                QCoreApplication::translate("FillPainter", "%1 is not a gradient fill type")
                    .arg(type));
    }
    const qv::Gradient gradient(corners[0], corners[1], corners[2], corners[3], style, color1,
                                color2, steps);
    // The part of the gradient inside the picture, which keeps the writes below within the row; it
    // is empty when the two do not meet.
    const QRect drawn = gradient.clipped(picture);
    const int w = target.width();
    return blend(target, transparency, [&](int y, QRgb* out) {
        if (drawn.isEmpty() || y < drawn.top() || y > drawn.bottom()) {
            std::fill(out, out + w, background);
            return;
        }
        // With a width of 100 and columns 20 to 59 drawn, 0 to 19 and 60 to 99 get the background.
        // right() is the last drawn column, hence the + 1 below.
        std::fill(out, out + drawn.left(), background);
        gradient.fillRow(y, drawn.left(), drawn.right(), out + drawn.left());
        std::fill(out + drawn.right() + 1, out + w, background);
    });
}

}  // namespace qvflood
