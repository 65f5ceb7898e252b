// The print composition and the picture export against their references: a
// 10-label sheet holding a 12-megapixel photo printed into a PDF file at each
// quality, drawn and as a picture (a printer's way), against rendering the page
// alone at the same resolution, and the
// export of an A4 page at 600 dpi in each type against ImageMagick's convert
// writing the same picture. Run one benchmark per process to read its peak
// memory ("peak_MB", the process's maximum resident size):
//   for f in Render/150 Print/150 ...; do bench/qvoutput_bench --benchmark_filter=$f; done
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "model/DesignPage.h"
#include "model/PdfPrintTarget.h"
#include "model/PictureExport.h"
#include "model/PrintComposer.h"
#include "model/SheetItem.h"

using namespace qv;

namespace {

const Bitmap& Photo() {
    static const Bitmap bitmap = [] {
        QImage img(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            std::uint32_t noise = 2463534242u ^ std::uint32_t(y);
            for (int x = 0; x < img.width(); ++x) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                const int n = int(noise & 15);
                line[x] = qRgb((x / 16 + n) & 0xFF, (y / 12 + n) & 0xFF, ((x + y) / 28 + n) & 0xFF);
            }
        }
        return Bitmap(img, 24);
    }();
    return bitmap;
}

void Sheet(CDesignPage& page) {
    page.DeleteContents();
    page.AddItem(std::make_unique<CSheetItem>());
    page.ApplyLabelSheet();
    page.AddImage(Photo(), 17, 15.5, 0, 50, 0, 0);
    page.SetMultiLabel(true);
}

void PeakCounter(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_Render(benchmark::State& state) {
    CDesignPage page;
    Sheet(page);
    page.SetOutputRect(0, 0, 210, 297);
    for (auto _ : state) {
        Bitmap picture;
        benchmark::DoNotOptimize(
            qv::testing::renderOutput(page, &picture, int(state.range(0)), {.keepOutside = true}));
    }
    PeakCounter(state);
}
BENCHMARK(BM_Render)->Arg(150)->Arg(200)->Arg(300)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_Print(benchmark::State& state) {
    CDesignPage page;
    Sheet(page);
    QTemporaryDir dir;
    for (auto _ : state) {
        PdfPrintTarget target(dir.filePath(QStringLiteral("job.pdf")));
        target.SetResolution(int(state.range(0)));
        PrintRequest request;
        request.dpi = int(state.range(0));
        benchmark::DoNotOptimize(PrintComposer::Print(page, target, request).ok());
    }
    PeakCounter(state);
}
BENCHMARK(BM_Print)->Arg(150)->Arg(200)->Arg(300)->Arg(400)->Unit(benchmark::kMillisecond);

// The way a printer gets the page: the rendered picture placed on a PDF page
// (the printing engine's job file is such a PDF).
void BM_PrintPicture(benchmark::State& state) {
    CDesignPage page;
    Sheet(page);
    QTemporaryDir dir;
    for (auto _ : state) {
        PdfPrintTarget target(dir.filePath(QStringLiteral("job.pdf")));
        target.SetDrawing(false);
        target.SetResolution(int(state.range(0)));
        PrintRequest request;
        request.dpi = int(state.range(0));
        benchmark::DoNotOptimize(PrintComposer::Print(page, target, request).ok());
    }
    PeakCounter(state);
}
BENCHMARK(BM_PrintPicture)->Arg(150)->Arg(300)->Arg(400)->Unit(benchmark::kMillisecond);

const Bitmap& A4At600() {
    static const Bitmap picture = [] {
        CDesignPage page;
        page.AddImage(Photo(), 10, 10, 0, 190, 0, 0);
        page.SetOutputRect(0, 0, 210, 297);
        Bitmap out;
        qv::testing::renderOutput(page, &out, 600);
        return out;
    }();
    return picture;
}

void BM_Export(benchmark::State& state) {
    const ExportType& type = PictureExport::TypeAt(int(state.range(0)));
    const Bitmap& picture = A4At600();
    QTemporaryDir dir;
    const QString path =
        dir.filePath(QStringLiteral("out.") + QLatin1String(type.defaultExtension));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PictureExport::Save(picture, path, type.format,
                                PictureExport::SaveOptionsFor(type.format, {}, true))
                .ok());
    state.SetLabel(type.defaultExtension);
}
BENCHMARK(BM_Export)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->Iterations(1);

// ImageMagick writing the same picture from a raw RGB file, per type.
void BM_ImageMagick(benchmark::State& state) {
    const ExportType& type = PictureExport::TypeAt(int(state.range(0)));
    const QImage rgb = A4At600().image().convertToFormat(QImage::Format_RGB888);
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("in.rgb"));
    QFile file(raw);
    file.open(QIODevice::WriteOnly);
    for (int y = 0; y < rgb.height(); ++y)
        file.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    file.close();
    const QString out = dir.filePath(QStringLiteral("out.") + QLatin1String(type.defaultExtension));
    const QString size = QStringLiteral("%1x%2").arg(rgb.width()).arg(rgb.height());
    QString coder = QString::fromLatin1(type.defaultExtension);
    if (type.format == kFormatIff) coder = QStringLiteral("PPM");  // convert has no ILBM writer
    for (auto _ : state) {
        QProcess convert;
        convert.start(QStringLiteral("convert"),
                      {QStringLiteral("-size"), size, QStringLiteral("-depth"), QStringLiteral("8"),
                       QStringLiteral("rgb:") + raw, coder + QLatin1Char(':') + out});
        convert.waitForFinished(-1);
    }
    state.SetLabel(type.defaultExtension);
}
BENCHMARK(BM_ImageMagick)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
