/*
 * Turns the bytes of a Targa file into a QImage, with one position that moves from the header past
 * the ID field and colour map to the pixels. The header fields are checked before pixel data is
 * touched. Run-length pictures are first expanded into a buffer of their own, while raw ones are
 * used where they lie, so the final loop sees the same layout for both. That loop puts rows and
 * columns in top-left order and turns each stored value into a palette index or a colour.
 */
#include "imaging/TgaCodec.h"

#include <cstdint>
#include <vector>

#include "imaging/Bitmap.h"
#include "platform/CheckedArithmetic.h"

namespace qv::detail {
namespace {

constexpr int kHeaderSize = 18;

// The top bits are repeated in the low ones so that both ends of the range are reached: 0 stays 0,
// 16 gives 128 | 4 = 132 and 31 gives 248 | 7 = 255. A plain shift would stop at 248.
int widen5(int v) {
    return (v << 3) | (v >> 2);
}

// Red is in bits 10 to 14, green in 5 to 9 and blue in 0 to 4. Bit 15 is ignored, so 15- and
// 16-bit values decode alike.
QRgb colour16(std::uint32_t v) {
    return qRgb(widen5((v >> 10) & 31), widen5((v >> 5) & 31), widen5(v & 31));
}

// One stored value (index, grey, grey+alpha or colour, little endian) as a colour.
QRgb decodeColour(const std::uint8_t* p, int bytes, bool alpha) {
    // The default stands for 4 bytes: tgaRead calls this with 2, 3 or 4, since 8-bit values are
    // kept as palette indices.
    switch (bytes) {
        case 2:
            return colour16(p[0] | (p[1] << 8));
        case 3:
            return qRgb(p[2], p[1], p[0]);
        default:
            return alpha ? qRgba(p[2], p[1], p[0], p[3]) : qRgb(p[2], p[1], p[0]);
    }
}

ImageStatus bad(const QString& why) {
    return ImageStatus::failure(ImageStatus::InvalidFormat, why);
}

}  // namespace

// A failure leaves a null picture and a depth of 0, because both are reset first and set again
// only after the last pixel is decoded.
ImageStatus tgaRead(const QByteArray& data, QImage& out, int& bitsPerPixel) {
    out = QImage();
    bitsPerPixel = 0;
    const auto* d = reinterpret_cast<const std::uint8_t*>(data.constData());
    const std::size_t size = static_cast<std::size_t>(data.size());
    if (size < kHeaderSize) return bad(QStringLiteral("the Targa header is cut short"));
    const int idLength = d[0];
    const int mapType = d[1];
    const int type = d[2];
    const int mapFirst = d[3] | (d[4] << 8);
    const int mapLength = d[5] | (d[6] << 8);
    const int mapBits = d[7];
    const int width = d[12] | (d[13] << 8);
    const int height = d[14] | (d[15] << 8);
    const int depth = d[16];
    const int descriptor = d[17];
    const bool rle = type >= 9;
    // The run-length types are the raw ones plus 8: type 10 gives kind 2, while type 12 gives kind
    // 4 and is refused below.
    const int kind = rle ? type - 8 : type;  // 1 colour-mapped, 2 true colour, 3 grey
    if (mapType > 1 || (kind != 1 && kind != 2 && kind != 3) || type > 11)
        return bad(QStringLiteral("Targa picture type %1 is not supported").arg(type));
    if (width == 0 || height == 0) return bad(QStringLiteral("the Targa picture has no pixels"));
    const auto pixelCount = checkedMul<std::int64_t>(width, height);
    if (!pixelCount || *pixelCount > Bitmap::kMaxPixels)
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QStringLiteral("a picture of %1 x %2 pixels is outside the limits")
                .arg(width)
                .arg(height));
    const bool depthOk = kind == 1   ? (depth == 8 || depth == 16)
                         : kind == 2 ? (depth == 15 || depth == 16 || depth == 24 || depth == 32)
                                     : (depth == 8 || depth == 16);
    if (!depthOk)
        return bad(
            QStringLiteral("Targa pictures of type %1 with %2 bits per pixel are not supported")
                .arg(type)
                .arg(depth));
    const int alphaBits = descriptor & 0x0F;
    const bool rightToLeft = descriptor & 0x10;
    const bool topDown = descriptor & 0x20;
    // Rounded up to whole bytes, so 15-bit pixels take (15 + 7) / 8 = 2.
    const int pixelBytes = (depth + 7) / 8;

    // The colour map follows the image ID field.
    std::size_t pos = kHeaderSize + static_cast<std::size_t>(idLength);
    QVector<QRgb> map;
    // A map is read even when the picture is not colour-mapped, because the pixels come after it
    // and pos has to pass it.
    if (mapType == 1) {
        if (mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32)
            return bad(
                QStringLiteral("a Targa colour map of %1 bits is not supported").arg(mapBits));
        const int entryBytes = (mapBits + 7) / 8;
        const std::size_t mapBytes =
            static_cast<std::size_t>(mapLength) * static_cast<std::size_t>(entryBytes);
        // The first test must come first: with pos beyond size the unsigned difference would wrap
        // to a huge number and the second test would pass.
        if (pos > size || size - pos < mapBytes)
            return bad(QStringLiteral("the Targa colour map is cut short"));
        for (int i = 0; i < mapLength; ++i)
            map.push_back(decodeColour(d + pos + static_cast<std::size_t>(i) * entryBytes,
                                       entryBytes, false));
        pos += mapBytes;
    } else if (kind == 1) {
        return bad(QStringLiteral("the colour-mapped Targa picture has no colour map"));
    }
    // Needed where no map was read, since a long ID field alone can put pos past the end. From
    // here on pos never exceeds size, which the subtractions below rely on.
    if (pos > size)
        return ImageStatus::failure(ImageStatus::ReadFailed,
                                    QStringLiteral("the Targa picture data ends early"));

    // The stored values in file order, run-length packets expanded.
    const auto total = checkedMul<std::size_t>(static_cast<std::size_t>(*pixelCount), pixelBytes);
    if (!total) return bad(QStringLiteral("the Targa picture is too large"));
    std::vector<std::uint8_t> values;
    const std::uint8_t* stored = nullptr;
    if (rle) {
        values.resize(*total);
        std::size_t filled = 0;
        // Progress is counted in bytes over the whole picture and not per row, so a packet may run
        // across the end of a row.
        while (filled < *total) {
            if (pos >= size)
                return ImageStatus::failure(ImageStatus::ReadFailed,
                                            QStringLiteral("the Targa picture data ends early"));
            const int packet = d[pos++];
            // The low seven bits hold the count less one: 0x82 is a run of 3 pixels and 0x02
            // announces 3 literal ones. With 3-byte pixels either fills 9 bytes.
            const std::size_t count = static_cast<std::size_t>(packet & 0x7F) + 1;
            const std::size_t bytes =
                std::min(count * pixelBytes, *total - filled);  // a packet past the end is cut
            if (packet & 0x80) {
                if (size - pos < static_cast<std::size_t>(pixelBytes))
                    return ImageStatus::failure(
                        ImageStatus::ReadFailed,
                        QStringLiteral("the Targa picture data ends early"));
                // The modulo repeats the one stored pixel byte by byte; pos moves past it only
                // after the run.
                for (std::size_t i = 0; i < bytes; ++i)
                    values[filled + i] = d[pos + i % pixelBytes];
                pos += pixelBytes;
            } else {
                if (size - pos < bytes)
                    return ImageStatus::failure(
                        ImageStatus::ReadFailed,
                        QStringLiteral("the Targa picture data ends early"));
                std::copy(d + pos, d + pos + bytes,
                          values.begin() + static_cast<std::ptrdiff_t>(filled));
                pos += count * pixelBytes;
                // Only a packet cut at the picture's end can get here with pos too large, as a
                // whole one was checked against the data above.
                if (pos > size) pos = size;
            }
            filled += bytes;
        }
        stored = values.data();
    } else {
        if (size - pos < *total)
            return ImageStatus::failure(ImageStatus::ReadFailed,
                                        QStringLiteral("the Targa picture data ends early"));
        stored = d + pos;
    }

    // Only one-byte values fit a 256-entry palette. Colour-mapped pictures with 16-bit indices are
    // resolved to colours in the pixel loop instead.
    const bool indexed = (kind == 1 && depth == 8) || (kind == 3 && depth == 8);
    // A 32-bit picture whose descriptor declares no alpha bits is taken as opaque and its fourth
    // byte is ignored. For 16-bit grey the second byte counts as alpha whatever the descriptor
    // says.
    const bool alpha =
        !indexed && ((kind == 2 && depth == 32 && alphaBits > 0) || (kind == 3 && depth == 16));
    QImage image(width, height,
                 indexed ? QImage::Format_Indexed8
                 : alpha ? QImage::Format_ARGB32
                         : QImage::Format_RGB32);
    if (image.isNull())
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    if (indexed) {
        // Pixel bytes are copied unchanged, so the table takes up the map's offset: with mapFirst
        // 16, index 20 shows map entry 4. Indices the map does not cover stay black.
        QVector<QRgb> table(256, qRgb(0, 0, 0));
        for (int i = 0; i < 256; ++i) {
            if (kind == 3)
                table[i] = qRgb(i, i, i);
            else if (i >= mapFirst && i - mapFirst < map.size())
                table[i] = map[i - mapFirst];
        }
        image.setColorTable(table);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * pixelBytes;
    for (int y = 0; y < height; ++y) {
        // Without the top-down bit the first stored row is the bottom one: at height 10, y = 0
        // reads stored row 9.
        const std::uint8_t* row =
            stored + static_cast<std::size_t>(topDown ? y : height - 1 - y) * rowBytes;
        uchar* line = image.scanLine(y);
        auto* px = reinterpret_cast<QRgb*>(line);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p =
                row + static_cast<std::size_t>(rightToLeft ? width - 1 - x : x) * pixelBytes;
            if (indexed) {
                line[x] = p[0];
            } else if (kind == 1) {  // 16-bit indices
                // The difference is signed, so an index below mapFirst turns negative and gives
                // black, like one past the map's end.
                const int index = (p[0] | (p[1] << 8)) - mapFirst;
                px[x] = index >= 0 && index < map.size() ? map[index] : qRgb(0, 0, 0);
            } else if (kind == 3) {  // grey and alpha
                px[x] = qRgba(p[0], p[0], p[0], p[1]);
            } else {
                px[x] = decodeColour(p, pixelBytes, alpha);
            }
        }
    }
    // This is the depth of the result and not of the file: 16-bit colour is reported as 24.
    bitsPerPixel = indexed ? 8 : alpha ? 32 : 24;
    out = image;
    return ImageStatus::success();
}

}  // namespace qv::detail
