// Speed of the colour reductions and of reading BMP files, with ImageMagick's
// `convert -dither FloydSteinberg -colors 256` on the same picture in the same
// run. "Warm" runs reuse freed memory; "cold" runs hand it back to the system
// before each iteration, so that the result's pages are touched for the first
// time (page faults included).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platformui/MessageLayer.h"
#include "qvrasterkit.h"

using namespace qv;

namespace {

struct Size {
    int width, height;
};
constexpr Size k12Mp{4000, 3000};
constexpr Size k20Mp{5472, 3648};

// A photo-like 24-bit picture: smooth gradients, a few shapes, sensor-like noise.
GlobalMemory photo(Size size) {
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives
    // 16. Both sizes above need no padding.
    const std::size_t stride = (std::size_t(size.width) * 3 + 3) & ~std::size_t(3);
    GlobalMemory mem = GlobalMemory::allocate(40 + stride * size.height);
    GlobalLockGuard lock(mem.get());
    std::uint8_t* h = lock.data();
    const std::int32_t head[] = {40, size.width, size.height};
    std::memcpy(h, head, 12);
    const std::uint16_t pb[] = {1, 24};
    std::memcpy(h + 12, pb, 4);
    // Compression 0 and a colour count of 0: a 24-bit picture has no table here, so the pixels
    // follow the header at offset 40.
    const std::uint32_t rest[] = {0, std::uint32_t(stride * size.height), 2835, 2835, 0, 0};
    std::memcpy(h + 16, rest, 24);
    // The fixed start value gives the same noise, and so the same picture, in each run.
    std::uint32_t state = 12345;
    for (int y = 0; y < size.height; ++y) {
        std::uint8_t* row = h + 40 + stride * y;
        const double v = double(y) / size.height;
        for (int x = 0; x < size.width; ++x) {
            const double u = double(x) / size.width;
            state = state * 1664525u + 1013904223u;
            // The top five bits give 0 to 31, so the noise runs from -16 to 15.
            const int noise = int(state >> 27) - 16;
            double r = 40 + 200 * u * (1 - v) + 30 * std::sin(17 * v);
            double g = 60 + 150 * v + 25 * std::sin(11 * u + 3 * v);
            double b = 90 + 120 * (1 - u) * v;
            // Distances are in fractions of width and height, so this disc is an ellipse in pixels
            // whenever the two differ.
            const double dx = u - 0.62, dy = v - 0.45;
            if (dx * dx + dy * dy < 0.03) r = 220 - 90 * v, g = 130 + 70 * u, b = 50;
            if (std::fabs(u - 0.25) < 0.05 && v > 0.3) r = 30, g = 90 + 100 * v, b = 60;
            // One noise value shifts all three channels of a pixel. The sum is clamped before it
            // is narrowed: 250 + 15 would otherwise wrap to 9 instead of staying at 255.
            auto put = [noise](double c) {
                const int i = int(c) + noise;
                return std::uint8_t(i < 0 ? 0 : i > 255 ? 255 : i);
            };
            row[3 * x] = put(b);
            row[3 * x + 1] = put(g);
            row[3 * x + 2] = put(r);
        }
    }
    return mem;
}

// Builds each picture once and keeps it until the process ends. The cache owns the block, so
// callers must not free the handle. The key is the pixel count, which tells the two sizes used
// here apart.
HDIB picture(Size size) {
    static std::map<long long, GlobalMemory> cache;
    GlobalMemory& m = cache[(long long)size.width * size.height];
    if (!m) m = photo(size);
    return m.get();
}

// Created on first use; as a static it lasts until the process ends, when QTemporaryDir removes
// the directory with the files in it.
QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

// Writes the picture on the first call for a size and afterwards just returns the path, such as
// in-4000x3000.bmp. Callers do this before their timed loop.
std::string bmpFile(Size size) {
    const std::string path =
        workDir()
            .filePath(QStringLiteral("in-%1x%2.bmp").arg(size.width).arg(size.height))
            .toStdString();
    if (!QFile::exists(QString::fromStdString(path))) WriteDIB(path.c_str(), picture(size));
    return path;
}

// Best time in seconds under names such as "reduce12warm" or "magick12". The benchmarks fill it
// and main() builds the same names to read it, so both sides must change together.
std::map<std::string, double> g_seconds;

// Runs fn once per iteration, takes over the block it returns and stores the shortest run under
// name. It keeps its own clock beside the library's, because the summary in main() compares best
// times, not averages.
template <class Fn>
void timed(benchmark::State& state, const std::string& name, bool cold, Fn fn) {
    double best = 1e9;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            // Asks the allocator to return free heap pages to the system, with the timer paused so
            // that the trimming itself is not counted.
            malloc_trim(0);
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        GlobalMemory result(fn());
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, s);
        benchmark::DoNotOptimize(result.get());
        if (!result) state.SkipWithError("no result");
        state.PauseTiming();
        // Freeing is left out of both clocks: s is already taken and the library's timer is
        // paused.
        result.reset();
        state.ResumeTiming();
    }
    // The library may call a benchmark several times while it looks for an iteration count; each
    // call overwrites the entry, so the last one counts.
    g_seconds[name] = best;
}

void BM_ReduceColors_MedianCutDiffusion(benchmark::State& state) {
    const Size size = state.range(0) == 12 ? k12Mp : k20Mp;
    const bool cold = state.range(1);
    // Fetched before the loop, so that making the picture is not part of the measurement.
    HDIB dib = picture(size);
    timed(state, "reduce" + std::to_string(state.range(0)) + (cold ? "cold" : "warm"), cold,
          [dib] { return ReduceColors(dib, 8, RC_DIFFUSION | RC_MEDIANCUT); });
    state.counters["Mpx/s"] = benchmark::Counter(double(size.width) * size.height / 1e6,
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DIB24To4(benchmark::State& state) {
    const bool cold = state.range(0);
    HDIB dib = picture(k12Mp);
    timed(state, std::string("dib24to4") + (cold ? "cold" : "warm"), cold,
          [dib] { return DIB24To4(dib); });
    // 4000 × 3000 pixels are 12 million; the rate counter multiplies this by the iterations and
    // divides by the time.
    state.counters["Mpx/s"] =
        benchmark::Counter(12.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadDIB_24Bit(benchmark::State& state) {
    // Cold concerns the heap alone; the system's file cache is not touched, so the file may be
    // served from memory.
    const bool cold = state.range(0);
    const std::string path = bmpFile(k12Mp);
    timed(state, std::string("read") + (cold ? "cold" : "warm"), cold,
          [&path] { return ReadDIB(path.c_str()); });
    state.counters["Mpx/s"] =
        benchmark::Counter(12.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ImageMagick_Colors256(benchmark::State& state) {
    const Size size = state.range(0) == 12 ? k12Mp : k20Mp;
    const std::string in = bmpFile(size);
    const std::string out = workDir().filePath(QStringLiteral("magick-out.bmp")).toStdString();
    // The time taken below covers the whole command: starting the shell and the program, reading
    // the input and writing the output file.
    const std::string command =
        "convert '" + in + "' -dither FloydSteinberg -colors 256 '" + out + "'";
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) state.SkipWithError("convert failed");
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    g_seconds["magick" + std::to_string(state.range(0))] = best;
}

}  // namespace

// The first argument picks the picture in megapixels, the second is the cold flag: {20, 1} is the
// large picture run cold.
BENCHMARK(BM_ReduceColors_MedianCutDiffusion)
    ->Args({12, 0})
    ->Args({12, 1})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_DIB24To4)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadDIB_24Bit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// A fixed two iterations, in place of a minimum time, bound how often the slow external program is
// started.
BENCHMARK(BM_ImageMagick_Colors256)->Arg(12)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    // Freed blocks stay in the heap between warm iterations.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Messages go to stderr and get their default answer, so that no box waits for a user during a
    // run. The handler has to stay in scope until the benchmarks are done.
    ScopedMessageHandler quiet([](const MessageRequest& m) {
        std::fprintf(stderr, "%s\n", m.text.toLocal8Bit().constData());
        return m.defaultAnswer();
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* mp : {"12", "20"}) {
        const std::string m = std::string("magick") + mp, w = std::string("reduce") + mp + "warm",
                          c = std::string("reduce") + mp + "cold";
        // A filter on the command line can leave out some benchmarks. Testing with count() keeps
        // operator[] from adding a zero time and dividing by it. With 3.0 s against 0.5 s the line
        // reads 6.0x.
        if (g_seconds.count(m) && g_seconds.count(w) && g_seconds.count(c))
            std::printf(
                "%s MP: ImageMagick %.3f s, ReduceColors warm %.3f s (%.1fx faster), cold %.3f s "
                "(%.1fx faster)\n",
                mp, g_seconds[m], g_seconds[w], g_seconds[m] / g_seconds[w], g_seconds[c],
                g_seconds[m] / g_seconds[c]);
    }
    return 0;
}
