/*
 * Recognises and decodes GEM raster pictures held in memory into an 8-bit indexed QImage. The
 * header check comes first, then the colour table is built, and then each line is unpacked plane
 * by plane into a buffer whose bits are gathered into one index per pixel. Damaged data fails the
 * whole read and leaves the output image null.
 */
#include "imaging/GemImgCodec.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/Bitmap.h"
#include "platform/CheckedArithmetic.h"

namespace qv::detail {
namespace {

// Reads a big-endian word; the caller makes sure that both bytes exist.
std::uint16_t be16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

ImageStatus damaged() {
    return ImageStatus::failure(ImageStatus::ReadFailed,
                                QStringLiteral("the GEM picture data ends early or is damaged"));
}

// The GEM desktop's first 16 colours.
QVector<QRgb> standardColours(int planes) {
    if (planes == 1) return {qRgb(255, 255, 255), qRgb(0, 0, 0)};
    static const QRgb base[16] = {
        qRgb(255, 255, 255), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(0, 0, 0)};
    QVector<QRgb> table(1 << planes);
    for (int i = 0; i < table.size(); ++i) {
        if (i < 16) {
            table[i] = base[i];
        } else {
            // Entries from 16 up are greys by their position in the table: with 5 planes entry 16
            // is 16 * 255 / 31 = 131, and the last one is white.
            const int v = i * 255 / (table.size() - 1);
            table[i] = qRgb(v, v, v);
        }
    }
    return table;
}

}  // namespace

bool looksLikeGemImg(const QByteArray& d) {
    // The eight header words tested below take 16 bytes. There is no signature to look for, so the
    // fields' ranges have to tell the format.
    if (d.size() < 16) return false;
    const auto* p = reinterpret_cast<const std::uint8_t*>(d.constData());
    const int version = be16(p);
    const int headerWords = be16(p + 2);
    const int planes = be16(p + 4);
    const int patternLength = be16(p + 6);
    return version <= 3 && headerWords >= 8 && headerWords <= 2048 && planes >= 1 && planes <= 8 &&
           patternLength >= 1 && patternLength <= 8 && be16(p + 12) > 0 && be16(p + 14) > 0;
}

ImageStatus gemImgRead(const QByteArray& bytes, QImage& out, int& bitsPerPixel) {
    out = QImage();
    bitsPerPixel = 0;
    if (!looksLikeGemImg(bytes))
        return ImageStatus::failure(ImageStatus::InvalidFormat,
                                    QStringLiteral("not a GEM picture"));
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    const std::size_t headerBytes = static_cast<std::size_t>(be16(data + 2)) * 2;
    const int planes = be16(data + 4);
    const int patternLength = be16(data + 6);
    const int width = be16(data + 12);
    const int height = be16(data + 14);
    // looksLikeGemImg only bounds the header length; here it is held against the real data, which
    // also covers the colour reads below.
    if (headerBytes > size) return damaged();
    // Two 16-bit sides can multiply past 32 bits, hence the 64-bit product. A failed
    // multiplication counts as one pixel over the limit.
    if (checkedMul<std::int64_t>(width, height).value_or(Bitmap::kMaxPixels + 1) >
        Bitmap::kMaxPixels)
        return ImageStatus::failure(ImageStatus::TooLarge,
                                    QStringLiteral("the GEM picture is too large"));

    QVector<QRgb> table = standardColours(planes);
    // XIMG: "XIMG", colour model 0 (RGB), then three words per colour in 0..1000.
    if (headerBytes >= 22 && std::equal(data + 16, data + 20, "XIMG") && be16(data + 20) == 0) {
        // A short header may hold fewer colours than the planes allow; the remaining entries keep
        // their standard colours.
        const std::size_t colours =
            std::min<std::size_t>(static_cast<std::size_t>(table.size()), (headerBytes - 22) / 6);
        for (std::size_t i = 0; i < colours; ++i) {
            const std::uint8_t* c = data + 22 + i * 6;
            // Thousandths to 0..255, rounded down: 500 becomes 127, and values above 1000 count as
            // 1000.
            const auto scale = [](int v) { return std::clamp(v, 0, 1000) * 255 / 1000; };
            table[static_cast<int>(i)] =
                qRgb(scale(be16(c)), scale(be16(c + 2)), scale(be16(c + 4)));
        }
    }

    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    image.setColorTable(table);
    const std::size_t lineBytes = (static_cast<std::size_t>(width) + 7) / 8;
    // One line of each plane, one after the other. It is not cleared between lines because the
    // loop below fills every byte before the pixels are built.
    std::vector<std::uint8_t> planesData(lineBytes * static_cast<std::size_t>(planes));
    std::size_t pos = headerBytes;
    int y = 0;
    while (y < height) {
        int repeat = 1;
        // The bytes 0, 0, 0xFF, n ahead of a line make it stand for n equal lines. This cannot be
        // mistaken for a pattern run, since a run with count 0 is rejected below. An n of 0 still
        // gives one line, so the outer loop moves on.
        if (pos + 4 <= size && data[pos] == 0 && data[pos + 1] == 0 && data[pos + 2] == 0xFF) {
            repeat = std::max<int>(1, data[pos + 3]);
            pos += 4;
        }
        for (int p = 0; p < planes; ++p) {
            std::uint8_t* line = planesData.data() + static_cast<std::size_t>(p) * lineBytes;
            std::size_t done = 0;
            while (done < lineBytes) {
                if (pos >= size) return damaged();
                const std::uint8_t op = data[pos++];
                if (op == 0) {
                    if (pos >= size) return damaged();
                    const std::size_t count = data[pos++];
                    if (count == 0 || size - pos < static_cast<std::size_t>(patternLength))
                        return damaged();
                    // The pattern is stored once and repeated count times. Whatever would pass the
                    // line's end is dropped, and pos moves on by a single pattern.
                    for (std::size_t i = 0; i < count * patternLength && done < lineBytes; ++i)
                        line[done++] = data[pos + i % patternLength];
                    pos += static_cast<std::size_t>(patternLength);
                } else if (op == 0x80) {
                    if (pos >= size) return damaged();
                    const std::size_t count = data[pos++];
                    // The literal bytes must all be present, even those that the line has no room
                    // for, because pos skips the full count.
                    if (size - pos < count) return damaged();
                    for (std::size_t i = 0; i < count && done < lineBytes; ++i)
                        line[done++] = data[pos + i];
                    pos += count;
                } else {
                    // The top bit gives the fill and the low seven bits the length in bytes: 0x83
                    // sets 24 pixels' bits, 0x03 clears them. The count is at least 1, as 0 and
                    // 0x80 were handled above.
                    const std::size_t count = op & 0x7F;
                    const std::uint8_t value = (op & 0x80) ? 0xFF : 0x00;
                    for (std::size_t i = 0; i < count && done < lineBytes; ++i)
                        line[done++] = value;
                }
            }
        }
        // The height check inside the loop cuts a repeat that runs past the last line.
        for (int r = 0; r < repeat && y < height; ++r, ++y) {
            uchar* out8 = image.scanLine(y);
            for (int x = 0; x < width; ++x) {
                int v = 0;
                // Plane p supplies bit p of the index, leftmost pixel in the byte's top bit. With
                // two planes holding 1 and 0 the index is 1, with 0 and 1 it is 2. An index stays
                // below 1 << planes, the table's size.
                for (int p = 0; p < planes; ++p)
                    if ((planesData[static_cast<std::size_t>(p) * lineBytes +
                                    static_cast<std::size_t>(x / 8)] >>
                         (7 - x % 8)) &
                        1)
                        v |= 1 << p;
                out8[x] = static_cast<uchar>(v);
            }
        }
    }
    out = image;
    // Reports the depth rounded up to 1, 4 or 8, so a three-plane picture counts as 4 bits.
    bitsPerPixel = planes <= 1 ? 1 : planes <= 4 ? 4 : 8;
    return ImageStatus::success();
}

}  // namespace qv::detail
