#include "GifLzwDecoder.h"

#include <algorithm>
#include <cstring>

namespace qv::gif {

GifLzwDecoder::Result GifLzwDecoder::decode(int minCodeSize, std::span<const std::uint8_t> data,
                                            std::uint8_t* buffer, std::size_t capacity) {
    Result result;
    const std::uint32_t clearCode = 1u << minCodeSize;
    const std::uint32_t endCode = clearCode + 1;
    for (std::uint32_t i = 0; i < clearCode; ++i) {
        buffer[i & 0xFF] = static_cast<std::uint8_t>(i);
        offset_[i] = i & 0xFF;
        length_[i] = 1;
    }
    std::uint32_t nextFree = clearCode + 2;
    int width = minCodeSize + 1;
    std::uint32_t mask = (1u << width) - 1;
    bool haveOld = false;
    std::uint64_t oldAt = 0;      // where the old code's string was written
    std::uint32_t oldLength = 0;  // and its length

    const std::uint8_t* p = data.data();
    const std::uint8_t* const end = p + data.size();
    std::uint64_t bits = 0;
    int bitCount = 0;
    // Positions count from the start of the buffer; the output ends at `full`.
    const std::uint64_t full = kRootBytes + capacity;
    std::uint64_t at = kRootBytes;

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

        if (code - clearCode < 2) {
            if (code == endCode) {
                result.stop = Stop::EndCode;
                break;
            }
            nextFree = clearCode + 2;
            width = minCodeSize + 1;
            mask = (1u << width) - 1;
            haveOld = false;
            continue;
        }
        if (code > nextFree || (!haveOld && code >= clearCode)) {
            result.stop = Stop::InvalidCode;
            result.invalidCode = static_cast<int>(code);
            break;
        }
        if (haveOld && nextFree < 4096) {
            // The new entry, the old string and the first byte of this one,
            // stands at the old string's place; it may be this very code.
            offset_[nextFree] =
                static_cast<std::uint32_t>(std::min<std::uint64_t>(oldAt, UINT32_MAX));
            length_[nextFree] = oldLength + 1;
            ++nextFree;
            if ((nextFree & mask) == 0 && nextFree < 4096) {
                ++width;
                mask += nextFree;
            }
        }
        const std::uint32_t length = length_[code];
        if (at < full) {
            const std::uint64_t from = offset_[code];
            if (at + length + 8 <= full + kSlack && at - from >= 8) [[likely]] {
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
                for (std::uint64_t k = 0; k < n; ++k) buffer[at + k] = buffer[from + k];
            }
        }
        haveOld = true;
        oldAt = at;
        oldLength = length;
        at += length;
    }

    result.produced = at - kRootBytes;
    if (at < full) std::memset(buffer + at, 0, full - at);
    return result;
}

}  // namespace qv::gif
