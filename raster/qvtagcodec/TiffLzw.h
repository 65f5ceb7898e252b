#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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

// The LZW encoder of TIFF strips: 12 child slots per code, with an overflow
// index for codes whose slots are full.
class TiffLzwEncoder {
public:
    static constexpr int kChildSlots = 12;
    // Appends the coded strip (clear code first, end-of-information last).
    void encode(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out);
    // The most bytes encode() can append for n input bytes.
    static std::size_t worstCase(std::size_t n) { return n + n / 2 + n / 1024 + 64; }

private:
    void reset();
    std::uint32_t find(std::uint32_t string, std::uint8_t c) const;
    void add(std::uint32_t code, std::uint32_t string, std::uint8_t c);

    std::uint16_t prefix_[4096];
    std::uint8_t suffix_[4096];
    std::uint16_t children_[4096][kChildSlots];
    static constexpr std::uint32_t kOverflowSize = 8192;
    std::uint16_t overflow_[kOverflowSize];
};

}  // namespace qv::tiff
