#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace qv::rasterkit {

// The 40-byte information header at the start of every DIB block (little-endian).
struct BitmapInfoHeader {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

inline constexpr std::size_t kInfoHeaderSize = 40;
inline constexpr std::size_t kCoreHeaderSize = 12;
inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::uint16_t kBmpMagic = 0x4D42;          // "BM"
inline constexpr std::int32_t kDefaultPelsPerMeter = 2953;  // 75 dots per inch
inline constexpr std::uint32_t BI_RGB = 0;
inline constexpr std::uint32_t BI_RLE8 = 1;
inline constexpr std::uint32_t BI_RLE4 = 2;
// The largest pixel array the library makes or accepts (biSizeImage is 32-bit;
// we stay well below so that sizes never wrap).
inline constexpr std::size_t kMaxImageBytes = std::size_t{1} << 30;
// Colour tables are indexed by bytes at most.
inline constexpr std::uint32_t kMaxColours = 256;

BitmapInfoHeader loadHeader(const std::uint8_t* at);
void storeHeader(std::uint8_t* at, const BitmapInfoHeader& header);

inline std::uint16_t loadU16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}
inline std::uint32_t loadU32(const std::uint8_t* at) {
    return std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
           (std::uint32_t{at[3]} << 24);
}
inline void storeU16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void storeU32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Colour count of a header: biClrUsed, or 2^bits below 24 bits when that is 0.
std::uint32_t colourCount(const BitmapInfoHeader& header);

// Bytes of one row: ((width × bits + 31) / 32) × 4; nullopt when it would not fit.
std::optional<std::size_t> rowStride(std::int64_t width, int bits);
// stride × height, nullopt when negative or above kMaxImageBytes.
std::optional<std::size_t> imageBytes(std::int64_t width, std::int64_t height, int bits);

// Where the parts of a DIB lie in its block, checked against the block's size.
struct DibLayout {
    int width = 0;
    int height = 0;
    int bits = 0;
    std::uint32_t colours = 0;   // entries of the colour table
    std::size_t stride = 0;      // bytes per row
    std::size_t bitsOffset = 0;  // 40 + 4 × colours
    std::size_t imageBytes = 0;  // stride × height (uncompressed) or the compressed stream
    bool compressed = false;
};

// Checks a 40-byte-header DIB of 1, 4, 8 or 24 bits against the size of its
// block: a positive height, a colour table of at most 256 entries, the pixel
// array (or for compressed DIBs at least the table) inside the block. The
// compressed stream is what lies behind the table, at most biSizeImage bytes
// when that is set.
std::optional<DibLayout> layoutOf(const BitmapInfoHeader& header, std::size_t blockSize);

// A header as the library builds it: planes 1, no compression, image size = stride × height.
BitmapInfoHeader makeHeader(int width, int height, int bits, std::uint32_t clrUsed,
                            std::uint32_t clrImportant, std::int32_t xPels = kDefaultPelsPerMeter,
                            std::int32_t yPels = kDefaultPelsPerMeter);

}  // namespace qv::rasterkit
