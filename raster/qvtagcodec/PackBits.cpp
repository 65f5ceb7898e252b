/*
 * Codes and expands rows in which a control byte leads each block: 0 to 127 announces control + 1
 * literal bytes, 129 to 255 repeats the next byte 257 - control times, and 128 is skipped. The two
 * directions are independent and keep nothing between calls.
 */
#include "PackBits.h"

#include <algorithm>
#include <cstring>

namespace qv::tiff {

std::size_t PackBits::decode(std::span<const std::uint8_t> in, std::uint8_t* out,
                             std::size_t capacity) {
    std::size_t i = 0, o = 0;
    const std::size_t n = in.size();
    while (i < n && o < capacity) {
        const std::uint8_t control = in[i++];
        if (control < 128) {
            const std::size_t count =
                std::min<std::size_t>({std::size_t{control} + 1, n - i, capacity - o});
            std::memcpy(out + o, in.data() + i, count);
            // Moves on by the announced length, not the clipped count: after a cut-off literal i
            // lies past n, which ends the loop.
            i += control + 1u;
            o += count;
        } else if (control > 128) {
            if (i >= n) break;
            const std::size_t count = std::min<std::size_t>(257u - control, capacity - o);
            std::memset(out + o, in[i++], count);
            o += count;
        }
    }
    return o;
}

void PackBits::encodeRow(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out) {
    const std::size_t n = row.size();
    std::size_t literalStart = 0;
    auto flushLiteral = [&](std::size_t endAt) {
        while (literalStart < endAt) {
            const std::size_t count = std::min<std::size_t>(128, endAt - literalStart);
            out.push_back(static_cast<std::uint8_t>(count - 1));
            out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(literalStart),
                       row.begin() + static_cast<std::ptrdiff_t>(literalStart + count));
            literalStart += count;
        }
    };
    std::size_t i = 0;
    while (i < n) {
        if (i + 1 < n && row[i] == row[i + 1]) {
            flushLiteral(i);
            std::size_t run = 2;
            while (i + run < n && run < 128 && row[i + run] == row[i]) ++run;
            // A run of 2 is stored as 255 and one of 128 as 129, which decode() reverses with 257
            // - control.
            out.push_back(static_cast<std::uint8_t>(1 - static_cast<int>(run)));
            out.push_back(row[i]);
            i += run;
            literalStart = i;
        } else {
            ++i;
            // Flushing at 128 keeps the literal's control byte at 127 or below.
            if (i - literalStart == 128) flushLiteral(i);
        }
    }
    flushLiteral(n);
}

}  // namespace qv::tiff
