// How long the interface thread is kept from its events while the bar changes
// pictures (goal: at most 16 ms), against the reference of reading and scaling
// the same picture on the interface thread itself.
//
//   build/bench/qvpromobar_bench   (runs offscreen)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include "AdvImgHolder.h"
#include "PromoBarWidget.h"
#include "PromoContainer.h"
#include "platform/ComPtr.h"

namespace {

// CPU time of the calling thread: the interface thread's own work, without the
// time the (busy, shared) machine gives to other threads.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A program folder with four large photographs' worth of pictures.
struct Fixture {
    QTemporaryDir dir;
    qv::ComPtr<IAdvImgHolder> holder;

    Fixture() {
        QDir(dir.path()).mkpath("qvdata");
        QDir(dir.path()).mkpath("htmdat");
        std::vector<qvpromoimages::StoredPicture> pictures;
        std::mt19937 random(7);
        for (int i = 0; i < 4; ++i) {
            QImage image(2000, 2500, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    row[x] = qRgb((x + i * 40) & 255, (y / 4) & 255, int(random() & 63) + 100);
            }
            qvpromoimages::StoredPicture stored;
            qvpromoimages::PromoContainer::encode(qv::Bitmap(image), stored);
            pictures.push_back(stored);
        }
        qvpromoimages::PromoContainer::writeFile(QDir(dir.path()).filePath("qvdata/advimg.dat"),
                                                 pictures, nullptr);
        qvpromoimages::createAdvImgHolder(IAdvImgHolder::kIid,
                                          reinterpret_cast<void**>(holder.put()));
        holder->SetAdvFileName(QDir(dir.path()).filePath("qvdata/advimg.dat"));
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Longest gap between two turns of the event loop while one change runs to its end.
void BM_BarChangeInterfaceStall(benchmark::State& state) {
    Fixture& f = fixture();
    qvpromobar::PromoBarWidget bar(f.dir.path(), f.holder.get(),
                                   std::make_shared<std::timed_mutex>());
    bar.resize(qvpromobar::PromoBarWidget::kBarWidth, 600);
    bar.show();
    bool shown = false;
    QObject::connect(&bar, &qvpromobar::PromoBarWidget::pictureShown, [&] { shown = true; });
    // One change first: fonts and the first paint are set up once per run.
    bar.changePicture();
    while (!shown) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    double worst = 0;
    double worstCpu = 0;
    std::vector<double> stalls;
    for (auto _ : state) {
        shown = false;
        double iterationWorst = 0;
        double cpuLast = threadCpuMs();
        QElapsedTimer clock;
        clock.start();
        bar.changePicture();
        qint64 last = clock.nsecsElapsed();
        while (!shown) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            const qint64 now = clock.nsecsElapsed();
            iterationWorst = std::max(iterationWorst, (now - last) / 1e6);
            last = now;
            const double cpu = threadCpuMs();
            worstCpu = std::max(worstCpu, cpu - cpuLast);
            cpuLast = cpu;
        }
        worst = std::max(worst, iterationWorst);
        stalls.push_back(iterationWorst);
    }
    std::sort(stalls.begin(), stalls.end());
    state.counters["max_stall_ms"] = worst;
    state.counters["median_stall_ms"] = stalls[stalls.size() / 2];
    state.counters["max_turn_cpu_ms"] = worstCpu;
}
BENCHMARK(BM_BarChangeInterfaceStall)->Iterations(8)->Unit(benchmark::kMillisecond);

// Reference: reading and scaling one picture where the interface thread would wait for it.
void BM_DecodeOnInterfaceThread(benchmark::State& state) {
    Fixture& f = fixture();
    std::uint32_t index = 0;
    double worst = 0;
    double worstCpu = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = threadCpuMs();
        qv::Bitmap picture;
        f.holder->GetImage(index++ % 4, &picture);
        const QImage scaled =
            picture.image().scaled(QSize(150, 190), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
        worst = std::max(worst, clock.nsecsElapsed() / 1e6);
        worstCpu = std::max(worstCpu, threadCpuMs() - cpuStart);
    }
    state.counters["max_stall_ms"] = worst;
    state.counters["max_turn_cpu_ms"] = worstCpu;
}
BENCHMARK(BM_DecodeOnInterfaceThread)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
