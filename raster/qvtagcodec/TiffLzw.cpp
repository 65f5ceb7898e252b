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

}  // namespace

TiffLzwDecoder::TiffLzwDecoder() : buffer_(kRootBytes + kSlack, 0) {
    for (std::uint32_t i = 0; i < 256; ++i) {
        buffer_[i] = static_cast<std::uint8_t>(i);
        offset_[i] = i;
        length_[i] = 1;
    }
}

TiffLzwDecoder::Result TiffLzwDecoder::decode(std::span<const std::uint8_t> data,
                                              std::size_t capacity) {
    Result result;
    // Strips of the old, least-significant-bit-first coding start without a
    // clear code; they are not read.
    if (data.size() >= 2 && data[0] == 0 && (data[1] & 1)) return result;
    if (buffer_.size() < kRootBytes + capacity + kSlack)
        buffer_.resize(kRootBytes + capacity + kSlack);
    std::uint8_t* const buf = buffer_.data();
    const std::size_t end_ = kRootBytes + capacity;  // the output ends here

    std::uint32_t nextFree = kFirstFree;
    int width = 9;
    std::uint32_t growAt = 511;  // the width grows when the next free code reaches this
    bool haveOld = false;
    std::size_t oldAt = 0;
    std::uint32_t oldLength = 0;
    std::size_t at = kRootBytes;  // where the next string goes

    const std::uint8_t* p = data.data();
    const std::uint8_t* const dataEnd = p + data.size();
    std::uint64_t bits = 0;  // left-aligned
    int bitCount = 0;

    for (;;) {
        if (bitCount < width) {
            if (dataEnd - p >= 8) {
                bits |= loadBigEndian64(p) >> bitCount;
                p += (63 - bitCount) >> 3;
                bitCount |= 56;
            } else {
                while (bitCount <= 56 && p < dataEnd) {
                    bits |= static_cast<std::uint64_t>(*p++) << (56 - bitCount);
                    bitCount += 8;
                }
                if (bitCount < width) break;  // the strip's bytes are used up
            }
        }
        const auto code = static_cast<std::uint32_t>(bits >> (64 - width));
        bits <<= width;
        bitCount -= width;

        if (code - kClear < 2) {
            if (code == kEnd) break;
            nextFree = kFirstFree;
            width = 9;
            growAt = 511;
            haveOld = false;
            continue;
        }
        if (code > nextFree) {
            result.produced = at - kRootBytes;
            return result;
        }
        if (!haveOld) {
            if (code >= kClear) {
                result.produced = at - kRootBytes;
                return result;
            }
            if (at >= end_) break;
            buf[at] = static_cast<std::uint8_t>(code);
            oldAt = at++;
            oldLength = 1;
            haveOld = true;
            continue;
        }
        // The new entry, the old string and the first byte of this one, stands
        // right at the old string's place; it may be this very code.
        if (nextFree < 4096) {
            offset_[nextFree] = static_cast<std::uint32_t>(oldAt);
            length_[nextFree] = oldLength + 1;
            if (++nextFree == growAt && width < 12) {
                ++width;
                growAt = (growAt << 1) | 1;
            }
        }
        const std::size_t from = offset_[code];
        const std::uint32_t length = length_[code];
        if (at + length > end_) {
            // The strip's rows are full: the rest of the data is not needed.
            for (std::size_t k = 0; at < end_; ++k) buf[at++] = buf[from + k];
            break;
        }
        if (at - from >= 8) [[likely]] {
            // Most strings are short: one 8-byte move, a loop only for longer ones.
            std::uint64_t chunk;
            std::memcpy(&chunk, buf + from, 8);
            std::memcpy(buf + at, &chunk, 8);
            for (std::uint32_t k = 8; k < length; k += 8) {
                std::memcpy(&chunk, buf + from + k, 8);
                std::memcpy(buf + at + k, &chunk, 8);
            }
        } else {
            for (std::uint32_t k = 0; k < length; ++k) buf[at + k] = buf[from + k];
        }
        oldAt = at;
        oldLength = length;
        at += length;
    }
    result.ok = true;
    result.produced = at - kRootBytes;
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
