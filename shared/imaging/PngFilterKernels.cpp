/*
 * Computes the sub, up, average and Paeth candidates of an RGB row 32 bytes at a time and totals
 * the magnitudes of each for the choice of filter. Neighbours are plain loads three bytes back, so
 * the caller filters the first pixel itself and also finishes the bytes after the last whole
 * block. Totals are added to those already in the struct, so the pieces of a row combine.
 */
#include "imaging/PngFilterKernels.h"

#include <immintrin.h>

// This file alone is compiled for AVX2; its function runs only where the
// processor has it.
namespace qv::detail {
namespace {

constexpr int kPixelBytes = PngFilterCandidates::kPixelBytes;
constexpr int kFilterTypes = PngFilterCandidates::kFilterTypes;

// The unsigned minimum of v and -v is the magnitude of a signed byte: 0xFE gives 2, 0x80 gives
// 128. The difference from zero then sums each eight bytes into one 64-bit lane.
inline __m256i addMagnitudes(__m256i sum, __m256i v) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_add_epi64(sum,
                            _mm256_sad_epu8(_mm256_min_epu8(v, _mm256_sub_epi8(zero, v)), zero));
}

// The Paeth predictor of sixteen bytes widened to 16 bits.
inline __m256i paeth16(__m256i a, __m256i b, __m256i c) {
    // With p = a + b - c, the distances reduce to |b - c|, |a - c| and |(b - c) + (a - c)|. For a
    // = 10, b = 20, c = 12 they are 8, 2 and 6, so b is taken.
    const __m256i bc = _mm256_sub_epi16(b, c), ac = _mm256_sub_epi16(a, c);
    const __m256i pa = _mm256_abs_epi16(bc), pb = _mm256_abs_epi16(ac),
                  pc = _mm256_abs_epi16(_mm256_add_epi16(bc, ac));
    // Strict comparisons leave ties to a, then to b, as PNG requires.
    const __m256i notA = _mm256_or_si256(_mm256_cmpgt_epi16(pa, pb), _mm256_cmpgt_epi16(pa, pc));
    const __m256i notB = _mm256_cmpgt_epi16(pb, pc);
    return _mm256_blendv_epi8(a, _mm256_blendv_epi8(b, c, notB), notA);
}

}  // namespace

bool avx2Available() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

std::size_t filterPngRowAvx2(const std::uint8_t* cur, const std::uint8_t* above, std::size_t from,
                             std::size_t n, PngFilterCandidates& out) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi8(1);
    __m256i sums[kFilterTypes] = {zero, zero, zero, zero, zero};
    const auto load = [](const std::uint8_t* p) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    };
    const auto store = [](std::uint8_t* p, __m256i v) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    };
    std::size_t i = from;
    // From 3 with n = 300, nine blocks are done and 291 is returned; a row too short for one block
    // returns `from`.
    for (; i + 32 <= n; i += 32) {
        const __m256i x = load(cur + i), a = load(cur + i - kPixelBytes), b = load(above + i),
                      c = load(above + i - kPixelBytes);
        const __m256i sub = _mm256_sub_epi8(x, a), up = _mm256_sub_epi8(x, b);
        // The rounded-up mean less the bit that rounding added.
        const __m256i mean =
            _mm256_sub_epi8(_mm256_avg_epu8(a, b), _mm256_and_si256(_mm256_xor_si256(a, b), one));
        const __m256i average = _mm256_sub_epi8(x, mean);
        // Unpacking and packing work within each 128-bit half alike, so the order holds.
        const __m256i predicted = _mm256_packus_epi16(
            paeth16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero),
                    _mm256_unpacklo_epi8(c, zero)),
            paeth16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero),
                    _mm256_unpackhi_epi8(c, zero)));
        const __m256i paethed = _mm256_sub_epi8(x, predicted);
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
        std::uint64_t quarters[4];
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(quarters), sums[f]);
        out.sums[f] += quarters[0] + quarters[1] + quarters[2] + quarters[3];
    }
    return i;
}

}  // namespace qv::detail
