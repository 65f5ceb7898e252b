#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "DibLayout.h"
#include "platform/GlobalMemory.h"

namespace qv::rasterkit {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};
// A colour table widened to 256 entries; indices past the table read black.
using Palette256 = std::array<Rgb, 256>;

// What a function demands of the DIB it is given, checked in this order:
// a handle, a 40-byte header, no compression, the depth, a consistent block
// (pixels of 1, 4, 8 or 24 bits inside the block).
struct SourceRules {
    const char* function;
    const char* os2Text = kDefaultOs2;  // nullptr: other header sizes pass this step
    const char* rleText = nullptr;      // nullptr: compressed DIBs pass this step
    const char* rleFunction = nullptr;  // the name that message carries, when not `function`
    int depth = 0;                      // 0: any supported depth
    const char* depthText = nullptr;    // text for a wrong depth
    // Compressed DIBs that pass the RLE step are refused as inconsistent
    // unless the function reads their stream (RLE decoding, drawing).
    bool acceptsCompressed = false;
    static constexpr const char* kDefaultOs2 = "Keine Unterstützung für OS/2-Bitmaps!";
};

// A DIB handed to the library, locked for the scope, with its layout checked.
class SourceDib {
public:
    explicit SourceDib(HDIB dib);
    SourceDib(const SourceDib&) = delete;
    SourceDib& operator=(const SourceDib&) = delete;

    // Runs the checks, showing the message of the first that fails.
    bool check(const SourceRules& rules);

    const BitmapInfoHeader& header() const { return header_; }
    const DibLayout& layout() const { return layout_; }
    const std::uint8_t* data() const { return lock_.data(); }
    std::size_t blockSize() const { return lock_.size(); }
    const std::uint8_t* table() const { return lock_.data() + kInfoHeaderSize; }
    const std::uint8_t* bits() const { return lock_.data() + layout_.bitsOffset; }
    const std::uint8_t* row(int y) const { return bits() + layout_.stride * std::size_t(y); }
    Palette256 palette() const;

private:
    GlobalLockGuard lock_;
    BitmapInfoHeader header_;
    DibLayout layout_;
};

// A DIB the library builds: header, colour table (with room for `tableRoom`
// entries at least) and a zeroed pixel array of stride × height at
// 40 + 4 × colour count.
class NewDib {
public:
    NewDib() = default;
    // False (after the message "<function>: <memoryText>") when the block cannot be had.
    bool allocate(const char* function, const BitmapInfoHeader& header, std::uint32_t tableRoom = 0,
                  const char* memoryText = kNoMemoryText);

    std::uint8_t* data() const { return data_; }
    std::uint8_t* table() const { return data_ + kInfoHeaderSize; }
    std::uint8_t* bits() const { return data_ + bitsOffset_; }
    std::uint8_t* row(int y) const { return bits() + stride_ * std::size_t(y); }
    std::size_t stride() const { return stride_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setTableEntry(std::uint32_t index, Rgb colour) const;
    // Hands the block to the caller.
    HDIB release();

    static constexpr const char* kNoMemoryText = "Zu wenig Speicher für DIB vorhanden!";

private:
    GlobalMemory memory_;
    std::unique_ptr<GlobalLockGuard> lock_;
    std::uint8_t* data_ = nullptr;
    std::size_t bitsOffset_ = 0;
    std::size_t stride_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace qv::rasterkit
