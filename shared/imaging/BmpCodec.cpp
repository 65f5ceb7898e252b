/*
 * Turns the bytes of a BMP file into a Bitmap in two stages. A parsing step checks the headers
 * against the size of the data and records where the masks, colour table and pixels lie; the
 * reader then rebuilds these as a packed DIB with a 40-byte header and hands that to
 * Bitmap::fromDibBytes. Run-length pixels are expanded on the way, so the conversion sees only
 * plain or bit-field rows. The test for foreign kinds runs the same parsing step, so both entry
 * points judge a file alike.
 */
#include "imaging/BmpCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/CheckedArithmetic.h"
#include "platform/DibRle.h"

namespace qv::detail {
namespace {

constexpr std::size_t kFileHeader = 14;
// Values of the header's compression field as they stand in the file; parse() relies on their
// order when it compares with kBitFields.
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// Little-endian and byte by byte, so p needs no alignment. The top byte is widened to unsigned
// before the shift, since a value of 128 or more would not fit a signed int.
std::uint32_t u32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

// For content that is malformed or not handled; data that stops short is reported as ReadFailed
// instead.
ImageStatus bad(const QString& why) {
    return ImageStatus::failure(ImageStatus::InvalidFormat, why);
}

// What parse() learns from the headers. Offsets count from the start of the file, and the values
// may be relied on only after parse() succeeds.
struct Layout {
    std::uint32_t headerSize = 0;
    // 64 bits wide, so that negating a top-down height and multiplying the sides cannot overflow.
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: top-down
    int bits = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colours = 0;  // colour table entries to read
    int entryBytes = 4;         // 3 in OS/2 1.x tables
    std::uint32_t masks[3] = {0, 0, 0};
    bool hasMasks = false;
    std::uint32_t xppm = 0, yppm = 0;
    std::size_t tableAt = 0;
    std::size_t pixelsAt = 0;
};

// Sizes 40, 52 and 56 fall within the 16-64 range but belong to Windows headers, where compression
// 3 means bit fields.
bool os2Header(std::uint32_t size) {
    return size == 12 || (size >= 16 && size <= 64 && size != 40 && size != 52 && size != 56);
}

// Parses the headers; an empty status means a kind other readers may try.
ImageStatus parse(const QByteArray& data, Layout& l, bool& foreign) {
    // Set to true only where the header size, compression or depth is refused. Damage such as a
    // truncated header leaves it false, so the caller can tell the two failures apart.
    foreign = false;
    const auto* d = reinterpret_cast<const std::uint8_t*>(data.constData());
    const std::size_t size = static_cast<std::size_t>(data.size());
    // 18 bytes cover the file header and the header size field, which are read before the full
    // length is checked.
    if (size < kFileHeader + 4 || d[0] != 'B' || d[1] != 'M')
        return bad(QStringLiteral("not a BMP file"));
    const std::uint32_t bitsOffset = u32(d + 10);
    l.headerSize = u32(d + 14);
    const std::uint32_t hs = l.headerSize;
    if (hs != 12 && hs != 40 && hs != 52 && hs != 56 && hs != 108 && hs != 124 &&
        !(hs >= 16 && hs <= 64)) {
        foreign = true;
        return bad(QStringLiteral("a BMP header of %1 bytes is not supported").arg(hs));
    }
    if (size < kFileHeader + hs)
        return ImageStatus::failure(ImageStatus::ReadFailed,
                                    QStringLiteral("the BMP header is cut short"));
    // OS/2 2.x headers may stop after any field; the missing ones are zero.
    std::uint8_t h[124] = {};
    std::memcpy(h, d + kFileHeader, std::min<std::size_t>(hs, sizeof h));
    // The 12-byte header has 16-bit unsigned sides, so its rows are always bottom-up, and no
    // compression, resolution or colour count; those keep their defaults.
    if (hs == 12) {
        l.width = u16(h + 4);
        l.height = u16(h + 6);
        l.bits = u16(h + 10);
        l.entryBytes = 3;
    } else {
        l.width = static_cast<std::int32_t>(u32(h + 4));
        l.height = static_cast<std::int32_t>(u32(h + 8));
        l.bits = u16(h + 14);
        l.compression = u32(h + 16);
        l.xppm = u32(h + 24);
        l.yppm = u32(h + 28);
        l.colours = u32(h + 32);
    }
    // Must come before the general check below, which would accept compression 3 at 16 or 32 bits
    // as bit fields.
    if (os2Header(hs) && hs != 12 && l.compression >= kBitFields) {
        foreign = true;  // Huffman 1D and RLE24
        return bad(QStringLiteral("OS/2 BMP compression %1 is not supported").arg(l.compression));
    }
    if (l.compression > kBitFields ||
        (l.compression == kBitFields && l.bits != 16 && l.bits != 32) ||
        (l.compression == kRle8 && l.bits != 8) || (l.compression == kRle4 && l.bits != 4) ||
        (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 &&
         l.bits != 32)) {
        foreign = true;
        return bad(QStringLiteral("BMP files of %1 bits with compression %2 are not supported")
                       .arg(l.bits)
                       .arg(l.compression));
    }
    if (u16(h + (hs == 12 ? 8 : 12)) != 1)
        return bad(QStringLiteral("the BMP picture does not have one plane"));
    if (l.width <= 0 || l.height == 0 || l.height == INT32_MIN)
        return bad(QStringLiteral("the BMP picture has no pixels"));
    const std::int64_t rows = l.height < 0 ? -l.height : l.height;
    const auto pixels = checkedMul<std::int64_t>(l.width, rows);
    if (l.width > Bitmap::kMaxDimension || rows > Bitmap::kMaxDimension || !pixels ||
        *pixels > Bitmap::kMaxPixels)
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QStringLiteral("a picture of %1 x %2 pixels is outside the limits")
                .arg(l.width)
                .arg(rows));
    if (l.height < 0 && l.compression != kRgb && l.compression != kBitFields)
        return bad(QStringLiteral("a compressed BMP picture cannot be stored top-down"));

    std::size_t at = kFileHeader + hs;
    if (l.compression == kBitFields) {
        l.hasMasks = true;
        // Headers of 52 bytes or more hold the masks themselves, at offset 40. After a 40-byte
        // header they follow as 12 separate bytes, which push the colour table back.
        if (hs >= 52) {
            for (int i = 0; i < 3; ++i) l.masks[i] = u32(h + 40 + 4 * i);
        } else {
            if (size - at < 12)
                return ImageStatus::failure(ImageStatus::ReadFailed,
                                            QStringLiteral("the BMP colour masks are cut short"));
            for (int i = 0; i < 3; ++i) l.masks[i] = u32(d + at + 4 * static_cast<std::size_t>(i));
            at += 12;
        }
    }
    l.tableAt = at;
    if (l.bits <= 8) {
        const std::uint32_t full = 1u << l.bits;
        // A count of 0 stands for the full table, and a larger one is cut to what the depth can
        // index: 16 entries at 4 bits.
        if (l.colours == 0 || l.colours > full) l.colours = full;
        // OS/2 1.x files say nothing of their table's length but where the pixels start.
        if (hs == 12 && bitsOffset > at && (bitsOffset - at) / 3 < l.colours)
            l.colours = std::max(1u, (bitsOffset - static_cast<std::uint32_t>(at)) / 3);
    } else {
        l.colours = 0;  // a table before true-colour pixels is only skipped, however long
    }
    const std::size_t tableEnd = at + static_cast<std::size_t>(l.colours) * l.entryBytes;
    if (tableEnd > size)
        return ImageStatus::failure(ImageStatus::ReadFailed,
                                    QStringLiteral("the BMP colour table is cut short"));
    // The file header's offset places the pixels; without one they follow the table.
    if (bitsOffset >= size)
        return ImageStatus::failure(ImageStatus::ReadFailed,
                                    QStringLiteral("the picture data ends early"));
    // An offset pointing inside the headers is taken as missing. Either way pixelsAt is at most
    // size, so bmpRead() can subtract it without wrapping.
    l.pixelsAt = bitsOffset >= kFileHeader + hs ? bitsOffset : tableEnd;
    return ImageStatus::success();
}

}  // namespace

// The status is dropped because only the reason for a refusal matters; a readable file and a
// damaged one both give false.
bool bmpIsForeignKind(const QByteArray& data) {
    Layout l;
    bool foreign = false;
    (void)parse(data, l, foreign);
    return foreign;
}

// The picture is emptied first, so a refusal during parsing leaves no earlier pixels in out.
ImageStatus bmpRead(const QByteArray& data, Bitmap& out) {
    out.free();
    Layout l;
    bool foreign = false;
    const ImageStatus parsed = parse(data, l, foreign);
    if (!parsed) return parsed;
    const auto* d = reinterpret_cast<const std::uint8_t*>(data.constData());
    const std::size_t size = static_cast<std::size_t>(data.size());
    const std::int64_t rows = l.height < 0 ? -l.height : l.height;
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes.
    const auto stride = checkedMul<std::size_t>(
        (static_cast<std::uint64_t>(l.width) * static_cast<std::uint64_t>(l.bits) + 31) / 32, 4);
    const auto pixelBytes = stride ? checkedMul<std::size_t>(*stride, rows) : std::nullopt;
    if (!pixelBytes) return bad(QStringLiteral("the BMP picture is too large"));
    const bool rle = l.compression == kRle8 || l.compression == kRle4;
    // The padding of the last row counts too. Run-length data has no length known beforehand, so
    // the decoder is given the remaining byte count instead.
    if (!rle && size - l.pixelsAt < *pixelBytes)
        return ImageStatus::failure(ImageStatus::ReadFailed,
                                    QStringLiteral("the picture data ends early"));

    // A packed DIB of the 40-byte form for the layer's DIB conversion.
    const std::size_t masks = l.hasMasks ? 12 : 0;
    const std::size_t table = static_cast<std::size_t>(l.colours) * 4;
    const auto total = checkedAdd<std::size_t>(40 + masks + table, *pixelBytes);
    if (!total) return bad(QStringLiteral("the BMP picture is too large"));
    std::vector<std::uint8_t> dib;
    try {
        // Zero filling also supplies the header fields not written below, such as the image size
        // at offset 20.
        dib.assign(*total, 0);
    } catch (const std::bad_alloc&) {
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    }
    std::uint8_t* p = dib.data();
    put32(p, 40);
    put32(p + 4, static_cast<std::uint32_t>(l.width));
    // The sign is kept, so a top-down file stays marked as such and its rows can be copied in file
    // order.
    put32(p + 8, static_cast<std::uint32_t>(static_cast<std::int32_t>(l.height)));
    put16(p + 12, 1);
    put16(p + 14, static_cast<std::uint16_t>(l.bits));
    // Run-length files are declared uncompressed, since their pixels are expanded before the
    // conversion.
    put32(p + 16, l.hasMasks ? kBitFields : kRgb);
    put32(p + 24, l.xppm);
    put32(p + 28, l.yppm);
    put32(p + 32, l.colours);
    std::uint8_t* q = p + 40;
    for (int i = 0; l.hasMasks && i < 3; ++i, q += 4) put32(q, l.masks[i]);
    // Widens 3-byte entries to the 4 bytes a DIB needs and clears the fourth byte. Afterwards q
    // stands at the first pixel row.
    for (std::uint32_t i = 0; i < l.colours; ++i, q += 4) {
        std::memcpy(q, d + l.tableAt + static_cast<std::size_t>(i) * l.entryBytes, 3);
        q[3] = 0;
    }
    if (rle)
        decodeRle(d + l.pixelsAt, size - l.pixelsAt, l.bits, static_cast<int>(l.width),
                  static_cast<int>(rows), *stride, q);
    else
        std::memcpy(q, d + l.pixelsAt, *pixelBytes);
    return out.fromDibBytes(dib.data(), dib.size());
}

}  // namespace qv::detail
