#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ColorCube.h"

namespace qv::rasterkit {

// Median cut over the counts of a colour cube: the box of all cells is split
// across its longest side at the plane where half its pixels are reached, each
// half getting half the colours, until a box gets one colour (its
// count-weighted mean) or is a single cell (its own colour).
class MedianCut {
public:
    // progress(percent) after each call; failure(text) for the "cannot happen" case.
    MedianCut(const ColorCube& cube, std::function<void(unsigned)> progress);
    // Appends at most `colours` entries to the palette in the order the leaves are met.
    void run(int colours, std::uint64_t pixels);
    const std::vector<Rgb>& palette() const { return palette_; }

private:
    struct Box {
        int lo[3];  // red, green, blue, inclusive
        int hi[3];
    };
    void cut(const Box& box, int colours, std::uint64_t pixels);
    std::uint64_t planeSum(const Box& box, int axis, int value) const;
    std::uint32_t count(int r, int g, int b) const { return cube_[(r << 10) | (g << 5) | b]; }

    const ColorCube& cube_;
    std::function<void(unsigned)> progress_;
    std::vector<Rgb> palette_;
    int calls_ = 0;
    int totalCalls_ = 1;
};

}  // namespace qv::rasterkit
