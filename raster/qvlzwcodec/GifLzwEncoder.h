#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qv::gif {

// The LZW encoder of GIF image data. Strings are found through 12 child slots
// per code; a code whose slots are full keeps its further extensions in an
// overflow index, which answers exactly what a search over all codes would.
// The output is the image data as it stands in the file: sub-blocks of at
// most 255 bytes, each behind its length byte, and the zero length at the end.
class GifLzwEncoder {
public:
    static constexpr int kChildSlots = 12;

    // minCodeSize from 2 to 8; indices must be below 2^minCodeSize.
    void encode(int minCodeSize, std::span<const std::uint8_t> indices, std::vector<std::uint8_t>& out);

private:
    void reset(std::uint32_t firstFree);
    std::uint32_t find(std::uint32_t string, std::uint8_t c) const;
    void add(std::uint32_t code, std::uint32_t string, std::uint8_t c);

    std::uint16_t prefix_[4096];
    std::uint8_t suffix_[4096];
    std::uint16_t children_[4096][kChildSlots];
    // Open-addressing index of the entries that found no free child slot.
    static constexpr std::uint32_t kOverflowSize = 8192;
    std::uint16_t overflow_[kOverflowSize];
    std::uint32_t firstFree_ = 0;
};

}  // namespace qv::gif
