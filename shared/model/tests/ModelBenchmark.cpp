// Rendering a busy label sheet to a print picture, and saving and loading a
// design that holds a 12-megapixel photo.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "model/DesignImage.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/PageRenderer.h"
#include "model/SheetItem.h"

using namespace qv;

namespace {

// 4000 x 3000 pixels of gradients and shapes: compresses like a photo would not,
// so the picture stream is not unrealistically small.
const Bitmap& photo() {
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

void busySheet(CDesignPage& page) {
    page.DeleteContents();
    page.AddItem(std::make_unique<CSheetItem>());
    page.ApplyLabelSheet();
    page.AddImage(photo(), 17, 15.5, 8, 50, 0, 1);
    page.AddText("Anna & Paul\r\n12 June 2027", "DejaVu Serif", -6, 14, 58, 22, 0, 0, 0x202080);
    page.SetMultiLabel(true);
    page.SetOutputRect(0, 0, 210, 297);
}

void BM_RenderToBitmap(benchmark::State& state) {
    CDesignPage page;
    busySheet(page);
    Bitmap out;
    for (auto _ : state) {
        qv::testing::renderOutput(page, &out, int(state.range(0)));
        benchmark::DoNotOptimize(out.width());
    }
    state.counters["width"] = out.width();
    state.counters["height"] = out.height();
    // QV_BENCH_PICTURE=<folder> keeps the rendering for a look.
    if (const QString folder = qEnvironmentVariable("QV_BENCH_PICTURE"); !folder.isEmpty())
        out.image().save(folder + QStringLiteral("/busy-sheet-%1dpi.png").arg(state.range(0)));
}
BENCHMARK(BM_RenderToBitmap)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// The page view's zoom change (its objects' pictures rebuilt at the new
// scale, then painted) against a plain render of the page at that scale
// (pictures built for the render only); the scale alternates in both.
constexpr double kZoomScales[2] = {2.4, 3.6};

void BM_ZoomChange(benchmark::State& state) {
    CDesignPage page;
    busySheet(page);
    QImage target(900, 1200, QImage::Format_RGB32);
    QPainter dc(&target);
    int i = 0;
    for (auto _ : state) {
        i ^= 1;
        page.SetScale(kZoomScales[i], 25, 25);
        page.Draw(&dc, DrawMode::RebuildAll);
    }
}
BENCHMARK(BM_ZoomChange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainRenderAtScale(benchmark::State& state) {
    CDesignPage page;
    busySheet(page);
    page.SetScale(1.0, 25, 25);
    QImage target(900, 1200, QImage::Format_RGB32);
    QPainter dc(&target);
    int i = 0;
    for (auto _ : state) {
        i ^= 1;
        RenderParameters params = RenderParameters::ForPage(page);
        params.scale = kZoomScales[i];
        params.mode = DrawMode::RebuildAll;
        PageRenderer(page).Paint(dc, params);
    }
}
BENCHMARK(BM_PlainRenderAtScale)->Unit(benchmark::kMillisecond)->UseRealTime();

// A repaint while an object is dragged (the page drawn from the cached
// pictures) against copying the same area from a finished page picture.
void BM_DragRepaint(benchmark::State& state) {
    CDesignPage page;
    busySheet(page);
    page.SetScale(3.0, 25, 25);
    QImage target(700, 950, QImage::Format_RGB32);
    QPainter dc(&target);
    page.Draw(&dc, DrawMode::RebuildAll);
    CDesignObject* text = page.GetAt(1);
    double x = text->GetX();
    for (auto _ : state) {
        x = x > 80 ? 40 : x + 0.5;
        text->SetPosition(x, text->GetY());
        target.fill(Qt::white);
        page.Draw(&dc, DrawMode::Cached);
    }
}
BENCHMARK(BM_DragRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same step as the page view draws it now: only the rectangles the text
// covered and covers, the page under them included.
void BM_DragRepaintChanged(benchmark::State& state) {
    CDesignPage page;
    busySheet(page);
    page.SetScale(3.0, 25, 25);
    QImage target(700, 950, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter dc(&target);
    page.Draw(&dc, DrawMode::RebuildAll);
    CDesignObject* text = page.GetAt(1);
    const PageRenderer renderer(page);
    const RenderParameters params = RenderParameters::ForPage(page);
    QRect before = renderer.PaintedRect(*text, params);
    double x = text->GetX();
    for (auto _ : state) {
        x = x > 80 ? 40 : x + 0.5;
        text->SetPosition(x, text->GetY());
        const QRect now = renderer.PaintedRect(*text, params);
        dc.save();
        dc.setClipRect(before | now);
        dc.fillRect(target.rect(), Qt::white);
        renderer.Paint(dc, params);
        dc.restore();
        before = now;
    }
}
BENCHMARK(BM_DragRepaintChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Blit(benchmark::State& state) {
    QImage page(700, 950, QImage::Format_RGB32);
    page.fill(Qt::gray);
    QImage target(700, 950, QImage::Format_RGB32);
    QPainter dc(&target);
    for (auto _ : state) dc.drawImage(0, 0, page);
}
BENCHMARK(BM_Blit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SavePhotoDesign(benchmark::State& state) {
    QTemporaryDir dir;
    CDesignPage page;
    busySheet(page);
    const QString path = dir.filePath("photo.lqd");
    for (auto _ : state) benchmark::DoNotOptimize(page.Save(path));
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SavePhotoDesign)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadPhotoDesign(benchmark::State& state) {
    QTemporaryDir dir;
    CDesignPage page;
    busySheet(page);
    const QString path = dir.filePath("photo.lqd");
    page.Save(path);
    CDesignPage loaded;
    for (auto _ : state) benchmark::DoNotOptimize(loaded.Load(path));
}
BENCHMARK(BM_LoadPhotoDesign)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
