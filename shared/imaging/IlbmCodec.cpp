/*
 * Converts IFF pictures to QImage and back, keeping nothing between calls. Reading walks the
 * chunks up to the BODY, noting header, colour map and mode flags, then takes the body row by row
 * through BodyReader, which hides whether it is packed. The bits of a planar row are gathered into
 * one number per pixel, which becomes a palette index, a hold-and-modify step or a true colour.
 * Writing splits pixels into planes again and adds the FORM head once the length of the chunks is
 * known.
 */
#include "imaging/IlbmCodec.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/Bitmap.h"
#include "platform/CheckedArithmetic.h"

namespace qv::detail {
namespace {

// High byte first. Without the cast p[0] would be an int, and a byte of 0x80 or more shifted by 24
// would run into its sign bit. 00 00 01 02 gives 258.
std::uint32_t be32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}
std::uint16_t be16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// The casts to char keep the low eight bits of each shifted value, so the order written does not
// depend on the machine: 258 becomes 00 00 01 02.
void putBe32(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v >> 24)).append(static_cast<char>(v >> 16));
    out.append(static_cast<char>(v >> 8)).append(static_cast<char>(v));
}
void putBe16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v >> 8)).append(static_cast<char>(v));
}

ImageStatus bad(const QString& why) {
    return ImageStatus::failure(ImageStatus::InvalidFormat, why);
}
// Kept apart from bad(): data that runs out is ReadFailed, while contents the reader cannot accept
// are InvalidFormat.
ImageStatus truncated() {
    return ImageStatus::failure(ImageStatus::ReadFailed,
                                QStringLiteral("the IFF picture data ends early"));
}

// Reads one row of `count` bytes from the body, uncompressed or ByteRun1.
class BodyReader {
public:
    // Points into the caller's bytes without copying them, so they must outlive the reader.
    BodyReader(const std::uint8_t* data, std::size_t size, bool packed)
        : data_(data), size_(size), packed_(packed) {}

    // False means the body ran out; out may then be partly filled. In packed data a control byte n
    // of 0 to 127 copies the next n + 1 bytes, -127 to -1 repeats the next byte 1 - n times, and
    // -128 does nothing. The bytes FE 07 (n = -2) give 07 07 07.
    bool row(std::uint8_t* out, std::size_t count) {
        if (!packed_) {
            if (size_ - pos_ < count) return false;
            std::copy_n(data_ + pos_, count, out);
            pos_ += count;
            return true;
        }
        std::size_t done = 0;
        while (done < count) {
            if (pos_ >= size_) return false;
            const auto n = static_cast<std::int8_t>(data_[pos_++]);
            if (n >= 0) {
                const std::size_t literal = static_cast<std::size_t>(n) + 1;
                if (size_ - pos_ < literal) return false;
                // A run longer than the row is cut to fit, but its source bytes are still consumed
                // below, so the next row starts on a control byte.
                const std::size_t take = std::min(literal, count - done);
                std::copy_n(data_ + pos_, take, out + done);
                pos_ += literal;
                done += take;
            } else if (n != -128) {
                if (pos_ >= size_) return false;
                const std::size_t repeat = static_cast<std::size_t>(-n) + 1;
                const std::size_t take = std::min(repeat, count - done);
                std::fill_n(out + done, take, data_[pos_++]);
                done += take;
            }
        }
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    // Each advance is checked against size_ first, so pos_ stays at or below size_ and size_ -
    // pos_ cannot wrap.
    std::size_t pos_ = 0;
    bool packed_;
};

}  // namespace

// The 12 bytes asked for are the FORM head and its type; ilbmRead relies on this test before it
// reads the length at offset 4.
bool isIlbm(const QByteArray& data) {
    return data.size() >= 12 && data.startsWith("FORM") &&
           (data.mid(8, 4) == "ILBM" || data.mid(8, 4) == "PBM ");
}

ImageStatus ilbmRead(const QByteArray& bytes, QImage& out, int& bitsPerPixel) {
    out = QImage();
    bitsPerPixel = 0;
    if (!isIlbm(bytes)) return bad(QStringLiteral("not an IFF picture"));
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    const bool chunky = bytes.mid(8, 4) == "PBM ";
    // The FORM length leaves out its own 8-byte head. Bytes behind the FORM are ignored, and a
    // length beyond the data is cut to what is there.
    const std::size_t formEnd =
        std::min<std::size_t>(size, static_cast<std::size_t>(be32(data + 4)) + 8);

    const std::uint8_t* header = nullptr;
    const std::uint8_t* body = nullptr;
    std::size_t bodySize = 0;
    std::vector<QRgb> colormap;
    std::uint32_t camg = 0;
    std::size_t pos = 12;
    // Runs while a whole 8-byte chunk head fits; testing formEnd first keeps the unsigned
    // subtraction from wrapping.
    while (formEnd >= 8 && pos <= formEnd - 8) {
        const std::uint8_t* chunk = data + pos;
        const std::size_t length = be32(chunk + 4);
        const std::size_t available = formEnd - pos - 8;
        // The part of the chunk that is present. Contents are read up to this count, not up to the
        // length the chunk claims.
        const std::size_t have = std::min(length, available);
        const std::uint8_t* content = chunk + 8;
        if (std::equal(chunk, chunk + 4, "BMHD") && have >= 20) {
            header = content;
        } else if (std::equal(chunk, chunk + 4, "CMAP")) {
            // Takes whole triples, so one or two stray bytes at the end are dropped, and stops at
            // the 256 colours an 8-bit index can reach.
            for (std::size_t i = 0; i + 2 < have && colormap.size() < 256; i += 3)
                colormap.push_back(qRgb(content[i], content[i + 1], content[i + 2]));
        } else if (std::equal(chunk, chunk + 4, "CAMG") && have >= 4) {
            camg = be32(content);
        } else if (std::equal(chunk, chunk + 4, "BODY")) {
            // The walk ends here, so header, colour map and flags count only when they come before
            // the body.
            body = content;
            bodySize = have;
            break;
        }
        // A chunk cut short has been used as far as it goes; nothing can follow it.
        if (length > available) break;
        // Chunks start at even offsets: a length of 3 moves on by 8 + 3 + 1 = 12 bytes.
        pos += 8 + length + (length & 1);
    }
    if (!header) return bad(QStringLiteral("the IFF picture has no bitmap header"));
    if (!body) return truncated();
    // These offsets lie within the 20 bytes the chunk walk demanded of the header.
    const int width = be16(header);
    const int height = be16(header + 2);
    const int planes = header[8];
    const int masking = header[9];
    const int compression = header[10];
    if (width == 0 || height == 0) return bad(QStringLiteral("the IFF picture has no pixels"));
    // A product that overflowed would be replaced by one more than the limit and so be refused as
    // well.
    if (checkedMul<std::int64_t>(width, height).value_or(Bitmap::kMaxPixels + 1) >
        Bitmap::kMaxPixels)
        return ImageStatus::failure(ImageStatus::TooLarge,
                                    QStringLiteral("the IFF picture is too large"));
    if (compression > 1)
        return bad(QStringLiteral("IFF compression %1 is not supported").arg(compression));
    // The hold-and-modify flag counts with 6 or 8 planes. If both flags are set on 6 planes, this
    // one wins, because it makes the picture true colour and no palette is built.
    const bool ham = (camg & 0x800) != 0 && (planes == 6 || planes == 8);
    const bool halfBrite = (camg & 0x80) != 0 && planes == 6;
    if (chunky ? planes != 8 : !((planes >= 1 && planes <= 8) || planes == 24 || planes == 32))
        return bad(QStringLiteral("%1 planes are not supported").arg(planes));

    const bool trueColour = planes == 24 || planes == 32 || ham;
    QImage image(width, height, trueColour ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (image.isNull())
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    if (!trueColour) {
        // Has an entry for every number the planes can form, even when the colour map is shorter,
        // so no pixel points outside it.
        QVector<QRgb> table(1 << planes);
        for (int i = 0; i < table.size(); ++i) {
            if (i < static_cast<int>(colormap.size())) {
                table[i] = colormap[static_cast<std::size_t>(i)];
            } else if (halfBrite && i >= 32 && i - 32 < static_cast<int>(colormap.size())) {
                // Half-brite: the upper 32 colours are the lower ones at half strength. Entry 40
                // takes entry 8, so (200, 100, 50) becomes (100, 50, 25).
                const QRgb c = colormap[static_cast<std::size_t>(i - 32)];
                table[i] = qRgb(qRed(c) / 2, qGreen(c) / 2, qBlue(c) / 2);
            } else {
                // Entries without a colour form a grey ramp: with 4 planes entry 5 is 5 × 255 / 15
                // = 85.
                const int v = table.size() > 1 ? i * 255 / (table.size() - 1) : 0;
                table[i] = qRgb(v, v, v);
            }
        }
        image.setColorTable(table);
    }

    BodyReader reader(body, bodySize, compression == 1);
    // Rows are padded, chunky ones to an even number of bytes, planes to 16-bit words: a plane 17
    // pixels wide takes (17 + 15) / 16 × 2 = 4 bytes.
    const std::size_t planeBytes = chunky ? static_cast<std::size_t>((width + 1) & ~1)
                                          : static_cast<std::size_t>((width + 15) / 16) * 2;
    // A mask plane follows the colour planes of each row. It is read to keep the position right,
    // but the loop that gathers bits stops before it.
    const int rowPlanes = chunky ? 1 : planes + (masking == 1 ? 1 : 0);
    std::vector<std::uint8_t> rowData(planeBytes * static_cast<std::size_t>(rowPlanes));
    std::vector<std::uint32_t> values(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int p = 0; p < rowPlanes; ++p)
            if (!reader.row(rowData.data() + p * planeBytes, planeBytes)) return truncated();
        if (chunky) {
            std::copy_n(rowData.data(), width, image.scanLine(y));
            continue;
        }
        // Bits are ORed in below, so those of the previous row must go first.
        std::fill(values.begin(), values.end(), 0);
        for (int p = 0; p < planes; ++p) {
            // The leftmost pixel is the high bit of its byte, and plane p supplies bit p of the
            // number. Pixel 10 is bit 5 of byte 1.
            const std::uint8_t* plane = rowData.data() + p * planeBytes;
            for (int x = 0; x < width; ++x)
                if ((plane[x / 8] >> (7 - x % 8)) & 1)
                    values[static_cast<std::size_t>(x)] |= 1u << p;
        }
        if (!trueColour) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < width; ++x)
                line[x] = static_cast<uchar>(values[static_cast<std::size_t>(x)]);
        } else if (ham) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The two top planes choose what a pixel changes; the rest carry the value: 4 bits
            // with 6 planes, 6 bits with 8.
            const int valueBits = planes - 2;
            const std::uint32_t valueMask = (1u << valueBits) - 1;
            // The colour carried from pixel to pixel. It starts again on each row from colour 0,
            // or from black without a colour map.
            int r = 0, g = 0, b = 0;
            if (!colormap.empty()) {
                r = qRed(colormap[0]);
                g = qGreen(colormap[0]);
                b = qBlue(colormap[0]);
            }
            for (int x = 0; x < width; ++x) {
                const std::uint32_t v = values[static_cast<std::size_t>(x)];
                // Below, the value's own high bits also fill the low end, so the largest value
                // reaches 255: 4-bit 0xA becomes 0xAA, 6-bit 63 becomes 252 | 3 = 255.
                const std::uint32_t value = v & valueMask;
                // The value's bits become the channel's high bits.
                const int scaled =
                    static_cast<int>((value << (8 - valueBits)) |
                                     (value >> (2 * valueBits - 8 > 0 ? 2 * valueBits - 8 : 0)));
                // Code 0 takes a palette colour; 1, 2 and 3 replace blue, red or green and hold
                // the other two. With 6 planes, 0x2A is code 2 with value 0xA: red becomes 170.
                switch (v >> valueBits) {
                    case 0:
                        if (value < colormap.size()) {
                            r = qRed(colormap[value]);
                            g = qGreen(colormap[value]);
                            b = qBlue(colormap[value]);
                        } else {
                            r = g = b = 0;
                        }
                        break;
                    case 1:
                        b = std::min(255, scaled);
                        break;
                    case 2:
                        r = std::min(255, scaled);
                        break;
                    default:
                        g = std::min(255, scaled);
                        break;
                }
                line[x] = qRgb(r, g, b);
            }
        } else {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // Planes 0 to 7 hold red, 8 to 15 green and 16 to 23 blue, lowest bit first. With
                // 32 planes the top eight are dropped.
                const std::uint32_t v = values[static_cast<std::size_t>(x)];
                line[x] = qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                               static_cast<int>((v >> 16) & 0xFF));
            }
        }
    }
    // Set after the last row, so a body that ends early leaves out null rather than half drawn.
    out = image;
    // Rounded up to a depth the callers use: 3 planes give 4, 5 planes give 8, hold-and-modify
    // gives 24.
    bitsPerPixel = trueColour ? (planes == 32 ? 32 : 24) : planes <= 1 ? 1 : planes <= 4 ? 4 : 8;
    return ImageStatus::success();
}

ImageStatus ilbmWrite(const QImage& source, int bitsPerPixel, QByteArray& out) {
    out.clear();
    if (source.isNull())
        return ImageStatus::failure(ImageStatus::Failure, QStringLiteral("the picture is empty"));
    // The header stores both sides in 16 bits.
    if (source.width() > 0xFFFF || source.height() > 0xFFFF)
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QStringLiteral("IFF pictures are at most 65535 pixels wide and high"));
    // Needs both a palette picture and a depth of at most 8; anything else is converted and
    // written as 24 planes.
    const bool indexed = source.format() == QImage::Format_Indexed8 && bitsPerPixel <= 8;
    const int planes = indexed ? (bitsPerPixel <= 1 ? 1 : bitsPerPixel <= 4 ? 4 : 8) : 24;
    const QImage image = indexed ? source : source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const std::size_t planeBytes = static_cast<std::size_t>((width + 15) / 16) * 2;

    QByteArray body;
    body.reserve(static_cast<qsizetype>(planeBytes * planes * height));
    std::vector<std::uint8_t> plane(planeBytes);
    std::vector<std::uint32_t> values(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (indexed) {
                // Index bits at or above the plane count are not written, so the indices should
                // already fit bitsPerPixel.
                values[static_cast<std::size_t>(x)] = line[x];
            } else {
                const QRgb c = reinterpret_cast<const QRgb*>(line)[x];
                // Red goes lowest, matching the plane order ilbmRead expects.
                values[static_cast<std::size_t>(x)] = static_cast<std::uint32_t>(qRed(c)) |
                                                      (static_cast<std::uint32_t>(qGreen(c)) << 8) |
                                                      (static_cast<std::uint32_t>(qBlue(c)) << 16);
            }
        }
        // The planes of one row follow each other before the next row starts, as the reader takes
        // them.
        for (int p = 0; p < planes; ++p) {
            std::fill(plane.begin(), plane.end(), 0);
            for (int x = 0; x < width; ++x)
                if ((values[static_cast<std::size_t>(x)] >> p) & 1)
                    plane[static_cast<std::size_t>(x / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (x % 8));
            body.append(reinterpret_cast<const char*>(plane.data()),
                        static_cast<qsizetype>(planeBytes));
        }
    }

    QByteArray chunks;
    chunks.append("BMHD");
    // The length of the fields below, up to the second width and height: 8 + 4 + 2 + 2 + 4 bytes.
    putBe32(chunks, 20);
    putBe16(chunks, static_cast<std::uint16_t>(width));
    putBe16(chunks, static_cast<std::uint16_t>(height));
    putBe16(chunks, 0);
    putBe16(chunks, 0);
    chunks.append(static_cast<char>(planes))
        .append('\0')
        .append('\0')
        .append('\0');                 // planes, no mask, uncompressed
    putBe16(chunks, 0);                // transparent colour
    chunks.append('\1').append('\1');  // square pixels
    putBe16(chunks, static_cast<std::uint16_t>(width));
    putBe16(chunks, static_cast<std::uint16_t>(height));
    if (indexed) {
        const QVector<QRgb> table = image.colorTable();
        const int entries = 1 << planes;
        chunks.append("CMAP");
        putBe32(chunks, static_cast<std::uint32_t>(entries * 3));
        // The map is written at full length, with black for colours the picture lacks; 4 planes
        // give 16 × 3 = 48 bytes.
        for (int i = 0; i < entries; ++i) {
            const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
            chunks.append(static_cast<char>(qRed(c)))
                .append(static_cast<char>(qGreen(c)))
                .append(static_cast<char>(qBlue(c)));
        }
        // entries × 3 is even for every plane count used here
    }
    chunks.append("BODY");
    putBe32(chunks, static_cast<std::uint32_t>(body.size()));
    chunks.append(body);
    if (body.size() & 1) chunks.append('\0');

    out.append("FORM");
    // Counts the four letters of the type and the chunks, but not the 8-byte FORM head.
    putBe32(out, static_cast<std::uint32_t>(chunks.size() + 4));
    out.append("ILBM");
    out.append(chunks);
    return ImageStatus::success();
}

}  // namespace qv::detail
