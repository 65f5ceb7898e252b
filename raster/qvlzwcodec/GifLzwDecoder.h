#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qv::gif {

// The variable-width LZW decoder of GIF image data (codes taken least
// significant bit first). It decodes the joined data of an image's sub-blocks
// into an index buffer of fixed capacity: indices beyond the capacity are
// counted but not stored, so no stream can write outside the buffer.
//
// Strings are not unwound through a stack: every table entry remembers where
// its string already stands in the buffer (the single-byte strings in a small
// table in front of the output), and decoding a code copies those bytes forward.
class GifLzwDecoder {
public:
    enum class Stop {
        EndCode,      // the end code was read
        DataEnd,      // the data ended without an end code
        InvalidCode,  // a code beyond the next free code (see invalidCode())
    };
    struct Result {
        Stop stop = Stop::DataEnd;
        int invalidCode = 0;
        std::uint64_t produced = 0;  // indices decoded, stored or not
    };

    // Minimum code sizes from 1 to 11 can be decoded.
    static bool validMinCodeSize(int minCodeSize) { return minCodeSize >= 1 && minCodeSize <= 11; }

    // The buffer handed to decode() holds kRootBytes for the decoder's use,
    // then the capacity of indices, then kSlack bytes the decoder may overwrite.
    // The indices start at buffer + kRootBytes; those in [produced, capacity)
    // are zeroed.
    static constexpr std::size_t kRootBytes = 264;
    static constexpr std::size_t kSlack = 16;
    static constexpr std::size_t bufferSize(std::size_t capacity) {
        return kRootBytes + capacity + kSlack;
    }
    Result decode(int minCodeSize, std::span<const std::uint8_t> data, std::uint8_t* buffer,
                  std::size_t capacity);

private:
    // Where the string of each code stands in the output, and its length.
    std::uint32_t offset_[4096];
    std::uint32_t length_[4096];
};

}  // namespace qv::gif
