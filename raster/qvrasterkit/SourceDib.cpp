/*
 * Locks a DIB handed in and works out where its table and pixels lie, and builds new DIBs block by
 * block. On the reading side, check() must return true before the table, palette, bits or rows are
 * used, since they rest on the layout it stores last. On the building side, allocate() comes
 * first, then the caller fills table and rows through raw pointers, and release() ends that
 * access.
 */
#include "SourceDib.h"

#include <algorithm>

#include "RasterFailure.h"

namespace qv::rasterkit {

SourceDib::SourceDib(HDIB dib) : lock_(dib) {}

bool SourceDib::check(const SourceRules& rules) {
    if (!lock_) {
        fail(rules.function, kNoDib);
        return false;
    }
    if (lock_.size() < kInfoHeaderSize) {
        fail(rules.function, kBadDib);
        return false;
    }
    header_ = loadHeader(lock_.data());
    if (header_.biSize != kInfoHeaderSize && rules.os2Text) {
        fail(rules.function, rules.os2Text);
        return false;
    }
    if (header_.biCompression != BI_RGB && rules.rleText) {
        fail(rules.rleFunction ? rules.rleFunction : rules.function, rules.rleText);
        return false;
    }
    if (rules.depth != 0 && header_.biBitCount != rules.depth) {
        fail(rules.function, rules.depthText);
        return false;
    }
    const auto layout = layoutOf(header_, lock_.size());
    if (!layout || (layout->compressed && !rules.acceptsCompressed)) {
        fail(rules.function, kBadDib);
        return false;
    }
    layout_ = *layout;
    return true;
}

Palette256 SourceDib::palette() const {
    Palette256 palette{};
    const std::uint32_t n = std::min<std::uint32_t>(layout_.colours, 256);
    const std::uint8_t* t = table();
    // Table entries lie in memory as blue, green, red and a spare byte, so offset 2 goes to r.
    for (std::uint32_t i = 0; i < n; ++i) palette[i] = Rgb{t[4 * i + 2], t[4 * i + 1], t[4 * i]};
    return palette;
}

bool NewDib::allocate(const char* function, const BitmapInfoHeader& header, std::uint32_t tableRoom,
                      const char* memoryText) {
    const auto bytes = imageBytes(header.biWidth, header.biHeight, header.biBitCount);
    const std::uint32_t colours = colourCount(header);
    if (!bytes || colours > kMaxColours || tableRoom > kMaxColours) {
        fail(function, memoryText);
        return false;
    }
    // Pixels start after the real colours, not after tableRoom, so extra room ends up behind the
    // pixels: with 2 colours and room for 16 they start at 40 + 8 = 48, and 56 bytes stay spare.
    bitsOffset_ = kInfoHeaderSize + 4 * std::size_t{colours};
    const std::size_t total =
        kInfoHeaderSize + 4 * std::size_t{std::max(colours, tableRoom)} + *bytes;
    memory_ = GlobalMemory::allocate(total, GHND);
    if (!memory_) {
        fail(function, memoryText);
        return false;
    }
    lock_ = std::make_unique<GlobalLockGuard>(memory_.get());
    data_ = lock_->data();
    BitmapInfoHeader h = header;
    h.biSize = kInfoHeaderSize;
    h.biPlanes = 1;
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<std::uint32_t>(*bytes);
    storeHeader(data_, h);
    stride_ = *rowStride(header.biWidth, header.biBitCount);
    width_ = header.biWidth;
    height_ = header.biHeight;
    return true;
}

void NewDib::setTableEntry(std::uint32_t index, Rgb colour) const {
    std::uint8_t* e = table() + 4 * std::size_t{index};
    e[0] = colour.b;
    e[1] = colour.g;
    e[2] = colour.r;
    e[3] = 0;
}

HDIB NewDib::release() {
    // The lock goes before the block changes owner; row and table pointers taken earlier must not
    // be used afterwards.
    lock_.reset();
    data_ = nullptr;
    return memory_.release();
}

}  // namespace qv::rasterkit
