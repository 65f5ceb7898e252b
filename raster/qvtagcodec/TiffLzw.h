#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rastercommon/LzwStringTable.h"

namespace qv::tiff {

// The LZW decoder of TIFF strips (codes most significant bit first, the code
// width growing one code early). It decodes into a buffer of its own, behind
// a table of the 256 single bytes, and stops when the strip's capacity is
// full. Every code's string is a run of bytes already in that buffer (its
// offset and length are kept), so decoding a code copies bytes forward.
class TiffLzwDecoder {
public:
    struct Result {
        bool ok = false;           // false: an invalid code
        std::size_t produced = 0;  // bytes decoded (at most the capacity)
    };
    TiffLzwDecoder();
    Result decode(std::span<const std::uint8_t> data, std::size_t capacity);
    // The bytes of the last decode().
    const std::uint8_t* output() const { return buffer_.data() + kRootBytes; }

private:
    static constexpr std::size_t kRootBytes = 264;  // the single bytes, with room for 8-byte reads
    static constexpr std::size_t kSlack = 16;
    std::vector<std::uint8_t> buffer_;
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
    qv::raster::LzwStringTable table_;
};

}  // namespace qv::tiff
