#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv::detail {

// The PNG row filters for the writer: each row of an 8-bit RGB picture gets
// the filter whose output has the smallest sum of magnitudes (the choice
// libpng and zlib-based writers make), which shrinks photos and drawn
// pictures alike against a single filter; palette rows stay unfiltered
// (indices have no order to predict). The rows live in small buffers reused
// from row to row; nothing grows with the picture's height.
class PngRowFilter {
public:
    PngRowFilter(int width, bool rgb);

    // Bytes per filtered row, the filter-type byte included.
    std::size_t rowBytes() const { return rowBytes_ + 1; }
    // Filters the next scan line (RGB32 pixels or palette indices) into `out`,
    // which takes rowBytes() bytes: the filter type, then the filtered row.
    void filter(const unsigned char* scanLine, std::uint8_t* out);

private:
    void takeRgb(const unsigned char* scanLine);

    const int width_;
    const bool rgb_;
    const std::size_t rowBytes_;
    // The row above and this row as RGB bytes, then one filtered candidate per filter type
    // other than none.
    std::vector<std::uint8_t> above_, current_, candidates_;
};

}  // namespace qv::detail
