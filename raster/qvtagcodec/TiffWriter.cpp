/*
 * Builds a complete TIFF file in memory from a bottom-up DIB by appending to a byte vector.
 * write() lays down an 8-byte header, turns the picture into coded strips of top-down rows, then
 * appends the directory and the values its entries point to. Since the strips come before the
 * directory, the directory's place in the header is patched in afterwards. The places of the
 * outlying values are computed before they are written, so the reservations and the later appends
 * must agree in order and size. Offsets count from where the file starts in the vector, not from
 * the vector's start.
 */
#include "TiffWriter.h"

#include <algorithm>
#include <cstring>

#include "PackBits.h"

namespace qv::tiff {

namespace {

constexpr char kSoftware[] = "QVTAGCODEC.DLL 1.0.2.4";

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
void set32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

}  // namespace

// Whole rows that fit the target size, but at least one: 118 kilobytes are 120832 bytes and hold 8
// rows of 15000 bytes, while 8 kilobytes hold none and give 1.
std::uint32_t TiffWriter::rowsPerStrip(std::int64_t stripKilobytes, std::size_t rowBytes) {
    if (rowBytes == 0) return 65535;  // rows without bytes: as few strips as can be
    const std::int64_t rows = stripKilobytes * 1024 / static_cast<std::int64_t>(rowBytes);
    // The value is written as a 16-bit number.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(rows, 1, 65535));
}

TiffWriter::Outcome TiffWriter::write(const Picture& picture, int compression,
                                      std::int32_t stripKilobytes, const std::string& dateTime,
                                      std::vector<std::uint8_t>& out) {
    const std::size_t base = out.size();
    out.insert(out.end(), {'I', 'I', 42, 0, 0, 0, 0, 0});

    const int bits = picture.bits;
    const auto width = static_cast<std::size_t>(picture.width);
    const auto height = static_cast<std::uint32_t>(picture.height);
    const std::size_t rowBytes = (width * bits + 7) / 8;
    // Rows in the DIB are padded to four bytes, rows in the file are not: 5 pixels of 24 bits take
    // 15 bytes in a strip but 16 in the DIB.
    const std::size_t stride = (width * bits + 31) / 32 * 4;
    const std::uint32_t rows = rowsPerStrip(stripKilobytes, rowBytes);
    const std::uint32_t strips = height == 0 ? 0 : (height + rows - 1) / rows;

    std::vector<std::uint32_t> stripOffsets(strips), stripBytes(strips);
    std::vector<std::uint8_t> strip;
    strip.reserve(rowBytes * std::min(rows, height));
    Outcome outcome = Outcome::Written;
    int written = compression;

    for (std::uint32_t s = 0; s < strips; ++s) {
        // The test does not depend on s, so a refusal comes at the first strip, before any picture
        // data, and the directory then follows the header directly.
        if (compression != 1 && compression != 5 && compression != 32773) {
            messages_.warn(compression == 2 && bits == 1
                               ? "CCITT-Komprimierung wird nicht unterstützt!"
                               : "Unbekanntes Komprimierungsformat!");
            outcome = Outcome::CompressionFailed;
            written = 1;
            break;
        }
        // The strip's rows from the top of the picture down, RGB order.
        strip.clear();
        const std::uint32_t first = s * rows;
        // A zero rowBytes leaves the strip empty, so the PackBits loop below, which steps by
        // rowBytes, is not entered.
        const std::uint32_t last = rowBytes == 0 ? first : std::min(height, first + rows);
        for (std::uint32_t r = first; r < last; ++r) {
            const std::uint8_t* row = picture.pixels + stride * (height - 1 - r);
            if (bits == 24) {
                const std::size_t at = strip.size();
                strip.resize(at + rowBytes);
                std::uint8_t* d = strip.data() + at;
                for (std::size_t x = 0; x < width; ++x) {
                    d[3 * x + 0] = row[3 * x + 2];
                    d[3 * x + 1] = row[3 * x + 1];
                    d[3 * x + 2] = row[3 * x + 0];
                }
            } else {
                strip.insert(strip.end(), row, row + rowBytes);
            }
        }
        const std::size_t at = out.size();
        if (compression == 1) {
            out.insert(out.end(), strip.begin(), strip.end());
        } else if (compression == 5) {
            lzw_->encode(strip, out);
        } else {
            // PackBits is coded row by row so that no run crosses the end of a row; LZW takes the
            // strip as one stream.
            for (std::size_t k = 0; k < strip.size(); k += rowBytes)
                PackBits::encodeRow(std::span<const std::uint8_t>(strip.data() + k, rowBytes), out);
        }
        stripOffsets[s] = static_cast<std::uint32_t>(at - base);
        stripBytes[s] = static_cast<std::uint32_t>(out.size() - at);
    }
    if (outcome == Outcome::CompressionFailed) std::fill(stripBytes.begin(), stripBytes.end(), 0);

    // TIFF wants the directory at an even offset.
    if ((out.size() - base) & 1) out.push_back(0);
    const auto directory = static_cast<std::uint32_t>(out.size() - base);
    set32(out, base + 4, directory);

    // The values behind the directory, in their order.
    std::uint32_t next = directory + 2 + 20 * 12 + 4;
    // Hands out file offsets without writing anything: with the directory at 100, the first value
    // lies at 100 + 246 = 346.
    auto reserve = [&](std::uint32_t bytes) {
        const std::uint32_t at = next;
        next += bytes;
        return at;
    };
    const bool rgb = bits == 24;
    const bool palette = bits == 4 || bits == 8;
    const std::uint32_t bitsAt = rgb ? reserve(6) : 0;
    // The offset and size of a single strip fit into the entries themselves, so arrays are needed
    // from two strips on.
    const std::uint32_t offsetsAt = strips > 1 ? reserve(4 * strips) : 0;
    const std::uint32_t countsAt = strips > 1 ? reserve(4 * strips) : 0;
    const std::uint32_t xResAt = reserve(8);
    const std::uint32_t yResAt = reserve(8);
    const std::uint32_t softwareAt = reserve(sizeof kSoftware);
    const std::uint32_t dateAt = reserve(20);
    const std::uint32_t colours = 1u << (palette ? bits : 0);
    const std::uint32_t colorMapAt = palette ? reserve(6 * colours) : 0;

    // The photometric interpretation: a black-then-white 1-bit picture is
    // BlackIsZero, white-then-black WhiteIsZero.
    int photometric = rgb ? 2 : palette ? 3 : 1;
    // The first byte of the first colour entry decides, so a 1-bit picture must come with a colour
    // table.
    if (bits == 1 && picture.header[40] != 0) photometric = 0;

    // Pictures without a colour map keep the map entry's twelve bytes as zeros
    // but count only the 19 real entries: a zero entry (tag 0, type 0) makes
    // libtiff-based readers refuse the file.
    put16(out, palette ? 20 : 19);
    // Appends twelve bytes; the calls below keep the tags ascending, as TIFF requires.
    auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                     std::uint32_t value) {
        put16(out, tag);
        put16(out, type);
        put32(out, count);
        put32(out, value);  // a SHORT stands in the first two bytes (little-endian)
    };
    entry(254, 4, 1, 0);
    entry(255, 3, 1, 1);
    entry(256, 4, 1, static_cast<std::uint32_t>(width));
    entry(257, 4, 1, height);
    entry(258, 3, rgb ? 3 : 1, rgb ? bitsAt : static_cast<std::uint32_t>(bits));
    entry(259, 3, 1, static_cast<std::uint32_t>(written));
    entry(262, 3, 1, static_cast<std::uint32_t>(photometric));
    entry(266, 3, 1, 1);
    entry(273, 4, strips, strips > 1 ? offsetsAt : (strips ? stripOffsets[0] : 0));
    entry(274, 3, 1, 1);
    entry(277, 3, 1, rgb ? 3 : 1);
    entry(278, 3, 1, rows);
    entry(279, 4, strips, strips > 1 ? countsAt : (strips ? stripBytes[0] : 0));
    entry(282, 5, 1, xResAt);
    entry(283, 5, 1, yResAt);
    entry(284, 3, 1, 1);
    entry(296, 3, 1, 3);
    entry(305, 2, sizeof kSoftware, softwareAt);
    entry(306, 2, 20, dateAt);
    if (palette) {
        entry(320, 3, 3 * colours, colorMapAt);
    } else {
        // The zeros keep the offsets reserved above right. With 19 entries counted, their first
        // four bytes are read as the offset of the next directory, meaning none.
        out.insert(out.end(), 12, 0);
    }
    put32(out, 0);

    if (rgb) {
        put16(out, 8);
        put16(out, 8);
        put16(out, 8);
    }
    if (strips > 1) {
        for (std::uint32_t v : stripOffsets) put32(out, v);
        for (std::uint32_t v : stripBytes) put32(out, v);
    }
    // Pixels per metre over 100 give pixels per centimetre, which is unit 3 in tag 296: 2835
    // becomes 28.35.
    put32(out, static_cast<std::uint32_t>(picture.xPelsPerMeter));
    put32(out, 100);
    put32(out, static_cast<std::uint32_t>(picture.yPelsPerMeter));
    put32(out, 100);
    out.insert(out.end(), kSoftware, kSoftware + sizeof kSoftware);
    std::string date = dateTime;
    // Cut or padded to 19 characters, so that with the zero byte it fills the 20 bytes reserved.
    date.resize(19, ' ');
    out.insert(out.end(), date.begin(), date.end());
    out.push_back(0);
    if (palette) {
        // 16-bit components spread over the whole range (255 becomes 65535) so
        // that other readers see the same colours; the high byte stays the 8-bit value.
        const std::uint32_t used = picture.colours ? std::min(picture.colours, colours) : colours;
        // The map holds all reds, then all greens, then all blues, while a DIB colour entry starts
        // with blue, hence the count down from 2. Entries beyond the picture's own table become
        // black.
        for (int component = 2; component >= 0; --component)
            for (std::uint32_t i = 0; i < colours; ++i)
                put16(out, i < used ? picture.header[40 + 4 * i + component] * 257u : 0u);
    }
    return outcome;
}

}  // namespace qv::tiff
