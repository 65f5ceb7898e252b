// Start-up: qvcomposer from its launch to its main window against a minimal
// Qt widget program's launch to its window (MinimalWindow.cpp), both as whole
// processes on the offscreen platform, each closing its window as soon as the
// event loop runs (QV_EXIT_AFTER_MS=0). qvcomposer runs from a throw-away
// installation with its configuration and message components and, where the
// build made it, the first-start content, as a new user's first start has.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "TempInstallation.h"

namespace {

using qv::testing::TempInstallation;

void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

struct Installation {
    Installation() {
        install.registerComponent(TempInstallation::built(QStringLiteral("qvsettings.so")));
        install.registerComponent(TempInstallation::built(QStringLiteral("qvnotices.so")));
        if (QDir(QStringLiteral(QV_SAMPLE_CONTENT)).exists())
            copyTree(QStringLiteral(QV_SAMPLE_CONTENT), install.programDir());
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QV_MACHINE_REGISTRY"), install.registryFile());
        env.insert(QStringLiteral("QV_MESSAGE_LOG"), home.filePath(QStringLiteral("messages.log")));
        env.insert(QStringLiteral("QV_EXIT_AFTER_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    }
    TempInstallation install;
    QTemporaryDir home;
    QProcessEnvironment env;
};

Installation& installation() {
    static Installation one;
    return one;
}

void runToTheEnd(benchmark::State& state, const QString& program) {
    QProcess process;
    process.setProcessEnvironment(installation().env);
    process.start(program, {});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        state.SkipWithError(qPrintable(program + QStringLiteral(" did not end normally: ") +
                                       QString::fromLocal8Bit(process.readAllStandardError())));
}

void BM_ComposerStart(benchmark::State& state) {
    const QString program = TempInstallation::built(QStringLiteral("qvcomposer"));
    for (auto _ : state) runToTheEnd(state, program);
}
BENCHMARK(BM_ComposerStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_MinimalWidgetProgramStart(benchmark::State& state) {
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/qvminimal_window");
    for (auto _ : state) runToTheEnd(state, program);
}
BENCHMARK(BM_MinimalWidgetProgramStart)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
