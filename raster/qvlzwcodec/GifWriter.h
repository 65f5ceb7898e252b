#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "GifLzwEncoder.h"
#include "GifMessageSink.h"

struct GifWriteOptions;

namespace qv::gif {

// Writes a packed DIB of 1, 4 or 8 bits per pixel (uncompressed, 40-byte
// header) as the logical screen, the colour table and the one image of a GIF
// file. The signature is the caller's.
class GifWriter {
public:
    explicit GifWriter(GifMessageSink& messages) : messages_(messages) {}

    // False (after a message) when the DIB cannot be written. `dib` points to
    // `blockBytes` readable bytes.
    bool write(const std::uint8_t* dib, std::size_t blockBytes, const GifWriteOptions& options,
               std::vector<std::uint8_t>& out);

private:
    GifMessageSink& messages_;
    GifLzwEncoder encoder_;
};

}  // namespace qv::gif
