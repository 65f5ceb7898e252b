#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "SourceDib.h"

namespace qv::rasterkit {

// Maps a 24-bit picture to palette indices, diffusing each pixel's error:
// three eighths to the next pixel of the row, three eighths to the pixel
// below (the next stored row), one quarter to the pixel below and right, each
// sum clamped to 0…255. The source stays untouched: two row buffers hold the
// pixels as the diffusion has changed them, which gives the same result as
// changing a working copy in place row by row.
//   choose(b, g, r) -> index; store(row, x, index); rowDone(y)
template <class Choose, class Store, class RowDone>
void diffuseRows(const SourceDib& source, const Rgb* palette, Choose choose, Store store,
                 RowDone rowDone) {
    const int width = source.layout().width;
    const int height = source.layout().height;
    const std::size_t rowBytes = std::size_t(width) * 3;
    std::vector<std::uint8_t> a(rowBytes + 3), b(rowBytes + 3);
    std::uint8_t* cur = a.data();
    std::uint8_t* next = b.data();
    if (height > 0) std::memcpy(cur, source.row(0), rowBytes);
    auto add = [](std::uint8_t& v, int delta) {
        const int s = v + delta;
        v = static_cast<std::uint8_t>(s < 0 ? 0 : s > 255 ? 255 : s);
    };
    for (int y = 0; y < height; ++y) {
        const bool below = y + 1 < height;
        if (below) std::memcpy(next, source.row(y + 1), rowBytes);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = cur + 3 * std::size_t(x);
            const std::uint32_t index = choose(p[0], p[1], p[2]);
            store(y, x, index);
            const Rgb& c = palette[index];
            const int err[3] = {p[0] - c.b, p[1] - c.g, p[2] - c.r};
            const bool right = x + 1 < width;
            for (int k = 0; k < 3; ++k) {
                const int e = err[k];
                if (e == 0) continue;
                const int e38 = 3 * e / 8;
                if (right) add(p[3 + k], e38);
                if (below) {
                    std::uint8_t* q = next + 3 * std::size_t(x) + k;
                    add(q[0], e38);
                    if (right) add(q[3], e / 4);
                }
            }
        }
        rowDone(y);
        std::swap(cur, next);
    }
}

}  // namespace qv::rasterkit
