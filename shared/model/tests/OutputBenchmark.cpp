// The print composition and the picture export against their references: a
// 10-label sheet holding a 12-megapixel photo printed into a PDF file at each
// quality, drawn and as a picture (a printer's way), against rendering the page
// alone at the same resolution, and the
// export of an A4 page at 600 dpi in each type against ImageMagick's convert
// writing the same picture; and the 10-photo sheet made into a PDF file from
// the same JPEG file by us and by gLabels' glabels-3-batch (skipped when it is
// not installed; "bytes" is the file's size). Run one benchmark per process
// to read its peak memory ("peak_MB", the process's maximum resident size):
//   for f in Render/150 Print/150 ...; do bench/qvoutput_bench --benchmark_filter=$f; done
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "imaging/ImageFile.h"
#include "model/DesignPage.h"
#include "model/PdfExport.h"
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

// The photo as a JPEG file (quality 90), the input both PDF makers read.
struct PhotoFile {
    PhotoFile() {
        QImageWriter writer(path);
        writer.setQuality(90);
        writer.write(Photo().image());
    }
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("photo.jpg"));
};

const PhotoFile& SharedPhotoFile() {
    static const PhotoFile file;
    return file;
}

// From the JPEG file to the PDF file of the 2 x 5 sheet, one photo in each label.
void BM_PdfSheet(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const QString jpeg = SharedPhotoFile().path;
    for (auto _ : state) {
        Bitmap photo;
        LoadOptions options;
        options.bitsPerPixel = 32;
        options.order = ColorOrder::Bgr;
        ImageFile::load(jpeg, photo, options);
        CDesignPage page;
        page.AddItem(std::make_unique<CSheetItem>());
        page.ApplyLabelSheet();
        page.AddImage(photo, 17, 15.5, 0, 50, 0, 0);
        page.SetMultiLabel(true);
        page.SetOutputRect(0, 0, 210, 297);
        benchmark::DoNotOptimize(
            PdfExport::Write(page, OutputRequest::ForPage(page, 300), pdf).ok());
    }
    state.counters["bytes"] = double(QFileInfo(pdf).size());
    PeakCounter(state);
}
BENCHMARK(BM_PdfSheet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Reference: gLabels making the same sheet (labels 85 x 54 mm, 2 x 5 from
// (15, 13.5) mm at a 95 x 54 mm pitch, the photo 50 mm high at (2, 2) mm in
// each) with glabels-3-batch.
void BM_GlabelsSheet(benchmark::State& state) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("glabels-3-batch"));
    if (program.isEmpty()) {
        state.SkipWithError("glabels-3-batch is not installed (Debian package glabels)");
        return;
    }
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("sheet.glabels"));
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const double width = 50.0 * Photo().width() / Photo().height();
    QFile file(document);
    file.open(QIODevice::WriteOnly);
    file.write(
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Glabels-document xmlns=\"http://glabels.org/xmlns/3.0/\">\n"
            " <Template brand=\"Bench\" part=\"2x5\" size=\"A4\" description=\"2 x 5\">\n"
            "  <Meta category=\"label\"/>\n"
            "  <Label-rectangle id=\"0\" width=\"85mm\" height=\"54mm\" round=\"0mm\""
            " x_waste=\"0mm\" y_waste=\"0mm\">\n"
            "   <Markup-margin size=\"0mm\"/>\n"
            "   <Layout nx=\"2\" ny=\"5\" x0=\"15mm\" y0=\"13.5mm\" dx=\"95mm\" dy=\"54mm\"/>\n"
            "  </Label-rectangle>\n"
            " </Template>\n"
            " <Objects id=\"0\" rotate=\"False\">\n"
            "  <Object-image x=\"2mm\" y=\"2mm\" w=\"%1mm\" h=\"50mm\""
            " lock_aspect_ratio=\"True\" src=\"%2\""
            " a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\"/>\n"
            " </Objects>\n"
            "</Glabels-document>\n")
            .arg(width, 0, 'f', 4)
            .arg(SharedPhotoFile().path)
            .toUtf8());
    file.close();
    for (auto _ : state) {
        QProcess batch;
        batch.setStandardOutputFile(QProcess::nullDevice());
        batch.setStandardErrorFile(QProcess::nullDevice());
        batch.start(program, {QStringLiteral("-o"), pdf, QStringLiteral("-s"), QStringLiteral("1"),
                              document});
        batch.waitForFinished(-1);
    }
    state.counters["bytes"] = double(QFileInfo(pdf).size());
}
BENCHMARK(BM_GlabelsSheet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
