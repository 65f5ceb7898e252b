// Speed of the imaging layer on page-sized pictures, with the same work done
// by ImageMagick's convert program in the same run for comparison (the
// BM_Convert_* cases start the program; BM_Convert_Startup is its start-up
// and file-reading baseline to subtract).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"
#include "imaging/KeyRegion.h"

namespace {

// An A4 page at 300 DPI.
constexpr int kPageWidth = 2480;
constexpr int kPageHeight = 3508;

// Created on first use and shared by all cases; the directory and its files are removed when the
// static object is destroyed at exit.
QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

QString scratchFile(const QString& name) {
    return scratch().filePath(name);
}

// A photo-like picture: smooth gradients with fine texture.
qv::Bitmap photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps without undefined behaviour, and the texture of 0 to 15
            // depends on position only, so each run measures the same picture. The mask below
            // wraps sums over 255: 254 + 15 becomes 13.
            const int noise = ((x * 1103515245u + y * 12345u) >> 7) & 15;
            line[x] = qRgb((x * 255 / width + noise) & 0xFF, (y * 255 / height + noise) & 0xFF,
                           ((x + y) / 16 + noise) & 0xFF);
        }
    }
    return qv::Bitmap(image, 24);
}

// A page-sized design picture (A4 at the given resolution): the object key
// colour around an elliptic photo.
qv::Bitmap designPicture(int dpi = 300) {
    // Multiplied before dividing to keep whole pixels: 600 dpi gives 4960 x 7016.
    const int w = kPageWidth * dpi / 300;
    const int h = kPageHeight * dpi / 300;
    qv::Bitmap page = photo(w, h);
    qv::KeyRegion hole(page.size());
    hole.setEllipse(QRect(w / 12, h / 12, w * 10 / 12, h * 10 / 12), qv::RegionCombine::SetNot);
    hole.fill(page, qv::kObjectKeyColor);
    return page;
}

// Built on the first call and then shared by reference, so callers must not expect a fresh
// picture.
const qv::Bitmap& twelveMegapixels() {
    static const qv::Bitmap picture = photo(4000, 3000);
    return picture;
}

// Writes the input files once per process. Callers run it ahead of their timed loop so that
// encoding these files is not measured.
void ensureFiles() {
    static bool done = false;
    if (done) return;
    done = true;
    qv::ImageFile::save(scratchFile(QStringLiteral("photo.jpg")), twelveMegapixels(),
                        qv::kFormatJpeg, 24);
    qv::ImageFile::save(scratchFile(QStringLiteral("photo.png")), twelveMegapixels(),
                        qv::kFormatPng, 24);
    qv::ImageFile::save(scratchFile(QStringLiteral("photo.ppm")), twelveMegapixels(),
                        qv::kFormatBmp, 24);
    twelveMegapixels().image().save(scratchFile(QStringLiteral("photo.ppm")), "PPM");
    designPicture().image().save(scratchFile(QStringLiteral("a4.ppm")), "PPM");
}

void BM_RotateA4Page17Degrees(benchmark::State& state) {
    const qv::Bitmap page = photo(kPageWidth, kPageHeight);
    const bool resample = state.range(0) != 0;
    for (auto _ : state) {
        // Rotation changes the bitmap in place, so each round starts from a fresh copy; otherwise
        // the picture would be turned further every time. The cost of the copy is part of the
        // measured time.
        qv::Bitmap copy = page;
        copy.rotate(1700, true, 0xFFFFFF, resample);
        // Makes the result count as used, so the compiler cannot drop the work.
        benchmark::DoNotOptimize(copy.image().constBits());
    }
    state.SetLabel(resample ? "resampled" : "nearest");
}
BENCHMARK(BM_RotateA4Page17Degrees)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KeyRegionFromA4Page(benchmark::State& state) {
    const qv::Bitmap picture = designPicture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qv::KeyRegion region = qv::KeyRegion::notColor(picture, qv::kObjectKeyColor);
        benchmark::DoNotOptimize(region.pixelCount());
    }
}
// The 600 dpi page has four times the pixels of the 300 dpi one, which shows how the time grows
// with area.
BENCHMARK(BM_KeyRegionFromA4Page)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_HitTestA4Page600Dpi(benchmark::State& state) {
    const qv::KeyRegion region = qv::KeyRegion::notColor(designPicture(600), qv::kObjectKeyColor);
    int x = 0;
    for (auto _ : state) {
        // 7919 is prime and shares no factor with 4960, so x visits every column once before
        // repeating, in scattered order. The first point is x = 2959, y = 38467 % 7016 = 3387.
        // Both limits are the size of the 600 dpi page and must follow it.
        x = (x + 7919) % 4960;
        benchmark::DoNotOptimize(region.contains(x, (x * 13) % 7016));
    }
}
BENCHMARK(BM_HitTestA4Page600Dpi);

void BM_PaintA4PageThroughKeyRegion(benchmark::State& state) {
    const int dpi = static_cast<int>(state.range(1));
    const qv::Bitmap picture = designPicture(dpi);
    const qv::KeyRegion region = qv::KeyRegion::notColor(picture, qv::kObjectKeyColor);
    qv::Bitmap target;
    target.create(picture.width() + 50, picture.height() + 50, 24);
    target.fill(0xC6C5C7);
    // The picture lies at (25, 25) and the clip starts there too but is 100 pixels smaller each
    // way, so the right and bottom edges of the picture are clipped off.
    const QRect clip(25, 25, picture.width() - 100, picture.height() - 100);
    const bool throughPainter = state.range(0) != 0;
    for (auto _ : state) {
        if (throughPainter) {
            // Obtained anew in each round, so its setup and release are timed. The block ends its
            // life before the target's pixels are read below.
            auto surface = target.surface();
            region.paint(surface.painter(), picture, QPoint(25, 25), clip);
        } else {
            region.paint(target, picture, QPoint(25, 25), clip);
        }
        benchmark::DoNotOptimize(target.image().constBits());
    }
    state.SetLabel(throughPainter ? "QPainter, alpha route" : "into a bitmap");
}
// The first argument selects the route, 1 for the painter, and the second the resolution.
BENCHMARK(BM_PaintA4PageThroughKeyRegion)
    ->Args({0, 300})
    ->Args({1, 300})
    ->Args({0, 600})
    ->Args({1, 600})
    ->Unit(benchmark::kMillisecond);

void BM_Load12MegapixelFile(benchmark::State& state) {
    ensureFiles();
    const QString file = scratchFile(state.range(0) == 0 ? QStringLiteral("photo.jpg")
                                                         : QStringLiteral("photo.png"));
    for (auto _ : state) {
        qv::Bitmap bitmap;
        // SkipWithError does not leave the loop body; it marks the case as failed and the loop
        // stops at its next check.
        if (!qv::ImageFile::load(file, bitmap).ok()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(bitmap.image().constBits());
    }
    state.SetLabel(state.range(0) == 0 ? "JPEG" : "PNG");
}
BENCHMARK(BM_Load12MegapixelFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Save12MegapixelFile(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    qv::SaveOptions options;
    options.qualityFactor = 41;  // 85 %
    for (auto _ : state) {
        // The format is passed explicitly, and each round writes to the same name, so file output
        // is part of the time but files do not pile up.
        if (!qv::ImageFile::save(scratchFile(QStringLiteral("out.bin")), twelveMegapixels(), format,
                                 24, options)
                 .ok())
            state.SkipWithError("save failed");
    }
    state.SetLabel(format == qv::kFormatPng    ? "PNG"
                   : format == qv::kFormatJpeg ? "JPEG 4:4:4 q85"
                                               : "JPEG 4:2:2 q85");
}
BENCHMARK(BM_Save12MegapixelFile)
    ->Arg(qv::kFormatJpeg)
    ->Arg(qv::kFormatJpeg422)
    ->Arg(qv::kFormatPng)
    ->Unit(benchmark::kMillisecond);

// ---- the same work by ImageMagick's convert ----

void runConvert(benchmark::State& state, const QStringList& args) {
    // Has to come before the loop, since the arguments name files that it creates.
    ensureFiles();
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral("convert"), args);
        // Waits up to ten minutes. A program that cannot be started also makes the wait return
        // false, so a machine without convert reports an error and no time.
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            state.SkipWithError("convert failed");
    }
}

void BM_Convert_Startup(benchmark::State& state) {
    // The null: target discards the picture, leaving start-up and reading. The input is the one
    // the rotate case uses, so the two can be subtracted.
    runConvert(state, {scratchFile(QStringLiteral("a4.ppm")), QStringLiteral("null:")});
}
// The count is fixed because the library otherwise picks it from this process's CPU time, which
// leaves out the child process and would ask for far too many rounds. Compare the wall-clock times
// for the same reason.
BENCHMARK(BM_Convert_Startup)->Unit(benchmark::kMillisecond)->Iterations(5);

// Same angle and white background as BM_RotateA4Page17Degrees, though on the design picture
// instead of the plain photo.
void BM_Convert_RotateA4Page17Degrees(benchmark::State& state) {
    runConvert(state, {scratchFile(QStringLiteral("a4.ppm")), QStringLiteral("-background"),
                       QStringLiteral("white"), QStringLiteral("-rotate"), QStringLiteral("17"),
                       QStringLiteral("null:")});
}
BENCHMARK(BM_Convert_RotateA4Page17Degrees)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Convert_Load12Megapixel(benchmark::State& state) {
    runConvert(state, {scratchFile(state.range(0) == 0 ? QStringLiteral("photo.jpg")
                                                       : QStringLiteral("photo.png")),
                       QStringLiteral("null:")});
    state.SetLabel(state.range(0) == 0 ? "JPEG" : "PNG");
}
BENCHMARK(BM_Convert_Load12Megapixel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The baseline to subtract from BM_Convert_Save12Megapixel, which reads the same PPM before
// encoding.
void BM_Convert_Read12MegapixelPpm(benchmark::State& state) {
    runConvert(state, {scratchFile(QStringLiteral("photo.ppm")), QStringLiteral("null:")});
}
BENCHMARK(BM_Convert_Read12MegapixelPpm)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Convert_Save12Megapixel(benchmark::State& state) {
    const bool png = state.range(0) != 0;
    // convert takes the output format from the file extension. Sampling factor 1x1 keeps full
    // colour resolution, matching the 4:4:4 JPEG case above.
    QStringList args{scratchFile(QStringLiteral("photo.ppm"))};
    if (png)
        args << scratchFile(QStringLiteral("convert-out.png"));
    else
        args << QStringLiteral("-quality") << QStringLiteral("85")
             << QStringLiteral("-sampling-factor") << QStringLiteral("1x1")
             << scratchFile(QStringLiteral("convert-out.jpg"));
    runConvert(state, args);
    state.SetLabel(png ? "PNG (includes reading the PPM)"
                       : "JPEG 4:4:4 q85 (includes reading the PPM)");
}
BENCHMARK(BM_Convert_Save12Megapixel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is constructed, since Qt chooses its platform
    // plugin there. The offscreen plugin lets the benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Runs after Qt has taken its own options out of argc and argv, and removes the benchmark
    // flags in turn. The application object stays alive until all cases have finished.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
