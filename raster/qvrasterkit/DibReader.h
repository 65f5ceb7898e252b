#pragma once

#include "ByteSource.h"
#include "platform/GlobalMemory.h"

namespace qv::rasterkit {

// Reads a BMP file (14-byte file header, 40- or 12-byte information header,
// colour table, pixels) into a new DIB block. Shows the library's messages
// and returns null on failure. Pictures stored top-down are turned into the
// bottom-up order of the block. A pixel array shorter than its header says is
// no error (the rest stays zero), as long as the data missing is not more
// than kShortReadAllowance: a tiny file may not make us allocate gigabytes.
class DibReader {
public:
    static constexpr std::uint64_t kShortReadAllowance = 16u << 20;
    static constexpr std::size_t kMaxPixelBytes = std::size_t{1} << 30;

    // `maxPixelBytes` caps the pixel array a file may ask for (callers that
    // read untrusted data in bulk, such as the fuzzer, set it low).
    explicit DibReader(ByteSource& source, std::size_t maxPixelBytes = kMaxPixelBytes)
        : source_(source), maxPixelBytes_(maxPixelBytes) {}
    HDIB read();

private:
    struct Info;
    bool readInfo(Info& info);

    ByteSource& source_;
    std::size_t maxPixelBytes_;
};

// True if the data begin with "BM" and an information header of 40 or 12 bytes.
bool looksLikeBmp(ByteSource& source);

}  // namespace qv::rasterkit
