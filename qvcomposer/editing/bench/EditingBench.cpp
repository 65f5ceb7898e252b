// One mouse move of a drag over a page with a 12-megapixel photo at 200 %
// (the view repaints its cached page bitmap and the red frame, never the
// design), against a plain blit of the viewport; and the memory of 25 undo
// steps on that photo.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include "app/AppPaths.h"
#include "app/ComposerDocument.h"
#include "commands/CommandIds.h"
#include "editing/EditFunnel.h"
#include "editing/PageEditing.h"
#include "frame/MainFrame.h"
#include "model/DesignImage.h"
#include "model/DesignPage.h"
#include "view/DesignView.h"

using namespace qv;

namespace {

Bitmap Photo() {
    QImage img(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return Bitmap(img, 24);
}

struct Fixture {
    QTemporaryDir dir;
    CComposerDocument document;
    std::unique_ptr<CMainFrame> frame;
    Fixture() {
        document.OnNewDocument();
        document.Model().SetPrinterInfo({[] { return false; }, {}});
        *CAppPaths::PrinterWarningFlag() = 0;
        CDesignPage page;
        page.AddImage(Photo(), 20, 20, 0, 150, 0, 0);
        const QString path = dir.filePath(QStringLiteral("photo.lqd"));
        page.Save(path);
        frame = std::make_unique<CMainFrame>(document);
        frame->Create();
        frame->resize(1024, 768);
        frame->show();
        frame->GetDesignView()->SetScreenDpi(96, 96);
        frame->OpenTemplate(path);
        frame->SendCommand(cmd::ID_ZOOM_200);
        EditingOf(*frame)->Editor().Select(document.Page().GetAt(0));
        QApplication::processEvents();
    }
};

// Made on first use and destroyed in main() while the application still
// exists: a frame outliving the QApplication crashes at exit.
std::unique_ptr<Fixture> sharedFixture;

Fixture& Shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

void BM_DragStepRepaint(benchmark::State& state) {
    CDesignView* view = Shared().frame->GetDesignView();
    for (auto _ : state) view->viewport()->repaint();
}
BENCHMARK(BM_DragStepRepaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainViewportBlit(benchmark::State& state) {
    CDesignView* view = Shared().frame->GetDesignView();
    QImage target(view->viewport()->size(), QImage::Format_RGB32);
    const QImage& page = view->GetPageBitmap();
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(view->GetDestRect().topLeft(), page);
    }
}
BENCHMARK(BM_PlainViewportBlit)->Unit(benchmark::kMicrosecond)->UseRealTime();

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

// Memory added by 25 recorded steps, as a share of the picture's own size.
void BM_UndoStepsMemory(benchmark::State& state) {
    for (auto _ : state) {
        CDesignPage page;
        CDesignImage* image = page.AddImage(Photo(), 20, 20, 0, 150, 0, 0);
        CEditFunnel funnel(page, {});
        const long before = ResidentKiB();
        for (int i = 0; i < 25; ++i)
            funnel.Change(image, QStringLiteral("move"),
                          [](CDesignObject& o) { o.SetPosition(o.GetX() + 1, o.GetY()); });
        const long after = ResidentKiB();
        const double pictureKiB = 4000.0 * 3000.0 * 4 / 1024;
        state.counters["steps_per_picture"] = double(after - before) / pictureKiB;
    }
}
BENCHMARK(BM_UndoStepsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sharedFixture.reset();
    return 0;
}
