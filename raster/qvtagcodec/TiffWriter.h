#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TiffLzw.h"
#include "TiffMessageSink.h"

namespace qv::tiff {

// Writes an uncompressed packed DIB of 1, 4, 8 or 24 bits as a little-endian
// TIFF file: the header, the strips from byte 8, the directory of 20 entries
// and the values that do not fit into the entries.
class TiffWriter {
public:
    struct Picture {
        const std::uint8_t* header = nullptr;  // the 40-byte header and the colour table
        const std::uint8_t* pixels = nullptr;  // the pixel rows, bottom row first
        std::int32_t width = 0, height = 0;
        int bits = 0;
        std::uint32_t colours = 0;  // entries of the colour table
        std::int32_t xPelsPerMeter = 0, yPelsPerMeter = 0;
    };
    enum class Outcome { Written, CompressionFailed };

    explicit TiffWriter(TiffMessageSink& messages) : messages_(messages) {}

    // Appends the whole file to `out`. The DateTime value is given by the caller
    // ("YYYY:MM:DD HH:MM:SS"). On a strip that cannot be compressed the
    // directory is still written (with compression 1) and the outcome says so.
    Outcome write(const Picture& picture, int compression, std::int32_t stripKilobytes,
                  const std::string& dateTime, std::vector<std::uint8_t>& out);

    static std::uint32_t rowsPerStrip(std::int64_t stripKilobytes, std::size_t rowBytes);

private:
    TiffMessageSink& messages_;
    std::unique_ptr<TiffLzwEncoder> lzw_ = std::make_unique<TiffLzwEncoder>();
};

}  // namespace qv::tiff
