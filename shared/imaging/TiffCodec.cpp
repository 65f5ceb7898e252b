/*
 * Reads TIFF data from memory into a QImage and writes a QImage as uncompressed TIFF, with libtiff
 * working on a MemoryStream through callbacks. Reading opens the data twice: tiffInfo checks the
 * sizes and collects the header, then tiffRead decodes the pixels into a 32-bit picture and has
 * tiffUpright turn it. When reading, libtiff's first error message lands in a QString beside the
 * handle, and after decoding a non-empty string refuses the picture. Writing packs each row by
 * hand, and the file is complete only once the handle is closed.
 */
#include "imaging/TiffCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <tiffio.h>

#include "imaging/Bitmap.h"
#include "imaging/TiffSamples.h"
#include "platform/CheckedArithmetic.h"

namespace qv::detail {
namespace {

// A growable or read-only byte stream for TIFFClientOpen.
struct MemoryStream {
    QByteArray* buffer = nullptr;  // written
    // Used when buffer is null. One of the two must be set before the stream is handed to libtiff,
    // since size() and readProc dereference input whenever there is no buffer.
    const QByteArray* input = nullptr;
    // Shared by reading and writing. It may lie past the end after a seek; a read there returns 0
    // bytes.
    toff_t pos = 0;

    qsizetype size() const { return buffer ? buffer->size() : input->size(); }
};

// Gives fewer bytes than asked near the end and 0 at or past it. A stream being written can be
// read back too, from the bytes written so far.
tsize_t readProc(thandle_t h, tdata_t data, tsize_t n) {
    auto* s = static_cast<MemoryStream*>(h);
    const QByteArray& bytes = s->buffer ? *s->buffer : *s->input;
    if (n <= 0 || s->pos >= static_cast<toff_t>(bytes.size())) return 0;
    // With 100 bytes, pos 90 and n 64 this takes 10. The test above guarantees that the difference
    // is positive.
    const tsize_t take =
        std::min<tsize_t>(n, static_cast<tsize_t>(bytes.size() - static_cast<qsizetype>(s->pos)));
    std::memcpy(data, bytes.constData() + s->pos, static_cast<std::size_t>(take));
    s->pos += static_cast<toff_t>(take);
    return take;
}

// Fails on a read-only stream. The buffer grows only when the write ends beyond it, so libtiff can
// go back and overwrite earlier bytes, such as the directory offset in the header, without cutting
// off what follows.
tsize_t writeProc(thandle_t h, tdata_t data, tsize_t n) {
    auto* s = static_cast<MemoryStream*>(h);
    if (!s->buffer || n < 0) return -1;
    const qsizetype end = static_cast<qsizetype>(s->pos) + n;
    if (end > s->buffer->size()) s->buffer->resize(end);
    std::memcpy(s->buffer->data() + s->pos, data, static_cast<std::size_t>(n));
    s->pos = static_cast<toff_t>(end);
    return n;
}

// An offset of SEEK_SET needs no branch, as base is then 0.
toff_t seekProc(thandle_t h, toff_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(h);
    toff_t base = 0;
    if (whence == SEEK_CUR) base = s->pos;
    if (whence == SEEK_END) base = static_cast<toff_t>(s->size());
    // toff_t is unsigned, so a negative offset arrives wrapped and the sum wraps back: pos 10 with
    // -4 gives 6. With -20 the sum stays near 2^64, so the limit below refuses it and leaves pos
    // as it was.
    const toff_t target = base + offset;
    if (target > (static_cast<toff_t>(1) << 40)) return static_cast<toff_t>(-1);
    s->pos = target;
    return s->pos;
}

// Nothing is released here: the stream and its byte array belong to the caller and outlive the
// handle.
int closeProc(thandle_t) {
    return 0;
}
toff_t sizeProc(thandle_t h) {
    return static_cast<toff_t>(static_cast<MemoryStream*>(h)->size());
}
// Returning 0 tells libtiff that the data cannot be mapped, so it goes through readProc.
int mapProc(thandle_t, tdata_t*, toff_t*) {
    return 0;
}
void unmapProc(thandle_t, tdata_t, toff_t) {}

// For a file being written the close also flushes what is pending, so it calls the stream's
// callbacks. The MemoryStream must therefore be declared before the TiffPtr, to be destroyed after
// it.
struct TiffCloser {
    void operator()(TIFF* t) const { TIFFClose(t); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

// libtiff's messages for one file: the first error is kept for the reason a
// user reads, warnings (damaged or unusual files have hundreds) are dropped.
int keepFirstError(TIFF*, void* user, const char* module, const char* format, va_list args) {
    // The string given to openForReading, which must live as long as the handle. An empty string
    // means that no error has come yet; the stored text contains at least ": ", so later errors do
    // not replace it.
    auto* first = static_cast<QString*>(user);
    if (first && first->isEmpty()) {
        // vsnprintf cuts a longer message to 511 characters and still ends it with a zero.
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        *first = QString::fromLatin1(module ? module : "libtiff") + QStringLiteral(": ") +
                 QString::fromLatin1(text);
    }
    return 1;  // handled: nothing on stderr
}
// Nonzero marks the warning as handled, so libtiff does not pass it on to its global handler.
int dropWarning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

// The most bytes libtiff may ask for at once, and the most decoded bytes a
// picture may declare: a picture at the layer's pixel limit with 64 bits a
// pixel. (A damaged file of a few hundred bytes could otherwise make libtiff
// ask for a strip buffer of many gigabytes.)
constexpr std::int64_t kMaxDecodedBytes = Bitmap::kMaxPixels * 8;

// libtiff needs the options only during the open call, so they can be freed when openForReading
// returns.
struct OptionsFree {
    void operator()(TIFFOpenOptions* o) const { TIFFOpenOptionsFree(o); }
};

// Returns null when the options cannot be allocated or libtiff refuses the data. The handlers are
// tied to this one handle, so files read at the same time do not mix their messages. The "m" in
// the mode turns memory mapping off.
TiffPtr openForReading(MemoryStream& stream, QString* firstError) {
    std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options) return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepFirstError, firstError);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), dropWarning, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxDecodedBytes);
    return TiffPtr(TIFFClientOpenExt("memory", "rm", &stream, readProc, writeProc, seekProc,
                                     closeProc, sizeProc, mapProc, unmapProc, options.get()));
}

// 100 pixels per centimetre become 254 per inch. A unit other than centimetre, including "none",
// is taken as inches.
double toDpi(float value, uint16_t unit) {
    return Bitmap::plausibleDpi(unit == RESUNIT_CENTIMETER ? value * 2.54 : value);
}

}  // namespace

// Works from the directory alone and decodes no pixels. Width, height and resolution are given for
// the upright picture, not as stored. After a refusal for size, out may already hold the
// description, while its other fields are still at their defaults.
ImageStatus tiffInfo(const QByteArray& data, TiffHeader& out) {
    out = {};
    MemoryStream stream;
    stream.input = &data;
    QString libtiffError;
    TiffPtr tiff(openForReading(stream, &libtiffError));
    if (!tiff)
        return ImageStatus::failure(ImageStatus::InvalidFormat,
                                    QStringLiteral("the TIFF header cannot be read"));
    uint32_t width = 0, height = 0;
    // The starting values matter: TIFFGetField leaves its variable untouched when the tag is
    // missing. A file without a photometric tag thus counts as RGB, and missing sizes stay 0 and
    // are refused below.
    uint16_t bits = 1, samples = 1, compression = COMPRESSION_NONE, photometric = PHOTOMETRIC_RGB,
             unit = RESUNIT_INCH, orientation = ORIENTATION_TOPLEFT;
    float xres = 0, yres = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &xres);
    TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &yres);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ORIENTATION, &orientation);
    // The text belongs to libtiff and goes away with the handle, so it is copied into a QString
    // here.
    char* description = nullptr;
    if (TIFFGetField(tiff.get(), TIFFTAG_IMAGEDESCRIPTION, &description) && description)
        out.description = QString::fromLatin1(description);
    if (width == 0 || height == 0)
        return ImageStatus::failure(ImageStatus::InvalidFormat,
                                    QStringLiteral("the TIFF picture has no pixels"));
    // The sides are tested first, while still unsigned: that keeps the product of the third test
    // within 64 bits and lets the later casts to int keep their value.
    if (width > static_cast<uint32_t>(Bitmap::kMaxDimension) ||
        height > static_cast<uint32_t>(Bitmap::kMaxDimension) ||
        static_cast<std::int64_t>(width) * height > Bitmap::kMaxPixels)
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QStringLiteral("a picture of %1 x %2 pixels is outside the limits")
                .arg(width)
                .arg(height));
    // Every sample of every pixel is decoded: the samples count as much as the pixels.
    const auto decodedBits = checkedProduct<std::int64_t>({width, height, samples, bits});
    // checkedProduct yields nothing on overflow, which is refused as well. A 1000 x 1000 picture
    // with 4 samples of 16 bits comes to 64,000,000 bits, or 8,000,000 bytes.
    if (!decodedBits || *decodedBits / 8 > kMaxDecodedBytes)
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QStringLiteral("a picture of %1 x %2 pixels with %3 samples of %4 bits is outside "
                           "the limits")
                .arg(width)
                .arg(height)
                .arg(samples)
                .arg(bits));
    // Orientations 5 to 8 store the picture's columns as rows.
    const bool transposed =
        orientation >= ORIENTATION_LEFTTOP && orientation <= ORIENTATION_LEFTBOT;
    // Values outside 1 to 8 count as upright, so tiffRead and tiffUpright can rely on the range.
    out.orientation = orientation >= ORIENTATION_TOPLEFT && orientation <= ORIENTATION_LEFTBOT
                          ? orientation
                          : ORIENTATION_TOPLEFT;
    // A picture stored as 300 x 200 with orientation 6 is reported as 200 x 300.
    out.width = static_cast<int>(transposed ? height : width);
    out.height = static_cast<int>(transposed ? width : height);
    // Three samples of 16 bits give 48; four of 32 bits would give 128 and are reported as 64.
    out.bitsPerPixel = static_cast<int>(std::min<std::int64_t>(std::int64_t{bits} * samples, 64));
    out.compression = compression;
    out.photometric = photometric;
    // The axes change places together with the sides, as each resolution belongs to a stored
    // direction.
    out.xResolution = toDpi(transposed ? yres : xres, unit);
    out.yResolution = toDpi(transposed ? xres : yres, unit);
    return ImageStatus::success();
}

namespace {

// The picture in stored order through libtiff's RGBA reader. libtiff's own
// orientation handling flips but never transposes, so it is left out here and
// the caller turns the picture upright for all eight orientations.
ImageStatus readRgba(TIFF* tiff, QImage& stored, bool alpha, const QString& libtiffError) {
    // libtiff writes its reason here without being told the size; 1024 bytes is what its interface
    // asks for.
    char why[1024] = {};
    if (!TIFFRGBAImageOK(tiff, why))
        return ImageStatus::failure(ImageStatus::InvalidFormat,
                                    QStringLiteral("this kind of TIFF picture cannot be read: %1")
                                        .arg(QString::fromLatin1(why)));
    TIFFRGBAImage reader;
    // Damaged strips or tiles do not stop the reader (fax files end lines early
    // with warnings only); any error libtiff reports refuses the file below.
    if (!TIFFRGBAImageBegin(&reader, tiff, 0, why))
        return ImageStatus::failure(ImageStatus::InvalidFormat,
                                    QStringLiteral("this kind of TIFF picture cannot be read: %1")
                                        .arg(QString::fromLatin1(why)));
    // Set after TIFFRGBAImageBegin, which fills in both fields itself. With equal values libtiff
    // sees nothing to flip and delivers the rows as stored.
    reader.req_orientation = ORIENTATION_TOPLEFT;
    reader.orientation = ORIENTATION_TOPLEFT;
    // Rows of 32-bit pixels have no padding, so the picture is one raster for
    // libtiff. It is cleared first: nothing of what the memory held before shows.
    stored.fill(0);
    auto* raster = reinterpret_cast<uint32_t*>(stored.bits());
    const int decoded = TIFFRGBAImageGet(&reader, raster, static_cast<uint32_t>(stored.width()),
                                         static_cast<uint32_t>(stored.height()));
    // Called before the result is looked at, so that the reader's memory is released on failure
    // too.
    TIFFRGBAImageEnd(&reader);
    // libtiffError refers to the string that the error handler fills, so it can have changed
    // during the decoding above. A message refuses the picture even when the reader returned
    // success.
    if (!decoded || !libtiffError.isEmpty())
        return ImageStatus::failure(
            ImageStatus::ReadFailed,
            QStringLiteral("the TIFF picture data cannot be decoded: %1").arg(libtiffError));
    // libtiff gives A B G R from the high byte down; QImage wants A R G B. Its
    // colours come with the alpha multiplied in (associated alpha as stored,
    // unassociated alpha multiplied by libtiff), which the picture
    // (non-premultiplied ARGB32) takes out again.
    const std::size_t count =
        static_cast<std::size_t>(stored.width()) * static_cast<std::size_t>(stored.height());
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t v = raster[i];
        // Alpha and green keep their places while red and blue change theirs: 0xFF332211 becomes
        // 0xFF112233. The buffer is rewritten in place.
        const uint32_t argb = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
        raster[i] = alpha ? qUnpremultiply(argb) : argb;
    }
    return ImageStatus::success();
}

}  // namespace

// Needs a picture with 32 bits a pixel, since it steps through the memory in QRgb units.
// Orientation 1 and unknown values return the picture unchanged; a null result for a picture that
// is not null means that memory ran out.
QImage tiffUpright(const QImage& stored, int orientation) {
    if (orientation <= ORIENTATION_TOPLEFT || orientation > ORIENTATION_LEFTBOT || stored.isNull())
        return stored;
    const std::int64_t sw = stored.width(), sh = stored.height();
    // Steps are counted in pixels, so a move down one stored row is one stride.
    const std::int64_t stride = stored.bytesPerLine() / 4;
    // Index of the first pixel in the bottom stored row.
    const std::int64_t last = (sh - 1) * stride;
    // Upright pixel (x, y) is stored pixel origin + x * dx + y * dy (in pixels).
    struct Walk {
        std::int64_t origin, dx, dy;
    };
    Walk w{};
    // Example for ORIENTATION_RIGHTTOP with 3 x 2 stored pixels numbered 0 to 5: stride and last
    // are 3, so the walk is {3, -3, 1}. The upright 2 x 3 picture then has the rows 3 0, 4 1 and 5
    // 2.
    switch (orientation) {
        case ORIENTATION_TOPRIGHT:  // mirrored left to right
            w = {sw - 1, -1, stride};
            break;
        case ORIENTATION_BOTRIGHT:  // turned half round
            w = {last + sw - 1, -1, -stride};
            break;
        case ORIENTATION_BOTLEFT:  // mirrored top to bottom
            w = {last, 1, -stride};
            break;
        case ORIENTATION_LEFTTOP:  // transposed
            w = {0, stride, 1};
            break;
        case ORIENTATION_RIGHTTOP:  // stored turned a quarter anticlockwise
            w = {last, -stride, 1};
            break;
        case ORIENTATION_RIGHTBOT:  // transposed across the other diagonal
            w = {last + sw - 1, -stride, -1};
            break;
        default:  // ORIENTATION_LEFTBOT: stored turned a quarter clockwise
            w = {sw - 1, stride, -1};
            break;
    }
    // The four transposing orientations have the highest numbers, 5 to 8, so one comparison is
    // enough after the range test at the top.
    const bool transposed = orientation >= ORIENTATION_LEFTTOP;
    QImage out(static_cast<int>(transposed ? sh : sw), static_cast<int>(transposed ? sw : sh),
               stored.format());
    if (out.isNull()) return out;
    const auto* from = reinterpret_cast<const QRgb*>(stored.constBits());
    for (int y = 0; y < out.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        // dy leads to the start of each upright row and dx along it, so one loop serves all
        // orientations.
        const QRgb* p = from + w.origin + y * w.dy;
        for (int x = 0; x < out.width(); ++x, p += w.dx) to[x] = *p;
    }
    out.setDotsPerMeterX(transposed ? stored.dotsPerMeterY() : stored.dotsPerMeterX());
    out.setDotsPerMeterY(transposed ? stored.dotsPerMeterX() : stored.dotsPerMeterY());
    return out;
}

// The picture is assigned to out only at the end, so each failure leaves it null. The data is
// opened a second time here, because tiffInfo closes its own handle.
ImageStatus tiffRead(const QByteArray& data, QImage& out) {
    out = QImage();
    TiffHeader header;
    const ImageStatus checked = tiffInfo(data, header);  // sizes against the layer's limits first
    if (!checked) return checked;
    MemoryStream stream;
    stream.input = &data;
    QString libtiffError;
    TiffPtr tiff(openForReading(stream, &libtiffError));
    if (!tiff)
        return ImageStatus::failure(ImageStatus::InvalidFormat,
                                    QStringLiteral("the TIFF header cannot be read"));
    // Errors libtiff recovered from in the directory (an unknown tag it skips)
    // leave the picture whole; errors while decoding the pixels refuse it.
    libtiffError.clear();
    // extraTypes points into libtiff's memory and is valid only while the handle is open; it is
    // used again when the reader is chosen. Without the tag the count stays 0 and the picture is
    // opaque.
    uint16_t extra = 0;
    uint16_t* extraTypes = nullptr;
    TIFFGetField(tiff.get(), TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
    const bool alpha =
        extra > 0 && extraTypes &&
        (extraTypes[0] == EXTRASAMPLE_ASSOCALPHA || extraTypes[0] == EXTRASAMPLE_UNASSALPHA);
    // The header holds the upright size, so the sides are swapped back for decoding: 200 x 300
    // with orientation 6 needs a stored picture of 300 x 200.
    const bool transposed = header.orientation >= ORIENTATION_LEFTTOP;
    QImage stored(transposed ? header.height : header.width,
                  transposed ? header.width : header.height,
                  alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (stored.isNull())
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    // tiffNeedsSampleReader picks the way of decoding; both fill the same stored picture. The
    // sample reader is also told whether the alpha is of the associated kind.
    const ImageStatus read =
        tiffNeedsSampleReader(tiff.get())
            ? tiffReadSamples(tiff.get(), stored, alpha,
                              alpha && extraTypes[0] == EXTRASAMPLE_ASSOCALPHA, libtiffError)
            : readRgba(tiff.get(), stored, alpha, libtiffError);
    if (!read) return read;
    // Covers both readers: a message collected while decoding refuses the picture even where the
    // reader itself reported success.
    if (!libtiffError.isEmpty())
        return ImageStatus::failure(
            ImageStatus::ReadFailed,
            QStringLiteral("the TIFF picture data cannot be decoded: %1").arg(libtiffError));
    QImage image = tiffUpright(stored, header.orientation);
    // For an upright file, image and stored share their pixels. Letting go of stored first keeps
    // the resolution setters below from copying the whole picture, and in the other cases it frees
    // the memory early.
    stored = QImage();
    if (image.isNull())
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    // QImage counts dots per metre: 300 dpi / 0.0254 = 11811.02, rounded to 11811. A resolution of
    // 0 leaves QImage's own value in place.
    if (header.xResolution > 0)
        image.setDotsPerMeterX(static_cast<int>(std::lround(header.xResolution / 0.0254)));
    if (header.yResolution > 0)
        image.setDotsPerMeterY(static_cast<int>(std::lround(header.yResolution / 0.0254)));
    out = image;
    return ImageStatus::success();
}

// Indexed pictures of up to 8 bits are written with a palette, others as 8-bit RGB without alpha.
// Rows are stored uncompressed and top down. A failure after the writer has started can leave part
// of a file in out.
ImageStatus tiffWrite(const QImage& image, int bitsPerPixel, const QString& description,
                      int dotsPerInch, QByteArray& out) {
    out.clear();
    if (image.isNull())
        return ImageStatus::failure(ImageStatus::Failure, QStringLiteral("the picture is empty"));
    const bool palette = image.format() == QImage::Format_Indexed8 && bitsPerPixel <= 8;
    // Rounded up to a depth that the packing below knows: 2 becomes 4, and 5 becomes 8.
    const int bits = palette ? (bitsPerPixel <= 1 ? 1 : bitsPerPixel <= 4 ? 4 : 8) : 8;
    const QImage source = palette ? image : image.convertToFormat(QImage::Format_RGB32);
    MemoryStream stream;
    stream.buffer = &out;
    TiffPtr tiff(TIFFClientOpen("memory", "w", &stream, readProc, writeProc, seekProc, closeProc,
                                sizeProc, mapProc, unmapProc));
    if (!tiff)
        return ImageStatus::failure(ImageStatus::WriteFailed,
                                    QStringLiteral("the TIFF writer cannot start"));
    const uint32_t width = static_cast<uint32_t>(source.width());
    const uint32_t height = static_cast<uint32_t>(source.height());
    TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(bits));
    TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(palette ? 1 : 3));
    TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC,
                 static_cast<uint16_t>(palette ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB));
    // The three samples of a pixel lie side by side, which is how the row loop lays them out.
    TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, static_cast<uint16_t>(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, static_cast<uint16_t>(COMPRESSION_NONE));
    TIFFSetField(tiff.get(), TIFFTAG_ORIENTATION, static_cast<uint16_t>(ORIENTATION_TOPLEFT));
    // libtiff works out the strip height from the row size, so width, bits, samples and planar
    // layout must be set before this call.
    TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff.get(), 0));
    if (dotsPerInch > 0) {
        TIFFSetField(tiff.get(), TIFFTAG_RESOLUTIONUNIT, static_cast<uint16_t>(RESUNIT_INCH));
        TIFFSetField(tiff.get(), TIFFTAG_XRESOLUTION, static_cast<float>(dotsPerInch));
        TIFFSetField(tiff.get(), TIFFTAG_YRESOLUTION, static_cast<float>(dotsPerInch));
    }
    // The tag holds 8-bit text, so characters outside Latin-1 are lost.
    const QByteArray text = description.toLatin1();
    if (!text.isEmpty()) TIFFSetField(tiff.get(), TIFFTAG_IMAGEDESCRIPTION, text.constData());
    if (palette) {
        // libtiff reads 1 << bits values from each array, so they always have that length. Entries
        // missing from the table stay black, and surplus ones are dropped.
        const int entries = 1 << bits;
        std::vector<uint16_t> r(static_cast<std::size_t>(entries)), g(r.size()), b(r.size());
        const QVector<QRgb> table = source.colorTable();
        for (int i = 0; i < entries && i < table.size(); ++i) {
            // TIFF palettes have 16 bits a channel. Multiplying by 257 repeats the byte in both
            // halves, so 255 becomes 65535 and 128 becomes 32896.
            r[static_cast<std::size_t>(i)] = static_cast<uint16_t>(qRed(table[i]) * 257);
            g[static_cast<std::size_t>(i)] = static_cast<uint16_t>(qGreen(table[i]) * 257);
            b[static_cast<std::size_t>(i)] = static_cast<uint16_t>(qBlue(table[i]) * 257);
        }
        TIFFSetField(tiff.get(), TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
    }
    // Palette rows are padded to a whole byte: 10 pixels take (10 + 7) / 8 = 2 bytes at 1 bit and
    // (40 + 7) / 8 = 5 at 4 bits.
    const std::size_t rowBytes = palette ? (static_cast<std::size_t>(width) * bits + 7) / 8
                                         : static_cast<std::size_t>(width) * 3;
    std::vector<uint8_t> row(rowBytes);
    for (uint32_t y = 0; y < height; ++y) {
        // The buffer is reused and the packing below only sets bits with |=, so bits of the
        // previous row would otherwise remain.
        std::fill(row.begin(), row.end(), 0);
        const uchar* line = source.constScanLine(static_cast<int>(y));
        if (palette) {
            for (uint32_t x = 0; x < width; ++x) {
                const unsigned v = line[x];
                // The leftmost pixel goes into the highest bits. At 4 bits pixel 0 takes the upper
                // half of byte 0 and pixel 1 the lower; at 1 bit pixel 10 sets 0x80 >> 2 = 0x20 in
                // byte 1. Index bits beyond the chosen depth are cut off.
                if (bits == 8)
                    row[x] = static_cast<uint8_t>(v);
                else if (bits == 4)
                    row[x / 2] |= static_cast<uint8_t>((v & 0xF) << ((x % 2) ? 0 : 4));
                else if (v & 1)
                    row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        } else {
            // The source was converted to RGB32 above, so each pixel is one QRgb whatever the
            // format of the caller's picture.
            const auto* px = reinterpret_cast<const QRgb*>(line);
            for (uint32_t x = 0; x < width; ++x) {
                row[x * 3] = static_cast<uint8_t>(qRed(px[x]));
                row[x * 3 + 1] = static_cast<uint8_t>(qGreen(px[x]));
                row[x * 3 + 2] = static_cast<uint8_t>(qBlue(px[x]));
            }
        }
        if (TIFFWriteScanline(tiff.get(), row.data(), y, 0) < 0)
            return ImageStatus::failure(ImageStatus::WriteFailed,
                                        QStringLiteral("the TIFF rows cannot be written"));
    }
    // Closed here and not at the end of the scope, so that the test below sees the output after
    // libtiff's last writes.
    tiff.reset();  // writes the directory
    if (out.isEmpty())
        return ImageStatus::failure(ImageStatus::WriteFailed,
                                    QStringLiteral("the TIFF writer produced nothing"));
    return ImageStatus::success();
}

}  // namespace qv::detail
