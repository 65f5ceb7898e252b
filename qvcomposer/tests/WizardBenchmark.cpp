// The wizard's speed: changing the zoom on the busiest sample design, painting
// the viewport from the cached page, the catalogue with a thousand templates,
// and building the frame. Each has a plain reference measured in the same run
// (a plain render of the page at the zoom's scale and a blit of the same area,
// decoding the visible thumbnails by hand, an empty main window), so the
// figures read as ratios.
//   bench/qvcomposer_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QTemporaryDir>

#include "AppPaths.h"
#include "ComposerDocument.h"
#include "catalogue/QvcomposerView.h"
#include "frame/MainFrame.h"
#include "model/PageRenderer.h"
#include "platformui/MessageLayer.h"
#include "view/DesignView.h"

namespace {

const QString kContent = QStringLiteral(QV_SAMPLE_CONTENT);

// The sample design with the most in it (the largest template file).
QString BusiestDesign() {
    QString best;
    qint64 size = -1;
    QDirIterator it(kContent, {QStringLiteral("*.lqd")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.size() > size) {
            size = info.size();
            best = info.filePath();
        }
    }
    return best;
}

struct ViewFixture {
    ViewFixture() {
        document.Model().SetPrinterInfo({[] { return false; }, {}});
        document.Model().OnOpenDocument(BusiestDesign());
        view.SetScreenDpi(96, 96);
        view.resize(1000, 700);
    }
    CComposerDocument document;
    CDesignView view{document};
};

void BM_ZoomChange(benchmark::State& state) {
    ViewFixture f;
    const double zoom = state.range(0) / 100.0;
    for (auto _ : state) {
        f.view.SetDrawMode(qv::DrawMode::RebuildAll);
        f.view.SetZoom(zoom);
        benchmark::DoNotOptimize(f.view.GetPageBitmap().constBits());
    }
    state.counters["objects"] = f.document.Page().GetSize();
    state.counters["pixels"] =
        double(f.view.GetPageBitmap().width()) * f.view.GetPageBitmap().height();
}
BENCHMARK(BM_ZoomChange)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Reference: the page drawn at the zoom's scale by the renderer alone, every
// object's picture built for it, onto a picture of the page bitmap's size.
void BM_PlainRenderAtZoom(benchmark::State& state) {
    ViewFixture f;
    f.view.SetZoom(state.range(0) / 100.0);
    const qv::CDesignPage& page = f.document.Page();
    QImage target(f.view.GetPageBitmap().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        target.fill(Qt::white);
        QPainter dc(&target);
        qv::RenderParameters params = qv::RenderParameters::ForPage(page);
        params.mode = qv::DrawMode::RebuildAll;
        qv::PageRenderer(page).Paint(dc, params);
    }
}
BENCHMARK(BM_PlainRenderAtZoom)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Reference: copying a page bitmap of the same size once.
void BM_PageSizedBlit(benchmark::State& state) {
    ViewFixture f;
    f.view.SetZoom(state.range(0) / 100.0);
    QImage target(f.view.GetPageBitmap().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(0, 0, f.view.GetPageBitmap());
    }
}
BENCHMARK(BM_PageSizedBlit)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PaintViewport(benchmark::State& state) {
    ViewFixture f;
    f.view.SetZoom(1.0);
    QImage target(f.view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) f.view.viewport()->render(&target);
}
BENCHMARK(BM_PaintViewport)->Unit(benchmark::kMicrosecond);

// Reference: the plain blit of the viewport's area of the page bitmap.
void BM_BlitViewport(benchmark::State& state) {
    ViewFixture f;
    f.view.SetZoom(1.0);
    QImage target(f.view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(QPoint(0, 0), f.view.GetPageBitmap(), target.rect());
    }
}
BENCHMARK(BM_BlitViewport)->Unit(benchmark::kMicrosecond);

// A program folder whose first category lists `count` templates.
struct CatalogueInstall {
    explicit CatalogueInstall(int count) {
        const QString root = dir.path();
        QDir(root).mkpath("qvdata/drvth");
        QDir(root).mkpath("qvdata/drv/userdrv");
        // The sample thumbnails, used in turn.
        QStringList thumbs;
        QDirIterator it(kContent + "/qvdata/drvth", {QStringLiteral("*.jpg")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile::copy(path, root + "/qvdata/drvth/" + QFileInfo(path).fileName());
            thumbs << QFileInfo(path).fileName();
        }
        QByteArray list =
            "[TEMPLATECATEGORY]\r\nCount=1\r\nName0=Viele\r\nThumb0=x.jpg\r\n"
            "CategoryID0=100\r\n";
        QByteArray cfg = "[Viele]\r\nCount=" + QByteArray::number(count) + "\r\n";
        for (int i = 0; i < count; ++i)
            cfg += QStringLiteral(
                       "FileName%1=t%1.lqd\r\nThumbName%1=%2\r\nThumbFileName%1=Vorlage %1\r\n")
                       .arg(i)
                       .arg(thumbs.value(i % std::max<qsizetype>(1, thumbs.size())))
                       .toLatin1();
        QFile l(root + "/qvcomposer.cfg");
        l.open(QIODevice::WriteOnly);
        l.write(list);
        QFile c(root + "/Viele.cfg");
        c.open(QIODevice::WriteOnly);
        c.write(cfg);
        CAppPaths::Init(root);
        visible = thumbs.mid(0, 20);
    }
    QTemporaryDir dir;
    QStringList visible;
};

void BM_CatalogueFirstPaint(benchmark::State& state) {
    CatalogueInstall install(int(state.range(0)));
    CComposerDocument document;
    QImage target(QSize(900, 640), QImage::Format_RGB32);
    int decoded = 0;
    for (auto _ : state) {
        CQvcomposerView view(document);
        view.resize(target.size());
        view.ShowCategories();
        view.SetMode(1);
        view.ClearThumbnails();
        view.ShowTemplates();
        view.viewport()->render(&target);
        decoded = view.GetDecodedCount();
    }
    state.counters["decoded"] = decoded;
}
BENCHMARK(BM_CatalogueFirstPaint)->Arg(1000)->Unit(benchmark::kMillisecond);

// Reference: decoding the twenty thumbnails a first paint shows, by hand.
void BM_DecodeVisibleThumbnails(benchmark::State& state) {
    CatalogueInstall install(20);
    for (auto _ : state)
        for (const QString& name : install.visible) {
            QImage image(install.dir.path() + "/qvdata/drvth/" + name);
            benchmark::DoNotOptimize(image.constBits());
        }
}
BENCHMARK(BM_DecodeVisibleThumbnails)->Unit(benchmark::kMillisecond);

void BM_FrameShown(benchmark::State& state) {
    CatalogueInstall install(12);
    qv::ScopedMessageHandler quiet([](const qv::MessageRequest& m) { return m.defaultAnswer(); });
    for (auto _ : state) {
        CComposerDocument document;
        document.OnNewDocument();
        CMainFrame frame(document);
        frame.Create();
        frame.resize(1024, 768);
        frame.show();
        QCoreApplication::processEvents();
        document.SetModifiedFlag(false);
    }
}
BENCHMARK(BM_FrameShown)->Unit(benchmark::kMillisecond);

// Reference: an empty main window with one label.
void BM_EmptyWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("lumetrion"), &window));
        window.resize(1024, 768);
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_EmptyWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    return 0;
}
