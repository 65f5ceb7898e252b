/*
 * Unpacks a run-length coded bitmap stream row by row. Each step takes two bytes: a count above 0
 * repeats a colour, while 0 introduces an escape for line end, end of picture, delta or literal
 * pixels. Pixels are written through put, which drops those past the row's width, and the loop
 * ends when the rows or the stream run out.
 */
#include "DibRle.h"

#include <algorithm>

namespace qv {

void decodeRle(const std::uint8_t* stream, std::size_t size, int bits, int width, int height,
               std::size_t stride, std::uint8_t* pixels) {
    const bool rle8 = bits == 8;
    int row = 0;
    int col = 0;
    auto put = [&](int value) {
        if (col < width) {
            std::uint8_t* at = pixels + stride * std::size_t(row);
            if (rle8) {
                at[col] = static_cast<std::uint8_t>(value);
            } else {
                std::uint8_t& byte = at[col >> 1];
                // Even columns sit in the high nibble: column 5 fills the low half of byte 2 and
                // leaves column 4 as it was.
                byte = (col & 1) ? static_cast<std::uint8_t>((byte & 0xF0) | value)
                                 : static_cast<std::uint8_t>((byte & 0x0F) | (value << 4));
            }
        }
        ++col;
    };
    std::size_t i = 0;
    while (row < height && i + 2 <= size) {
        const int count = stream[i];
        const int value = stream[i + 1];
        i += 2;
        if (count > 0) {
            // An encoded run; clip it at the row end without looping over the rest.
            const int n = std::min(count, std::max(0, width - col));
            // An RLE4 run alternates the two nibbles of its value: count 5 with 0x12 gives 1, 2,
            // 1, 2, 1.
            for (int k = 0; k < n; ++k) put(rle8 ? value : (k & 1) ? (value & 15) : (value >> 4));
            col += count - n;
        } else if (value == 0) {
            ++row;
            col = 0;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (i + 2 > size) break;
            col = std::min(width, col + stream[i]);
            row += stream[i + 1];
            i += 2;
        } else {
            const std::size_t bytes = rle8 ? std::size_t(value) : (std::size_t(value) + 1) / 2;
            const std::size_t have = std::min(bytes, size - i);
            const int n = rle8 ? int(have) : std::min(value, int(have) * 2);
            for (int k = 0; k < n; ++k) {
                const std::uint8_t b = stream[i + (rle8 ? k : k / 2)];
                put(rle8 ? b : (k & 1) ? (b & 15) : (b >> 4));
                if (col > width) col = width + 1;  // keeps col bounded on long runs
            }
            if (have < bytes) break;
            // Literal data is padded to an even length: 5 RLE4 pixels take 3 bytes, so the next
            // code starts 4 bytes on.
            i += bytes + (bytes & 1);
        }
        col = std::min(col, width);
    }
}

}  // namespace qv
