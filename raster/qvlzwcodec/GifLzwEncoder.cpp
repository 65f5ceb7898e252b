/*
 * Compresses indices by extending the current string while the table knows it, then sending its
 * code and adding the longer string under the next free code. BitPacker gathers the codes in a
 * temporary vector, which is then cut into sub-blocks and appended to out, leaving earlier
 * contents in place. Code widths must change exactly where a reader changes them, and a reader's
 * table runs one entry behind this one.
 */
#include "GifLzwEncoder.h"

#include <cstring>

namespace qv::gif {

namespace {

// The smallest width from 3 to 12 that holds the code: 511 gives 9, 512 gives 10.
int bitsFor(std::uint32_t code) {
    int bits = 3;
    while (bits < 12 && code >= (1u << bits)) ++bits;
    return bits;
}

// Packs codes least significant bit first into bytes.
class BitPacker {
public:
    explicit BitPacker(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    // Fewer than 32 bits wait between calls, so a code of up to 12 bits fits in the 64. Whole
    // words are copied out as they lie in memory, which needs little-endian order.
    void put(std::uint32_t code, int width) {
        bits_ |= static_cast<std::uint64_t>(code) << count_;
        count_ += width;
        if (count_ >= 32) {
            const std::size_t at = bytes_.size();
            bytes_.resize(at + 4);
            const auto word = static_cast<std::uint32_t>(bits_);
            std::memcpy(bytes_.data() + at, &word, 4);
            bits_ >>= 32;
            count_ -= 32;
        }
    }
    // The last byte is filled up with zero bits. The count can end below zero, so nothing may be
    // put afterwards.
    void finish() {
        while (count_ > 0) {
            bytes_.push_back(static_cast<std::uint8_t>(bits_));
            bits_ >>= 8;
            count_ -= 8;
        }
    }

private:
    std::vector<std::uint8_t>& bytes_;
    std::uint64_t bits_ = 0;
    int count_ = 0;
};

}  // namespace

void GifLzwEncoder::encode(int minCodeSize, std::span<const std::uint8_t> indices,
                           std::vector<std::uint8_t>& out) {
    const std::uint32_t clearCode = 1u << minCodeSize;
    const std::uint32_t endCode = clearCode + 1;
    std::uint32_t nextFree = clearCode + 2;
    int width = minCodeSize + 1;
    table_.reset(clearCode);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(indices.size() / 2 + 64);
    BitPacker packer(bytes);
    packer.put(clearCode, width);

    const std::uint8_t* p = indices.data();
    const std::uint8_t* const end = p + indices.size();
    if (p != end) {
        std::uint32_t string = *p++;
        for (; p != end; ++p) {
            const std::uint8_t c = *p;
            const std::uint32_t found = table_.find(string, c);
            // Zero can mean "not found" because added codes start at clearCode + 2.
            if (found != 0) {
                string = found;
                continue;
            }
            if (nextFree < 4096) {
                table_.add(nextFree, string, c);
                packer.put(string, width);
                // Taken from the entry just added, before the increment: adding 512 widens the
                // next code to 10 bits, when the reader has just filled 511.
                width = bitsFor(nextFree);
                ++nextFree;
            } else {
                // With the table full, the string and the clear code both still go out at the old
                // width; only then does the width drop back.
                packer.put(string, width);
                nextFree = clearCode + 2;
                table_.reset(clearCode);
                packer.put(clearCode, width);
                width = minCodeSize + 1;
            }
            // The index that ended the string begins the next one, so none is lost.
            string = c;
        }
        packer.put(string, width);
        // The reader adds an entry for this last code and may widen before the end code.
        if (nextFree < 4096) width = bitsFor(nextFree);
    }
    // Empty input arrives here with just the clear code sent, still at the starting width.
    packer.put(endCode, width);
    packer.finish();

    // Sub-blocks of 255 bytes at most, then the terminator.
    out.reserve(out.size() + bytes.size() + bytes.size() / 255 + 2);
    // 600 bytes become blocks of 255, 255 and 90, adding 604 bytes to out with the lengths and the
    // terminator.
    for (std::size_t at = 0; at < bytes.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, bytes.size() - at);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    out.push_back(0);
}

}  // namespace qv::gif
