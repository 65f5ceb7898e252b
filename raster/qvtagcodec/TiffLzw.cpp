#include "TiffLzw.h"

#include <algorithm>
#include <cstring>

namespace qv::tiff {

namespace {

constexpr std::uint32_t kClear = 256;
constexpr std::uint32_t kEnd = 257;
constexpr std::uint32_t kFirstFree = 258;

inline std::uint64_t loadBigEndian64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return __builtin_bswap64(v);
}

// Copies a string of the output to its end (see the GIF decoder for the idea).
inline void copyString(std::uint8_t* out, std::size_t from, std::size_t to, std::uint32_t length,
                       std::size_t capacity) {
    if (to >= capacity) return;
    const std::size_t distance = to - from;
    if (to + length + 8 <= capacity + TiffLzwDecoder::kSlack && distance >= 8) {
        const std::uint8_t* src = out + from;
        std::uint8_t* dst = out + to;
        for (std::uint32_t k = 0; k < length; k += 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, src + k, 8);
            std::memcpy(dst + k, &chunk, 8);
        }
        return;
    }
    const std::size_t n = std::min<std::size_t>(length, capacity - to);
    for (std::size_t k = 0; k < n; ++k) out[to + k] = out[from + k];
}

}  // namespace

TiffLzwDecoder::Result TiffLzwDecoder::decode(std::span<const std::uint8_t> data, std::uint8_t* out,
                                              std::size_t capacity) {
    Result result;
    // Strips of the old, least-significant-bit-first coding start without a
    // clear code; they are not read.
    if (data.size() >= 2 && data[0] == 0 && (data[1] & 1)) return result;

    std::uint32_t nextFree = kFirstFree;
    int width = 9;
    bool haveOld = false;
    std::size_t oldPos = 0;
    std::uint32_t oldLength = 0;
    std::size_t pos = 0;  // logical position; stores stop at the capacity

    const std::uint8_t* p = data.data();
    const std::uint8_t* const end = p + data.size();
    std::uint64_t bits = 0;  // left-aligned
    int bitCount = 0;

    for (;;) {
        if (bitCount < width) {
            if (end - p >= 8) {
                bits |= loadBigEndian64(p) >> bitCount;
                p += (63 - bitCount) >> 3;
                bitCount |= 56;
            } else {
                while (bitCount <= 56 && p < end) {
                    bits |= static_cast<std::uint64_t>(*p++) << (56 - bitCount);
                    bitCount += 8;
                }
                if (bitCount < width) break;  // the strip's bytes are used up
            }
        }
        const auto code = static_cast<std::uint32_t>(bits >> (64 - width));
        bits <<= width;
        bitCount -= width;

        if (code == kClear) {
            nextFree = kFirstFree;
            width = 9;
            haveOld = false;
            continue;
        }
        if (code == kEnd) break;
        if (code > nextFree || (!haveOld && code >= kClear)) {
            result.produced = std::min(pos, capacity);
            return result;
        }

        std::uint32_t length;
        if (code < kClear) {
            if (pos < capacity) out[pos] = static_cast<std::uint8_t>(code);
            length = 1;
        } else if (code == nextFree) {
            length = oldLength + 1;
            copyString(out, oldPos, pos, length, capacity);
        } else {
            length = length_[code];
            copyString(out, offset_[code], pos, length, capacity);
        }
        if (haveOld && nextFree < 4096) {
            offset_[nextFree] = static_cast<std::uint32_t>(std::min<std::size_t>(oldPos, UINT32_MAX));
            length_[nextFree] = oldLength + 1;
            ++nextFree;
            if (nextFree == (1u << width) - 1 && width < 12) ++width;
        }
        haveOld = true;
        oldPos = pos;
        oldLength = length;
        pos += length;
    }
    result.ok = true;
    result.produced = std::min(pos, capacity);
    return result;
}

namespace {

inline int widthFor(std::uint32_t nextFree) {
    return (nextFree & 0x800) ? 12 : (nextFree & 0x400) ? 11 : (nextFree & 0x200) ? 10 : 9;
}

// Packs codes most significant bit first.
class BitPacker {
public:
    explicit BitPacker(std::uint8_t* out) : out_(out) {}
    void put(std::uint32_t code, int width) {
        bits_ = (bits_ << width) | code;
        count_ += width;
        while (count_ >= 8) {
            count_ -= 8;
            *out_++ = static_cast<std::uint8_t>(bits_ >> count_);
        }
    }
    std::uint8_t* finish() {
        if (count_ > 0) *out_++ = static_cast<std::uint8_t>(bits_ << (8 - count_));
        count_ = 0;
        return out_;
    }

private:
    std::uint8_t* out_;
    std::uint64_t bits_ = 0;
    int count_ = 0;
};

}  // namespace

void TiffLzwEncoder::encode(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    out.resize(start + worstCase(bytes.size()));
    BitPacker packer(out.data() + start);
    std::uint32_t nextFree = kFirstFree;
    int width = 9;
    table_.reset(256);
    packer.put(kClear, width);

    const std::uint8_t* p = bytes.data();
    const std::uint8_t* const end = p + bytes.size();
    if (p != end) {
        std::uint32_t string = *p++;
        for (; p != end; ++p) {
            const std::uint8_t c = *p;
            const std::uint32_t found = table_.find(string, c);
            if (found != 0) {
                string = found;
                continue;
            }
            packer.put(string, width);
            if (nextFree < 4094) {
                table_.add(nextFree, string, c);
                ++nextFree;
                width = widthFor(nextFree);
            } else {
                table_.reset(256);
                packer.put(kClear, width);
                nextFree = kFirstFree;
                width = 9;
            }
            string = c;
        }
        packer.put(string, width);
        // The reader adds an entry for this last code and may widen before the end code.
        width = std::min(12, widthFor(nextFree + 1));
    }
    packer.put(kEnd, width);
    std::uint8_t* const last = packer.finish();
    out.resize(static_cast<std::size_t>(last - out.data()));
}

}  // namespace qv::tiff
