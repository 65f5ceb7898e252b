// Conversions between 1, 4, 8 and 24 bits per pixel.
#include <array>
#include <cstring>

#include "ColorCube.h"
#include "ErrorDiffusion.h"
#include "RasterFailure.h"
#include "SourceDib.h"
#include "platformui/WaitCursor.h"
#include "qvrasterkit.h"

using namespace qv;
using namespace qv::rasterkit;

namespace {

// This array fills the colour table and also feeds the nearest-colour search, so its order fixes
// the meaning of each 4-bit index. On equal distance the earlier entry wins.
constexpr std::array<Rgb, 16> kStandard16 = {{{0, 0, 0},
                                              {0, 0, 128},
                                              {0, 128, 0},
                                              {0, 128, 128},
                                              {128, 0, 0},
                                              {128, 0, 128},
                                              {128, 128, 0},
                                              {128, 128, 128},
                                              {192, 192, 192},
                                              {0, 0, 255},
                                              {0, 255, 0},
                                              {0, 255, 255},
                                              {255, 0, 0},
                                              {255, 0, 255},
                                              {255, 255, 0},
                                              {255, 255, 255}}};
// Black must stay entry 0 and white entry 1, as the 1-bit branch packs them with these indices.
constexpr std::array<Rgb, 2> kBlackWhite = {{{0, 0, 0}, {255, 255, 255}}};

// Returns true when the caller has to stop. Chained conversions call it first so that the message
// names the function the user called and not the first step of the chain.
bool refuseNull(HDIB dib, const char* function) {
    if (dib) return false;
    fail(function, kNoDib);
    return true;
}

// Runs `second` on the result of `first` and frees the intermediate DIB.
template <class First, class Second>
HDIB chain(HDIB dib, First first, Second second) {
    // The guard owns the intermediate DIB and frees it after `second` has built its result, so
    // that result must not refer to it. The caller's DIB is not freed here.
    GlobalMemory middle(first(dib));
    if (!middle) return nullptr;
    return second(middle.get());
}

// Clears the bits of a 1- or 4-bit row behind its last pixel.
void clearRowEnd(std::uint8_t* row, std::size_t stride, int width, int bits) {
    const std::size_t usedBits = std::size_t(width) * std::size_t(bits);
    const std::size_t full = usedBits / 8;
    if (full >= stride) return;
    if (const int rest = int(usedBits % 8)) {
        // Keeps the top `rest` bits of the shared byte. Three pixels of 4 bits make 12 bits: byte
        // 1 is masked with 0xF0 and the bytes after it are zeroed.
        row[full] &= static_cast<std::uint8_t>(0xFF00 >> rest);
        std::memset(row + full + 1, 0, stride - full - 1);
    } else {
        std::memset(row + full, 0, stride - full);
    }
}

// Shared reduction to 16 colours or to black and white by error diffusion. Memory failures of the
// new DIB are reported under memoryFunction, the others under function.
HDIB reduce24(HDIB dib, const char* function, const char* memoryFunction, bool fourBits) {
    SourceDib source(dib);
    if (!source.check(
            {.function = function, .depth = 24, .depthText = "Es liegt keine 24-Bit-DIB vor!"}))
        return nullptr;
    WaitCursor wait;
    const DibLayout& l = source.layout();
    const BitmapInfoHeader& h = source.header();
    const int bits = fourBits ? 4 : 1;
    const std::uint32_t colours = fourBits ? 16 : 2;
    NewDib out;
    if (!out.allocate(memoryFunction, makeHeader(l.width, l.height, bits, colours, colours,
                                                 h.biXPelsPerMeter, h.biYPelsPerMeter)))
        return nullptr;
    const Rgb* palette = fourBits ? kStandard16.data() : kBlackWhite.data();
    for (std::uint32_t i = 0; i < colours; ++i) out.setTableEntry(i, palette[i]);
    auto noProgress = [](int) {};
    auto outRow = [&out](int y) { return out.row(y); };
    if (fourBits) {
        ColorCube cube;
        if (!cube.allocate()) {
            fail(function, "Zu wenig Speicher für Farbwürfel vorhanden!");
            return nullptr;
        }
        // Every cell is mapped, not just the counted ones: the new cube is all zero, and diffused
        // errors can lead to colours that the picture itself doesn't contain.
        cube.mapNearest(kStandard16.data(), 16, true, [](int) {});
        std::uint32_t* cells = cube.cells();
        // Replaces each index by the index packed with its colour, so that the diffusion gets both
        // from one lookup. This must follow mapNearest, which leaves the plain indices read here.
        for (int cell = 0; cell < ColorCube::kCells; ++cell)
            cells[cell] = packEntry(cells[cell], palette[cells[cell]]);
        diffuseRows(
            source, [cells](int b, int g, int r) { return cells[ColorCube::cellOf(r, g, b)]; },
            outRow,
            [](std::uint8_t* row, int x, std::uint32_t index) {
                // Even columns take the high half of the byte and odd ones the low half: x = 5
                // goes to the low half of byte 2. The OR needs rows that start out zeroed.
                row[x >> 1] |= static_cast<std::uint8_t>((x & 1) ? index : index << 4);
            },
            noProgress);
    } else {
        const std::uint32_t black = packEntry(0, palette[0]), white = packEntry(1, palette[1]);
        diffuseRows(
            source, [=](int b, int g, int r) { return greyOf(r, g, b) > 127 ? white : black; },
            outRow,
            [](std::uint8_t* row, int x, std::uint32_t index) {
                // The leftmost pixel is the highest bit: x = 10 sets bit 5 of byte 1.
                row[x >> 3] |= static_cast<std::uint8_t>(index << (7 - (x & 7)));
            },
            noProgress);
    }
    return out.release();
}

HDIB dib24To1(HDIB dib) {
    return reduce24(dib, "_DIB24To1", "_DIB24To1", false);
}
HDIB dib24To4(HDIB dib) {
    return reduce24(dib, "_DIB24To4", "_DIB24to4", true);
}

}  // namespace

extern "C" {

HDIB DIB1To4(HDIB dib) {
    constexpr const char* kName = "DIB1To4";
    SourceDib source(dib);
    if (!source.check(
            {.function = kName, .depth = 1, .depthText = "Es liegt keine 1-Bit-DIB vor!"}))
        return nullptr;
    WaitCursor wait;
    const DibLayout& l = source.layout();
    const BitmapInfoHeader& h = source.header();
    NewDib out;
    if (!out.allocate(kName, makeHeader(l.width, l.height, 4, 16, l.colours, h.biXPelsPerMeter,
                                        h.biYPelsPerMeter)))
        return nullptr;
    // Copies just the colours the source has, and no more than the 16 entries a 4-bit table can
    // hold.
    std::memcpy(out.table(), source.table(),
                4 * std::size_t{std::min<std::uint32_t>(l.colours, 16)});
    // Each source byte gives four output bytes: bit 7 − 2k high, bit 6 − 2k low.
    std::array<std::uint32_t, 256> spread{};
    // For v = 0xA0 the bit pairs are 10, 10, 00, 00, which give the bytes 0x10, 0x10, 0, 0 and the
    // word 0x1010. The first pair sits in the lowest byte, so the memcpy below relies on
    // little-endian order.
    for (int v = 0; v < 256; ++v) {
        std::uint32_t word = 0;
        for (int k = 0; k < 4; ++k) {
            const std::uint32_t byte = (((v >> (7 - 2 * k)) & 1) << 4) | ((v >> (6 - 2 * k)) & 1);
            word |= byte << (8 * k);
        }
        spread[std::size_t(v)] = word;
    }
    const std::size_t inBytes = (std::size_t(l.width) + 7) / 8;
    for (int y = 0; y < l.height; ++y) {
        const std::uint8_t* src = source.row(y);
        std::uint8_t* dst = out.row(y);
        for (std::size_t i = 0; i < inBytes; ++i) {
            const std::uint32_t word = spread[src[i]];
            // Limits the copy to what is left of the output row.
            const std::size_t n = std::min<std::size_t>(4, out.stride() - 4 * i);
            std::memcpy(dst + 4 * i, &word, n);
        }
        // The last source byte is expanded whole, so its unused bits would otherwise end up as
        // stray pixels behind the row's width.
        clearRowEnd(dst, out.stride(), l.width, 4);
    }
    return out.release();
}

HDIB DIB4To8(HDIB dib) {
    constexpr const char* kName = "DIB4To8";
    SourceDib source(dib);
    if (!source.check({.function = kName,
                       .rleText = kIsRle,
                       .rleFunction = "DIB4to8",
                       .depth = 4,
                       .depthText = "Es liegt keine 4-Bit-DIB vor!"})) {
        return nullptr;
    }
    WaitCursor wait;
    const DibLayout& l = source.layout();
    const BitmapInfoHeader& h = source.header();
    NewDib out;
    if (!out.allocate(kName, makeHeader(l.width, l.height, 8, 256, l.colours, h.biXPelsPerMeter,
                                        h.biYPelsPerMeter)))
        return nullptr;
    std::memcpy(out.table(), source.table(), 4 * std::size_t{l.colours});
    for (int y = 0; y < l.height; ++y) {
        const std::uint8_t* src = source.row(y);
        std::uint8_t* dst = out.row(y);
        // Takes whole pairs only. With a width of 5 it stops after four pixels with src on the
        // third byte, whose high half is the last pixel, stored after the loop.
        for (int x = 0; x + 1 < l.width; x += 2, ++src) {
            dst[x] = *src >> 4;
            dst[x + 1] = *src & 15;
        }
        if (l.width & 1) dst[l.width - 1] = *src >> 4;
    }
    return out.release();
}

HDIB DIB8To24(HDIB dib) {
    constexpr const char* kName = "DIB8To24";
    SourceDib source(dib);
    if (!source.check({.function = kName,
                       .rleText = kIsRle,
                       .depth = 8,
                       .depthText = "Es liegt keine 8-Bit-DIB vor!"}))
        return nullptr;
    WaitCursor wait;
    const DibLayout& l = source.layout();
    const BitmapInfoHeader& h = source.header();
    NewDib out;
    if (!out.allocate(
            kName, makeHeader(l.width, l.height, 24, 0, 0, h.biXPelsPerMeter, h.biYPelsPerMeter)))
        return nullptr;
    const Palette256 palette = source.palette();
    for (int y = 0; y < l.height; ++y) {
        const std::uint8_t* src = source.row(y);
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < l.width; ++x, dst += 3) {
            const Rgb& c = palette[src[x]];
            // A 24-bit DIB stores blue first, then green and red.
            dst[0] = c.b;
            dst[1] = c.g;
            dst[2] = c.r;
        }
    }
    return out.release();
}

HDIB DIB1To8(HDIB dib) {
    if (refuseNull(dib, "DIB1To8")) return nullptr;
    // Goes through 4 bits, using the two exported steps; if the first fails, the second isn't run.
    return chain(dib, DIB1To4, DIB4To8);
}

HDIB DIB1To24(HDIB dib) {
    if (refuseNull(dib, "DIB1To24")) return nullptr;
    // The first step is itself a chain, so the picture passes through 4 and 8 bits, and each
    // intermediate DIB is freed once the next exists.
    return chain(dib, DIB1To8, DIB8To24);
}

HDIB DIB4To24(HDIB dib) {
    if (refuseNull(dib, "DIB4To24")) return nullptr;
    return chain(dib, DIB4To8, DIB8To24);
}

HDIB DIB24To1(HDIB dib) {
    if (refuseNull(dib, "DIB24To1")) return nullptr;
    return dib24To1(dib);
}

HDIB DIB8To1(HDIB dib) {
    if (refuseNull(dib, "DIB8To1")) return nullptr;
    // The reduction accepts only 24 bits, so a paletted picture is widened first and then
    // diffused. Errors of the second step carry that step's own name.
    return chain(dib, DIB8To24, dib24To1);
}

HDIB DIB4To1(HDIB dib) {
    if (refuseNull(dib, "DIB4To1")) return nullptr;
    return chain(dib, DIB4To24, dib24To1);
}

HDIB DIB24To4(HDIB dib) {
    if (refuseNull(dib, "DIB24To4")) return nullptr;
    return dib24To4(dib);
}

HDIB DIB8To4(HDIB dib) {
    if (refuseNull(dib, "DIB8To4")) return nullptr;
    return chain(dib, DIB8To24, dib24To4);
}

HDIB DIB24To8(HDIB dib, int grey) {
    constexpr const char* kName = "DIB24to8";
    GlobalLockGuard lock(dib);
    if (!lock) {
        fail(kName, kNoDib);
        return nullptr;
    }
    // The size is tested first, so the header is read only from a block that can hold one. A block
    // that is too short gets the same message as a wrong depth.
    if (lock.size() < kInfoHeaderSize || loadHeader(lock.data()).biBitCount != 24) {
        fail(kName, "Keine 24-Bit-DIB!");
        return nullptr;
    }
    // A non-zero grey gives a grey picture, zero a median-cut palette with error diffusion. The
    // lock is still held during either call.
    return grey ? GrayDIB(dib) : ReduceColors(dib, 8, RC_DIFFUSION | RC_MEDIANCUT);
}

}  // extern "C"
