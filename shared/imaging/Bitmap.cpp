/*
 * Holds a picture in one of two pixel formats, Indexed8 for depths up to 8 bits and RGB32 above,
 * and keeps the nominal depth beside it because the format alone cannot tell 1 from 8 or 24 from
 * 32. Pictures come in through setImage(), create(), a device-independent bitmap (DIB) block or
 * the clipboard, and end up in one of these formats. Operations that mix colours on an indexed
 * picture work in RGB32 and then map the result back to the picture's own table. resize() and
 * rotate() build their result aside and assign image_ last, so a failure there leaves the old
 * picture in place.
 */
#include "imaging/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace qv {
namespace {

// The 16 colours of the standard 4-bit palette.
QVector<QRgb> standardPalette16() {
    // Built once on first use; callers get implicitly shared copies, so changing a returned table
    // does not alter this one.
    static const QVector<QRgb> table = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return table;
}

// Spreads the entries evenly from black to white. 16 entries give steps of 17 (i * 255 / 15), 2
// entries give just 0 and 255, and 256 entries make index and grey level the same number. A single
// entry is black, which also avoids a division by zero.
QVector<QRgb> grayPalette(int entries) {
    QVector<QRgb> table(entries);
    for (int i = 0; i < entries; ++i) {
        const int v = entries > 1 ? i * 255 / (entries - 1) : 0;
        table[i] = qRgb(v, v, v);
    }
    return table;
}

// 6 × 6 × 6 colour cube followed by 40 greys: the palette of a fresh 8-bit picture.
QVector<QRgb> standardPalette256() {
    QVector<QRgb> table;
    table.reserve(256);
    // Blue runs fastest, so a cube colour sits at index r * 36 + g * 6 + b, and the 216 entries
    // start with black at index 0.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) table.push_back(qRgb(r * 51, g * 51, b * 51));
    for (int i = 0; i < 40; ++i) {
        // The greys run from 255 / 41 = 6 to 40 * 255 / 41 = 248, so they never repeat the black
        // and white that the cube already holds.
        const int v = (i + 1) * 255 / 41;
        table.push_back(qRgb(v, v, v));
    }
    return table;
}

// Depth 1 is tested first because it is black and white whatever the order; the grey order matters
// only for 4 and 8 bits. Index 0 is black in every table returned, which create() relies on when
// it fills with index 0.
QVector<QRgb> defaultPalette(int bitsPerPixel, ColorOrder order) {
    if (bitsPerPixel == 1) return grayPalette(2);
    if (order == ColorOrder::Gray) return grayPalette(bitsPerPixel == 4 ? 16 : 256);
    if (bitsPerPixel == 4) return standardPalette16();
    return standardPalette256();
}

// Finds the entry with the smallest squared RGB distance by a linear search. On a tie the lowest
// index wins, and an exact match ends the search early. An empty table yields 0, so the result is
// a valid index only if the table has entries.
int nearestIndex(const QVector<QRgb>& table, QRgb c) {
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < table.size(); ++i) {
        const long dr = qRed(table[i]) - qRed(c);
        const long dg = qGreen(table[i]) - qGreen(c);
        const long db = qBlue(table[i]) - qBlue(c);
        const long d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0) break;
        }
    }
    return best;
}

// Shared gate for every size that comes from a caller, a bitmap block or the clipboard. The
// product is taken in 64 bits so that two large sides cannot overflow int before the pixel limit
// is checked.
bool sizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= Bitmap::kMaxDimension &&
           height <= Bitmap::kMaxDimension &&
           static_cast<std::int64_t>(width) * height <= Bitmap::kMaxPixels;
}

// Picks the smallest nominal depth that holds the image's colours: a table of 2 colours gives 1
// bit, 16 give 4, 17 give 8. Direct-colour images give 32 if they have an alpha channel and 24
// otherwise.
int depthFromImage(const QImage& image) {
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) return 1;
    if (image.depth() <= 8) {
        const int colors = image.colorCount();
        // These formats carry no colour table, so their colour count is 0 and the rule below would
        // take them for 1-bit pictures.
        if (image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Alpha8)
            return 8;
        return colors <= 2 ? 1 : colors <= 16 ? 4 : 8;
    }
    return image.hasAlphaChannel() ? 32 : 24;
}

// Converts any image to the storage format of the given depth.
QImage toStorage(const QImage& image, int bitsPerPixel) {
    // A null image stays null, and setImage() then records depth 0.
    if (image.isNull()) return {};
    if (bitsPerPixel >= 24) {
        if (image.format() == QImage::Format_RGB32) return image;
        if (image.format() == QImage::Format_ARGB32) {
            // Keep the colour values of transparent pixels: only the alpha byte goes.
            QImage copy = image;
            copy.reinterpretAsFormat(QImage::Format_RGB32);
            return copy;
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }
    // The picture can be kept untouched only if its table fits the depth: up to 2, 16 or 256
    // colours for 1, 4 or 8 bits. This also keeps the existing indexes and table order.
    if (image.format() == QImage::Format_Indexed8 && image.colorCount() <= (1 << bitsPerPixel))
        return image;
    if (image.format() == QImage::Format_Grayscale8 && bitsPerPixel == 8) {
        // Each of the 256 grey levels has its own entry in this table, so the conversion loses
        // nothing.
        QImage indexed = image.convertToFormat(QImage::Format_Indexed8, grayPalette(256));
        return indexed;
    }
    if ((image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) ||
        (image.format() == QImage::Format_Indexed8)) {
        // Turns packed 1-bit pixels into one byte per pixel with their two colours kept. An
        // Indexed8 image that gets this far has too many colours for the depth, fails the count
        // test and goes on to the reduction below.
        QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
        if (indexed.colorCount() <= (1 << bitsPerPixel)) return indexed;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // No table is passed here, so Qt chooses the 8-bit colours itself. The smaller depths below
    // are forced onto a fixed table instead.
    if (bitsPerPixel == 8) return rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QVector<QRgb> table = bitsPerPixel == 4 ? standardPalette16() : grayPalette(2);
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

// Prepares one operand for applyOperation(): 1 inverts it, 2 forces it to 0, 3 forces it to 255,
// and any other value passes it through unchanged.
inline std::uint8_t applyModifier(int modifier, std::uint8_t v) {
    switch (modifier) {
        case 1:
            return static_cast<std::uint8_t>(255 - v);
        case 2:
            return 0;
        case 3:
            return 255;
        default:
            return v;
    }
}

// Merges one source channel s with one destination channel d. The operands are int so that sums up
// to 510 and products up to 65025 can be formed before they are brought back to 0..255. An unknown
// op keeps the destination.
inline std::uint8_t applyOperation(int op, int s, int d) {
    switch (op) {
        case 0:
            return static_cast<std::uint8_t>(s & d);
        case 1:
            return static_cast<std::uint8_t>(s | d);
        case 2:
            return static_cast<std::uint8_t>(s ^ d);
        case 3:
            return static_cast<std::uint8_t>(std::min(255, s + d));
        // Cases 4 and 5 differ only in direction: 4 takes the source away from the destination, 5
        // the destination from the source. Both stop at 0 instead of wrapping round.
        case 4:
            return static_cast<std::uint8_t>(std::max(0, d - s));
        case 5:
            return static_cast<std::uint8_t>(std::max(0, s - d));
        case 6:
            // Multiplies as if 255 were 1.0: white leaves the other operand as it is, and 128 with
            // 128 gives 16384 / 255 = 64.
            return static_cast<std::uint8_t>(s * d / 255);
        case 7:
            // Division by a zero operand is defined as 255, here and in the next case. Otherwise
            // the quotient is scaled so that equal values give 255; s = 100 and d = 200 give 25500
            // / 200 = 127.
            return static_cast<std::uint8_t>(d == 0 ? 255 : std::min(255, s * 255 / d));
        case 8:
            return static_cast<std::uint8_t>(s == 0 ? 255 : std::min(255, d * 255 / s));
        case 9:
            return static_cast<std::uint8_t>((s + d) / 2);
        case 10:
            return static_cast<std::uint8_t>(std::min(s, d));
        case 11:
            return static_cast<std::uint8_t>(std::max(s, d));
        default:
            return static_cast<std::uint8_t>(d);
    }
}

// Builds a lookup table for a change in thousandths, limited to -1000..1000. A positive change
// moves each value that share of the way to 255, a negative one scales it towards 0, and adding
// 500 rounds to nearest. For v = 100, a change of 500 gives 100 + 78000 / 1000 = 178, and -250
// gives 75500 / 1000 = 75.
std::array<std::uint8_t, 256> intensityTable(int change) {
    change = std::clamp(change, -1000, 1000);
    std::array<std::uint8_t, 256> lut{};
    for (int v = 0; v < 256; ++v) {
        const int out = change >= 0 ? v + ((255 - v) * change + 500) / 1000
                                    : (v * (1000 + change) + 500) / 1000;
        lut[v] = static_cast<std::uint8_t>(std::clamp(out, 0, 255));
    }
    return lut;
}

// Assembles a little-endian value byte by byte, so p needs no alignment and the host's byte order
// does not matter. Each byte is widened to unsigned first, because shifting a promoted int by 24
// could reach its sign bit. The caller must have checked that four bytes are there.
std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t readU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// Counterpart of readU32(): lowest byte first, at any alignment.
void writeU32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}
void writeU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

// Value of a channel under a bit mask, scaled to 0..255.
int maskedChannel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask has no set bit, so the search for the shift would not end and the division below
    // would be by zero. Such a channel reads as 0.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    // With the mask moved down to bit 0 it is also the channel's largest value. For mask 0x7C00
    // the shift is 10 and m is 31, so a stored 16 becomes 16 * 255 / 31 = 131 and a stored 31
    // becomes 255.
    const std::uint32_t m = mask >> shift;
    const std::uint32_t v = (pixel >> shift) & m;
    return static_cast<int>(v * 255u / m);
}

}  // namespace

// setImage() does not touch order_, so the order is set separately, and it is kept even when the
// image is null and the bitmap stays empty.
Bitmap::Bitmap(const QImage& image, int bitsPerPixel, ColorOrder order) {
    setImage(image, bitsPerPixel);
    order_ = order;
}

// Replaces the picture. A depth of 0 means "derive it from the image"; a null image empties the
// bitmap rather than keeping the old content.
void Bitmap::setImage(const QImage& image, int bitsPerPixel) {
    if (image.isNull()) {
        free();
        return;
    }
    const int bpp = bitsPerPixel == 0 ? depthFromImage(image) : bitsPerPixel;
    image_ = toStorage(image, bpp);
    // A failed conversion must look like an empty bitmap, so the depth falls back to 0 just as
    // free() would leave it.
    bitsPerPixel_ = image_.isNull() ? 0 : bpp;
}

// Makes a black picture. The old one is dropped before any check, so after a failure the bitmap is
// empty; order_ changes only on success.
ImageStatus Bitmap::create(int width, int height, int bitsPerPixel, ColorOrder order) {
    free();
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 &&
        bitsPerPixel != 32)
        return ImageStatus::failure(
            ImageStatus::Failure,
            QCoreApplication::translate("ImageFile", "%1 bits per pixel is not a picture depth")
                .arg(bitsPerPixel));
    if (!sizeAllowed(width, height))
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QCoreApplication::translate("ImageFile",
                                        "a picture of %1 x %2 pixels is outside the limits")
                .arg(width)
                .arg(height));
    QImage image(width, height,
                 bitsPerPixel >= 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (image.isNull())
        return ImageStatus::failure(
            ImageStatus::NoMemory,
            QCoreApplication::translate("ImageFile", "no memory for a picture of %1 x %2 pixels")
                .arg(width)
                .arg(height));
    // QImage leaves new pixels uninitialised, so both branches must fill them. The indexed one
    // needs its table as well, where index 0 stands for black.
    if (bitsPerPixel < 24) {
        image.setColorTable(defaultPalette(bitsPerPixel, order));
        image.fill(0);
    } else {
        image.fill(qRgb(0, 0, 0));
    }
    image_ = image;
    bitsPerPixel_ = bitsPerPixel;
    order_ = order;
    return ImageStatus::success();
}

// Clears image and depth together, as the two must agree; order_ survives.
void Bitmap::free() {
    image_ = QImage();
    bitsPerPixel_ = 0;
}

// Size of the pixels as packed DIB rows at the nominal depth, not what the QImage occupies. Rows
// are rounded up to 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 words, so 16
// bytes.
std::int64_t Bitmap::memorySize() const {
    if (!isAllocated()) return 0;
    const std::int64_t rowBytes =
        ((static_cast<std::int64_t>(width()) * bitsPerPixel_ + 31) / 32) * 4;
    return rowBytes * height();
}

// Converts dots per metre to dots per inch (0.0254 m), with 0 for an unset value. Rounding
// matters: 3780 per metre is 96.012 and must read back as 96.
int Bitmap::xResolution() const {
    return image_.dotsPerMeterX() > 0
               ? static_cast<int>(std::lround(image_.dotsPerMeterX() * 0.0254))
               : 0;
}

int Bitmap::yResolution() const {
    return image_.dotsPerMeterY() > 0
               ? static_cast<int>(std::lround(image_.dotsPerMeterY() * 0.0254))
               : 0;
}

// The image stores dots per metre, so each value is divided by 0.0254 and rounded; 96 dpi is
// 3779.5 and is stored as 3780. Nothing is kept for an empty bitmap.
void Bitmap::setResolution(int xDotsPerInch, int yDotsPerInch) {
    if (!isAllocated()) return;
    image_.setDotsPerMeterX(static_cast<int>(std::lround(plausibleDpi(xDotsPerInch) / 0.0254)));
    image_.setDotsPerMeterY(static_cast<int>(std::lround(plausibleDpi(yDotsPerInch) / 0.0254)));
}

// Coordinates outside the picture return 0, which a caller cannot tell from a black pixel.
COLORREF Bitmap::pixel(int x, int y) const {
    if (!image_.valid(x, y)) return 0;
    return fromQRgb(image_.pixel(x, y));
}

// Writes outside the picture are ignored. In an indexed picture setPixel() of QImage expects an
// index, so the colour becomes the nearest entry of the table; the table itself does not grow.
void Bitmap::setPixel(int x, int y, COLORREF color) {
    if (!image_.valid(x, y)) return;
    if (image_.format() == QImage::Format_Indexed8)
        image_.setPixel(x, y, static_cast<uint>(nearestIndex(image_.colorTable(), toQRgb(color))));
    else
        image_.setPixel(x, y, toQRgb(color));
}

// As in setPixel(), an indexed picture takes the nearest table entry, so the filled colour may
// differ from the one asked for.
void Bitmap::fill(COLORREF color) {
    if (!isAllocated()) return;
    if (image_.format() == QImage::Format_Indexed8)
        image_.fill(static_cast<uint>(nearestIndex(image_.colorTable(), toQRgb(color))));
    else
        image_.fill(toQRgb(color));
}

ImageStatus Bitmap::resize(int width, int height, int flags) {
    if (!isAllocated())
        return ImageStatus::failure(
            ImageStatus::Failure, QCoreApplication::translate("ImageFile", "the picture is empty"));
    if (!sizeAllowed(width, height))
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QCoreApplication::translate("ImageFile",
                                        "a picture of %1 x %2 pixels is outside the limits")
                .arg(width)
                .arg(height));
    // Returning here spares an unchanged picture a needless round of resampling and colour
    // matching.
    if (width == this->width() && height == this->height()) return ImageStatus::success();
    const bool smooth = (flags & (kSizeResample | kSizeBicubic)) != 0;
    QImage scaled;
    if (image_.format() == QImage::Format_Indexed8) {
        const QVector<QRgb> table = image_.colorTable();
        if (smooth) {
            // Smoothing creates mixed colours that the table may not hold, and indexes cannot be
            // averaged. So the picture is scaled in RGB32 and then mapped back to its original
            // table, which keeps palette and depth valid.
            scaled = image_.convertToFormat(QImage::Format_RGB32)
                         .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
        } else {
            // Fast scaling only repeats or drops pixels, so it can run on the indexes directly.
            // The format check after it restores Indexed8 if Qt answers in another format.
            scaled = image_.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (scaled.format() != QImage::Format_Indexed8)
                scaled =
                    scaled.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
        }
    } else {
        scaled = image_.scaled(width, height, Qt::IgnoreAspectRatio,
                               smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
        if (!scaled.isNull() && scaled.format() != QImage::Format_RGB32)
            scaled = scaled.convertToFormat(QImage::Format_RGB32);
    }
    if (scaled.isNull())
        return ImageStatus::failure(
            ImageStatus::NoMemory,
            QCoreApplication::translate("ImageFile", "no memory to resize the picture"));
    // The resolution is carried over explicitly, so a resize changes the pixel count but not the
    // stored dots per inch.
    scaled.setDotsPerMeterX(image_.dotsPerMeterX());
    scaled.setDotsPerMeterY(image_.dotsPerMeterY());
    image_ = scaled;
    return ImageStatus::success();
}

// Leaves this bitmap alone and reports failure by returning an empty one, so the reason in the
// ImageStatus is lost; call resize() when it is needed.
Bitmap Bitmap::resized(int width, int height, int flags) const {
    Bitmap copy = *this;
    if (!copy.resize(width, height, flags)) copy.free();
    return copy;
}

// Bounding box of the turned rectangle. Absolute sine and cosine make the turning direction
// irrelevant. A 100 x 50 picture gives 50 x 100 at 9000, and at 4500 both sides are 150 * 0.7071 =
// 106.07, rounded up to 107. No side falls below 1.
QSize Bitmap::rotatedSize(int width, int height, int hundredthsOfDegree) {
    const double radians = (hundredthsOfDegree % 36000) / 100.0 * M_PI / 180.0;
    const double c = std::fabs(std::cos(radians));
    const double s = std::fabs(std::sin(radians));
    // A hair below an integer is that integer (90° must give exactly height × width).
    const int w = static_cast<int>(std::ceil(width * c + height * s - 1e-4));
    const int h = static_cast<int>(std::ceil(width * s + height * c - 1e-4));
    return {std::max(1, w), std::max(1, h)};
}

ImageStatus Bitmap::rotate(int hundredthsOfDegree, bool resizeCanvas, COLORREF fillColor,
                           bool resample) {
    if (!isAllocated())
        return ImageStatus::failure(
            ImageStatus::Failure, QCoreApplication::translate("ImageFile", "the picture is empty"));
    // The remainder of a negative number is negative in C++, so a full turn is added before the
    // second one. -9000 becomes 27000, and whole turns become 0.
    const int angle = ((hundredthsOfDegree % 36000) + 36000) % 36000;
    if (angle == 0) return ImageStatus::success();
    const bool indexed = image_.format() == QImage::Format_Indexed8;
    const QVector<QRgb> table = indexed ? image_.colorTable() : QVector<QRgb>();
    // The turn is done in RGB32 because QPainter cannot paint on an Indexed8 image, and the fill
    // colour or smoothed edges may not be in the table.
    const QImage source = indexed ? image_.convertToFormat(QImage::Format_RGB32) : image_;
    QImage result;
    // This path applies when the turned picture fits the wanted canvas exactly: with a free
    // canvas, for a half turn, or for a square. A quarter turn of an oblong picture on a fixed
    // canvas goes through the painter, which cuts and fills. No size check is needed, since
    // swapping the sides keeps them within the limits.
    if (angle % 9000 == 0 && (resizeCanvas || angle == 18000 || width() == height())) {
        // Quarter turns are exact: no sampling, no fill.
        result = source.transformed(QTransform().rotate(angle / 100));
    } else {
        const QSize target = resizeCanvas ? rotatedSize(width(), height(), angle) : size();
        if (!sizeAllowed(target.width(), target.height()))
            return ImageStatus::failure(
                ImageStatus::TooLarge,
                QCoreApplication::translate("ImageFile", "the turned picture would be too large"));
        result = QImage(target, QImage::Format_RGB32);
        if (result.isNull())
            return ImageStatus::failure(
                ImageStatus::NoMemory,
                QCoreApplication::translate("ImageFile", "no memory to turn the picture"));
        result.fill(toQRgb(fillColor));
        // The painter lives only in this block, so painting on result has ended before the image
        // is converted below.
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, resample);
        // The transformations act on the source in reverse order of these calls: its centre is
        // moved to the origin, turned there, and then moved to the centre of the target.
        // Reordering them would swing the picture around a corner.
        painter.translate(target.width() / 2.0, target.height() / 2.0);
        painter.rotate(angle / 100.0);
        painter.translate(-width() / 2.0, -height() / 2.0);
        painter.drawImage(0, 0, source);
    }
    if (result.isNull())
        return ImageStatus::failure(
            ImageStatus::NoMemory,
            QCoreApplication::translate("ImageFile", "no memory to turn the picture"));
    if (result.format() != QImage::Format_RGB32)
        result = result.convertToFormat(QImage::Format_RGB32);
    // Back to the picture's own table, so the recorded depth still fits; colours outside the
    // table, the fill colour included, become table entries.
    if (indexed)
        result = result.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    result.setDotsPerMeterX(image_.dotsPerMeterX());
    result.setDotsPerMeterY(image_.dotsPerMeterY());
    image_ = result;
    return ImageStatus::success();
}

// Mirrors left to right; flip() mirrors top to bottom. Both only move pixels, so table and depth
// stay valid.
void Bitmap::reverse() {
    if (isAllocated()) image_ = image_.mirrored(true, false);
}

void Bitmap::flip() {
    if (isAllocated()) image_ = image_.mirrored(false, true);
}

// Changes the nominal depth, with an optional palette that is used only for 1, 4 and 8 bits.
// Between 24 and 32 bits the pixels stay as they are and only the recorded depth changes, which
// shows in toDib() and memorySize().
ImageStatus Bitmap::changeColorResolution(int bitsPerPixel, const QVector<QRgb>& palette) {
    if (!isAllocated())
        return ImageStatus::failure(
            ImageStatus::Failure, QCoreApplication::translate("ImageFile", "the picture is empty"));
    if (bitsPerPixel == 24 || bitsPerPixel == 32) {
        image_ = toStorage(image_, 24);
        bitsPerPixel_ = bitsPerPixel;
        return image_.isNull()
                   ? ImageStatus::failure(ImageStatus::NoMemory,
                                          QCoreApplication::translate("ImageFile", "no memory"))
                   : ImageStatus::success();
    }
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)
        return ImageStatus::failure(
            ImageStatus::Failure,
            QCoreApplication::translate("ImageFile", "%1 bits per pixel is not a picture depth")
                .arg(bitsPerPixel));
    const int maxColors = 1 << bitsPerPixel;
    // Every index must fit the depth, so a palette may have at most 2, 16 or 256 entries. Smaller
    // ones are accepted.
    if (palette.size() > maxColors)
        return ImageStatus::failure(
            ImageStatus::Failure,
            QCoreApplication::translate("ImageFile", "a palette of %1 colours does not fit %2 bits")
                .arg(palette.size())
                .arg(bitsPerPixel));
    QImage converted;
    // Going through RGB32 makes Qt match pixels to the new palette by colour instead of carrying
    // old indexes over. Without a palette toStorage() decides, so a 4-bit picture raised to 8 bits
    // keeps its table.
    if (!palette.isEmpty()) {
        converted = image_.convertToFormat(QImage::Format_RGB32)
                        .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    } else {
        converted = toStorage(image_, bitsPerPixel);
    }
    if (converted.isNull())
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QCoreApplication::translate("ImageFile", "no memory"));
    image_ = converted;
    bitsPerPixel_ = bitsPerPixel;
    return ImageStatus::success();
}

ImageStatus Bitmap::combine(const QRect& dstRect, const Bitmap& src, QPoint srcTopLeft, int flags) {
    if (!isAllocated() || !src.isAllocated())
        return ImageStatus::failure(
            ImageStatus::Failure, QCoreApplication::translate("ImageFile", "the picture is empty"));
    // The destination is clipped to this picture first and to the source afterwards, so the pixel
    // loop needs no bounds checks.
    QRect area = dstRect.normalized().intersected(image_.rect());
    // Source area that maps onto it.
    const QPoint shift = srcTopLeft - dstRect.normalized().topLeft();
    area = area.intersected(src.image_.rect().translated(-shift));
    // No overlap counts as success with nothing to do, and it is settled before an indexed picture
    // is converted.
    if (area.isEmpty()) return ImageStatus::success();
    const bool indexed = image_.format() == QImage::Format_Indexed8;
    const QVector<QRgb> table = indexed ? image_.colorTable() : QVector<QRgb>();
    if (indexed) image_ = image_.convertToFormat(QImage::Format_RGB32);
    const QImage source = src.image_.format() == QImage::Format_RGB32
                              ? src.image_
                              : src.image_.convertToFormat(QImage::Format_RGB32);
    // flags packs three 4-bit fields: source modifier, destination modifier and operation, from
    // the lowest bits up. 0x210 leaves the source as it is, inverts the destination and combines
    // them with operation 2, exclusive or.
    const int srcModifier = flags & 0xF;
    const int dstModifier = (flags >> 4) & 0xF;
    const int op = (flags >> 8) & 0xF;
    // One table per operation: 256 × 256 results.
    std::vector<std::uint8_t> lut(256 * 256);
    // The source value selects the row and the destination value the column, with both modifiers
    // already applied. The pixel loop then needs one lookup per channel, at s * 256 + d.
    for (int s = 0; s < 256; ++s)
        for (int d = 0; d < 256; ++d)
            lut[static_cast<std::size_t>(s) * 256 + d] =
                applyOperation(op, applyModifier(srcModifier, static_cast<std::uint8_t>(s)),
                               applyModifier(dstModifier, static_cast<std::uint8_t>(d)));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // scanLine() detaches image_ from shared data, so when src is this same bitmap, source
        // still holds the unchanged pixels and an overlapping copy does not read its own output.
        auto* d = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y + shift.y()));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb sp = s[x + shift.x()];
            const QRgb dp = d[x];
            d[x] = qRgb(lut[static_cast<std::size_t>(qRed(sp)) * 256 + qRed(dp)],
                        lut[static_cast<std::size_t>(qGreen(sp)) * 256 + qGreen(dp)],
                        lut[static_cast<std::size_t>(qBlue(sp)) * 256 + qBlue(dp)]);
        }
    }
    if (indexed)
        image_ = image_.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    return ImageStatus::success();
}

QRect Bitmap::trimRect(int threshold) const {
    if (!isAllocated()) return {};
    // Compares channel by channel, not by summed distance. The scans below use it against a fixed
    // corner colour, not the neighbouring pixel, so a slow gradient does not count as uniform once
    // it drifts beyond the threshold.
    const auto near = [threshold](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= threshold &&
               std::abs(qGreen(a) - qGreen(b)) <= threshold &&
               std::abs(qBlue(a) - qBlue(b)) <= threshold;
    };
    const QImage img = image_.format() == QImage::Format_RGB32
                           ? image_
                           : image_.convertToFormat(QImage::Format_RGB32);
    const auto at = [&img](int x, int y) {
        return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
    };
    int left = 0, top = 0, right = img.width() - 1, bottom = img.height() - 1;
    // The bounds are captured by reference, so each scan covers only what the earlier ones have
    // left. Columns are tested after the rows were trimmed and ignore the border already removed
    // at top and bottom.
    const auto rowUniform = [&](int y, QRgb ref) {
        for (int x = left; x <= right; ++x)
            if (!near(at(x, y), ref)) return false;
        return true;
    };
    const auto columnUniform = [&](int x, QRgb ref) {
        for (int y = top; y <= bottom; ++y)
            if (!near(at(x, y), ref)) return false;
        return true;
    };
    // Each side against the colour of its own corner pixel.
    QRgb ref = at(left, top);
    while (top <= bottom && rowUniform(top, ref)) ++top;
    if (top > bottom) return img.rect();  // one colour all over: nothing to trim
    // The corner is read again because the bottom border may have another colour than the top. The
    // loop condition keeps at least one row.
    ref = at(left, bottom);
    while (bottom > top && rowUniform(bottom, ref)) --bottom;
    ref = at(left, top);
    while (left <= right && columnUniform(left, ref)) ++left;
    ref = at(right, top);
    while (right > left && columnUniform(right, ref)) --right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

ImageStatus Bitmap::autotrim(int threshold) {
    if (!isAllocated())
        return ImageStatus::failure(
            ImageStatus::Failure, QCoreApplication::translate("ImageFile", "the picture is empty"));
    // A negative threshold would make even identical pixels count as different, so it is raised to
    // 0, which trims exact matches only.
    const QRect keep = trimRect(std::max(0, threshold));
    if (keep != image_.rect()) image_ = image_.copy(keep);
    return ImageStatus::success();
}

ImageStatus Bitmap::changeIntensity(int change) {
    if (!isAllocated())
        return ImageStatus::failure(
            ImageStatus::Failure, QCoreApplication::translate("ImageFile", "the picture is empty"));
    const auto lut = intensityTable(change);
    // An indexed picture needs only its table changed, at most 256 entries, and the pixel indexes
    // stay as they are. Entries that become equal are not merged.
    if (image_.format() == QImage::Format_Indexed8) {
        QVector<QRgb> table = image_.colorTable();
        for (QRgb& c : table) c = qRgb(lut[qRed(c)], lut[qGreen(c)], lut[qBlue(c)]);
        image_.setColorTable(table);
        return ImageStatus::success();
    }
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgb(lut[qRed(c)], lut[qGreen(c)], lut[qBlue(c)]);
        }
    }
    return ImageStatus::success();
}

// Writes header, colour table and pixel rows into one new memory block, or returns null if the
// bitmap is empty or memory cannot be had. The caller receives the handle through release() and
// owns the block from then on.
HDIB Bitmap::toDib() const {
    if (!isAllocated()) return nullptr;
    const int bpp = bitsPerPixel_ >= 24 ? bitsPerPixel_ : bitsPerPixel_;
    const std::int64_t rowBytes = ((static_cast<std::int64_t>(width()) * bpp + 31) / 32) * 4;
    const int colors = bpp <= 8 ? (1 << bpp) : 0;
    // 40 bytes of header, 4 per table entry, then the padded rows. A 10 x 10 picture at 8 bits has
    // 12-byte rows and needs 40 + 1024 + 120 = 1184 bytes.
    const std::int64_t total = 40 + colors * 4 + rowBytes * height();
    GlobalMemory block = GlobalMemory::allocate(static_cast<std::size_t>(total));
    if (!block) return nullptr;
    {
        // The inner scope ends the lock guard before the handle is given away at the end.
        GlobalLockGuard lock(block.get());
        std::uint8_t* p = lock.data();
        if (!p) return nullptr;
        writeU32(p, 40);
        writeU32(p + 4, static_cast<std::uint32_t>(width()));
        // A positive height announces rows stored bottom to top, which the row loop below must
        // match.
        writeU32(p + 8, static_cast<std::uint32_t>(height()));
        writeU16(p + 12, 1);
        writeU16(p + 14, static_cast<std::uint16_t>(bpp));
        writeU32(p + 16, 0);
        writeU32(p + 20, static_cast<std::uint32_t>(rowBytes * height()));
        writeU32(p + 24, static_cast<std::uint32_t>(std::max(0, image_.dotsPerMeterX())));
        writeU32(p + 28, static_cast<std::uint32_t>(std::max(0, image_.dotsPerMeterY())));
        writeU32(p + 32, static_cast<std::uint32_t>(colors));
        writeU32(p + 36, 0);
        std::uint8_t* table = p + 40;
        const QVector<QRgb> ct = image_.colorTable();
        for (int i = 0; i < colors; ++i) {
            // The header promises a full table of 1 << bpp entries, so a shorter one is padded
            // with black; otherwise a reader would look for the pixels at the wrong offset.
            const QRgb c = i < ct.size() ? ct[i] : qRgb(0, 0, 0);
            table[i * 4] = static_cast<std::uint8_t>(qBlue(c));
            table[i * 4 + 1] = static_cast<std::uint8_t>(qGreen(c));
            table[i * 4 + 2] = static_cast<std::uint8_t>(qRed(c));
            table[i * 4 + 3] = 0;
        }
        std::uint8_t* bits = table + colors * 4;
        for (int y = 0; y < height(); ++y) {
            // Picture row 0 goes to the last row of the block. With a height of 10, y = 0 lands at
            // 9 * rowBytes.
            std::uint8_t* out = bits + (height() - 1 - y) * rowBytes;
            const uchar* in = image_.constScanLine(y);
            if (bpp >= 24) {
                const auto* px = reinterpret_cast<const QRgb*>(in);
                const int step = bpp / 8;
                for (int x = 0; x < width(); ++x) {
                    out[x * step] = static_cast<std::uint8_t>(qBlue(px[x]));
                    out[x * step + 1] = static_cast<std::uint8_t>(qGreen(px[x]));
                    out[x * step + 2] = static_cast<std::uint8_t>(qRed(px[x]));
                    if (step == 4) out[x * step + 3] = 0;
                }
            } else if (bpp == 8) {
                std::memcpy(out, in, static_cast<std::size_t>(width()));
            } else if (bpp == 4) {
                // Two pixels share a byte, the even one in the high half: x = 5 goes to the low
                // half of out[2]. The values are ORed in, here and for 1 bit, so this relies on
                // the block being zeroed beforehand.
                for (int x = 0; x < width(); ++x)
                    out[x / 2] |= static_cast<std::uint8_t>((in[x] & 0x0F) << ((x % 2) ? 0 : 4));
            } else {
                // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in out[1].
                // Only the lowest bit of the index counts.
                for (int x = 0; x < width(); ++x)
                    if (in[x] & 1) out[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    return block.release();
}

ImageStatus Bitmap::fromDib(HDIB dib) {
    if (!dib)
        return ImageStatus::failure(ImageStatus::Failure,
                                    QCoreApplication::translate("ImageFile", "no bitmap block"));
    // The lock is held while fromDibBytes() copies what it needs, and the block itself stays with
    // the caller. The locked size becomes the limit for all reads.
    GlobalLockGuard lock(dib);
    if (!lock)
        return ImageStatus::failure(
            ImageStatus::Failure,
            QCoreApplication::translate("ImageFile", "the bitmap block cannot be locked"));
    return fromDibBytes(lock.data(), lock.size());
}

// Parses a DIB held in memory: header, optional masks, colour table, pixels. Each part is checked
// against size before it is read, and the members are assigned only at the end, so a rejected
// block leaves the current picture as it was.
ImageStatus Bitmap::fromDibBytes(const std::uint8_t* data, std::size_t size) {
    const auto bad = [](const QString& why) {
        return ImageStatus::failure(ImageStatus::InvalidFormat, why);
    };
    if (!data || size < 40)
        return bad(QCoreApplication::translate("ImageFile",
                                               "the bitmap block is too short for its header"));
    const std::uint32_t headerSize = readU32(data);
    // Longer headers are accepted, as their first 40 bytes have the same layout; the rest is
    // skipped by starting offset at headerSize.
    if (headerSize < 40 || headerSize > size)
        return bad(QCoreApplication::translate("ImageFile", "the bitmap header size is invalid"));
    const std::int32_t w = static_cast<std::int32_t>(readU32(data + 4));
    const std::int32_t hRaw = static_cast<std::int32_t>(readU32(data + 8));
    const int planes = readU16(data + 12);
    const int bpp = readU16(data + 14);
    const std::uint32_t compression = readU32(data + 16);
    std::uint32_t colorsUsed = readU32(data + 32);
    if (planes != 1)
        return bad(
            QCoreApplication::translate("ImageFile", "the bitmap has %1 planes").arg(planes));
    // This value has no positive counterpart in 32 bits, so negating it below would overflow.
    if (hRaw == std::numeric_limits<std::int32_t>::min())
        return bad(QCoreApplication::translate("ImageFile", "the bitmap height is invalid"));
    const bool topDown = hRaw < 0;
    const int h = topDown ? -hRaw : hRaw;
    if (w <= 0 || h <= 0)
        return bad(QCoreApplication::translate("ImageFile", "the bitmap has no pixels"));
    if (!sizeAllowed(w, h))
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QCoreApplication::translate("ImageFile",
                                        "a picture of %1 x %2 pixels is outside the limits")
                .arg(w)
                .arg(h));
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return bad(QCoreApplication::translate("ImageFile", "%1 bits per pixel is not supported")
                       .arg(bpp));
    // Type 0 is plain pixels. Type 3 is also uncompressed but brings its own channel masks, which
    // make sense only for 16 and 32 bits.
    if (compression != 0 && !(compression == 3 && (bpp == 16 || bpp == 32)))
        return bad(QCoreApplication::translate(
                       "ImageFile", "compressed bitmaps (type %1) are not supported here")
                       .arg(compression));
    std::size_t offset = headerSize;
    // Defaults when the block has no masks of its own: 5 bits per channel for 16-bit pixels, one
    // byte per channel for 32-bit ones.
    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bpp == 32) {
        masks[0] = 0x00FF0000;
        masks[1] = 0x0000FF00;
        masks[2] = 0x000000FF;
    }
    if (compression == 3) {
        // Headers of 52 bytes or more contain the masks at byte 40. With a shorter header they
        // follow it as 12 extra bytes, and offset must move past them to find what comes next.
        if (headerSize >= 52) {
            masks[0] = readU32(data + 40);
            masks[1] = readU32(data + 44);
            masks[2] = readU32(data + 48);
        } else {
            if (size < offset + 12)
                return bad(QCoreApplication::translate(
                    "ImageFile", "the bitmap block ends in its colour masks"));
            masks[0] = readU32(data + offset);
            masks[1] = readU32(data + offset + 4);
            masks[2] = readU32(data + offset + 8);
            offset += 12;
        }
    }
    int colors = 0;
    if (bpp <= 8) {
        // A count of 0 means a full table by convention, and a count too large for the depth is
        // read as full too. So colors is at least 1 here, and colors - 1 below is a valid index.
        if (colorsUsed == 0 || colorsUsed > (1u << bpp)) colorsUsed = 1u << bpp;
        colors = static_cast<int>(colorsUsed);
    } else if (colorsUsed > 256) {
        return bad(
            QCoreApplication::translate("ImageFile", "the bitmap's colour count is invalid"));
    } else {
        offset += colorsUsed * 4;  // an optional table before true-colour pixels
    }
    // With more than 8 bits colors is 0, and this line checks that the skipped optional table lies
    // within the block.
    if (size < offset + static_cast<std::size_t>(colors) * 4)
        return bad(
            QCoreApplication::translate("ImageFile", "the bitmap block ends in its colour table"));
    QVector<QRgb> table;
    for (int i = 0; i < colors; ++i) {
        const std::uint8_t* e = data + offset + i * 4;
        // Table entries are stored as blue, green, red and an unused byte.
        table.push_back(qRgb(e[2], e[1], e[0]));
    }
    offset += static_cast<std::size_t>(colors) * 4;
    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(w) * bpp + 31) / 32) * 4;
    const std::uint64_t need = rowBytes * static_cast<std::uint64_t>(h);
    // The first test protects the subtraction, which would wrap to a huge number if offset were
    // past the end. The row size is calculated in 64 bits with the 4-byte padding, so the last row
    // must be complete as well.
    if (size < offset || size - offset < need)
        return bad(QCoreApplication::translate("ImageFile", "the bitmap block ends in its pixels"));
    const std::uint8_t* bits = data + offset;
    QImage image(w, h, bpp <= 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (image.isNull())
        return ImageStatus::failure(
            ImageStatus::NoMemory,
            QCoreApplication::translate("ImageFile", "no memory for the picture"));
    if (bpp <= 8) image.setColorTable(table);
    for (int y = 0; y < h; ++y) {
        // Rows normally run bottom to top, so picture row 0 is the last one in the block; a
        // negative height in the header means they are already in order.
        const std::uint8_t* in = bits + (topDown ? y : h - 1 - y) * rowBytes;
        uchar* out = image.scanLine(y);
        auto* px = reinterpret_cast<QRgb*>(out);
        for (int x = 0; x < w; ++x) {
            switch (bpp) {
                case 1:
                    // An index beyond the table is lowered to the last entry, so the image never
                    // refers to a missing colour. With 10 colours a stored 12 becomes 9. The same
                    // limit applies to 4 and 8 bits.
                    out[x] = static_cast<uchar>(
                        std::min<int>((in[x / 8] >> (7 - x % 8)) & 1, colors - 1));
                    break;
                case 4:
                    out[x] = static_cast<uchar>(
                        std::min<int>((in[x / 2] >> ((x % 2) ? 0 : 4)) & 0xF, colors - 1));
                    break;
                case 8:
                    out[x] = static_cast<uchar>(std::min<int>(in[x], colors - 1));
                    break;
                case 16: {
                    const std::uint32_t v = readU16(in + x * 2);
                    px[x] = qRgb(maskedChannel(v, masks[0]), maskedChannel(v, masks[1]),
                                 maskedChannel(v, masks[2]));
                    break;
                }
                case 24:
                    px[x] = qRgb(in[x * 3 + 2], in[x * 3 + 1], in[x * 3]);
                    break;
                // Only 32 bits get here, because other depths were refused above. With the default
                // masks the top byte of each pixel is ignored.
                default: {
                    const std::uint32_t v = readU32(in + x * 4);
                    px[x] = qRgb(maskedChannel(v, masks[0]), maskedChannel(v, masks[1]),
                                 maskedChannel(v, masks[2]));
                    break;
                }
            }
        }
    }
    const std::int32_t xppm = static_cast<std::int32_t>(readU32(data + 24));
    const std::int32_t yppm = static_cast<std::int32_t>(readU32(data + 28));
    // A zero or negative value means no usable resolution, so the image keeps the one QImage gave
    // it.
    if (xppm > 0) image.setDotsPerMeterX(xppm);
    if (yppm > 0) image.setDotsPerMeterY(yppm);
    image_ = image;
    // 16-bit pixels were expanded to full bytes per channel, and 16 is not a depth that create()
    // or changeColorResolution() accepts, so the picture is recorded as 24 bits.
    bitsPerPixel_ = bpp == 16 ? 24 : bpp;
    order_ = ColorOrder::Bgr;
    return ImageStatus::success();
}

bool Bitmap::isClipboardReady() {
    // QGuiApplication::clipboard() needs an application object, so without one the answer is
    // simply no. copyFromClipboard() relies on this test too.
    if (!qGuiApp) return false;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasImage();
}

ImageStatus Bitmap::copyFromClipboard() {
    if (!isClipboardReady())
        return ImageStatus::failure(
            ImageStatus::Failure,
            QCoreApplication::translate("ImageFile", "the clipboard holds no picture"));
    const QImage image =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    // Offering an image is no promise that it can be decoded, so the result is checked again;
    // until setImage() the current picture is untouched.
    if (image.isNull())
        return ImageStatus::failure(
            ImageStatus::InvalidFormat,
            QCoreApplication::translate("ImageFile", "the clipboard picture cannot be read"));
    if (!sizeAllowed(image.width(), image.height()))
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QCoreApplication::translate("ImageFile", "the clipboard picture is too large"));
    setImage(image);
    return ImageStatus::success();
}

// Puts the stored image on the clipboard, so other programs get the RGB32 or Indexed8 form,
// whatever the nominal depth.
ImageStatus Bitmap::copyToClipboard() const {
    if (!isAllocated())
        return ImageStatus::failure(
            ImageStatus::Failure, QCoreApplication::translate("ImageFile", "the picture is empty"));
    if (!qGuiApp)
        return ImageStatus::failure(
            ImageStatus::Failure,
            QCoreApplication::translate("ImageFile", "no clipboard without an application"));
    QGuiApplication::clipboard()->setImage(image_);
    return ImageStatus::success();
}

void Bitmap::paint(QPainter& painter, const QRect& dstRect, const QRect& srcRect) const {
    if (!isAllocated() || !painter.isActive()) return;
    // The source area is stretched to fill dstRect; a null srcRect stands for the whole picture.
    painter.drawImage(dstRect, image_, srcRect.isNull() ? image_.rect() : srcRect);
}

DrawingSurface Bitmap::surface() {
    return DrawingSurface(*this);
}

}  // namespace qv
