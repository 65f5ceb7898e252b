/*
 * Turns scan lines into filtered PNG rows, choosing a filter for each RGB row. filter() unpacks
 * the pixels, computes the four filtered candidates in one pass, and copies out the row with the
 * smallest sum of magnitudes. The pass is split by position: the first pixel byte by byte, then
 * the widest vector loop available, then narrower ones for the rest. The unpacked row is kept as
 * the row above for the next call, so an object serves one picture, its rows given from top to
 * bottom.
 */
#include "imaging/PngRowFilter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "imaging/PngFilterKernels.h"

namespace qv::detail {
namespace {

constexpr int kPixelBytes = 3;
constexpr int kFilterTypes = 5;  // none, sub, up, average, Paeth

// The magnitude of a filtered byte read as a signed number.
inline std::uint32_t magnitude(std::uint8_t v) {
    // The negation is done in int and cut back to a byte: 254 gives 2, and 128 stays 128.
    return std::min<std::uint8_t>(v, static_cast<std::uint8_t>(-v));
}

// The distances of the usual p = left + up - upLeft, with p cancelled out: p - left is up -
// upLeft, and so on. The vector versions must give the same result, ties included, because one row
// can mix all of them.
inline std::uint8_t paeth(int left, int up, int upLeft) {
    const int pa = std::abs(up - upLeft);
    const int pb = std::abs(left - upLeft);
    const int pc = std::abs(left + up - 2 * upLeft);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft);
}

using Candidates = PngFilterCandidates;

// Bytes [from, to) of the row, one at a time; the left and upper-left
// neighbours of the first pixel are zero.
void filterBytes(const std::uint8_t* cur, const std::uint8_t* above, std::size_t from,
                 std::size_t to, Candidates& out) {
    // Predictions read the unfiltered bytes of both rows, which are what a decoder has restored by
    // that point.
    for (std::size_t i = from; i < to; ++i) {
        const int x = cur[i], b = above[i];
        const int a = i >= kPixelBytes ? cur[i - kPixelBytes] : 0;
        const int c = i >= kPixelBytes ? above[i - kPixelBytes] : 0;
        out.sub[i] = static_cast<std::uint8_t>(x - a);
        out.up[i] = static_cast<std::uint8_t>(x - b);
        out.average[i] = static_cast<std::uint8_t>(x - ((a + b) >> 1));
        out.paeth[i] = static_cast<std::uint8_t>(x - paeth(a, b, c));
        // The sums are added to, not set, so the ranges handled for one row must neither overlap
        // nor leave a gap.
        out.sums[0] += magnitude(static_cast<std::uint8_t>(x));
        out.sums[1] += magnitude(out.sub[i]);
        out.sums[2] += magnitude(out.up[i]);
        out.sums[3] += magnitude(out.average[i]);
        out.sums[4] += magnitude(out.paeth[i]);
    }
}

#if defined(__SSE2__)
// The magnitudes of 16 filtered bytes added to two 64-bit sums.
inline __m128i addMagnitudes(__m128i sum, __m128i v) {
    // The sum of absolute differences from zero adds each eight bytes into one 64-bit half.
    const __m128i zero = _mm_setzero_si128();
    return _mm_add_epi64(sum, _mm_sad_epu8(_mm_min_epu8(v, _mm_sub_epi8(zero, v)), zero));
}

// SSE2 has no 16-bit absolute value, so the larger of v and -v is taken.
inline __m128i abs16(__m128i v) {
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

// The Paeth predictor of eight pixels' bytes, widened to 16 bits.
inline __m128i paeth16(__m128i a, __m128i b, __m128i c) {
    // Differences of bytes lie within -255 to 255 and their sum within -510 to 510, so 16 bits are
    // enough.
    const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
    const __m128i pa = abs16(bc), pb = abs16(ac), pc = abs16(_mm_add_epi16(bc, ac));
    // SSE2 compares only for greater-than, so "not greater" is the inverted mask. For a = 50, b =
    // 40, c = 45 the distances are 5, 5 and 0: both masks are clear and c is taken.
    const __m128i takeA = _mm_andnot_si128(
        _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc)), _mm_set1_epi16(-1));
    const __m128i takeB = _mm_andnot_si128(_mm_cmpgt_epi16(pb, pc), _mm_set1_epi16(-1));
    const __m128i bOrC = _mm_or_si128(_mm_and_si128(takeB, b), _mm_andnot_si128(takeB, c));
    return _mm_or_si128(_mm_and_si128(takeA, a), _mm_andnot_si128(takeA, bOrC));
}

// Sixteen bytes at a time from `from`; returns where the vector loop stopped.
std::size_t filterVector(const std::uint8_t* cur, const std::uint8_t* above, std::size_t from,
                         std::size_t n, Candidates& out) {
    const __m128i zero = _mm_setzero_si128();
    __m128i sums[kFilterTypes] = {zero, zero, zero, zero, zero};
    std::size_t i = from;
    // `from` must be at least 3, since the left neighbours are loaded from three bytes back. The
    // loop stops before a load could pass the end of the row.
    for (; i + 16 <= n; i += 16) {
        const auto load = [](const std::uint8_t* p) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        };
        const auto store = [](std::uint8_t* p, __m128i v) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
        };
        const __m128i x = load(cur + i), a = load(cur + i - kPixelBytes), b = load(above + i),
                      c = load(above + i - kPixelBytes);
        const __m128i sub = _mm_sub_epi8(x, a), up = _mm_sub_epi8(x, b);
        // The rounded-up mean less the bit that rounding added.
        const __m128i mean =
            _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
        const __m128i average = _mm_sub_epi8(x, mean);
        // Interleaving with zero widens the low and high eight bytes to 16 bits. The predictors
        // are again 0 to 255, so the saturating pack changes none of them.
        const __m128i predicted =
            _mm_packus_epi16(paeth16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero),
                                     _mm_unpacklo_epi8(c, zero)),
                             paeth16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero),
                                     _mm_unpackhi_epi8(c, zero)));
        const __m128i paethed = _mm_sub_epi8(x, predicted);
        store(out.sub + i, sub);
        store(out.up + i, up);
        store(out.average + i, average);
        store(out.paeth + i, paethed);
        sums[0] = addMagnitudes(sums[0], x);
        sums[1] = addMagnitudes(sums[1], sub);
        sums[2] = addMagnitudes(sums[2], up);
        sums[3] = addMagnitudes(sums[3], average);
        sums[4] = addMagnitudes(sums[4], paethed);
    }
    for (int f = 0; f < kFilterTypes; ++f) {
        std::uint64_t halves[2];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(halves), sums[f]);
        out.sums[f] += halves[0] + halves[1];
    }
    return i;
}
#endif

}  // namespace

PngRowFilter::PngRowFilter(int width, bool rgb)
    : width_(width),
      rgb_(rgb),
      rowBytes_(static_cast<std::size_t>(width) * (rgb ? kPixelBytes : 1)) {
    // Palette rows are copied straight through and need no buffers.
    if (!rgb_) return;
    above_.assign(rowBytes_, 0);  // the row above the first is zeros
    current_.resize(rowBytes_);
    // Four rows back to back, in the order sub, up, average, Paeth; the unfiltered candidate is
    // the current row itself.
    candidates_.resize(rowBytes_ * (kFilterTypes - 1));
}

void PngRowFilter::takeRgb(const unsigned char* scanLine) {
    const auto* px = reinterpret_cast<const std::uint32_t*>(scanLine);
    std::uint8_t* to = current_.data();
    for (int x = 0; x < width_; ++x, to += kPixelBytes) {
        // The alpha byte is dropped: 0xff336699 becomes 33 66 99.
        const std::uint32_t p = px[x];  // 0xffRRGGBB
        to[0] = static_cast<std::uint8_t>(p >> 16);
        to[1] = static_cast<std::uint8_t>(p >> 8);
        to[2] = static_cast<std::uint8_t>(p);
    }
}

void PngRowFilter::filter(const unsigned char* scanLine, std::uint8_t* out) {
    if (!rgb_) {
        // Filter type 0, none.
        out[0] = 0;
        std::memcpy(out + 1, scanLine, rowBytes_);
        return;
    }
    takeRgb(scanLine);
    const std::uint8_t* cur = current_.data();
    const std::uint8_t* above = above_.data();
    const std::size_t n = rowBytes_;
    std::uint8_t* c = candidates_.data();
    Candidates candidates{c, c + n, c + 2 * n, c + 3 * n};
    // The first pixel has no left neighbour; past it every byte is independent of the others.
    filterBytes(cur, above, 0, std::min<std::size_t>(kPixelBytes, n), candidates);
    // The vector loops start past the first pixel, where every byte has a left neighbour.
    std::size_t done = std::min<std::size_t>(kPixelBytes, n);
    // Each stage starts where the one before stopped. For 103 pixels, n = 309: AVX2 covers 3 to
    // 291, SSE2 goes on to 307, and the last two bytes are done singly.
    if (avx2Available()) done = filterPngRowAvx2(cur, above, done, n, candidates);
#if defined(__SSE2__)
    done = filterVector(cur, above, done, n, candidates);
#endif
    filterBytes(cur, above, done, n, candidates);
    const std::uint64_t* sums = candidates.sums;
    // The index is also the PNG filter type, so the order of the sums must not change. On a tie
    // the first smallest wins: sums of 900, 300, 300, 400, 500 give 1, sub.
    const int best = static_cast<int>(std::min_element(sums, sums + kFilterTypes) - sums);
    out[0] = static_cast<std::uint8_t>(best);
    // Candidate rows start with type 1, hence best - 1: for average, 3, the row begins at c + 2 *
    // n.
    std::memcpy(out + 1, best == 0 ? cur : c + static_cast<std::size_t>(best - 1) * n, n);
    // Saves a copy: this row becomes the row above, and the next takeRgb overwrites the older
    // buffer.
    std::swap(above_, current_);
}

}  // namespace qv::detail
