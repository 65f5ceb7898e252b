#pragma once

#include <cmath>
#include <cstdint>

#include <QImage>
#include <QRect>
#include <QVector>

#include "imaging/Color.h"
#include "imaging/ImageStatus.h"
#include "platform/GlobalMemory.h"

class QPainter;

namespace qv {

class DrawingSurface;

// Colour order of a bitmap's raw pixels, numbered as the callers pass it. Qt keeps
// the pixels itself; the order is remembered and reported, and used where raw
// bytes leave the layer. The "or gray" orders keep a grey picture grey on load.
enum class ColorOrder : int { Rgb = 0, Bgr = 1, Gray = 2, RgbOrGray = 3, BgrOrGray = 4 };

// Flags of resize(): 0 plain pixel replication, 2 resampling (bilinear); 4 (bicubic)
// resamples as 2 does and 1 (favour black) replicates as 0 does.
inline constexpr int kSizeNormal = 0x0000;
inline constexpr int kSizeFavorBlack = 0x0001;
inline constexpr int kSizeResample = 0x0002;
inline constexpr int kSizeBicubic = 0x0004;

// Flags of rotate(): enlarge the canvas to hold the turned picture; resample
// (bilinear; bicubic as bilinear).
inline constexpr int kRotateResize = 0x0001;
inline constexpr int kRotateResample = 0x0002;
inline constexpr int kRotateBicubic = 0x0004;

// Flags of combine(), the number the callers pass, made of three fields:
//   bits 0-3 modify the source (0 as is, 1 inverted, 2 all 0, 3 all 255),
//   bits 4-7 modify the destination (the same values shifted by 4),
//   bits 8-11 the operation: 0 AND, 1 OR, 2 XOR, 3 ADD (limited at 255),
//     4 destination minus source, 5 source minus destination (limited at 0),
//     6 MULTIPLY (a × b / 255), 7 source / destination, 8 destination / source,
//     9 AVERAGE, 10 MIN, 11 MAX.
// So 800 (0x320) copies the source plainly, 768 adds, 1536 multiplies and 1537
// multiplies with the inverted source.
inline constexpr int kCombineSrcInvert = 0x0001;
inline constexpr int kCombineSrcZero = 0x0002;
inline constexpr int kCombineSrcOne = 0x0003;
inline constexpr int kCombineDstInvert = 0x0010;
inline constexpr int kCombineDstZero = 0x0020;
inline constexpr int kCombineDstOne = 0x0030;
inline constexpr int kCombineAnd = 0x0000;
inline constexpr int kCombineOr = 0x0100;
inline constexpr int kCombineXor = 0x0200;
inline constexpr int kCombineAdd = 0x0300;
inline constexpr int kCombineSubtractSource = 0x0400;
inline constexpr int kCombineSubtractDest = 0x0500;
inline constexpr int kCombineMultiply = 0x0600;
inline constexpr int kCombineDivideSource = 0x0700;
inline constexpr int kCombineDivideDest = 0x0800;
inline constexpr int kCombineAverage = 0x0900;
inline constexpr int kCombineMin = 0x0A00;
inline constexpr int kCombineMax = 0x0B00;
inline constexpr int kCombineCopy = kCombineAdd | kCombineDstZero;  // 800

// A picture held in memory: width × height pixels at 1, 4, 8, 24 or 32 bits per
// pixel, top row first. Copies share the pixels until one of them changes
// (Qt's implicit sharing), so a copy is cheap and independent.
//
// Storage: 24- and 32-bit pictures are kept as QImage::Format_RGB32 (the
// painter's fastest format); 1-, 4- and 8-bit pictures as Format_Indexed8 with a
// colour table of at most 2, 16 or 256 entries. bitsPerPixel() reports the depth
// the picture was created or loaded with.
class Bitmap {
public:
    // Limits on what the layer will allocate for one picture.
    static constexpr int kMaxDimension = 65535;
    static constexpr std::int64_t kMaxPixels = 100'000'000;
    // Resolutions beyond this are damage in a file, not a real device.
    static constexpr double kMaxDotsPerInch = 1'000'000.0;

    // A resolution read from a file as dots per inch: 0 (unknown) when it is
    // not a number, not positive or beyond kMaxDotsPerInch.
    static double plausibleDpi(double dotsPerInch) {
        return std::isfinite(dotsPerInch) && dotsPerInch > 0 && dotsPerInch <= kMaxDotsPerInch
                   ? dotsPerInch
                   : 0.0;
    }

    Bitmap() = default;
    // Wraps a QImage (converted to the storage format); bitsPerPixel 0 takes the
    // image's own depth (24 for any true-colour image without alpha, 32 with).
    explicit Bitmap(const QImage& image, int bitsPerPixel = 0, ColorOrder order = ColorOrder::Bgr);

    // Allocates a picture of the given size, filled with black (index 0).
    ImageStatus create(int width, int height, int bitsPerPixel, ColorOrder order = ColorOrder::Bgr);
    void free();
    bool isAllocated() const { return !image_.isNull(); }
    Bitmap copy() const { return *this; }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QSize size() const { return image_.size(); }
    int bitsPerPixel() const { return isAllocated() ? bitsPerPixel_ : 0; }
    ColorOrder colorOrder() const { return order_; }
    void setColorOrder(ColorOrder order) { order_ = order; }
    // Bytes the picture would take in the toolkit's packed form (rows of
    // width × bits rounded up to 4 bytes).
    std::int64_t memorySize() const;

    // Dots per inch the picture carries into files (0 when unknown).
    int xResolution() const;
    int yResolution() const;
    void setResolution(int xDotsPerInch, int yDotsPerInch);

    COLORREF pixel(int x, int y) const;
    void setPixel(int x, int y, COLORREF color);

    void fill(COLORREF color);

    // Scales the picture to width × height (flags kSize*).
    ImageStatus resize(int width, int height, int flags = kSizeNormal);
    Bitmap resized(int width, int height, int flags = kSizeNormal) const;

    // Turns the picture clockwise on screen by hundredthsOfDegree / 100 degrees
    // about its centre. With resizeCanvas the picture grows to hold the whole
    // result (the bounding box of the turned rectangle); without it keeps its
    // size and the corners are cut. Uncovered area takes fillColor.
    ImageStatus rotate(int hundredthsOfDegree, bool resizeCanvas, COLORREF fillColor,
                       bool resample = false);
    ImageStatus rotate(int hundredthsOfDegree, int flags, COLORREF fillColor) {
        return rotate(hundredthsOfDegree, (flags & kRotateResize) != 0, fillColor,
                      (flags & (kRotateResample | kRotateBicubic)) != 0);
    }
    // The size rotate() with resizeCanvas gives a width × height picture.
    static QSize rotatedSize(int width, int height, int hundredthsOfDegree);

    void reverse();  // left-right
    void flip();     // top-bottom

    // Changes the depth: to 24 or 32 bits; to 8 (or 4, 1) bits with the given
    // palette, or an optimised one when the palette is empty (nearest colour, no dithering).
    ImageStatus changeColorResolution(int bitsPerPixel, const QVector<QRgb>& palette = {});

    // Combines src (from srcTopLeft) into dstRect of this picture, pixel by pixel and
    // channel by channel as flags say (see kCombine*). Both must be true-colour or
    // are treated as such; the rectangle is clipped to both pictures.
    ImageStatus combine(const QRect& dstRect, const Bitmap& src, QPoint srcTopLeft, int flags);

    // Removes uniform borders: rows and columns at the edges whose pixels all lie
    // within threshold (per channel) of the top-left pixel's colour. A picture of one
    // colour keeps its size.
    ImageStatus autotrim(int threshold);
    // The rectangle autotrim() would keep.
    QRect trimRect(int threshold) const;

    // Lightens (change > 0) or darkens (< 0) by change / 1000 of the way to white or
    // black; -1000 ... 1000.
    ImageStatus changeIntensity(int change);

    // The packed device-independent bitmap of the raster libraries: a 40-byte info
    // header, the colour table (up to 8 bits) and the rows bottom-up, padded to 4
    // bytes; 24-bit pictures as 24 bits, 32-bit ones as 32. The caller frees the block.
    HDIB toDib() const;
    // Reads a packed DIB (1, 4, 8, 16, 24 or 32 bits, BI_RGB or BI_BITFIELDS, either
    // row order); the block stays the caller's.
    ImageStatus fromDib(HDIB dib);
    ImageStatus fromDibBytes(const std::uint8_t* data, std::size_t size);

    // The system clipboard (needs a QGuiApplication; fails cleanly without one).
    static bool isClipboardReady();
    ImageStatus copyFromClipboard();
    ImageStatus copyToClipboard() const;

    // Paints the picture (or its srcRect part) stretched into dstRect, as a copy.
    void paint(QPainter& painter, const QRect& dstRect, const QRect& srcRect = QRect()) const;

    // A painter on the picture with GDI-like text helpers; needs 24 or 32 bits.
    DrawingSurface surface();

    const QImage& image() const { return image_; }
    // Replaces the pixels (bitsPerPixel 0: taken from the image).
    void setImage(const QImage& image, int bitsPerPixel = 0);

private:
    friend class DrawingSurface;
    QImage image_;
    int bitsPerPixel_ = 0;
    ColorOrder order_ = ColorOrder::Bgr;
};

}  // namespace qv

#include "imaging/DrawingSurface.h"
