// Copy, crop, RLE decoding, grey pictures and halving.
#include <algorithm>
#include <cstring>

#include "ColorCube.h"
#include "PixelAccess.h"
#include "RasterFailure.h"
#include "SourceDib.h"
#include "platform/DibRle.h"
#include "qvrasterkit.h"

using namespace qv;
using namespace qv::rasterkit;

namespace {

// Entries are four bytes each; both tables must have room for the given number.
void copyTable(const SourceDib& source, const NewDib& out, std::uint32_t entries) {
    std::memcpy(out.table(), source.table(), 4 * std::size_t{entries});
}

}  // namespace

extern "C" {

// Duplicates the block byte for byte without looking at its header, so the format and any
// compression carry over unchanged. The caller owns the new block.
HDIB CopyDIB(HDIB dib) {
    GlobalLockGuard source(dib);
    if (!source) {
        fail("CopyDIB", kNoDib);
        return nullptr;
    }
    GlobalMemory copy = GlobalMemory::allocate(source.size(), GMEM_MOVEABLE);
    if (!copy) {
        fail("CopyDIB", kNoMemory);
        return nullptr;
    }
    GlobalLockGuard target(copy.get());
    std::memcpy(target.data(), source.data(), source.size());
    return copy.release();
}

// Cuts out a rectangle at the source's depth and with its colour table. The rectangle may lie
// partly or wholly outside the source, and the result still has the requested size.
HDIB CropDIB(HDIB dib, int x, int y, int width, int height) {
    constexpr const char* kName = "CropDIB";
    SourceDib source(dib);
    if (!source.check({kName, SourceRules::kDefaultOs2, kNoRle})) return nullptr;
    if (width < 0 || height < 0) {
        fail(kName, kBadDib);
        return nullptr;
    }
    const DibLayout& l = source.layout();
    NewDib out;
    // The full table size for the depth, such as 256 at 8 bits; l.colours can be smaller because
    // biClrUsed may name fewer entries.
    const std::uint32_t room = l.bits < 24 ? (1u << l.bits) : 0;
    if (!out.allocate(kName, makeHeader(width, height, l.bits, l.colours, 0), room)) return nullptr;
    copyTable(source, out, l.colours);
    // The part of the rectangle inside the source; the rest stays index 0 (black).
    const std::int64_t x0 = std::max<std::int64_t>(0, -std::int64_t{x});
    // x0 and x1 bound the copied columns, counted in the target. In a source 100 wide, x = -10
    // with width 50 gives columns 10 to 49, and x = 80 with width 50 gives 0 to 19.
    const std::int64_t x1 = std::min<std::int64_t>(width, std::int64_t{l.width} - x);
    for (int r = 0; r < height; ++r) {
        // The sum is made in 64 bits because y + r could overflow an int for extreme arguments.
        const std::int64_t sy = std::int64_t{y} + r;
        // x0 >= x1 means the rectangle misses the source sideways; going on would turn the
        // negative difference into a huge copy length.
        if (sy < 0 || sy >= l.height || x0 >= x1) continue;
        const std::uint8_t* src = source.row(int(sy));
        std::uint8_t* dst = out.row(r);
        if (l.bits == 24 || l.bits == 8) {
            const std::size_t bpp = std::size_t(l.bits / 8);
            std::memcpy(dst + bpp * std::size_t(x0), src + bpp * std::size_t(x + x0),
                        bpp * std::size_t(x1 - x0));
        } else {
            // At 1 and 4 bits a pixel may sit at a different place within its byte in source and
            // target, so whole bytes cannot be copied.
            for (std::int64_t i = x0; i < x1; ++i)
                putIndex(dst, int(i), l.bits, indexAt(src, int(x + i), l.bits));
        }
    }
    return out.release();
}

HDIB RLEtoDIB(HDIB dib) {
    constexpr const char* kName = "RLEtoDIB";
    SourceDib source(dib);
    if (!source.check({.function = kName, .acceptsCompressed = true})) return nullptr;
    const DibLayout& l = source.layout();
    if (!l.compressed) {
        fail(kName, "Es liegt keine RLE-Bitmap vor!");
        return nullptr;
    }
    // The layout marks a DIB as compressed at any accepted depth, but run-length coding exists
    // only for 4 and 8 bits.
    if (l.bits != 4 && l.bits != 8) {
        fail(kName, kBadDib);
        return nullptr;
    }
    NewDib out;
    if (!out.allocate(kName, makeHeader(l.width, l.height, l.bits, l.colours, 0))) return nullptr;
    copyTable(source, out, l.colours);
    // The stream length goes along with the target's size and stride, as the coded data alone does
    // not tell the decoder where the block ends.
    decodeRle(source.bits(), l.imageBytes, l.bits, l.width, l.height, out.stride(), out.bits());
    return out.release();
}

// Works in two ways: with a colour table only the table of a copy turns grey and depth and pixels
// stay as they are, while a 24-bit DIB becomes a new 8-bit one.
HDIB GrayDIB(HDIB dib) {
    constexpr const char* kName = "GrayDIB";
    SourceDib source(dib);
    if (!source.check({.function = kName, .acceptsCompressed = true})) return nullptr;
    const DibLayout& l = source.layout();
    if (l.bits != 24) {
        HDIB copy = CopyDIB(dib);
        if (!copy) return nullptr;
        GlobalLockGuard lock(copy);
        // The table starts right behind the header. Since the pixel indexes are not touched, this
        // serves compressed DIBs as well.
        std::uint8_t* e = lock.data() + kInfoHeaderSize;
        // Entries lie as blue, green, red and a fourth byte that is kept. The grey value is worked
        // out from the old bytes before any of them is overwritten.
        for (std::uint32_t i = 0; i < l.colours; ++i, e += 4)
            e[0] = e[1] = e[2] = greyOf(e[2], e[1], e[0]);
        return copy;
    }
    if (l.compressed) {
        fail(kName, kNoRle);
        return nullptr;
    }
    NewDib out;
    if (!out.allocate(kName, makeHeader(l.width, l.height, 8, 256, 0))) return nullptr;
    // Entry i is grey level i, so the value from greyOf can be stored directly as the pixel index.
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        out.setTableEntry(i, Rgb{v, v, v});
    }
    for (int y = 0; y < l.height; ++y) {
        const std::uint8_t* src = source.row(y);
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < l.width; ++x, src += 3) dst[x] = greyOf(src[2], src[1], src[0]);
    }
    return out.release();
}

// Halves both sides by keeping every second pixel of every second row, without averaging, so table
// indexes stay valid. Odd sizes round down: 101 × 51 becomes 50 × 25.
HDIB SmallSizeDIB(HDIB dib) {
    constexpr const char* kName = "SmallSizeDIB";
    SourceDib source(dib);
    if (!source.check({kName, SourceRules::kDefaultOs2, kIsRle})) return nullptr;
    const DibLayout& l = source.layout();
    const BitmapInfoHeader& h = source.header();
    NewDib out;
    // The source's resolution is passed on; without these arguments makeHeader would put in its
    // default.
    if (!out.allocate(kName, makeHeader(l.width / 2, l.height / 2, l.bits, l.colours, l.colours,
                                        h.biXPelsPerMeter, h.biYPelsPerMeter)))
        return nullptr;
    copyTable(source, out, l.colours);
    for (int y = 0; y < out.height(); ++y) {
        const std::uint8_t* src = source.row(2 * y);
        std::uint8_t* dst = out.row(y);
        if (l.bits == 24) {
            // Source pixel 2x starts at byte 6x, target pixel x at byte 3x.
            for (int x = 0; x < out.width(); ++x) std::memcpy(dst + 3 * x, src + 6 * x, 3);
        } else {
            for (int x = 0; x < out.width(); ++x)
                putIndex(dst, x, l.bits, indexAt(src, 2 * x, l.bits));
        }
    }
    return out.release();
}

}  // extern "C"
