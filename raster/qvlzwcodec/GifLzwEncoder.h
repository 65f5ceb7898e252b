#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rastercommon/LzwStringTable.h"

namespace qv::gif {

// The LZW encoder of GIF image data (strings found through LzwStringTable).
// The output is the image data as it stands in the file: sub-blocks of at
// most 255 bytes, each behind its length byte, and the zero length at the end.
class GifLzwEncoder {
public:
    // minCodeSize from 2 to 8; indices must be below 2^minCodeSize.
    void encode(int minCodeSize, std::span<const std::uint8_t> indices,
                std::vector<std::uint8_t>& out);

private:
    qv::raster::LzwStringTable table_;
};

}  // namespace qv::gif
