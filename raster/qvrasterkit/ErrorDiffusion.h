#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "SourceDib.h"

namespace qv::rasterkit {

// A palette index with its entry's colour: index, blue, green, red from the low byte up.
inline std::uint32_t packEntry(std::uint32_t index, Rgb colour) {
    return index | std::uint32_t{colour.b} << 8 | std::uint32_t{colour.g} << 16 |
           std::uint32_t{colour.r} << 24;
}

// Maps a 24-bit picture to palette indices, diffusing each pixel's error:
// three eighths to the next pixel of the row, three eighths to the pixel
// below (the next stored row), one quarter to the pixel below and right, each
// sum clamped to 0…255. The source stays untouched: a buffer holds the next
// row as the diffusion has changed it and the running pixel is carried in
// registers, which gives the same result as changing a working copy in place
// row by row.
//   choose(b, g, r) -> packEntry(index, colour of that entry)
//   outRow(y) -> row pointer; put(row, x, index); rowDone(y)
// The chooser hands back the entry's colour with its index so that the
// pixel-to-pixel chain, which nothing can run in parallel, waits for one
// table look-up, not two.
template <class Choose, class OutRow, class Put, class RowDone>
void diffuseRows(const SourceDib& source, Choose choose, OutRow outRow, Put put, RowDone rowDone) {
    const int width = source.layout().width;
    const int height = source.layout().height;
    const std::size_t rowBytes = std::size_t(width) * 3;
    std::vector<std::uint8_t> a(rowBytes + 3), b(rowBytes + 3);
    std::uint8_t* cur = a.data();
    std::uint8_t* next = b.data();
    if (height > 0) std::memcpy(cur, source.row(0), rowBytes);
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    for (int y = 0; y < height; ++y) {
        const bool below = y + 1 < height;
        if (below) std::memcpy(next, source.row(y + 1), rowBytes);
        std::uint8_t* out = outRow(y);
        int v0 = cur[0], v1 = cur[1], v2 = cur[2];
        for (int x = 0; x < width; ++x) {
            const std::uint32_t entry = choose(v0, v1, v2);
            put(out, x, entry & 0xFF);
            const int e0 = v0 - int((entry >> 8) & 0xFF);
            const int e1 = v1 - int((entry >> 16) & 0xFF);
            const int e2 = v2 - int(entry >> 24);
            const bool right = x + 1 < width;
            if (below) {
                std::uint8_t* q = next + 3 * std::size_t(x);
                q[0] = std::uint8_t(clamp(q[0] + 3 * e0 / 8));
                q[1] = std::uint8_t(clamp(q[1] + 3 * e1 / 8));
                q[2] = std::uint8_t(clamp(q[2] + 3 * e2 / 8));
                if (right) {
                    q[3] = std::uint8_t(clamp(q[3] + e0 / 4));
                    q[4] = std::uint8_t(clamp(q[4] + e1 / 4));
                    q[5] = std::uint8_t(clamp(q[5] + e2 / 4));
                }
            }
            if (right) {
                const std::uint8_t* p = cur + 3 * std::size_t(x) + 3;
                v0 = clamp(p[0] + 3 * e0 / 8);
                v1 = clamp(p[1] + 3 * e1 / 8);
                v2 = clamp(p[2] + 3 * e2 / 8);
            }
        }
        rowDone(y);
        std::swap(cur, next);
    }
}

}  // namespace qv::rasterkit
