#pragma once

#include <cstddef>
#include <cstdint>

namespace qv::detail {

// Where the PNG row filter writes its candidate rows, and the rows' sums of
// magnitudes (none, sub, up, average, Paeth).
struct PngFilterCandidates {
    static constexpr int kPixelBytes = 3;
    static constexpr int kFilterTypes = 5;
    std::uint8_t *sub, *up, *average, *paeth;
    std::uint64_t sums[kFilterTypes] = {};
};

// The four filters of bytes [from, n) of an RGB row, 32 bytes at a time with
// AVX2 (from >= 3: every byte has its left neighbours); returns where it
// stopped, the rest is left to the caller. Only where avx2Available().
std::size_t filterPngRowAvx2(const std::uint8_t* cur, const std::uint8_t* above, std::size_t from,
                             std::size_t n, PngFilterCandidates& out);
bool avx2Available();

}  // namespace qv::detail
