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
//
// The data may come in pieces (the sub-blocks as the file gives them):
// begin(), feed() for each piece in order, finish(); decode() does all three.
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
                  std::size_t capacity) {
        begin(minCodeSize, buffer, capacity);
        feed(data);
        return finish();
    }

    // `slack`: how many of the kSlack bytes after the capacity the decoder may
    // overwrite (fewer only slow down the last few strings).
    void begin(int minCodeSize, std::uint8_t* buffer, std::size_t capacity,
               std::size_t slack = kSlack);
    // False once decoding has stopped (end code or invalid code): the rest of
    // the data is not needed.
    bool feed(std::span<const std::uint8_t> data);
    // The data ended here: what was decoded; the rest of the capacity zeroed.
    Result finish();

private:
    // Where the string of each code stands in the output, and its length.
    std::uint32_t offset_[4096];
    std::uint32_t length_[4096];

    // The state between pieces of data.
    Result result_;
    bool stopped_ = false;
    std::uint8_t* buffer_ = nullptr;
    std::uint64_t full_ = 0;  // the output ends here (positions count from buffer_)
    std::uint64_t slackEnd_ = 0;
    std::uint64_t at_ = 0;
    std::uint32_t clearCode_ = 0;
    std::uint32_t nextFree_ = 0;
    int minCodeSize_ = 0;
    int width_ = 0;
    std::uint32_t mask_ = 0;
    bool haveOld_ = false;
    std::uint64_t oldAt_ = 0;      // where the old code's string was written
    std::uint32_t oldLength_ = 0;  // and its length
    std::uint64_t bits_ = 0;
    int bitCount_ = 0;
};

}  // namespace qv::gif
