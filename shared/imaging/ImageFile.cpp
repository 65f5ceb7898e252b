/*
 * Loads, describes and saves pictures of many formats. detectFormat turns the leading bytes, and
 * for types without a signature the file name, into a format number; routeFor maps that number to
 * a decoder, and the decoded QImage is wrapped in a Bitmap. Information takes the same detection
 * but mostly reads headers through pingCoder or the TIFF reader. Saving brings the picture to the
 * wanted depth and picks an encoder. The calls on paths and devices are wrappers around those on
 * memory, and failures travel back as ImageStatus values.
 */
#include "imaging/ImageFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>

#include "imaging/BmpCodec.h"
#include "imaging/GemImgCodec.h"
#include "imaging/GifCodec.h"
#include "imaging/GifLayout.h"
#include "imaging/IlbmCodec.h"
#include "imaging/JpegCodec.h"
#include "imaging/MacPaintCodec.h"
#include "imaging/MagickCodec.h"
#include "imaging/PictureStream.h"
#include "imaging/PngChunks.h"
#include "imaging/PngWriter.h"
#include "imaging/TgaCodec.h"
#include "imaging/TiffCodec.h"
#include "platform/AtomicFile.h"

namespace qv {
namespace {

// Largest file the loaders read into memory.
constexpr qint64 kMaxFileBytes = 1024LL * 1024 * 1024;

// The length is passed because several signatures contain zero bytes, at which a C string would
// end. Data too short for the signature at that offset does not match.
bool startsWith(const QByteArray& data, const char* magic, int length, int at = 0) {
    return data.size() >= at + length && std::equal(magic, magic + length, data.constData() + at);
}

// Low byte first; 28 00 00 00 gives 40. A field past the end reads as 0, so callers can test
// header fields without checking the size, but cannot tell a missing one from zero.
std::uint32_t le32(const QByteArray& d, int at) {
    if (d.size() < at + 4) return 0;
    const auto* p = reinterpret_cast<const std::uint8_t*>(d.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Gives 0 past the end, like le32; detectFormat uses that to turn down an icon without a count.
std::uint16_t le16(const QByteArray& d, int at) {
    if (d.size() < at + 2) return 0;
    const auto* p = reinterpret_cast<const std::uint8_t*>(d.constData() + at);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// The part after the last dot in lower case, so "Scan.old.TGA" gives "tga". A name without a dot
// gives an empty text, which matches no extension.
QString extensionOf(const QString& name) {
    return QFileInfo(name).suffix().toLower();
}

// Luma sampling factors of a JPEG's first frame header and whether it carries Exif.
struct JpegLayout {
    // Both factors stay 0 when no frame header is found; detectFormat then reports plain JPEG.
    int h = 0;
    int v = 0;
    bool exif = false;
};

// Expects data that begins with the start-of-image marker, which detectFormat has tested, and
// walks the segments behind it without decoding anything.
JpegLayout jpegLayout(const QByteArray& d) {
    JpegLayout layout;
    int pos = 2;
    const auto* p = reinterpret_cast<const std::uint8_t*>(d.constData());
    while (pos + 4 <= d.size()) {
        if (p[pos] != 0xFF) {  // junk between segments, skipped as libjpeg skips it
            ++pos;
            continue;
        }
        const int marker = p[pos + 1];
        // Any number of 0xFF bytes may pad a marker. Moving on by one makes the last of them the
        // start of the marker.
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        // These markers stand alone; reading a length behind them would jump to a wrong place.
        if (marker == 0x00 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) ||
            marker == 0x01) {
            pos += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, hence the step of 2 + length at
        // the end of the loop. Less than 2 is malformed and ends the search.
        const int length = (p[pos + 2] << 8) | p[pos + 3];
        if (length < 2) break;
        if (marker == 0xE1 && pos + 10 <= d.size() && std::equal(p + pos + 4, p + pos + 8, "Exif"))
            layout.exif = true;
        // The frame headers are C0 to CF without C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding conditions).
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Behind marker and length come precision, height, width and, at 9, the number of
            // components. The first component has its id at 10 and its factors at 11, one per half
            // byte: 0x21 is h = 2, v = 1.
            if (pos + 12 <= d.size() && p[pos + 9] >= 1) {
                layout.h = p[pos + 11] >> 4;
                layout.v = p[pos + 11] & 0x0F;
            }
            // Exif is noticed only when its segment stands before the frame header, since the walk
            // ends here.
            break;
        }
        // Compressed data follows a scan header, so there are no more segments to step over.
        if (marker == 0xDA) break;
        pos += 2 + length;
    }
    return layout;
}

// Qt's JPEG reader hands back a picture from a file that ends early (the rest
// painted grey); such files are refused here, and so are PNG files whose chunks
// run past their end (see PngChunks.h). (BMP files are checked by their reader.)
bool endsEarly(int format, const QByteArray& d) {
    if (format == kFormatPng) return !detail::pngChunksFit(d);
    // 98 and 101 are the numbers detectFormat gives to JPEG files with Exif, so the list has to
    // cover them too.
    if (format == kFormatJpeg || format == kFormatJpeg411 || format == kFormatJpeg422 ||
        format == 98 || format == 101) {
        // Segments are skipped by their lengths up to the first scan; the picture is
        // complete when an end-of-image marker follows it. Bytes between segments
        // that are no marker are skipped as libjpeg skips them (cameras and editors
        // leave such junk), and so are the markers that stand alone.
        qsizetype pos = 2;
        const auto* p = reinterpret_cast<const std::uint8_t*>(d.constData());
        while (pos + 2 <= d.size()) {
            if (p[pos] != 0xFF) {
                ++pos;
                continue;
            }
            const int marker = p[pos + 1];
            if (marker == 0xFF) {
                ++pos;
                continue;
            }
            if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
                pos += 2;
                continue;
            }
            // 0xD9 is the end-of-image marker.
            if (marker == 0xD9) return true;  // the end before any picture data
            // Inside compressed data a 0xFF byte is followed by a zero or a restart marker, so
            // this pair cannot be picture data. Bytes after the end marker do no harm.
            if (marker == 0xDA) return d.indexOf("\xFF\xD9", pos + 2) < 0;
            // The two length bytes themselves are missing.
            if (pos + 4 > d.size()) return true;
            // Even a length of 0 moves on by two bytes, so the loop ends on malformed data as
            // well.
            pos += 2 + ((p[pos + 2] << 8) | p[pos + 3]);
        }
        // The data ran out before any scan began.
        return true;
    }
    return false;
}

// kind selects the branch in loadFromMemory. coder is more than an argument for that branch:
// pingCoder hands it on for Magick and Bmp, and infoFromMemory and readComment recognise TIFF by
// the text "tiff". It stays null for the readers that need no name, and it points to literals, so
// nobody frees it.
struct Route {
    enum Kind { None, Qt, Magick, Ilbm, MacPaint, GemImg, Bmp, Gif, Tiff, Tga } kind = None;
    const char* coder = nullptr;  // Qt format name or ImageMagick coder
};

// Which reader decodes a detected format.
Route routeFor(int format) {
    switch (format) {
        case kFormatBmp:
        case kFormatOs2Bmp:
        case kFormatBmpRle:
        case kFormatOs2Bmp2:
            return {Route::Bmp, "BMP"};
        case kFormatJpeg:
        case kFormatJpeg411:
        case kFormatJpeg422:
        case 98:
        case 101:
            return {Route::Qt, "jpeg"};
        case kFormatPng:
            return {Route::Qt, "png"};
        case kFormatGif:
            return {Route::Gif, "GIF"};
        case kFormatTiff:
        case kFormatTiffOther:
        case kFormatTiffLzw:
        case kFormatTiffPackBits:
        case 22:
        case 24:
        case 85:
        case 86:
        case 93:
        case 94:
            return {Route::Tiff, "tiff"};
        case kFormatIco:
            return {Route::Qt, "ico"};
        case kFormatCur:
            return {Route::Qt, "cur"};
        case kFormatTga:
            return {Route::Tga, "TGA"};
        case kFormatWebp:
            return {Route::Qt, "webp"};
        case kFormatPcx:
            return {Route::Magick, "PCX"};
        case kFormatPsd:
            return {Route::Magick, "PSD"};
        case kFormatJp2:
            return {Route::Magick, "JP2"};
        case kFormatJ2k:
            return {Route::Magick, "J2K"};
        case kFormatSunRaster:
            return {Route::Magick, "SUN"};
        case kFormatPhotoCd:
            return {Route::Magick, "PCD"};
        case kFormatWmf:
            return {Route::Magick, "WMF"};
        case kFormatXwd:
            return {Route::Magick, "XWD"};
        case kFormatMacPaint:
            return {Route::MacPaint, nullptr};
        case kFormatGemImg:
            return {Route::GemImg, nullptr};
        case kFormatIff:
            return {Route::Ilbm, nullptr};
        // An empty Route has kind None, which loadFromMemory reports as an unknown type. A format
        // added to detectFormat needs a case here before it can be loaded.
        default:
            return {};
    }
}

// ImageMagick coder of a format for the file information (header only).
const char* pingCoder(int format) {
    // Routes of kind Magick and Bmp already carry ImageMagick's name. The switch supplies it for
    // formats that Qt or giflib decodes, whose own names may differ, as "jpeg" and "JPEG" do.
    // loadFromMemory also uses the result as a second reader when Qt fails.
    const Route r = routeFor(format);
    if (r.kind == Route::Magick || r.kind == Route::Bmp) return r.coder;
    switch (format) {
        case kFormatBmp:
        case kFormatOs2Bmp:
        case kFormatBmpRle:
            return "BMP";
        case kFormatJpeg:
        case kFormatJpeg411:
        case kFormatJpeg422:
        case 98:
        case 101:
            return "JPEG";
        case kFormatPng:
            return "PNG";
        case kFormatGif:
            return "GIF";
        case kFormatIco:
            return "ICO";
        case kFormatCur:
            return "CUR";
        case kFormatTga:
            return "TGA";
        case kFormatWebp:
            return "WEBP";
        default:
            return nullptr;  // TIFF: see TiffCodec.h
    }
}

// Makes room for 8 bytes per pixel, the size of 16-bit RGBA. The limit belongs to the whole
// process; it is raised when too low and not put back. 20000 × 10000 pixels are 1.6 billion bytes,
// so 1525 + 1 = 1526 MB.
void raiseQtAllocationLimit(const QSize& size) {
    const qint64 bytes = static_cast<qint64>(size.width()) * size.height() * 8;
    const int neededMb = static_cast<int>(bytes / (1024 * 1024)) + 1;
    if (QImageReader::allocationLimit() < neededMb) QImageReader::setAllocationLimit(neededMb);
}

// Checks the declared size, raises Qt's limit and then decodes, in that order: a picture outside
// the limits is refused before memory is taken for it. On failure out is null, and the status code
// tells loadFromMemory whether another reader may try.
ImageStatus qtRead(const QByteArray& data, const char* format, QImage& out, int& bitsPerPixel) {
    out = QImage();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // Only the handler of the format the content named: Qt would otherwise load
    // every picture plugin it has (and their libraries) to ask each first.
    reader.setAutoDetectImageFormat(false);
    // Pixels come as they are stored; an orientation noted in the file is not applied.
    reader.setAutoTransform(false);
    // The size comes from the header. It is invalid when the handler cannot tell it in advance,
    // and then the check after decoding has to do.
    const QSize declared = reader.size();
    if (declared.isValid()) {
        // The cast comes before the multiplication so that the product cannot overflow an int.
        if (declared.width() > Bitmap::kMaxDimension || declared.height() > Bitmap::kMaxDimension ||
            static_cast<qint64>(declared.width()) * declared.height() > Bitmap::kMaxPixels)
            return ImageStatus::failure(
                ImageStatus::TooLarge,
                QCoreApplication::translate("ImageFile",
                                            "a picture of %1 x %2 pixels is outside the limits")
                    .arg(declared.width())
                    .arg(declared.height()));
        raiseQtAllocationLimit(declared);
    }
    if (!reader.read(&out) || out.isNull()) {
        out = QImage();
        // A format Qt has no handler for counts as InvalidFormat, damaged data as ReadFailed.
        const int code = reader.error() == QImageReader::UnsupportedFormatError
                             ? ImageStatus::InvalidFormat
                             : ImageStatus::ReadFailed;
        return ImageStatus::failure(
            code, QCoreApplication::translate("ImageFile", "the picture cannot be read: %1")
                      .arg(reader.errorString()));
    }
    // Catches pictures whose handler declared no size, or a smaller one than it delivered.
    if (out.width() > Bitmap::kMaxDimension || out.height() > Bitmap::kMaxDimension) {
        out = QImage();
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QCoreApplication::translate("ImageFile", "the picture is too large"));
    }
    bitsPerPixel = 0;  // from the image
    return ImageStatus::success();
}

// Puts the 14-byte file header in front of the bitmap's DIB. An empty result means that the DIB
// could not be made or locked; saveToMemory turns it into an error.
QByteArray bmpFile(const Bitmap& bitmap) {
    GlobalMemory dib(bitmap.toDib());
    if (!dib) return {};
    // Declared after dib, so it is released first and the memory is unlocked before it is freed.
    GlobalLockGuard lock(dib.get());
    if (!lock) return {};
    const std::size_t size = lock.size();
    // Offset 32 of the 40-byte info header holds the number of palette entries, which decides
    // where the pixels start.
    const std::uint32_t colours =
        le32(QByteArray(reinterpret_cast<const char*>(lock.data()), 40), 32);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(size + 14));
    const std::uint32_t fileSize = static_cast<std::uint32_t>(size + 14);
    // File header, info header and four bytes per palette entry: 256 colours put the pixels at 14
    // + 40 + 1024 = 1078, no palette at 54.
    const std::uint32_t bitsOffset = 14 + 40 + colours * 4;
    // Written byte by byte, low byte first, because a struct could contain padding. The four zeros
    // in the middle are reserved fields.
    const char header[14] = {'B',
                             'M',
                             static_cast<char>(fileSize),
                             static_cast<char>(fileSize >> 8),
                             static_cast<char>(fileSize >> 16),
                             static_cast<char>(fileSize >> 24),
                             0,
                             0,
                             0,
                             0,
                             static_cast<char>(bitsOffset),
                             static_cast<char>(bitsOffset >> 8),
                             static_cast<char>(bitsOffset >> 16),
                             static_cast<char>(bitsOffset >> 24)};
    out.append(header, 14);
    out.append(reinterpret_cast<const char*>(lock.data()), static_cast<qsizetype>(size));
    return out;
}

// Factors outside 2 to 255 are pulled to the nearer end.
int jpegQualityPercent(int qualityFactor) {
    // 2 is the best factor, 255 the worst: the inverse of factor = 257 - q × 255 / 100.
    const int factor = std::clamp(qualityFactor, 2, 255);
    // Factor 2 gives 100, 130 gives 12700 / 255 = 49.8, rounded to 50, and 255 gives 0.8, rounded
    // to 1.
    return std::clamp(static_cast<int>(std::lround((257 - factor) * 100.0 / 255.0)), 1, 100);
}

// Three decimals with a point, whatever the user's locale; ImageMagick would not understand a
// decimal comma.
QString numberText(double v) {
    return QString::number(v, 'f', 3);
}

// Reads the whole file, since detection and the codecs work on one block of bytes. An empty result
// is an error, so callers that go on have at least one byte.
ImageStatus readFile(const QString& path, QByteArray& out) {
    out.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImageStatus::failure(
            ImageStatus::FileNotFound,
            QCoreApplication::translate("ImageFile", "the file %1 cannot be opened: %2")
                .arg(path, file.errorString()));
    // Tested before reading, so an oversized file costs no memory.
    if (file.size() > kMaxFileBytes)
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QCoreApplication::translate("ImageFile", "the file %1 is too large").arg(path));
    out = file.readAll();
    // readAll also returns nothing when reading fails at once, so that case ends here too.
    if (out.isEmpty())
        return ImageStatus::failure(
            ImageStatus::ReadFailed,
            QCoreApplication::translate("ImageFile", "the file %1 is empty").arg(path));
    return ImageStatus::success();
}

}  // namespace

// Signatures come first and the name last, so a PNG file called x.tga is still read as PNG. The
// result is a format number, or 0 when neither contents nor name tell.
int ImageFile::detectFormat(const QByteArray& d, const QString& nameHint) {
    // 18 bytes reach to the end of the header size field at offset 14, so that field is really
    // there.
    if (startsWith(d, "BM", 2) && d.size() >= 18) {
        // The header size tells the OS/2 kinds apart: 12 bytes for version 1, 64 for version 2.
        // They are settled first because the 12-byte header has no compression field at offset 30.
        const std::uint32_t headerSize = le32(d, 14);
        if (headerSize == 12) return kFormatOs2Bmp;
        if (headerSize == 64) return kFormatOs2Bmp2;
        // 1 and 2 are the run-length methods for 8 and 4 bits. A file that ends before this field
        // reads as 0 and counts as uncompressed.
        const std::uint32_t compression = le32(d, 30);
        return (compression == 1 || compression == 2) ? kFormatBmpRle : kFormatBmp;
    }
    // The start-of-image marker alone: libjpeg finds the next marker past any
    // junk that follows it.
    if (startsWith(d, "\xFF\xD8", 2)) {
        const JpegLayout layout = jpegLayout(d);
        // Half the colour resolution across and full down is 4:2:2. With Exif the number is 98
        // instead.
        if (layout.h == 2 && layout.v == 1) return layout.exif ? 98 : kFormatJpeg422;
        // 2 × 2 sampling shares its number with the 4:1:1 layout.
        if ((layout.h == 2 && layout.v == 2) || layout.h == 4)
            return layout.exif ? 101 : kFormatJpeg411;
        // Other factors end here, with Exif or without it.
        return kFormatJpeg;
    }
    if (startsWith(d, "\x89PNG\r\n\x1a\n", 8)) return kFormatPng;
    if (startsWith(d, "GIF87a", 6) || startsWith(d, "GIF89a", 6)) return kFormatGif;
    if (startsWith(d, "II*\0", 4) || startsWith(d, "MM\0*", 4)) return kFormatTiff;
    if (startsWith(d, "II+\0", 4) || startsWith(d, "MM\0+", 4)) return kFormatTiff;  // BigTIFF
    if (startsWith(d, "8BPS", 4)) return kFormatPsd;
    if (detail::isIlbm(d)) return kFormatIff;
    if (startsWith(d, "\0\0\0\x0CjP  \r\n\x87\n", 12)) return kFormatJp2;
    if (startsWith(d, "\xFF\x4F\xFF\x51", 4)) return kFormatJ2k;
    if (startsWith(d, "\x59\xA6\x6A\x95", 4)) return kFormatSunRaster;
    // Photo CD has its mark at offset 2048, so shorter files cannot match and depend on their
    // extension further down.
    if (startsWith(d, "PCD_IPI", 7, 2048)) return kFormatPhotoCd;
    // The signature of a placeable metafile; others are known by the extension below.
    if (startsWith(d, "\xD7\xCD\xC6\x9A", 4)) return kFormatWmf;
    // RIFF holds other kinds of data too, so the type at offset 8 has to agree.
    if (startsWith(d, "RIFF", 4) && startsWith(d, "WEBP", 4, 8)) return kFormatWebp;
    // One byte is a weak signature, so version, encoding and bits per pixel must be plausible as
    // well, and the 128-byte header must be complete.
    if (d.size() >= 128 && static_cast<std::uint8_t>(d[0]) == 0x0A &&
        static_cast<std::uint8_t>(d[1]) <= 5 && static_cast<std::uint8_t>(d[2]) <= 1 &&
        (d[3] == 1 || d[3] == 2 || d[3] == 4 || d[3] == 8))
        return kFormatPcx;
    const QString ext = extensionOf(nameHint);
    // The count must not be zero. An uncompressed true-colour TGA can also start with 0 0 2 0, but
    // without a colour map its next two bytes are normally zero, so it falls through to its
    // extension.
    if (startsWith(d, "\0\0\1\0", 4) && le16(d, 4) > 0) return kFormatIco;
    if (startsWith(d, "\0\0\2\0", 4) && le16(d, 4) > 0) return kFormatCur;
    // Types without a signature: the name decides.
    if (ext == QLatin1String("tga") || ext == QLatin1String("tpic") ||
        ext == QLatin1String("vda") || ext == QLatin1String("icb") || ext == QLatin1String("vst"))
        return kFormatTga;
    if (ext == QLatin1String("xwd")) return kFormatXwd;
    if (ext == QLatin1String("mac") || ext == QLatin1String("pntg") || ext == QLatin1String("pnt"))
        return kFormatMacPaint;
    if (ext == QLatin1String("wmf")) return kFormatWmf;
    // Other kinds of file use this extension too, so the contents have to agree.
    if (ext == QLatin1String("img") && detail::looksLikeGemImg(d)) return kFormatGemImg;
    // Files that lack the signature tested above still get a try at the reader their name
    // suggests.
    if (ext == QLatin1String("pcd")) return kFormatPhotoCd;
    if (ext == QLatin1String("ico")) return kFormatIco;
    if (ext == QLatin1String("cur")) return kFormatCur;
    return 0;
}

// The path also serves as the name hint, without which types lacking a signature would not be
// found. out is emptied first, so a file that cannot be read leaves no old picture.
ImageStatus ImageFile::load(const QString& path, Bitmap& out, const LoadOptions& options) {
    out.free();
    QByteArray data;
    const ImageStatus read = readFile(path, data);
    if (!read) return read;
    return loadFromMemory(data, out, options, path);
}

// Detects, decodes into image and depth, then builds the Bitmap. out is freed at the start and
// assigned at the very end, so every failure leaves it empty. depth stays 0 where the picture
// itself is to tell it.
ImageStatus ImageFile::loadFromMemory(const QByteArray& data, Bitmap& out,
                                      const LoadOptions& options, const QString& nameHint) {
    out.free();
    if (data.isEmpty())
        return ImageStatus::failure(
            ImageStatus::ReadFailed,
            QCoreApplication::translate("ImageFile", "there is no picture data"));
    const int format = detectFormat(data, nameHint);
    const Route route = routeFor(format);
    QImage image;
    int depth = 0;
    // Set in advance for the route None; the other branches replace it.
    ImageStatus status = ImageStatus::failure(
        ImageStatus::InvalidFormat,
        QCoreApplication::translate("ImageFile", "the file is not a picture of a known type"));
    switch (route.kind) {
        case Route::Qt:
            // Leaves the switch before the readers below get a chance, so a truncated file is not
            // painted in part by one of them.
            if (endsEarly(format, data)) {
                status = ImageStatus::failure(
                    ImageStatus::ReadFailed,
                    QCoreApplication::translate("ImageFile", "the picture data ends early"));
                break;
            }
            // The two attempts that follow are skipped for TooLarge: another decoder must not do
            // what the limits have just forbidden.
            status = qtRead(data, route.coder, image, depth);
            // A complete JPEG file that libjpeg stops on: the rows it can give.
            if (!status && status.code != ImageStatus::TooLarge &&
                std::strcmp(route.coder, "jpeg") == 0) {
                // Tried before ImageMagick. A picture gained here makes the status good, so the
                // next attempt is skipped.
                const ImageStatus salvaged = detail::jpegSalvage(data, image);
                if (salvaged) {
                    status = salvaged;
                    depth = 0;  // from the picture
                }
            }
            // ImageMagick reads some variants Qt refuses (TIFF compressions, BMP headers).
            if (!status && status.code != ImageStatus::TooLarge && pingCoder(format)) {
                const ImageStatus second =
                    detail::magickRead(data, pingCoder(format), image, depth);
                // If the second reader fails too, the first error is kept.
                if (second) status = second;
            }
            break;
        case Route::Magick: {
            // Photo CD holds five sizes: step 1 is 192 × 128 (base/16), each further step doubles
            // both sides.
            const int step = std::clamp(options.pcdResolution, 1, 5);
            // Each resolution goes only to its own format; 0 stands in for the rest. Photo CD step
            // 3 is 768 × 512, and a step outside 1 to 5 is moved to the nearer end.
            status = detail::magickRead(data, route.coder, image, depth,
                                        format == kFormatWmf ? options.wmfResolution : 0,
                                        format == kFormatPhotoCd ? step : 0);
            break;
        }
        case Route::Bmp: {
            Bitmap bmp;
            // This reader fills a Bitmap rather than a QImage, so picture and depth are taken out
            // of it for the common end of this method.
            status = detail::bmpRead(data, bmp);
            if (status) {
                image = bmp.image();
                depth = bmp.bitsPerPixel();
            } else if (detail::bmpIsForeignKind(data)) {
                // JPEG or PNG inside, OS/2 Huffman or RLE24, 2 or 64 bits.
                const ImageStatus second = detail::magickRead(data, route.coder, image, depth);
                // Only the foreign kinds get this second try; a plainly damaged BMP keeps the
                // error of bmpRead.
                if (second) status = second;
            }
            break;
        }
        case Route::Gif: {
            status = detail::gifRead(data, image);
            // giflib takes LZW code sizes up to 8; Qt's reader the format's 9 to 11.
            const int codeSize = status ? 0 : detail::gifFirstCodeSize(data);
            if (codeSize > 8 && codeSize <= 11) status = qtRead(data, "gif", image, depth);
            break;
        }
        case Route::Tiff:
            status = detail::tiffRead(data, image);
            break;
        case Route::Tga:
            status = detail::tgaRead(data, image, depth);
            break;
        case Route::Ilbm:
            status = detail::ilbmRead(data, image, depth);
            break;
        case Route::MacPaint:
            status = detail::macPaintRead(data, image);
            // macPaintRead reports no depth; the format has one bit per pixel.
            depth = 1;
            break;
        case Route::GemImg:
            status = detail::gemImgRead(data, image, depth);
            break;
        case Route::None:
            break;
    }
    if (!status) return status;
    // A picture that decoded well can still fail here, when the Bitmap finds no memory.
    Bitmap bitmap(image, depth);
    if (!bitmap.isAllocated())
        return ImageStatus::failure(
            ImageStatus::NoMemory,
            QCoreApplication::translate("ImageFile", "no memory for the picture"));
    bitmap.setColorOrder(options.order);
    // 0 keeps the depth of the file. A failed conversion returns before out is set, so the caller
    // does not get a picture at the wrong depth.
    if (options.bitsPerPixel != 0 && options.bitsPerPixel != bitmap.bitsPerPixel()) {
        const ImageStatus converted = bitmap.changeColorResolution(options.bitsPerPixel);
        if (!converted) return converted;
    }
    out = bitmap;
    return ImageStatus::success();
}

// Unlike loadFromMemory this gives no pixels, yet the whole file is still read, because the header
// readers work on bytes in memory.
ImageStatus ImageFile::info(const QString& path, ImageFileInfo& out) {
    out = {};
    QByteArray data;
    const ImageStatus read = readFile(path, data);
    if (!read) return read;
    return infoFromMemory(data, out, path);
}

// Three ways lead to the same fields: decoding the picture, the TIFF header or ImageMagick's
// header reader. What they share, such as sizes and texts, is worked out after them from what they
// filled in.
ImageStatus ImageFile::infoFromMemory(const QByteArray& data, ImageFileInfo& out,
                                      const QString& nameHint) {
    out = {};
    // Not const: the TIFF branch replaces it with a more exact number.
    int format = detectFormat(data, nameHint);
    if (format == 0)
        return ImageStatus::failure(
            ImageStatus::InvalidFormat,
            QCoreApplication::translate("ImageFile", "the file is not a picture of a known type"));
    // These readers have no header-only mode, so the picture is decoded for its size. Damage in
    // the pixels therefore makes the information fail as well.
    if (format == kFormatIff || format == kFormatMacPaint || format == kFormatGemImg) {
        QImage image;
        // Stays 1 for MacPaint, whose reader takes no depth.
        int depth = 1;
        const ImageStatus status = format == kFormatIff ? detail::ilbmRead(data, image, depth)
                                   : format == kFormatGemImg
                                       ? detail::gemImgRead(data, image, depth)
                                       : detail::macPaintRead(data, image);
        if (!status) return status;
        out.width = image.width();
        out.height = image.height();
        out.bitsPerPixel = depth;
        // The readers above deliver no resolution, so the usual screen value is used, as for files
        // that state none.
        out.xResolution = out.yResolution = 96;
    } else if (routeFor(format).coder && std::strcmp(routeFor(format).coder, "tiff") == 0) {
        detail::TiffHeader header;
        const ImageStatus status = detail::tiffInfo(data, header);
        if (!status) return status;
        out.width = header.width;
        out.height = header.height;
        out.bitsPerPixel = header.bitsPerPixel;
        out.xResolution =
            header.xResolution > 0 ? static_cast<int>(std::lround(header.xResolution)) : 96;
        out.yResolution =
            header.yResolution > 0 ? static_cast<int>(std::lround(header.yResolution)) : 96;
        // TIFF numbers: 5 is LZW, 1 is uncompressed. A photometric value of 2 below is RGB.
        const bool lzw = header.compression == 5;
        const bool none = header.compression == 1;
        // detectFormat reports one number for any TIFF; here it is split by colour model first and
        // compression second. LZW with CMYK gives 86, LZW with RGB kFormatTiffLzw. kFormatTiff
        // remains for uncompressed RGB alone, so PackBits RGB or plain grey becomes
        // kFormatTiffOther.
        if (header.photometric == 5)  // separated (CMYK)
            format = lzw ? 86 : 85;
        else if (header.photometric == 6)  // YCbCr
            format = lzw ? 94 : 93;
        else if (lzw)
            format = kFormatTiffLzw;
        else if (!none || header.photometric != 2)
            format = kFormatTiffOther;
        else
            format = kFormatTiff;
    } else {
        detail::MagickHeader header;
        const char* coder = pingCoder(format);
        if (!coder)
            return ImageStatus::failure(
                ImageStatus::InvalidFormat,
                QCoreApplication::translate("ImageFile", "no reader for format %1").arg(format));
        // Reads the header without decoding the pixels, so large pictures answer quickly.
        const ImageStatus status = detail::magickPing(data, coder, header);
        if (!status) return status;
        out.width = header.width;
        out.height = header.height;
        out.bitsPerPixel = header.bitsPerPixel;
        out.xResolution =
            header.xResolution > 0 ? static_cast<int>(std::lround(header.xResolution)) : 96;
        out.yResolution =
            header.yResolution > 0 ? static_cast<int>(std::lround(header.yResolution)) : 96;
    }
    // Comes after the branches so that the refined TIFF number is reported.
    out.format = format;
    out.fileSize = data.size();
    // Size of the pixels as a DIB, without header and palette. Rows are padded to 32 bits: 101
    // pixels of 24 bits are 2424 bits, (2424 + 31) / 32 = 76 words, so 304 bytes per row. The cast
    // keeps the product from overflowing an int.
    out.memorySize =
        ((static_cast<qint64>(out.width) * out.bitsPerPixel + 31) / 32) * 4 * out.height;
    // Uses the refined number too; with the one from detectFormat an LZW file would be described
    // as uncompressed.
    out.compression = compressionText(format);
    return ImageStatus::success();
}

// Any failure gives an empty text, so a caller cannot tell an unreadable file from one without a
// comment.
QString ImageFile::readComment(const QString& path) {
    QByteArray data;
    if (!readFile(path, data)) return {};
    const int format = detectFormat(data, path);
    if (routeFor(format).coder && std::strcmp(routeFor(format).coder, "tiff") == 0) {
        detail::TiffHeader header;
        (void)detail::tiffInfo(
            data, header);  // the description is read even from a picture too large to load
        return header.description;
    }
    const char* coder = pingCoder(format);
    // The formats of our own readers, such as IFF, end here and report no comment.
    if (!coder) return {};
    detail::MagickHeader header;
    if (!detail::magickPing(data, coder, header)) return {};
    return header.comment;
}

// Keep in step with the switch in saveToMemory: a number accepted here without a case there would
// produce no bytes and end as a picture that could not be encoded.
bool ImageFile::canSave(int format) {
    switch (format) {
        case kFormatInternal:
        case kFormatBmp:
        case kFormatJpeg:
        case kFormatJpeg422:
        case kFormatJpeg411:
        case kFormatTiff:
        case kFormatPng:
        case kFormatPcx:
        case kFormatIff:
        case kFormatJ2k:
        case kFormatJp2:
        case kFormatPsd:
            return true;
        default:
            return false;
    }
}

// Encodes completely in memory first, so the target file is not touched when the picture cannot be
// converted or encoded.
ImageStatus ImageFile::save(const QString& path, const Bitmap& bitmap, int format, int bitsPerPixel,
                            const SaveOptions& options) {
    QByteArray bytes;
    const ImageStatus status = saveToMemory(bytes, bitmap, format, bitsPerPixel, options);
    if (!status) return status;
    // Whole or not at all: a failed save leaves the picture that was there.
    if (QString reason; !AtomicFile::writeFile(path, bytes, &reason))
        return ImageStatus::failure(
            ImageStatus::WriteFailed,
            QCoreApplication::translate("ImageFile", "the file %1 cannot be written: %2")
                .arg(path, reason));
    return status;
}

// Checks the request, brings a copy to the depth to be written, then encodes it. A requested depth
// of 0 means the bitmap's own. Encoders with a status return their error at once; the others
// report failure by an empty result.
ImageStatus ImageFile::saveToMemory(QByteArray& out, const Bitmap& source, int format,
                                    int bitsPerPixel, const SaveOptions& options) {
    out.clear();
    if (!source.isAllocated())
        return ImageStatus::failure(
            ImageStatus::Failure, QCoreApplication::translate("ImageFile", "the picture is empty"));
    if (!canSave(format))
        return ImageStatus::failure(
            ImageStatus::UnsupportedFormat,
            QCoreApplication::translate("ImageFile", "pictures cannot be saved in format %1")
                .arg(format));
    if (bitsPerPixel != 0 && bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 &&
        bitsPerPixel != 24 && bitsPerPixel != 32)
        return ImageStatus::failure(
            ImageStatus::Failure,
            QCoreApplication::translate("ImageFile", "%1 bits per pixel is not a picture depth")
                .arg(bitsPerPixel));
    // The depth conversion below works on this object, since the caller's bitmap is const and must
    // keep its depth.
    Bitmap bitmap = source;
    const bool jpegLike =
        format == kFormatJpeg || format == kFormatJpeg422 || format == kFormatJpeg411;
    // JPEG holds no palette: low depths are written as grey or true colour.
    int depth = bitsPerPixel == 0 ? bitmap.bitsPerPixel() : bitsPerPixel;
    // JPEG and JPEG 2000 are written in true colour; so is PSD, whose palette files
    // ImageMagick writes but cannot read back.
    if (jpegLike || format == kFormatJ2k || format == kFormatJp2 || format == kFormatPsd)
        depth = 24;
    // From here on depth and bitmap agree, which the encoders that get both rely on.
    if (depth != bitmap.bitsPerPixel()) {
        const ImageStatus converted = bitmap.changeColorResolution(depth);
        if (!converted) return converted;
    }
    // An inch is 0.0254 m: 3780 dots per metre are 96.01, so 96 dpi. 0 means that the picture
    // states no resolution.
    const int dpi = bitmap.image().dotsPerMeterX() > 0
                        ? static_cast<int>(std::lround(bitmap.image().dotsPerMeterX() * 0.0254))
                        : 0;

    detail::MagickWriteOptions magick;
    magick.density = dpi;
    switch (format) {
        case kFormatInternal:
            out = PictureStream::encode(bitmap);
            break;
        case kFormatBmp:
            out = bmpFile(bitmap);
            break;
        case kFormatPng: {
            // An empty result is no error yet: Qt's own writer then gets its turn and writes into
            // the same array.
            out = detail::encodePng(bitmap.image());
            if (!out.isEmpty()) break;
            QBuffer buffer(&out);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            if (!writer.write(bitmap.image()))
                return ImageStatus::failure(
                    ImageStatus::WriteFailed,
                    QCoreApplication::translate("ImageFile", "PNG: %1").arg(writer.errorString()));
            break;
        }
        case kFormatIff: {
            // A 32-bit picture comes out with 24 planes, because ilbmWrite knows no deeper kind.
            const ImageStatus s = detail::ilbmWrite(bitmap.image(), depth, out);
            if (!s) return s;
            break;
        }
        case kFormatJpeg:
        case kFormatJpeg422:
        case kFormatJpeg411: {
            magick.quality = jpegQualityPercent(options.qualityFactor);
            // The factors match what detectFormat reads back: 1x1 is plain JPEG, 2x1 is 4:2:2 and
            // a horizontal factor of 4 is 4:1:1. Changing one side would make a saved file report
            // another format.
            magick.samplingFactor = format == kFormatJpeg      ? QStringLiteral("1x1")
                                    : format == kFormatJpeg422 ? QStringLiteral("2x1")
                                                               : QStringLiteral("4x1");
            magick.comment = options.comment;
            const ImageStatus s = detail::magickWrite(bitmap.image(), 24, "JPEG", magick, out);
            if (!s) return s;
            break;
        }
        case kFormatTiff: {
            // This writer takes comment and resolution directly instead of through the ImageMagick
            // options.
            const ImageStatus s =
                detail::tiffWrite(bitmap.image(), depth, options.comment, dpi, out);
            if (!s) return s;
            break;
        }
        case kFormatPcx:
        case kFormatPsd: {
            // PCX keeps the chosen depth; for PSD it has already been set to 24 above.
            const ImageStatus s = detail::magickWrite(
                bitmap.image(), depth, format == kFormatPcx ? "PCX" : "PSD", magick, out);
            if (!s) return s;
            break;
        }
        case kFormatJ2k:
        case kFormatJp2: {
            // The mode fills in a rate, a quality or neither. Neither means lossless, so values
            // that make no sense lead to a larger file rather than to an error.
            const Jpeg2000Options& j = options.jpeg2000;
            magick.comment = options.comment;
            // Size of the uncompressed pixels in bytes, three per pixel; a double, so large
            // pictures do not overflow.
            const double raw = static_cast<double>(bitmap.width()) * bitmap.height() * 3;
            switch (j.mode) {
                // 0.1 and 10 both ask for a tenth of the raw size and give "10.000". Exactly 1,
                // zero and negative values set no rate.
                case Jpeg2000Options::CompressionRatio:
                    // Below 1 the value is the compressed share of the raw size, from 1 on a ratio
                    // N:1.
                    if (j.compressionRatio > 0.0f && j.compressionRatio < 1.0f)
                        magick.jp2Rate = numberText(1.0 / j.compressionRatio);
                    else if (j.compressionRatio > 1.0f)
                        magick.jp2Rate = numberText(j.compressionRatio);
                    break;
                case Jpeg2000Options::TargetSize:
                    // 1000 × 800 pixels are 2,400,000 bytes raw; a target of 120,000 gives the
                    // rate 20.000. A target as large as the raw size or larger needs no loss and
                    // sets no rate.
                    if (j.targetSize > 0 && raw / static_cast<double>(j.targetSize) > 1.0)
                        magick.jp2Rate = numberText(raw / static_cast<double>(j.targetSize));
                    break;
                // Quality 60 gives 25 + 60 × 0.25 = 40 dB. Negative values count as 0, and those
                // from 100 up set nothing.
                case Jpeg2000Options::Quality:
                    // 0-100 onto a target peak signal-to-noise ratio of 25-50 dB; 100 is lossless.
                    if (j.quality < 100)
                        magick.jp2Quality = numberText(25.0 + std::clamp(j.quality, 0, 100) * 0.25);
                    break;
                default:
                    break;
            }
            // Has to follow the switch, since it looks at what the mode left unset.
            if (magick.jp2Rate.isEmpty() && magick.jp2Quality.isEmpty())
                magick.quality = 100;  // lossless
            const ImageStatus s = detail::magickWrite(
                bitmap.image(), 24, format == kFormatJ2k ? "J2K" : "JP2", magick, out);
            if (!s) return s;
            break;
        }
        default:
            break;
    }
    // Catches the encoders that return bytes without a status, such as bmpFile and PictureStream.
    if (out.isEmpty())
        return ImageStatus::failure(
            ImageStatus::WriteFailed,
            QCoreApplication::translate("ImageFile", "the picture could not be encoded"));
    return ImageStatus::success();
}

// Reads one picture embedded in a larger file. out is emptied before the checks, so a refused
// range leaves no old picture behind.
ImageStatus ImageFile::loadOffset(QIODevice& file, qint64 offset, qint64 length, Bitmap& out,
                                  const LoadOptions& options) {
    out.free();
    if (offset < 0 || length <= 0 || length > kMaxFileBytes)
        return ImageStatus::failure(
            ImageStatus::ReadFailed,
            QCoreApplication::translate("ImageFile", "no picture at offset %1 (length %2)")
                .arg(offset)
                .arg(length));
    // Compares by subtraction, because offset + length could overflow; the first test makes sure
    // that the difference is not negative. Devices without random access are left out, as their
    // size says nothing about what is still to come.
    if (!file.isSequential() && (offset > file.size() || file.size() - offset < length))
        return ImageStatus::failure(
            ImageStatus::ReadFailed,
            QCoreApplication::translate("ImageFile",
                                        "the picture at offset %1 runs past the end of the file")
                .arg(offset));
    if (!file.seek(offset))
        return ImageStatus::failure(
            ImageStatus::ReadFailed,
            QCoreApplication::translate("ImageFile", "cannot seek to offset %1").arg(offset));
    const QByteArray data = file.read(length);
    // A short read is refused here, since part of a picture could still pass for a whole one in
    // some readers.
    if (data.size() != length)
        return ImageStatus::failure(
            ImageStatus::ReadFailed,
            QCoreApplication::translate("ImageFile", "the picture at offset %1 is cut short")
                .arg(offset));
    // There is no name to pass on, so types known by extension alone, such as TGA, are reported as
    // unknown when embedded.
    return loadFromMemory(data, out, options);
}

// Encodes before it moves or writes, so a picture that cannot be encoded leaves the device as it
// was. The bytes are then written in place over what is there; unlike in save, a write that fails
// halfway can leave a part behind.
ImageStatus ImageFile::saveOffset(QIODevice& file, qint64 offset, const Bitmap& bitmap, int format,
                                  int bitsPerPixel, const SaveOptions& options, qint64* written) {
    // The count is optional and stays 0 unless everything was written.
    if (written) *written = 0;
    QByteArray bytes;
    const ImageStatus status = saveToMemory(bytes, bitmap, format, bitsPerPixel, options);
    if (!status) return status;
    if (offset < 0 || !file.seek(offset))
        return ImageStatus::failure(
            ImageStatus::WriteFailed,
            QCoreApplication::translate("ImageFile", "cannot seek to offset %1").arg(offset));
    if (file.write(bytes) != bytes.size())
        return ImageStatus::failure(
            ImageStatus::WriteFailed,
            QCoreApplication::translate("ImageFile", "the picture cannot be written: %1")
                .arg(file.errorString()));
    if (written) *written = bytes.size();
    return status;
}

// The table is built on the first call and then kept. Its texts are only marked for translation
// there; the lookup translates them on each call, so a change of language takes effect at once.
QString ImageFile::formatText(int format) {
    static const QHash<int, const char*> texts = {
        {1, QT_TRANSLATE_NOOP("ImageFile", "ZSoft PCX-Format")},
        {3, QT_TRANSLATE_NOOP("ImageFile", "TIFF - Tagged Image File Format;RGB-Farben")},
        {6, QT_TRANSLATE_NOOP("ImageFile", "Windows Bitmap BMP")},
        {10, QT_TRANSLATE_NOOP("ImageFile", "JPEG - File Interchange Format")},
        {11, QT_TRANSLATE_NOOP("ImageFile", "TIFF - Tagged Image File Format")},
        {14, QT_TRANSLATE_NOOP("ImageFile", "OS/2 Bitmap Version 1.x")},
        {15, QT_TRANSLATE_NOOP("ImageFile", "Windows Metafile")},
        {17, QT_TRANSLATE_NOOP("ImageFile", "TIFF - Tagged Image File Format; RGB-Farben")},
        {21, QT_TRANSLATE_NOOP("ImageFile", "JPEG - File Interchange Format")},
        {22, QT_TRANSLATE_NOOP("ImageFile", "TIFF - Tagged Image File Format")},
        {23, QT_TRANSLATE_NOOP("ImageFile", "JPEG - FileInterchange Format")},
        {24, QT_TRANSLATE_NOOP("ImageFile", "TIFF - Tagged Image File Format")},
        {57, QT_TRANSLATE_NOOP("ImageFile", "Kodak Photo-CD")},
        {59, QT_TRANSLATE_NOOP("ImageFile", "Windows AVI (video) File")},
        {74, QT_TRANSLATE_NOOP("ImageFile", "OS/2 Bitmap Version 2.x")},
        {75, QT_TRANSLATE_NOOP("ImageFile", "Portable Network Graphics")},
        {84, QT_TRANSLATE_NOOP("ImageFile", "Windows Bitmap BMP")},
        {85, QT_TRANSLATE_NOOP("ImageFile", "TIFF - Tagged Image File Format; CMYK-Farben")},
        {86, QT_TRANSLATE_NOOP("ImageFile", "TIFF - Tagged Image File Format; CMYK-Farben")},
        {91, QT_TRANSLATE_NOOP("ImageFile", "Windows Icon File")},
        {92, QT_TRANSLATE_NOOP("ImageFile", "Windows Cursor File")},
        {93, QT_TRANSLATE_NOOP("ImageFile", "TIFF - Tagged Image File Format; YCbCr-Farben")},
        {94, QT_TRANSLATE_NOOP("ImageFile", "TIFF - Tagged Image File Format; YCbCr-Farben")},
        {98, QT_TRANSLATE_NOOP("ImageFile", "EXIF JPEG")},
        {101, QT_TRANSLATE_NOOP("ImageFile", "EXIF JPEG")},
        {109, QT_TRANSLATE_NOOP("ImageFile", "XPicmap File")},
        {111, QT_TRANSLATE_NOOP("ImageFile", "IFF Interchange File")},
        {115, QT_TRANSLATE_NOOP("ImageFile", "JBIG - Format")},
        {116, QT_TRANSLATE_NOOP("ImageFile", "Windows Enhanced Metafile")},
        {119, QT_TRANSLATE_NOOP("ImageFile", "Windows Animated Cursor")},
    };
    // A missing number gives a null pointer, which becomes an empty text.
    const char* text = texts.value(format);
    return text ? QCoreApplication::translate("ImageFile", text) : QString();
}

// Has three outcomes: a number in the table gives its text, one known only to formatText counts as
// uncompressed, and any other gives an empty text. 17 is LZW, 6 (BMP) is uncompressed, 999 is
// empty.
QString ImageFile::compressionText(int format) {
    static const QHash<int, const char*> texts = {
        {5, QT_TRANSLATE_NOOP("ImageFile", "Internes Imageformat")},
        {17, QT_TRANSLATE_NOOP("ImageFile", "LZW Komprimierung")},
        {21, QT_TRANSLATE_NOOP("ImageFile", "YUV 4:1:1")},
        {22, QT_TRANSLATE_NOOP("ImageFile", "YUV 4:1:1")},
        {23, QT_TRANSLATE_NOOP("ImageFile", "YUV 4:2:2")},
        {24, QT_TRANSLATE_NOOP("ImageFile", "YUV 4:2:2")},
        {84, QT_TRANSLATE_NOOP("ImageFile", "RLE-Komprimierung")},
        {86, QT_TRANSLATE_NOOP("ImageFile", "LZW Komprimierung")},
        {94, QT_TRANSLATE_NOOP("ImageFile", "LZW Komrimierung")},
        {98, QT_TRANSLATE_NOOP("ImageFile", "YUV 4:2:2")},
        {101, QT_TRANSLATE_NOOP("ImageFile", "YUV 4:1:1")},
    };
    if (const char* text = texts.value(format))
        return QCoreApplication::translate("ImageFile", text);
    // Asking formatText keeps an unknown format from being called uncompressed, so a new format
    // needs its entry there as well.
    return formatText(format).isEmpty()
               ? QString()
               : QCoreApplication::translate("ImageFile", "Keine Komprimierung");
}

}  // namespace qv
