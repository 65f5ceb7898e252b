#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "TiffLzw.h"
#include "TiffMessageSink.h"
#include "platform/GlobalMemory.h"

namespace qv::tiff {

// Reads the first image of a baseline TIFF file held in memory into a DIB:
// grey and palette pictures of 1, 4 or 8 bits (palette 4 or 8), RGB of 8 bits
// per sample; strips uncompressed, PackBits or LZW, with horizontal
// differencing on 8-bit samples. Everything else is refused with its message.
class TiffReader {
public:
    // The largest DIB the reader makes (bytes); larger pictures are refused as
    // if memory had run out.
    static constexpr std::size_t kDefaultMaxDibBytes = std::size_t{1} << 30;

    explicit TiffReader(TiffMessageSink& messages, std::size_t maxDibBytes = kDefaultMaxDibBytes)
        : messages_(messages), maxDibBytes_(maxDibBytes) {}

    // Null after a message when the file cannot be read.
    HDIB read(std::span<const std::uint8_t> file);

private:
    struct Tags;
    class Input;
    bool decodeStrips(const Input& in, const Tags& tags, std::uint8_t* pixels, std::size_t stride,
                      int depth);

    TiffMessageSink& messages_;
    std::size_t maxDibBytes_;
    std::unique_ptr<TiffLzwDecoder> lzw_ = std::make_unique<TiffLzwDecoder>();
};

}  // namespace qv::tiff
