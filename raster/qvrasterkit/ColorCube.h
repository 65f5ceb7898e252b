#pragma once

#include <cstdint>
#include <memory>

#include "SourceDib.h"

namespace qv::rasterkit {

// The 15-bit colour cube: 32,768 cells, one per colour with 5 bits of red,
// green and blue. It first counts pixels, then holds palette indices.
class ColorCube {
public:
    static constexpr int kCells = 32768;
    static int cellOf(int r, int g, int b) { return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3); }
    // The colour a cell stands for: each 5-bit component times 8.
    static Rgb colourOf(int cell) {
        return Rgb{static_cast<std::uint8_t>(((cell >> 10) & 31) * 8),
                   static_cast<std::uint8_t>(((cell >> 5) & 31) * 8),
                   static_cast<std::uint8_t>((cell & 31) * 8)};
    }

    // False when the memory cannot be had.
    bool allocate();
    std::uint32_t* cells() const { return cells_.get(); }
    std::uint32_t& operator[](int cell) const { return cells_[cell]; }

    // Stores in each cell (every cell, or only the cells with a count) the
    // index of the nearest of the entries by squared distance, the lowest
    // index winning ties. `progress` receives the cell number every 163 cells.
    template <class Progress>
    void mapNearest(const Rgb* entries, int count, bool everyCell, Progress progress) const {
        for (int cell = 0; cell < kCells; ++cell) {
            if (cell % 163 == 0) progress(cell);
            if (!everyCell && cells_[cell] == 0) continue;
            cells_[cell] = nearest(colourOf(cell), entries, count);
        }
    }
    static std::uint32_t nearest(Rgb colour, const Rgb* entries, int count);

private:
    std::unique_ptr<std::uint32_t[]> cells_;
};

// Grey value of a colour: (77 R + 151 G + 28 B) / 256.
inline std::uint8_t greyOf(int r, int g, int b) {
    return static_cast<std::uint8_t>((77 * r + 151 * g + 28 * b) >> 8);
}

}  // namespace qv::rasterkit
