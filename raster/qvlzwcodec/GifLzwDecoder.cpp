/*
 * Turns a GIF code stream into indices; a table entry is just an offset and a length into output
 * already written, so the buffer must stay in place and unchanged from begin() to finish(). A
 * piece given to feed() may end inside a code: leftover bits, table and previous string carry over
 * to the next call. Past the capacity only the position advances, which keeps the count right.
 */
#include "GifLzwDecoder.h"

#include <algorithm>
#include <cstring>

namespace qv::gif {

// The code size must pass validMinCodeSize(), or the roots and the two special codes would not fit
// the 4096 entries.
void GifLzwDecoder::begin(int minCodeSize, std::uint8_t* buffer, std::size_t capacity,
                          std::size_t slack) {
    result_ = Result();
    stopped_ = false;
    buffer_ = buffer;
    minCodeSize_ = minCodeSize;
    clearCode_ = 1u << minCodeSize;
    for (std::uint32_t i = 0; i < clearCode_; ++i) {
        // Code sizes above 8 have more roots than a byte has values, so these wrap: code 300
        // stands for index 44.
        buffer[i & 0xFF] = static_cast<std::uint8_t>(i);
        offset_[i] = i & 0xFF;
        length_[i] = 1;
    }
    // The clear and end codes follow the roots. For code size 8 they are 256 and 257, the first
    // free code is 258 and reading starts at 9 bits.
    nextFree_ = clearCode_ + 2;
    width_ = minCodeSize + 1;
    mask_ = (1u << width_) - 1;
    haveOld_ = false;
    oldAt_ = 0;
    oldLength_ = 0;
    bits_ = 0;
    bitCount_ = 0;
    full_ = kRootBytes + capacity;
    slackEnd_ = full_ + std::min(slack, kSlack);
    at_ = kRootBytes;
}

bool GifLzwDecoder::feed(std::span<const std::uint8_t> data) {
    if (stopped_) return false;
    const std::uint32_t clearCode = clearCode_;
    const std::uint32_t endCode = clearCode + 1;
    std::uint8_t* const buffer = buffer_;
    // The state in locals while this piece is decoded.
    std::uint32_t nextFree = nextFree_;
    int width = width_;
    std::uint32_t mask = mask_;
    bool haveOld = haveOld_;
    std::uint64_t oldAt = oldAt_;
    std::uint32_t oldLength = oldLength_;
    std::uint64_t bits = bits_;
    int bitCount = bitCount_;
    const std::uint64_t full = full_;
    const std::uint64_t slackEnd = slackEnd_;
    std::uint64_t at = at_;

    const std::uint8_t* p = data.data();
    const std::uint8_t* const end = p + data.size();
    for (;;) {
        if (bitCount < width) {
            if (end - p >= 8) {
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                // Only whole bytes that fit are counted: with 5 bits held, p moves 7 bytes and
                // bitCount becomes 61. The surplus bits of the eighth byte are ORed in again with
                // equal values at the next refill. This relies on little-endian byte order.
                bits |= word << bitCount;
                p += (63 - bitCount) >> 3;
                bitCount |= 56;
            } else {
                while (bitCount <= 56 && p < end) {
                    bits |= static_cast<std::uint64_t>(*p++) << bitCount;
                    bitCount += 8;
                }
                if (bitCount < width) break;  // the next piece goes on
            }
        }
        const std::uint32_t code = static_cast<std::uint32_t>(bits) & mask;
        bits >>= width;
        bitCount -= width;

        // Unsigned subtraction wraps for codes below clearCode, so one comparison finds both
        // special codes.
        if (code - clearCode < 2) {
            if (code == endCode) {
                result_.stop = Stop::EndCode;
                stopped_ = true;
                break;
            }
            nextFree = clearCode + 2;
            width = minCodeSize_ + 1;
            mask = (1u << width) - 1;
            haveOld = false;
            continue;
        }
        // A code equal to nextFree is allowed after an old string, because its entry is made just
        // below before it is used. The first code after a clear must be a root.
        if (code > nextFree || (!haveOld && code >= clearCode)) {
            result_.stop = Stop::InvalidCode;
            result_.invalidCode = static_cast<int>(code);
            stopped_ = true;
            break;
        }
        if (haveOld && nextFree < 4096) {
            // The new entry, the old string and the first byte of this one,
            // stands at the old string's place; it may be this very code.
            offset_[nextFree] =
                static_cast<std::uint32_t>(std::min<std::uint64_t>(oldAt, UINT32_MAX));
            length_[nextFree] = oldLength + 1;
            ++nextFree;
            // At nextFree 512 the width goes from 9 to 10 and the mask from 511 to 1023. A full
            // table stays at 12 bits and takes no entries until a clear code.
            if ((nextFree & mask) == 0 && nextFree < 4096) {
                ++width;
                mask += nextFree;
            }
        }
        const std::uint32_t length = length_[code];
        if (at < full) {
            const std::uint64_t from = offset_[code];
            // Source and target must be 8 bytes apart, or a chunk would read bytes not yet
            // written. The extra 8 covers the bytes written past a short string; the next string
            // or finish() overwrites those within the capacity.
            if (at + length + 8 <= slackEnd && at - from >= 8) [[likely]] {
                // Most strings are short: one 8-byte move, a loop only for longer ones.
                std::uint64_t chunk;
                std::memcpy(&chunk, buffer + from, 8);
                std::memcpy(buffer + at, &chunk, 8);
                for (std::uint32_t k = 8; k < length; k += 8) {
                    std::memcpy(&chunk, buffer + from + k, 8);
                    std::memcpy(buffer + at + k, &chunk, 8);
                }
            } else {
                const std::uint64_t n = std::min<std::uint64_t>(length, full - at);
                // Going upwards byte by byte lets an overlapping string repeat itself: one byte at
                // 264 followed by its own new code copies 264 to 265, then 265 to 266.
                for (std::uint64_t k = 0; k < n; ++k) buffer[at + k] = buffer[from + k];
            }
        }
        haveOld = true;
        oldAt = at;
        oldLength = length;
        at += length;
    }

    nextFree_ = nextFree;
    width_ = width;
    mask_ = mask;
    haveOld_ = haveOld;
    oldAt_ = oldAt;
    oldLength_ = oldLength;
    bits_ = bits;
    bitCount_ = bitCount;
    at_ = at;
    return !stopped_;
}

// Bits too few for a whole code are dropped. The count may exceed the capacity, and then nothing
// is left to zero.
GifLzwDecoder::Result GifLzwDecoder::finish() {
    if (!stopped_) result_.stop = Stop::DataEnd;
    stopped_ = true;
    result_.produced = at_ - kRootBytes;
    if (at_ < full_) std::memset(buffer_ + at_, 0, full_ - at_);
    return result_;
}

}  // namespace qv::gif
