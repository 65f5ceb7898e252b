#pragma once

#include <cstdint>

namespace qv::rasterkit {

// Palette index of pixel x of a 1-, 4- or 8-bit row.
inline int indexAt(const std::uint8_t* row, int x, int bits) {
    switch (bits) {
        case 1:
            return (row[x >> 3] >> (7 - (x & 7))) & 1;
        case 4:
            return (x & 1) ? (row[x >> 1] & 15) : (row[x >> 1] >> 4);
        default:
            return row[x];
    }
}

// Sets pixel x of a zeroed 1-, 4- or 8-bit row.
inline void putIndex(std::uint8_t* row, int x, int bits, int index) {
    switch (bits) {
        case 1:
            row[x >> 3] |= static_cast<std::uint8_t>((index & 1) << (7 - (x & 7)));
            break;
        case 4:
            row[x >> 1] |= static_cast<std::uint8_t>((x & 1) ? (index & 15) : (index & 15) << 4);
            break;
        default:
            row[x] = static_cast<std::uint8_t>(index);
            break;
    }
}

}  // namespace qv::rasterkit
