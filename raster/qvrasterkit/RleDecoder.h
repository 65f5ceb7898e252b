#pragma once

#include <cstddef>
#include <cstdint>

namespace qv::rasterkit {

// Decodes an RLE8 (8 bits) or RLE4 (4 bits) stream into a zeroed pixel array
// of the given size. Runs past the end of a row, deltas and line ends that
// leave the picture, and streams that stop early are clipped: nothing is read
// or written outside the stream and the array; pixels not reached stay 0.
void decodeRle(const std::uint8_t* stream, std::size_t size, int bits, int width, int height,
               std::size_t stride, std::uint8_t* pixels);

}  // namespace qv::rasterkit
