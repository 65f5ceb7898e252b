#include "GifLzwDecoder.h"

#include <algorithm>
#include <cstring>

namespace qv::gif {

namespace {

// Copies a string of the output to the output's end. The source lies before
// the destination; when it overlaps it (a code that names the entry being
// made), the bytes are copied one by one so that the repeat forms itself.
inline void copyString(std::uint8_t* out, std::uint64_t from, std::uint64_t to, std::uint32_t length,
                       std::size_t capacity) {
    if (to >= capacity) return;
    const std::uint64_t distance = to - from;
    if (to + length + 8 <= capacity + GifLzwDecoder::kSlack && distance >= 8) {
        // Eight bytes at a time; the tail behind the string is overwritten later
        // or lies in the slack.
        const std::uint8_t* src = out + from;
        std::uint8_t* dst = out + to;
        for (std::uint32_t k = 0; k < length; k += 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, src + k, 8);
            std::memcpy(dst + k, &chunk, 8);
        }
        return;
    }
    const std::uint64_t n = std::min<std::uint64_t>(length, capacity - to);
    for (std::uint64_t k = 0; k < n; ++k) out[to + k] = out[from + k];
}

}  // namespace

GifLzwDecoder::Result GifLzwDecoder::decode(int minCodeSize, std::span<const std::uint8_t> data,
                                            std::uint8_t* out, std::size_t capacity) {
    Result result;
    const std::uint32_t clearCode = 1u << minCodeSize;
    const std::uint32_t endCode = clearCode + 1;
    std::uint32_t nextFree = clearCode + 2;
    int width = minCodeSize + 1;
    std::uint32_t mask = (1u << width) - 1;
    bool haveOld = false;
    std::uint64_t oldPos = 0;     // where the string of the old code was written
    std::uint32_t oldLength = 0;  // and its length

    const std::uint8_t* p = data.data();
    const std::uint8_t* const end = p + data.size();
    std::uint64_t bits = 0;
    int bitCount = 0;
    std::uint64_t pos = 0;

    for (;;) {
        if (bitCount < width) {
            if (end - p >= 8) {
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                bits |= word << bitCount;
                p += (63 - bitCount) >> 3;
                bitCount |= 56;
            } else {
                while (bitCount <= 56 && p < end) {
                    bits |= static_cast<std::uint64_t>(*p++) << bitCount;
                    bitCount += 8;
                }
                if (bitCount < width) {
                    result.stop = Stop::DataEnd;
                    break;
                }
            }
        }
        const std::uint32_t code = static_cast<std::uint32_t>(bits) & mask;
        bits >>= width;
        bitCount -= width;

        if (code == clearCode) {
            nextFree = clearCode + 2;
            width = minCodeSize + 1;
            mask = (1u << width) - 1;
            haveOld = false;
            continue;
        }
        if (code == endCode) {
            result.stop = Stop::EndCode;
            break;
        }
        if (code > nextFree || (!haveOld && code >= clearCode)) {
            result.stop = Stop::InvalidCode;
            result.invalidCode = static_cast<int>(code);
            break;
        }

        std::uint32_t length;
        if (code < clearCode) {
            if (pos < capacity) out[pos] = static_cast<std::uint8_t>(code);
            length = 1;
        } else if (code == nextFree) {
            // The entry being made: the old string and its own first byte.
            length = oldLength + 1;
            copyString(out, oldPos, pos, length, capacity);
        } else {
            length = length_[code];
            copyString(out, offset_[code], pos, length, capacity);
        }

        if (haveOld && nextFree < 4096) {
            // New entry: the old string followed by the first byte of this one,
            // which stands in the output right behind the old string.
            offset_[nextFree] = static_cast<std::uint32_t>(std::min<std::uint64_t>(oldPos, UINT32_MAX));
            length_[nextFree] = oldLength + 1;
            ++nextFree;
            if ((nextFree & mask) == 0 && nextFree < 4096) {
                ++width;
                mask += nextFree;
            }
        }
        haveOld = true;
        oldPos = pos;
        oldLength = length;
        pos += length;
    }

    result.produced = pos;
    if (pos < capacity) std::memset(out + pos, 0, capacity - pos);
    return result;
}

}  // namespace qv::gif
