// Decoding and encoding a 20-megapixel 8-bit GIF: ours against giflib
// (DGifSlurp and EGifPutLine) on the same data in the same run.

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include "GifReader.h"
#include "GifWriter.h"
#include "platform/GlobalMemory.h"
#include "qvlzwcodec.h"

namespace {

// 5000 is a multiple of 4, so DIB rows need no padding and the pixel data come to 20,000,000
// bytes.
constexpr int kWidth = 5000, kHeight = 4000;

// Drops warnings and agrees to every question, so no dialog can stop a measurement.
class SilentSink final : public qv::gif::GifMessageSink {
public:
    void warn(const std::string&) override {}
    bool askContinue(const std::string&) override { return true; }
};

// A photograph-like picture of 256 colours: smooth shapes and a little noise.
const std::vector<std::uint8_t>& indices() {
    static const std::vector<std::uint8_t> v = [] {
        std::vector<std::uint8_t> p(static_cast<std::size_t>(kWidth) * kHeight);
        // The fixed seed gives the same picture on every run, which keeps results comparable.
        std::mt19937 rng(1);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // The waves span about -2 to 258 and the noise adds -3 to 3, so values can reach
                // -5 or 261 and are clamped before they become bytes.
                const double s = 128 + 60 * std::sin(x / 37.0) + 50 * std::cos(y / 53.0) +
                                 20 * std::sin((x + y) / 11.0);
                p[static_cast<std::size_t>(y) * kWidth + x] = static_cast<std::uint8_t>(
                    std::clamp<int>(static_cast<int>(s) + static_cast<int>(rng() % 7) - 3, 0, 255));
            }
        return p;
    }();
    return v;
}

// Builds 256 distinct entries; entry 100, for example, is red 100, green 155, blue 50. The caller
// frees the map.
ColorMapObject* greyMap() {
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
                      static_cast<GifByteType>(i / 2)};
    return GifMakeMapObject(256, colours);
}

// giflib output callback. UserData is the vector given to EGifOpen, and a return value other than
// n would count as a write error.
int writeToVector(GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
}

// Read position in a borrowed buffer, which must outlive the giflib handle that uses it.
struct Reading {
    const std::vector<std::uint8_t>* data;
    std::size_t at;
};
// giflib input callback. The last read may be short, and at the end it returns 0.
int readFromVector(GifFileType* gif, GifByteType* buffer, int n) {
    auto* in = static_cast<Reading*>(gif->UserData);
    const std::size_t take = std::min<std::size_t>(n, in->data->size() - in->at);
    std::memcpy(buffer, in->data->data() + in->at, take);
    in->at += take;
    return static_cast<int>(take);
}

// Encodes the test picture with giflib. This is both the measured work of BM_EncodeGiflib and the
// source of the file that both decoders read.
std::vector<std::uint8_t> giflibEncode() {
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, writeToVector, &error);
    ColorMapObject* map = greyMap();
    EGifPutScreenDesc(gif, kWidth, kHeight, 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
    // EGifPutLine takes a non-const line and masks it to the colour depth in place. With 256
    // colours the mask keeps all eight bits, so the shared indices stay unchanged.
    auto* rows = const_cast<GifByteType*>(indices().data());
    for (int y = 0; y < kHeight; ++y)
        EGifPutLine(gif, rows + static_cast<std::size_t>(y) * kWidth, kWidth);
    // Closing writes the remaining bytes into out, so it has to come before the return. The map is
    // freed separately because giflib keeps its own copy.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

const std::vector<std::uint8_t>& file() {
    static const std::vector<std::uint8_t> f = giflibEncode();
    return f;
}

// The DIB our writer encodes: the same indices, bottom row first.
qv::HDIB dib() {
    // Built once on first use and kept until the program ends; callers get a handle they must not
    // free.
    static qv::GlobalMemory block = [] {
        const std::size_t stride = (kWidth + 3) / 4 * 4;
        qv::GlobalMemory m = qv::GlobalMemory::allocate(40 + 1024 + stride * kHeight);
        qv::GlobalLockGuard lock(m.get());
        std::uint8_t* p = lock.data();
        // Ten 32-bit words make up the 40-byte header. The fourth packs two 16-bit fields, planes
        // 1 in the low half and 8 bits per pixel in the high half, which fits a little-endian
        // host.
        const std::uint32_t header[] = {40,      kWidth,
                                        kHeight, 1 | (8 << 16),
                                        0,       static_cast<std::uint32_t>(stride * kHeight),
                                        2953,    2953,
                                        256,     0};
        std::memcpy(p, header, 40);
        // Sets the blue byte of each entry. The colours have no influence on the LZW data, which
        // depend on the indices alone.
        for (int i = 0; i < 256; ++i) p[40 + 4 * i] = static_cast<std::uint8_t>(i);
        // The pixels start at 40 + 1024 = 1064. Picture row 0 goes to the last stored row, 3999.
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(p + 1064 + stride * (kHeight - 1 - y),
                        indices().data() + static_cast<std::size_t>(y) * kWidth, kWidth);
        return m;
    }();
    return block.get();
}

// The data are made before the first measured iteration.
void warmUp() {
    // file() runs giflibEncode, which in turn builds indices(), so one call prepares both.
    benchmark::DoNotOptimize(file().data());
}

// Each iteration handles 5000 * 4000 / 1e6 = 20 megapixels; kIsRate divides the total by the
// measured time.
void setRate(benchmark::State& state) {
    state.counters["Mpx/s"] =
        benchmark::Counter(static_cast<double>(kWidth) * kHeight * state.iterations() / 1e6,
                           benchmark::Counter::kIsRate);
}

// One reader serves all iterations, so its construction is not measured. The DIB is allocated and
// freed inside the loop and does count.
void BM_DecodeOurs(benchmark::State& state) {
    warmUp();
    SilentSink sink;
    auto reader = std::make_unique<qv::gif::GifReader>(sink);
    for (auto _ : state) {
        qv::GlobalMemory out(reader->read(file()));
        benchmark::DoNotOptimize(out.get());
    }
    setRate(state);
}

void BM_DecodeGiflibSlurp(benchmark::State& state) {
    warmUp();
    for (auto _ : state) {
        // A new Reading for each iteration starts at byte 0 again; a reused one would already
        // stand at the end of the data.
        Reading in{&file(), 0};
        int error = 0;
        GifFileType* gif = DGifOpen(&in, readFromVector, &error);
        DGifSlurp(gif);
        benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
        DGifCloseFile(gif, &error);
    }
    setRate(state);
}

// Measures the writer from the finished DIB to the GIF body in memory, without signature, trailer
// or file access.
void BM_EncodeOurs(benchmark::State& state) {
    warmUp();
    SilentSink sink;
    auto writer = std::make_unique<qv::gif::GifWriter>(sink);
    // Taking the lock here also builds the DIB on first use, outside the measured loop.
    qv::GlobalLockGuard lock(dib());
    GifWriteOptions options{512, 89, 1, 0, 0};
    for (auto _ : state) {
        // A new vector each time counts its growth as part of the work, as giflibEncode does with
        // its own output.
        std::vector<std::uint8_t> out;
        writer->write(lock.data(), lock.size(), options, out);
        benchmark::DoNotOptimize(out.data());
    }
    setRate(state);
}

void BM_EncodeGiflib(benchmark::State& state) {
    warmUp();
    for (auto _ : state) {
        auto out = giflibEncode();
        benchmark::DoNotOptimize(out.data());
    }
    setRate(state);
}

// Each benchmark repeats for at least two seconds, since a single pass over 20 megapixels gives
// few samples.
BENCHMARK(BM_DecodeOurs)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DecodeGiflibSlurp)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EncodeOurs)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EncodeGiflib)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
