/*
 * Works out where header, colour table and pixels lie in a DIB block, and moves headers in and out
 * of raw bytes. Sizes are computed with checked 64-bit arithmetic and capped, so an impossible
 * size gives nullopt instead of a wrapped number. layoutOf combines these helpers to test an
 * existing header against its block, while makeHeader uses them to describe a new picture.
 */
#include "DibLayout.h"

#include <bit>

#include "platform/CheckedArithmetic.h"

namespace qv::rasterkit {

static_assert(std::endian::native == std::endian::little,
              "DIB headers are copied as they lie in memory");

BitmapInfoHeader loadHeader(const std::uint8_t* at) {
    BitmapInfoHeader header;
    // Copying avoids reading through a possibly misaligned pointer; 40 bytes must be readable at
    // the address.
    std::memcpy(&header, at, sizeof header);
    return header;
}

void storeHeader(std::uint8_t* at, const BitmapInfoHeader& header) {
    std::memcpy(at, &header, sizeof header);
}

std::uint32_t colourCount(const BitmapInfoHeader& header) {
    // A count from the header is returned unchecked and may exceed 256, so code that sizes a table
    // by it must set the limit, as layoutOf does.
    if (header.biClrUsed != 0) return header.biClrUsed;
    switch (header.biBitCount) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        default:
            return 0;
    }
}

std::optional<std::size_t> rowStride(std::int64_t width, int bits) {
    if (width < 0 || bits <= 0 || bits > 32) return std::nullopt;
    // Rows are padded to whole 32-bit words: 10 pixels of 4 bits make 40 bits, (40 + 31) / 32 = 2
    // words, 8 bytes. A width of 0 gives 0.
    const auto rowBits = checkedMul<std::uint64_t>(width, bits);
    const auto padded = rowBits ? checkedAdd<std::uint64_t>(*rowBits, 31) : std::nullopt;
    if (!padded || *padded / 32 * 4 > kMaxImageBytes) return std::nullopt;
    return static_cast<std::size_t>(*padded / 32 * 4);
}

std::optional<std::size_t> imageBytes(std::int64_t width, std::int64_t height, int bits) {
    const auto stride = rowStride(width, bits);
    if (!stride || height < 0) return std::nullopt;
    const auto total = checkedMul<std::uint64_t>(*stride, height);
    if (!total || *total > kMaxImageBytes) return std::nullopt;
    return static_cast<std::size_t>(*total);
}

std::optional<DibLayout> layoutOf(const BitmapInfoHeader& header, std::size_t blockSize) {
    if (header.biSize != kInfoHeaderSize || blockSize < kInfoHeaderSize) return std::nullopt;
    const int bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return std::nullopt;
    // Only negative sizes are refused; a zero width or height passes and gives an empty pixel
    // array.
    if (header.biWidth < 0 || header.biHeight < 0) return std::nullopt;
    DibLayout layout;
    layout.width = header.biWidth;
    layout.height = header.biHeight;
    layout.bits = bits;
    layout.colours = colourCount(header);
    if (layout.colours > kMaxColours) return std::nullopt;
    layout.bitsOffset = kInfoHeaderSize + 4 * std::size_t{layout.colours};
    // This must precede the subtractions below, which are unsigned and would wrap if the table
    // reached past the block.
    if (layout.bitsOffset > blockSize) return std::nullopt;
    const auto stride = rowStride(layout.width, bits);
    // Compressed DIBs are held to this limit too, which bounds the memory needed to decode them.
    const auto bytes = imageBytes(layout.width, layout.height, bits);
    if (!stride || !bytes) return std::nullopt;
    layout.stride = *stride;
    layout.compressed = header.biCompression != BI_RGB;
    if (layout.compressed) {
        std::size_t stream = blockSize - layout.bitsOffset;
        // The header can shorten the stream but not lengthen it: with 500 bytes behind the table,
        // a biSizeImage of 300 gives 300 and one of 800 gives 500.
        if (header.biSizeImage != 0 && header.biSizeImage < stream) stream = header.biSizeImage;
        layout.imageBytes = stream;
    } else {
        layout.imageBytes = *bytes;
        if (layout.imageBytes > blockSize - layout.bitsOffset) return std::nullopt;
    }
    return layout;
}

BitmapInfoHeader makeHeader(int width, int height, int bits, std::uint32_t clrUsed,
                            std::uint32_t clrImportant, std::int32_t xPels, std::int32_t yPels) {
    BitmapInfoHeader header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = static_cast<std::uint16_t>(bits);
    // An impossible size is stored as 0 and not reported, so callers have to check the size
    // themselves.
    header.biSizeImage = static_cast<std::uint32_t>(imageBytes(width, height, bits).value_or(0));
    header.biXPelsPerMeter = xPels;
    header.biYPelsPerMeter = yPels;
    header.biClrUsed = clrUsed;
    header.biClrImportant = clrImportant;
    return header;
}

}  // namespace qv::rasterkit
