#pragma once

#include <cstdint>
#include <cstring>

#include <emmintrin.h>

namespace qv::raster {

// The string table of the LZW encoders (GIF image data, TIFF strips). A
// string is extended by finding the code whose prefix is the string and whose
// suffix is the next byte: first
// among the string's 12 child slots (their suffixes are compared at once),
// then, for a string whose slots are full, in an overflow index that answers
// exactly what a search over all codes would. Resetting costs nothing per
// code: entries of an earlier generation count as empty.
class LzwStringTable {
public:
    static constexpr int kChildSlots = 12;

    // Forgets every entry; codes below `roots` have no children any more.
    void reset(std::uint32_t roots) {
        std::memset(childCount_, 0, roots);
        if (++generation_ == kGenerations) {
            std::memset(overflowKey_, 0, sizeof overflowKey_);
            generation_ = 1;
        }
    }

    // The code of (string, c), or 0 when the table does not hold it.
    std::uint32_t find(std::uint32_t string, std::uint8_t c) const {
        const unsigned used = childCount_[string];
        const __m128i suffixes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(childSuffix_[string]));
        const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(
                                  _mm_cmpeq_epi8(suffixes, _mm_set1_epi8(static_cast<char>(c))))) &
                              ((1u << used) - 1);
        if (hits) return children_[string][__builtin_ctz(hits)];
        if (used < kChildSlots) return 0;
        const std::uint32_t key = keyOf(string, c);
        for (std::uint32_t i = slotOf(key);; i = (i + 1) & (kOverflowSize - 1)) {
            const std::uint32_t k = overflowKey_[i];
            if (k == key) return overflowCode_[i];
            if ((k >> 20) != generation_) return 0;
        }
    }

    // Adds `code` = (string, c), which the table does not hold yet.
    void add(std::uint32_t code, std::uint32_t string, std::uint8_t c) {
        childCount_[code] = 0;
        const unsigned used = childCount_[string];
        if (used < kChildSlots) {
            children_[string][used] = static_cast<std::uint16_t>(code);
            childSuffix_[string][used] = c;
            childCount_[string] = static_cast<std::uint8_t>(used + 1);
            return;
        }
        const std::uint32_t key = keyOf(string, c);
        std::uint32_t i = slotOf(key);
        while ((overflowKey_[i] >> 20) == generation_) i = (i + 1) & (kOverflowSize - 1);
        overflowKey_[i] = key;
        overflowCode_[i] = static_cast<std::uint16_t>(code);
    }

private:
    static constexpr std::uint32_t kOverflowSize = 8192;
    static constexpr std::uint32_t kGenerations = 4096;
    std::uint32_t keyOf(std::uint32_t string, std::uint8_t c) const {
        return generation_ << 20 | string << 8 | c;
    }
    static std::uint32_t slotOf(std::uint32_t key) { return (key * 2654435761u) >> 19; }

    std::uint16_t children_[4096][kChildSlots];
    std::uint8_t childSuffix_[4096][16] = {};
    std::uint8_t childCount_[4096] = {};
    std::uint32_t overflowKey_[kOverflowSize] = {};
    std::uint16_t overflowCode_[kOverflowSize];
    std::uint32_t generation_ = 0;
};

}  // namespace qv::raster
