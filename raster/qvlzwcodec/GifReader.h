#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "GifLzwDecoder.h"
#include "GifMessageSink.h"
#include "platform/GlobalMemory.h"

namespace qv::gif {

// Reads a GIF file held in memory into a DIB: the logical screen becomes the
// picture, every image of the file is drawn onto it at its place (clipped to
// the screen), extensions are skipped. Problems found once the DIB exists are
// told to the sink and the DIB is returned as far as it was filled.
class GifReader {
public:
    // The largest DIB the reader makes (bytes); larger screens are refused as
    // if memory had run out.
    static constexpr std::size_t kDefaultMaxDibBytes = std::size_t{1} << 30;

    explicit GifReader(GifMessageSink& messages, std::size_t maxDibBytes = kDefaultMaxDibBytes)
        : messages_(messages), maxDibBytes_(maxDibBytes) {}

    // Null for data that is no GIF file, a declined version or too little memory.
    HDIB read(std::span<const std::uint8_t> file);
    // The same from an open file, read block by block from its position: the
    // file is never held whole, and an 8-bit image that fills the screen is
    // decoded straight into the DIB, so the DIB is the only large allocation.
    HDIB read(std::FILE* file);

private:
    class Input;
    HDIB read(Input& in);
    bool readImage(Input& in, std::uint8_t* dib, int depth, int screenWidth, int screenHeight,
                   std::size_t stride, bool& haveTable);
    bool readImageIntoDib(Input& in, int minCodeSize, std::uint8_t* pixels, int width, int height,
                          std::size_t stride, bool interlaced);

    GifMessageSink& messages_;
    std::size_t maxDibBytes_;
    GifLzwDecoder decoder_;
    bool drawn_ = false;  // an image has been drawn onto the DIB
};

}  // namespace qv::gif
