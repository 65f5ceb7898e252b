#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "LzwStringTable.h"

namespace qv::tiff {

// The LZW decoder of TIFF strips (codes most significant bit first, the code
// width growing one code early). Decodes into a buffer of fixed capacity and
// drops what would not fit. Every table entry remembers where its string
// already stands in the output, so a code is decoded by copying bytes forward.
class TiffLzwDecoder {
public:
    static constexpr std::size_t kSlack = 16;
    struct Result {
        bool ok = false;             // false: an invalid code
        std::size_t produced = 0;    // bytes stored (at most the capacity)
    };
    // out must have kSlack writable bytes behind the capacity.
    Result decode(std::span<const std::uint8_t> data, std::uint8_t* out, std::size_t capacity);

private:
    std::uint32_t offset_[4096];
    std::uint32_t length_[4096];
};

// The LZW encoder of TIFF strips (strings found through LzwStringTable).
class TiffLzwEncoder {
public:
    // Appends the coded strip (clear code first, end-of-information last).
    void encode(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out);
    // The most bytes encode() can append for n input bytes.
    static std::size_t worstCase(std::size_t n) { return n + n / 2 + n / 1024 + 64; }

private:
    LzwStringTable table_;
};

}  // namespace qv::tiff
