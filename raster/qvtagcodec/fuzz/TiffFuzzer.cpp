// Fuzzes the in-memory TIFF reader (what QVCONV_TIF2DIB runs on the file's
// bytes) and writes every picture it makes back with the TIFF writer.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "TiffReader.h"
#include "TiffWriter.h"
#include "platform/GlobalMemory.h"

namespace {

class SilentSink final : public qv::tiff::TiffMessageSink {
public:
    void warn(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilentSink sink;
    // Caps the DIB at 8 MiB, so a small input that declares a huge picture is refused instead of
    // taking the memory.
    auto reader = std::make_unique<qv::tiff::TiffReader>(sink, std::size_t{8} << 20);
    qv::GlobalMemory dib(reader->read({data, size}));
    if (dib && dib.size() < (std::size_t{256} << 10)) {
        qv::GlobalLockGuard lock(dib.get());
        const std::uint8_t* h = lock.data();
        qv::tiff::TiffWriter::Picture picture;
        std::int32_t v;
        // Copied bytewise, as the fields are read from a plain byte buffer.
        std::memcpy(&v, h + 4, 4);
        picture.width = v;
        std::memcpy(&v, h + 8, 4);
        picture.height = v;
        picture.bits = h[14];
        // 8 bits give 256 colours, which puts the pixels at 40 + 1024 = 1064; 24 bits have no
        // table and start at 40.
        picture.colours = picture.bits < 24 ? 1u << picture.bits : 0;
        picture.header = h;
        picture.pixels = h + 40 + 4 * picture.colours;
        const int compressions[] = {1, 5, 32773};
        std::vector<std::uint8_t> out;
        qv::tiff::TiffWriter writer(sink);
        // The input's length picks coding and strip size: 10 bytes give LZW (10 % 3 = 1) and 4
        // kilobytes (1 + 10 % 7).
        writer.write(picture, compressions[size % 3], 1 + static_cast<int>(size % 7),
                     "2024:01:01 00:00:00", out);
    }
    return 0;
}
