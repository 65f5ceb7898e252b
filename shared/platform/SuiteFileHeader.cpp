/*
 * Writes and checks a fixed 21-byte file opening: bytes() lays out the mark, four variable bytes
 * and a constant tail, and parse() takes just that layout back, leaving *out untouched on failure.
 */
#include "platform/SuiteFileHeader.h"

#include <cstring>

namespace qv {

namespace {
// There is no terminating NUL, so sizeof is 9 and the version follows at offset 9.
constexpr char kMark[9] = {'t', 'i', 'r', 'v', 'a', 'n', ' ', 'A', 'G'};
}

std::array<std::uint8_t, SuiteFileHeader::kSize> SuiteFileHeader::bytes() const {
    std::array<std::uint8_t, kSize> out{};
    std::memcpy(out.data(), kMark, sizeof kMark);
    out[9] = version;
    out[10] = byte10;
    out[11] = byte11;
    out[12] = kind;
    out[13] = 0xFF;
    out[14] = 0xFF;  // int32 0x0000FFFF, then int32 0
    return out;
}

bool SuiteFileHeader::parse(const std::uint8_t* data, std::size_t size, SuiteFileHeader* out) {
    if (!data || size < kSize || std::memcmp(data, kMark, sizeof kMark) != 0) return false;
    static constexpr std::uint8_t kTail[8] = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
    if (std::memcmp(data + 13, kTail, sizeof kTail) != 0) return false;
    if (out) *out = {data[9], data[10], data[11], data[12]};
    return true;
}

}  // namespace qv
