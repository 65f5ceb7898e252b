// Fuzzes the in-memory GIF reader (what QVCONV_GIF2DIB runs on the file's bytes)
// and writes every picture it makes back with the GIF writer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "GifReader.h"
#include "GifWriter.h"
#include "platform/GlobalMemory.h"
#include "qvlzwcodec.h"

namespace {

class SilentSink final : public qv::gif::GifMessageSink {
public:
    void warn(const std::string&) override {}
    bool askContinue(const std::string&) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilentSink sink;
    // A cap well below libFuzzer's memory limit.
    auto reader = std::make_unique<qv::gif::GifReader>(sink, std::size_t{8} << 20);
    qv::GlobalMemory dib(reader->read({data, size}));
    if (dib && dib.size() < (std::size_t{256} << 10)) {
        qv::GlobalLockGuard lock(dib.get());
        GifWriteOptions options{512, 89, size & 1 ? 1 : 0, size & 2 ? 1 : 0, 0};
        std::vector<std::uint8_t> out;
        auto writer = std::make_unique<qv::gif::GifWriter>(sink);
        writer->write(lock.data(), lock.size(), options, out);
    }
    return 0;
}
