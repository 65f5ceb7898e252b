#pragma once

#include <cstdint>
#include <vector>

#include "RasterHandles.h"

namespace qv {

// One entry of a logical palette: red, green, blue and the entry's flags.
struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// A logical palette as the DIB functions build and select it: a version
// (0x300) and its entries. Our painters draw in true colour, so selecting and
// realising a palette changes nothing on the screen; it is kept for callers
// that read the colours back (DDBtoDIB of 8-bit pictures).
class LogicalPalette {
public:
    static constexpr std::uint16_t kVersion = 0x300;

    LogicalPalette() = default;
    explicit LogicalPalette(std::vector<PaletteEntry> entries) : entries_(std::move(entries)) {}

    std::uint16_t version() const { return kVersion; }
    const std::vector<PaletteEntry>& entries() const { return entries_; }
    int size() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<PaletteEntry> entries_;
};

}  // namespace qv
