// libFuzzer target: a BMP file read from memory, RLE decoding, then the
// conversions a caller runs on what was read. Nothing may crash or touch
// memory outside the blocks.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ByteSource.h"
#include "DibReader.h"
#include "LogicalPalette.h"
#include "platformui/MessageLayer.h"
#include "qvrasterkit.h"

using namespace qv;

namespace {

// Pictures above this many pixels are read but not converted, to keep runs fast.
constexpr long long kConvertLimit = 1 << 16;

void convert(HDIB dib) {
    const int bits = GetDIBBitPerPixel(dib);
    GlobalMemory(CopyDIB(dib));
    GlobalMemory(SmallSizeDIB(dib));
    GlobalMemory(CropDIB(dib, 1, 2, 5, 3));
    GlobalMemory(CropDIB(dib, -3, 1, 40, 2));
    GlobalMemory(GrayDIB(dib));
    std::unique_ptr<LogicalPalette>(CreateDIBPalette(dib));
    GlobalMemory rgb(bits == 1   ? DIB1To24(dib)
                     : bits == 4 ? DIB4To24(dib)
                     : bits == 8 ? DIB8To24(dib)
                                 : CopyDIB(dib));
    if (!rgb) return;
    GlobalMemory(DIB24To1(rgb.get()));
    GlobalMemory(DIB24To4(rgb.get()));
    GlobalMemory(ReduceColors(rgb.get(), 4, RC_DIFFUSION | RC_MEDIANCUT));
    GlobalMemory(ReduceColors(rgb.get(), 3, 0));
    GlobalMemory(DIB24To8(rgb.get(), 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScopedMessageHandler quiet([](const MessageRequest& m) { return m.defaultAnswer(); });
    rasterkit::MemorySource source(data, size);
    GlobalMemory dib(rasterkit::DibReader(source, 1 << 20).read());
    if (!dib) return 0;
    std::uint32_t compression = 0;
    {
        const GlobalLockGuard lock(dib.get());
        if (lock.size() >= 40) __builtin_memcpy(&compression, lock.data() + 16, 4);
    }
    if (compression != 0) dib = GlobalMemory(RLEtoDIB(dib.get()));
    if (!dib) return 0;
    if (static_cast<long long>(GetDIBWidth(dib.get())) * GetDIBHeight(dib.get()) <= kConvertLimit)
        convert(dib.get());
    return 0;
}
