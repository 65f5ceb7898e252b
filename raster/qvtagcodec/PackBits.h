#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qv::tiff {

// Apple's PackBits run-length coding as TIFF uses it (compression 32773).
class PackBits {
public:
    // Decodes until the input is used up or the output is full; returns the
    // bytes stored.
    static std::size_t decode(std::span<const std::uint8_t> in, std::uint8_t* out,
                              std::size_t capacity);
    // Appends one coded row.
    static void encodeRow(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out);
    // The most bytes encodeRow() appends for a row of n bytes.
    static std::size_t worstCase(std::size_t n) { return n + n / 2 + 2; }
};

}  // namespace qv::tiff
