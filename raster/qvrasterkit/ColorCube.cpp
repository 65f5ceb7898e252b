/*
 * Allocates the cube's zeroed cells and finds a colour's nearest entry by linear search, which
 * mapNearest runs per mapped cell.
 */
#include "ColorCube.h"

#include <new>

namespace qv::rasterkit {

bool ColorCube::allocate() {
    cells_.reset(new (std::nothrow) std::uint32_t[kCells]());
    return cells_ != nullptr;
}

std::uint32_t ColorCube::nearest(Rgb colour, const Rgb* entries, int count) {
    std::uint32_t best = 0;
    // Exceeds the largest distance, 3 × 255² = 195,075; an empty list gives 0.
    int bestDistance = 1 << 30;
    for (int i = 0; i < count; ++i) {
        const int dr = colour.r - entries[i].r;
        const int dg = colour.g - entries[i].g;
        const int db = colour.b - entries[i].b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<std::uint32_t>(i);
        }
    }
    return best;
}

}  // namespace qv::rasterkit
