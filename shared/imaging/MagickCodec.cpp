/*
 * Reads, inspects and writes pictures through Magick++ with the coder named by the caller.
 * magickRead() first calls magickPing(), which turns away headers that declare too much and sizes
 * outside the limits before pixels are decoded; magickWrite() goes the other way, from a QImage to
 * encoded bytes. All three share initialiseOnce() and turn exceptions from the library into an
 * ImageStatus. The C entry points at the end pass their arguments on and store that status.
 */
#include "imaging/MagickCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

#include <Magick++.h>

#include <QtEndian>

#include "imaging/Bitmap.h"
#include "imaging/PngChunks.h"
#include "platform/CheckedArithmetic.h"

// ImageMagick and the libraries it brings are many megabytes of code that
// most runs never need: this file is its own module (qvimaging_magick.so),
// loaded by MagickLoader the first time a coder is asked for. Its entry
// points are the three functions at the end, with C names.
namespace qv::detail::magick {
namespace {

// call_once makes concurrent first callers wait until the limits are set, so none of them reads a
// picture without them.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::width(Bitmap::kMaxDimension);
        Magick::ResourceLimits::height(Bitmap::kMaxDimension);
        // Memory, map and disk stay as the system's policy caps them (a page at
        // 600 DPI needs the memory-mapped pixel cache); the picture size is
        // bounded by the layer's own limits above and the ping before each read.
        Magick::ResourceLimits::listLength(64);
    });
}

// Failures are sorted by tags in the message text. The first match wins, and a text with none of
// the tags becomes InvalidFormat.
ImageStatus fromException(const std::exception& e) {
    const QString what = QString::fromLocal8Bit(e.what());
    if (what.contains(QLatin1String("WidthOrHeightExceedsLimit")) ||
        what.contains(QLatin1String("ResourceLimit")) ||
        what.contains(QLatin1String("exceeds limit")))
        return ImageStatus::failure(ImageStatus::TooLarge,
                                    QStringLiteral("the picture is too large: %1").arg(what));
    if (what.contains(QLatin1String("MemoryAllocationFailed")))
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture: %1").arg(what));
    if (what.contains(QLatin1String("UnexpectedEndOfFile")) ||
        what.contains(QLatin1String("InsufficientImageData")) ||
        what.contains(QLatin1String("CorruptImage")))
        return ImageStatus::failure(ImageStatus::ReadFailed,
                                    QStringLiteral("the picture data is damaged: %1").arg(what));
    return ImageStatus::failure(ImageStatus::InvalidFormat,
                                QStringLiteral("the picture cannot be read: %1").arg(what));
}

// Does no bounds check: declaredPartsFit() first makes sure that the 100 bytes holding its fields
// are there.
std::uint32_t read32(const QByteArray& d, int at, bool bigEndian) {
    const char* p = d.constData() + at;
    return bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
}

// Some of ImageMagick's coders allocate what a header declares before they read
// it (the X window dump's name, colour table and pixels, a PNG chunk: a file of
// a few bytes could ask for gigabytes). Such files are refused first.
bool declaredPartsFit(const char* coder, const QByteArray& data) {
    if (std::strcmp(coder, "PNG") == 0) return pngChunksFit(data);
    if (std::strcmp(coder, "XWD") != 0) return true;
    constexpr int kHeaderBytes = 100;  // 25 fields of 32 bits
    constexpr std::uint32_t kVersion = 7;
    if (data.size() < kHeaderBytes) return false;
    // The writer's byte order: the version field reads 7 in it.
    const bool bigEndian = read32(data, 4, true) == kVersion;
    if (!bigEndian && read32(data, 4, false) != kVersion) return false;
    const auto field = [&](int index) { return std::uint64_t{read32(data, index * 4, bigEndian)}; };
    const std::uint64_t size = static_cast<std::uint64_t>(data.size());
    const std::uint64_t headerSize = field(0);
    const auto colours = checkedMul<std::uint64_t>(field(19), 12);  // 12 bytes per colour entry
    // headerSize is compared with size before it is subtracted, because the unsigned difference
    // would otherwise wrap to a huge number. In a file of 10000 bytes with a header of 100 and 256
    // colours (3072 bytes), 6828 bytes remain for pixels.
    if (!colours || headerSize < kHeaderBytes || headerSize > size || *colours > size - headerSize)
        return false;
    // Rows of bytes_per_line for each plane: an XY pixmap (format 1) has one
    // plane per bit of depth, a bitmap or Z pixmap one.
    const std::uint64_t planes = field(2) == 1 ? std::max<std::uint64_t>(field(3), 1) : 1;
    const auto planeBytes = checkedMul<std::uint64_t>(field(12), field(5));
    // Dividing the rest by planes avoids one more product that could overflow. With those 6828
    // bytes and 80 bytes per line, 85 rows (6800) fit on one plane and 86 (6880) do not; with
    // three planes each may take 2276.
    return planeBytes && *planeBytes <= (size - headerSize - *colours) / planes;
}

// A product that overflows is replaced by one pixel over the limit, so it is refused like a size
// that is too large. A width or height of 0 is refused too.
bool sizeAllowed(std::size_t w, std::size_t h) {
    return w > 0 && h > 0 && w <= static_cast<std::size_t>(Bitmap::kMaxDimension) &&
           h <= static_cast<std::size_t>(Bitmap::kMaxDimension) &&
           checkedMul<std::int64_t>(w, h).value_or(Bitmap::kMaxPixels + 1) <= Bitmap::kMaxPixels;
}

// Grey is tested before the palette, so a grey picture counts as 1 or 8 bits even if it has a
// colour map, and deeper grey counts as 8. With a palette, 2 colours give 1 bit, 3 to 16 give 4
// and more give 8.
int depthOf(const Magick::Image& image) {
    if (image.colorSpace() == MagickCore::GRAYColorspace) {
        return image.depth() == 1 ? 1 : 8;
    }
    if (image.classType() == MagickCore::PseudoClass) {
        // The colour count of the header (a ping reads no colour map).
        const std::size_t colors = image.constImage()->colors;
        return colors <= 2 ? 1 : colors <= 16 ? 4 : 8;
    }
    return image.matte() ? 32 : 24;
}

// 100 pixels per centimetre are 254 per inch. Other units, an undefined one included, are taken as
// per inch.
double toDpi(double value, MagickCore::ResolutionType units) {
    return Bitmap::plausibleDpi(units == MagickCore::PixelsPerCentimeterResolution ? value * 2.54
                                                                                   : value);
}

// These settings steer the read, so they have to be made before it. subImage and subRange limit it
// to the first picture, a density of 0 leaves the coder's default, and quiet keeps mere warnings
// from being thrown, so a picture that only causes warnings is still read.
void prepare(Magick::Image& image, const char* coder, int density) {
    image.quiet(true);
    image.subImage(0);
    image.subRange(1);
    if (density > 0) image.density(Magick::Geometry(density, density));
    image.magick(coder);
}

}  // namespace

ImageStatus magickPing(const QByteArray& data, const char* coder, MagickHeader& out);

ImageStatus magickRead(const QByteArray& data, const char* coder, QImage& out, int& bitsPerPixel,
                       int density, int scene) {
    out = QImage();
    bitsPerPixel = 0;
    if (data.isEmpty())
        return ImageStatus::failure(ImageStatus::ReadFailed, QStringLiteral("the file is empty"));
    initialiseOnce();
    try {
        // Dimensions first, so that a huge declared size is refused before decoding.
        MagickHeader header;
        const ImageStatus pinged = magick::magickPing(data, coder, header);
        if (!pinged) return pinged;
        Magick::Blob blob(data.constData(), static_cast<std::size_t>(data.size()));
        Magick::Image image;
        prepare(image, coder, density);
        if (scene > 0) image.subImage(static_cast<std::size_t>(scene));
        image.read(blob);
        const std::size_t w = image.columns();
        const std::size_t h = image.rows();
        // Checked again after the read: the ping looked at the first picture at the default
        // density, while this may be another scene, or a page rendered larger at a density of 300.
        if (!sizeAllowed(w, h))
            return ImageStatus::failure(
                ImageStatus::TooLarge,
                QStringLiteral("a picture of %1 x %2 pixels is outside the limits").arg(w).arg(h));
        // The BGRA export below takes the channels as red, green and blue, so inks are converted
        // first.
        if (image.colorSpace() == MagickCore::CMYKColorspace)
            image.colorSpace(MagickCore::sRGBColorspace);
        // Describes the picture as read; the QImage made below has 32 bits per pixel in any case.
        bitsPerPixel = depthOf(image);
        QImage result(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32);
        if (result.isNull())
            return ImageStatus::failure(ImageStatus::NoMemory,
                                        QStringLiteral("no memory for the picture"));
        // The bytes B, G, R, A form a QRgb on a little-endian machine, and rows of 4 x w bytes
        // have no padding, so one export fills the whole buffer.
        image.write(0, 0, w, h, "BGRA", MagickCore::CharPixel, result.bits());
        if (!image.matte()) result.reinterpretAsFormat(QImage::Format_RGB32);
        const MagickCore::ResolutionType units = image.resolutionUnits();
        const double xDpi = toDpi(image.xResolution(), units);
        const double yDpi = toDpi(image.yResolution(), units);
        // QImage counts dots per metre: 300 / 0.0254 rounds to 11811. A resolution of 0 leaves
        // QImage's default in place.
        if (xDpi > 0) result.setDotsPerMeterX(static_cast<int>(std::lround(xDpi / 0.0254)));
        if (yDpi > 0) result.setDotsPerMeterY(static_cast<int>(std::lround(yDpi / 0.0254)));
        out = result;
        return ImageStatus::success();
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so its handler has to stand first.
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    } catch (const std::exception& e) {
        return fromException(e);
    }
}

ImageStatus magickPing(const QByteArray& data, const char* coder, MagickHeader& out) {
    out = {};
    if (data.isEmpty())
        return ImageStatus::failure(ImageStatus::ReadFailed, QStringLiteral("the file is empty"));
    // Has to come before the ping, since even a ping lets the coder parse the header and allocate
    // what it declares.
    if (!declaredPartsFit(coder, data))
        return ImageStatus::failure(
            ImageStatus::ReadFailed,
            QStringLiteral("the picture's header declares more data than the file holds"));
    initialiseOnce();
    try {
        Magick::Blob blob(data.constData(), static_cast<std::size_t>(data.size()));
        Magick::Image image;
        prepare(image, coder, 0);
        image.ping(blob);
        if (!sizeAllowed(image.columns(), image.rows()))
            return ImageStatus::failure(
                ImageStatus::TooLarge,
                QStringLiteral("a picture of %1 x %2 pixels is outside the limits")
                    .arg(image.columns())
                    .arg(image.rows()));
        out.width = static_cast<int>(image.columns());
        out.height = static_cast<int>(image.rows());
        out.bitsPerPixel = depthOf(image);
        const MagickCore::ResolutionType units = image.resolutionUnits();
        out.xResolution = toDpi(image.xResolution(), units);
        out.yResolution = toDpi(image.yResolution(), units);
        out.compression = QString::fromLatin1(MagickCore::CommandOptionToMnemonic(
            MagickCore::MagickCompressOptions, image.compressType()));
        out.colorSpace = QString::fromLatin1(MagickCore::CommandOptionToMnemonic(
            MagickCore::MagickColorspaceOptions, image.colorSpace()));
        out.comment = QString::fromStdString(image.comment());
        return ImageStatus::success();
    } catch (const std::bad_alloc&) {
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    } catch (const std::exception& e) {
        return fromException(e);
    }
}

ImageStatus magickWrite(const QImage& source, int bitsPerPixel, const char* coder,
                        const MagickWriteOptions& options, QByteArray& out) {
    // Cleared at once, so out is empty after a failure and never holds the bytes of an earlier
    // picture.
    out.clear();
    if (source.isNull())
        return ImageStatus::failure(ImageStatus::Failure, QStringLiteral("the picture is empty"));
    initialiseOnce();
    try {
        // RGB32 gives up any alpha; the P in the BGRP map below marks the fourth byte as padding
        // to skip.
        const QImage rgb = source.format() == QImage::Format_RGB32
                               ? source
                               : source.convertToFormat(QImage::Format_RGB32);
        // Rows of RGB32 are exactly width × 4 bytes, as ConstituteImage expects. Called
        // directly: Magick++'s pixel constructor aborts when the pixel cache cannot be had.
        MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
        MagickCore::Image* raw = MagickCore::ConstituteImage(
            static_cast<std::size_t>(rgb.width()), static_cast<std::size_t>(rgb.height()), "BGRP",
            MagickCore::CharPixel, rgb.constBits(), exception);
        // The text belongs to the exception structure, so it is copied before that is destroyed.
        const QString why = QString::fromLocal8Bit(exception->reason ? exception->reason : "");
        MagickCore::DestroyExceptionInfo(exception);
        if (!raw)
            return ImageStatus::failure(
                ImageStatus::NoMemory,
                QStringLiteral("no memory to write the picture: %1").arg(why));
        Magick::Image image(raw);  // takes ownership
        image.quiet(true);
        image.magick(coder);
        image.depth(8);
        // Depths other than 1, 4 and 8 are written as true colour. For 4 and 8 the picture is
        // first reduced to at most 16 or 256 colours, so that the palette type finds no more than
        // the depth can index. Without dithering, flat areas stay flat instead of turning into
        // patterns.
        if (bitsPerPixel == 1) {
            image.type(MagickCore::BilevelType);
        } else if (bitsPerPixel == 4 || bitsPerPixel == 8) {
            image.quantizeColors(static_cast<std::size_t>(1) << bitsPerPixel);
            image.quantizeDither(false);
            image.quantize();
            image.type(MagickCore::PaletteType);
        } else {
            image.type(MagickCore::TrueColorType);
        }
        // Options that are zero or empty are not set at all, which leaves the coder its own
        // defaults.
        if (options.quality > 0) image.quality(static_cast<std::size_t>(options.quality));
        if (!options.samplingFactor.isEmpty())
            image.defineValue("jpeg", "sampling-factor", options.samplingFactor.toStdString());
        if (!options.comment.isEmpty()) image.comment(options.comment.toStdString());
        if (!options.jp2Rate.isEmpty())
            image.defineValue("jp2", "rate", options.jp2Rate.toStdString());
        if (!options.jp2Quality.isEmpty())
            image.defineValue("jp2", "quality", options.jp2Quality.toStdString());
        if (options.density > 0) {
            image.resolutionUnits(MagickCore::PixelsPerInchResolution);
            image.density(Magick::Geometry(options.density, options.density));
        }
        Magick::Blob blob;
        image.write(&blob);
        // QByteArray makes its own copy here, because the blob's memory goes away with the blob.
        out = QByteArray(static_cast<const char*>(blob.data()),
                         static_cast<qsizetype>(blob.length()));
        // An empty result counts as a failure even when nothing was thrown, so success means that
        // out holds bytes.
        if (out.isEmpty())
            return ImageStatus::failure(ImageStatus::WriteFailed,
                                        QStringLiteral("the writer produced nothing"));
        return ImageStatus::success();
    } catch (const std::bad_alloc&) {
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory to write the picture"));
    } catch (const std::exception& e) {
        return ImageStatus::failure(ImageStatus::WriteFailed,
                                    QStringLiteral("the picture cannot be written: %1")
                                        .arg(QString::fromLocal8Bit(e.what())));
    }
}

}  // namespace qv::detail::magick

// C linkage keeps the names unmangled, so they can be looked up by name in the loaded module;
// default visibility exports them even when the module is built with hidden symbols.
#define QV_MAGICK_ENTRY extern "C" __attribute__((visibility("default")))

// C names carry no parameter types, so a change to these parameters has to be matched wherever the
// function is looked up by name; the linker would not report a difference. The status comes back
// through a reference, not as a return value.
QV_MAGICK_ENTRY void qvMagickRead(const QByteArray& data, const char* coder, QImage& out,
                                  int& bitsPerPixel, int density, int scene,
                                  qv::ImageStatus& status) {
    status = qv::detail::magick::magickRead(data, coder, out, bitsPerPixel, density, scene);
}

QV_MAGICK_ENTRY void qvMagickPing(const QByteArray& data, const char* coder,
                                  qv::detail::MagickHeader& out, qv::ImageStatus& status) {
    status = qv::detail::magick::magickPing(data, coder, out);
}

QV_MAGICK_ENTRY void qvMagickWrite(const QImage& image, int bitsPerPixel, const char* coder,
                                   const qv::detail::MagickWriteOptions& options, QByteArray& out,
                                   qv::ImageStatus& status) {
    status = qv::detail::magick::magickWrite(image, bitsPerPixel, coder, options, out);
}
