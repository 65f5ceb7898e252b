/*
 * Checks a packed DIB, then appends a GIF screen descriptor, colour table, image descriptor and
 * LZW data to the caller's vector. The header is checked first because the offsets and row sizes
 * used later come from it. The rows are unpacked to one byte per pixel in the order the file
 * stores them, so the encoder is handed one plain run of indices without row padding.
 */
#include "GifWriter.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "qvlzwcodec.h"

namespace qv::gif {

namespace {

// The copy through memcpy works at any alignment; the value is taken in the byte order of the
// host.
std::uint32_t get32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint16_t get16(const std::uint8_t* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

// Appends to out without clearing it. Bytes may already be there when the index buffer cannot be
// had, so the caller must drop out on false.
bool GifWriter::write(const std::uint8_t* dib, std::size_t blockBytes,
                      const GifWriteOptions& options, std::vector<std::uint8_t>& out) {
    // The DIB must be what it says it is before any row is read.
    if (blockBytes < 40 || get32(dib) != 40) {
        messages_.warn("Keine DIB vorhanden!");
        return false;
    }
    const auto width = static_cast<std::int32_t>(get32(dib + 4));
    const auto height = static_cast<std::int32_t>(get32(dib + 8));
    const int depth = get16(dib + 14);
    const std::uint32_t clrUsed = get32(dib + 32);
    // GIF stores width and height in two bytes each, hence the limit of 65535. A negative height,
    // which marks a top-down DIB, is refused because the row copy below counts from the bottom.
    if ((depth != 1 && depth != 4 && depth != 8) || get32(dib + 16) != 0 || width < 0 ||
        height < 0 || width > 65535 || height > 65535) {
        messages_.warn("Keine DIB vorhanden!");
        return false;
    }
    const std::uint32_t tableEntries = clrUsed != 0 ? clrUsed : (1u << depth);
    // Rows are padded to whole 32-bit words: 33 pixels of 1 bit give (33 + 31) / 32 = 2 words, so
    // 8 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * depth + 31) / 32) * 4;
    const std::size_t pixelsAt = 40 + 4 * static_cast<std::size_t>(tableEntries);
    if (tableEntries > 256 || pixelsAt + stride * static_cast<std::size_t>(height) > blockBytes) {
        messages_.warn("Keine DIB vorhanden!");
        return false;
    }

    // The colour table: the DIB's entries, then black up to 2^depth.
    const std::uint32_t size = 1u << depth;
    std::vector<std::uint8_t> table(3 * size, 0);
    // A DIB may carry more entries than its depth can address. With 4 bits and 20 entries, 16 are
    // copied, while the pixels still start at 40 + 80 = 120. DIB entries are blue first, GIF
    // entries red first.
    for (std::uint32_t i = 0; i < std::min(tableEntries, size); ++i) {
        table[3 * i + 0] = dib[40 + 4 * i + 2];
        table[3 * i + 1] = dib[40 + 4 * i + 1];
        table[3 * i + 2] = dib[40 + 4 * i + 0];
    }

    const bool global = options.globalColorTable != 0;
    put16(out, static_cast<unsigned>(width));
    put16(out, static_cast<unsigned>(height));
    // For 8 bits with a global table this is 0x80 | 0x70 | 0x07 = 0xF7; the low three bits mean
    // 2^(7 + 1) = 256 entries.
    out.push_back(
        static_cast<std::uint8_t>((global ? 0x80 : 0) | ((depth - 1) << 4) | (depth - 1)));
    out.push_back(0);
    out.push_back(0);
    if (global) out.insert(out.end(), table.begin(), table.end());

    out.push_back(0x2C);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<unsigned>(width));
    put16(out, static_cast<unsigned>(height));
    out.push_back(static_cast<std::uint8_t>((global ? 0 : 0x80) | (options.interlaced ? 0x40 : 0) |
                                            (depth - 1)));
    if (!global) out.insert(out.end(), table.begin(), table.end());

    // One index per pixel, the top row first (the DIB keeps its bottom row first).
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The extra byte keeps the request above zero for a picture without pixels.
    std::unique_ptr<std::uint8_t[]> indices(new (std::nothrow) std::uint8_t[pixels + 1]);
    if (!indices) {
        messages_.warn("Zu wenig Speicher für Bitmap vorhanden!");
        return false;
    }
    std::vector<std::uint32_t> position(static_cast<std::size_t>(height));
    // position[r] is the place of picture row r in the file. For 10 interlaced rows the file order
    // is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9, so position[4] is 2.
    if (options.interlaced) {
        std::uint32_t next = 0;
        static constexpr int kStart[] = {0, 4, 2, 1};
        static constexpr int kStep[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int r = kStart[pass]; r < height; r += kStep[pass]) position[r] = next++;
    } else {
        for (int r = 0; r < height; ++r) position[r] = static_cast<std::uint32_t>(r);
    }
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* row =
            dib + pixelsAt + stride * static_cast<std::size_t>(height - 1 - r);
        std::uint8_t* dst = indices.get() + static_cast<std::size_t>(position[r]) * width;
        if (depth == 8) {
            std::memcpy(dst, row, static_cast<std::size_t>(width));
        } else if (depth == 4) {
            for (int x = 0; x < width; ++x)
                dst[x] = (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
        } else {
            for (int x = 0; x < width; ++x) dst[x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
        }
    }

    // GIF has no minimum code size below 2, so 1-bit pictures use 2 although their indices are
    // just 0 and 1.
    const int minCodeSize = depth == 1 ? 2 : depth;
    out.push_back(static_cast<std::uint8_t>(minCodeSize));
    encoder_.encode(minCodeSize, std::span<const std::uint8_t>(indices.get(), pixels), out);
    return true;
}

}  // namespace qv::gif
