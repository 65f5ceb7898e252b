// A full-page gradient fill of an A4 picture at 300 DPI, against one plain
// copy of the same picture's pixels (one memory pass) measured in the same run.
#include <benchmark/benchmark.h>

#include <cstring>

#include "FillPainter.h"
#include "imaging/Bitmap.h"
#include "imaging/Gradients.h"

namespace {

constexpr int kPageWidth = 2480;
constexpr int kPageHeight = 3508;

qv::Bitmap page() {
    qv::Bitmap b;
    b.create(kPageWidth, kPageHeight, 24);
    b.fill(qv::rgb(120, 140, 160));
    return b;
}

// Reference: reading and writing every pixel once.
void BM_OnePassCopy(benchmark::State& state) {
    const qv::Bitmap source = page();
    QImage target(source.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        std::memcpy(target.bits(), source.image().constBits(),
                    static_cast<std::size_t>(source.image().sizeInBytes()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OnePassCopy)->Unit(benchmark::kMillisecond);

void BM_GradientFill(benchmark::State& state) {
    qv::Bitmap picture = page();
    const auto type = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        qvflood::FillPainter::fillGradient(picture, qv::rgb(255, 255, 255), qv::rgb(0, 0, 90),
                                           {0, 0}, {kPageWidth - 1, kPageHeight - 1}, QRect(), type,
                                           256, 50);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GradientFill)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The same linear fill done the toolkit's way: a fill picture, a grey
// picture and three combines over the whole page (about seven passes).
void BM_GradientFillCombineRoute(benchmark::State& state) {
    qv::Bitmap picture = page();
    const QRect all(0, 0, kPageWidth, kPageHeight);
    for (auto _ : state) {
        qv::Bitmap fill = picture.copy();
        fill.fill(qv::rgb(255, 255, 255));
        qv::drawGradient(fill, all, qv::kGradientTopLeftToBottomRight, qv::rgb(255, 255, 255),
                         qv::rgb(0, 0, 90), 256);
        qv::Bitmap grey = picture.copy();
        grey.fill(qv::rgb(127, 127, 127));
        fill.combine(all, grey, {0, 0}, 1537);
        picture.combine(all, grey, {0, 0}, 1536);
        picture.combine(all, fill, {0, 0}, 768);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GradientFillCombineRoute)->Unit(benchmark::kMillisecond);

void BM_SolidFill(benchmark::State& state) {
    qv::Bitmap picture = page();
    for (auto _ : state) {
        qvflood::FillPainter::fillSolid(picture, qv::rgb(255, 255, 255), 50);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SolidFill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
