// Time from one picture to the next: preparing a 20-megapixel JPEG photo
// (decode, fit onto the 1004 x 768 canvas) against the shortest time a
// picture stays on screen before the next transition (1 s), and the frame
// rate of a transition on the interface thread.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"
#include "slideshow/SlideLoader.h"
#include "slideshow/Transition.h"

namespace {

const QSize kCanvas(1004, 768);

QString photo20mp() {
    // Both statics last until the program ends, so the photo is written once and its folder
    // outlives the benchmark that reads it.
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        QImage image(5472, 3648, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient g(0, 0, 5472, 3648);
        g.setColorAt(0, QColor(30, 80, 200));
        g.setColorAt(1, QColor(240, 190, 90));
        p.fillRect(image.rect(), g);
        // The steps 37, 997 and 571 scatter the hues and positions, so the photo has edges all
        // over and not just a smooth gradient.
        for (int i = 0; i < 400; ++i) {
            p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 220));
            p.drawEllipse(QPoint((i * 997) % 5472, (i * 571) % 3648), 60 + i % 90, 40 + i % 70);
        }
        // The painter must be finished before the image is handed on for saving.
        p.end();
        path = dir.filePath("photo.jpg");
        qv::ImageFile::save(path, qv::Bitmap(image, 24), 10, 24);
    }
    return path;
}

void BM_PrepareNext20MpJpeg(benchmark::State& state) {
    // Fetched outside the loop, so drawing and saving the photo are not timed.
    const QString path = photo20mp();
    for (auto _ : state) {
        const qv::slideshow::Slide slide = qv::slideshow::prepareSlide(path, kCanvas);
        benchmark::DoNotOptimize(slide.canvas.constBits());
    }
}
// Measured in wall-clock time, which is what a viewer waits for, and limited to three rounds.
BENCHMARK(BM_PrepareNext20MpJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_TransitionFrame(benchmark::State& state) {
    QImage from(kCanvas, QImage::Format_RGB32);
    from.fill(Qt::darkBlue);
    QImage to(kCanvas, QImage::Format_RGB32);
    to.fill(Qt::darkGreen);
    const int effect = static_cast<int>(state.range(0));
    double t = 0;
    for (auto _ : state) {
        QImage frame = qv::slideshow::transitionFrame(from, to, effect, t);
        benchmark::DoNotOptimize(frame.constBits());
        // Later passes restart at 0.01, because at 0 the old canvas is returned without any
        // painting, which would make the average look faster.
        t = t > 0.99 ? 0.01 : t + 0.02;
    }
}
BENCHMARK(BM_TransitionFrame)
    ->Arg(6000)
    ->Arg(2002)
    ->Arg(4000)
    ->Arg(15000)
    ->Arg(3001)
    ->Arg(12004)
    ->Arg(5003)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is constructed, since the platform plugin is
    // chosen there; no display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
