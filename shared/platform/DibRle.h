#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

// Decodes the RLE8 (8 bits) or RLE4 (4 bits) pixel stream of a DIB into a
// zeroed bottom-up pixel array of the given size; the raster library and the
// imaging layer's BMP reader both decode through it, so a file reads alike in
// both. Runs past the end of a row, deltas and line ends that leave the
// picture, and streams that stop early are clipped: nothing is read or
// written outside the stream and the array; pixels not reached stay 0.
void decodeRle(const std::uint8_t* stream, std::size_t size, int bits, int width, int height,
               std::size_t stride, std::uint8_t* pixels);

}  // namespace qv
