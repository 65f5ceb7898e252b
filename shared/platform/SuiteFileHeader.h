#pragma once

#include <array>
#include <cstdint>

namespace qv {

// The 21 bytes that open many of the suite's binary files: "tirvan AG", a
// version byte, two bytes, a kind byte, int32 0x0000FFFF and int32 0 (little-endian).
struct SuiteFileHeader {
    static constexpr std::size_t kSize = 21;

    std::uint8_t version = 1;
    std::uint8_t byte10 = 1;
    std::uint8_t byte11 = 1;
    std::uint8_t kind = 0;

    std::array<std::uint8_t, kSize> bytes() const;
    // Reads the variable bytes; false when the fixed parts differ.
    static bool parse(const std::uint8_t* data, std::size_t size, SuiteFileHeader* out);
};

}  // namespace qv
