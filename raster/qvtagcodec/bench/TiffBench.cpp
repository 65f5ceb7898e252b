// Decoding and encoding a 20-megapixel 24-bit LZW TIFF: ours against libtiff
// (TIFFReadEncodedStrip, TIFFWriteEncodedStrip) on the same data in the same run.

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <tiffio.h>

#include "TiffReader.h"
#include "TiffWriter.h"
#include "platform/GlobalMemory.h"

namespace {

// 4000 rows in strips of 8 make 500 strips of 5000 * 3 * 8 = 120000 bytes.
constexpr int kWidth = 5000, kHeight = 4000, kRowsPerStrip = 8;

class SilentSink final : public qv::tiff::TiffMessageSink {
public:
    void warn(const std::string&) override {}
};

// A photograph-like RGB picture: smooth shapes and a little noise.
const std::vector<std::uint8_t>& rgb() {
    // Built on the first call and kept, so the benchmarks share one picture; the fixed seed
    // repeats the same noise from run to run.
    static const std::vector<std::uint8_t> v = [] {
        std::vector<std::uint8_t> p(static_cast<std::size_t>(kWidth) * kHeight * 3);
        std::mt19937 rng(2);
        std::size_t i = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    // The waves add up to at most 125 either way, so s lies between 3 and 253, and
                    // the noise of -2 to 2 keeps the sample within 1 to 255. The clamp starts to
                    // matter if the amplitudes are raised.
                    const double s = 128 + 60 * std::sin(x / (31.0 + 7 * c)) +
                                     50 * std::cos(y / (47.0 + 5 * c)) +
                                     15 * std::sin((x + y) / 13.0);
                    p[i++] = static_cast<std::uint8_t>(std::clamp<int>(
                        static_cast<int>(s) + static_cast<int>(rng() % 5) - 2, 0, 255));
                }
        return p;
    }();
    return v;
}

// A growable file in memory for libtiff.
struct MemoryFile {
    std::vector<std::uint8_t> data;
    // The position shared by memRead, memWrite and memSeek; a seek may put it beyond the end of
    // data.
    toff_t at = 0;
};
tsize_t memRead(thandle_t h, tdata_t buf, tsize_t n) {
    auto* f = static_cast<MemoryFile*>(h);
    // At or beyond the end, 0 bytes are taken; the comparison comes first because the unsigned
    // difference would wrap.
    const auto take = static_cast<tsize_t>(
        std::min<toff_t>(n, f->data.size() > f->at ? f->data.size() - f->at : 0));
    std::memcpy(buf, f->data.data() + f->at, take);
    f->at += take;
    return take;
}
tsize_t memWrite(thandle_t h, tdata_t buf, tsize_t n) {
    auto* f = static_cast<MemoryFile*>(h);
    // Grows only when the write passes the end, so libtiff can seek back and overwrite earlier
    // bytes, such as the directory offset in the header.
    if (f->at + n > f->data.size()) f->data.resize(f->at + n);
    std::memcpy(f->data.data() + f->at, buf, n);
    f->at += n;
    return n;
}
toff_t memSeek(thandle_t h, toff_t off, int whence) {
    auto* f = static_cast<MemoryFile*>(h);
    // Whatever is neither SEEK_SET nor SEEK_CUR counts from the end. The position is not held to
    // the size; a later write past the end fills the gap with zeros.
    f->at = whence == SEEK_SET ? off : whence == SEEK_CUR ? f->at + off : f->data.size() + off;
    return f->at;
}
// Nothing is released here: the caller owns the MemoryFile, and libtiffEncode still reads its data
// after TIFFClose.
int memClose(thandle_t) {
    return 0;
}
toff_t memSize(thandle_t h) {
    return static_cast<MemoryFile*>(h)->data.size();
}
int memMap(thandle_t h, tdata_t* base, toff_t* size) {
    auto* f = static_cast<MemoryFile*>(h);
    *base = f->data.data();
    *size = f->data.size();
    return 1;
}
void memUnmap(thandle_t, tdata_t, toff_t) {}

// Makes the input of the decoding benchmarks and is itself the work timed in BM_EncodeLibtiff. The
// fields have to be set before the first strip is written.
std::vector<std::uint8_t> libtiffEncode() {
    MemoryFile file;
    TIFF* tif = TIFFClientOpen("bench", "w", &file, memRead, memWrite, memSeek, memClose, memSize,
                               memMap, memUnmap);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, kRowsPerStrip);
    const std::size_t stripBytes = static_cast<std::size_t>(kWidth) * 3 * kRowsPerStrip;
    auto* data = const_cast<std::uint8_t*>(rgb().data());
    for (int s = 0; s * kRowsPerStrip < kHeight; ++s) {
        const int rows = std::min(kRowsPerStrip, kHeight - s * kRowsPerStrip);
        TIFFWriteEncodedStrip(tif, s, data + s * stripBytes,
                              static_cast<tmsize_t>(rows) * kWidth * 3);
    }
    // Closing writes what is still pending, the directory included, so data is complete only after
    // this.
    TIFFClose(tif);
    return file.data;
}

const std::vector<std::uint8_t>& file() {
    static const std::vector<std::uint8_t> f = libtiffEncode();
    return f;
}

// The data are made before the first measured iteration.
void warmUp() {
    // file() runs libtiffEncode, which calls rgb(), so this one call fills both statics.
    benchmark::DoNotOptimize(file().data());
}

// Called after the loop, when the iteration count is final: one iteration is 20 Mpx, so 10
// iterations in 2 s show as 100 Mpx/s.
void setRate(benchmark::State& state) {
    state.counters["Mpx/s"] =
        benchmark::Counter(static_cast<double>(kWidth) * kHeight * state.iterations() / 1e6,
                           benchmark::Counter::kIsRate);
}

void BM_DecodeOurs(benchmark::State& state) {
    warmUp();
    SilentSink sink;
    qv::tiff::TiffReader reader(sink);
    for (auto _ : state) {
        qv::GlobalMemory dib(reader.read(file()));
        benchmark::DoNotOptimize(dib.get());
    }
    setRate(state);
}

void BM_DecodeLibtiffReadEncodedStrip(benchmark::State& state) {
    warmUp();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (auto _ : state) {
        MemoryFile f{file(), 0};
        // The m in the mode turns off libtiff's memory mapping, so the strips come through
        // memRead.
        TIFF* tif = TIFFClientOpen("bench", "rm", &f, memRead, memWrite, memSeek, memClose, memSize,
                                   memMap, memUnmap);
        const tstrip_t strips = TIFFNumberOfStrips(tif);
        // This is 120000 bytes here, so strip s lands at s * 120000 in out; the -1 below asks for
        // the whole strip.
        const tmsize_t stripSize = TIFFStripSize(tif);
        for (tstrip_t s = 0; s < strips; ++s)
            TIFFReadEncodedStrip(tif, s, out.data() + s * stripSize, -1);
        TIFFClose(tif);
        benchmark::DoNotOptimize(out.data());
    }
    setRate(state);
}

void BM_EncodeOurs(benchmark::State& state) {
    warmUp();
    // The DIB: bottom row first, blue-green-red.
    const std::size_t stride = (static_cast<std::size_t>(kWidth) * 3 + 3) / 4 * 4;
    // The 40 header bytes stay zero: for 24 bits the writer takes its values from picture and does
    // not read the header.
    std::vector<std::uint8_t> block(40 + stride * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                block[40 + stride * (kHeight - 1 - y) + 3 * x + c] =
                    rgb()[(static_cast<std::size_t>(y) * kWidth + x) * 3 + 2 - c];
    qv::tiff::TiffWriter::Picture picture;
    picture.header = block.data();
    picture.pixels = block.data() + 40;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.bits = 24;
    SilentSink sink;
    qv::tiff::TiffWriter writer(sink);
    // Strips of the same rows as libtiff's.
    const int kilobytes = kWidth * 3 * kRowsPerStrip / 1024 + 1;
    for (auto _ : state) {
        std::vector<std::uint8_t> out;
        // The 118 kilobytes passed here are 120832 bytes and hold 8 rows of 15000; without the +
        // 1, 117 kilobytes (119808 bytes) would hold only 7.
        writer.write(picture, 5, kilobytes, "2024:01:01 00:00:00", out);
        benchmark::DoNotOptimize(out.data());
    }
    setRate(state);
    // Counts the uncompressed picture, 60 MB for each iteration, not the coded size.
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(kWidth) * kHeight * 3 * state.iterations() / 1e6,
                           benchmark::Counter::kIsRate);
}

void BM_EncodeLibtiff(benchmark::State& state) {
    warmUp();
    for (auto _ : state) {
        auto out = libtiffEncode();
        benchmark::DoNotOptimize(out.data());
    }
    setRate(state);
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(kWidth) * kHeight * 3 * state.iterations() / 1e6,
                           benchmark::Counter::kIsRate);
}

BENCHMARK(BM_DecodeOurs)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DecodeLibtiffReadEncodedStrip)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EncodeOurs)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EncodeLibtiff)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
