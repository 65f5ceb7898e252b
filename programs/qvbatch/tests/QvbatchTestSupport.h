#pragma once

#include <csignal>

#include <sys/resource.h>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "imaging/Bitmap.h"
#include "model/DesignPage.h"

namespace qvbatch::testing {

// One run of the program as a user or a script starts it.
struct ProcessResult {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

inline QString ProgramPath() {
    return (qv::testing::binDir() + QStringLiteral("/qvbatch"));
}

// Runs qvbatch with the test's environment, without a display and with its
// platform left for the program to choose. fileLimit > 0: no file of the run
// may grow past that many bytes, as on a full disk (RLIMIT_FSIZE, with SIGXFSZ
// ignored so the write fails instead of ending the program).
inline ProcessResult RunQvbatch(const QStringList& args, const QString& workDir = QString(),
                                rlim_t fileLimit = 0) {
    QProcess process;
    if (fileLimit > 0)
        process.setChildProcessModifier([fileLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    if (!workDir.isEmpty()) process.setWorkingDirectory(workDir);
    process.start(ProgramPath(), args);
    ProcessResult run;
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "qvbatch did not finish: " << args.join(' ').toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// A picture of one colour (0x00BBGGRR).
inline qv::Bitmap SolidPicture(int width, int height, qv::COLORREF color) {
    qv::Bitmap picture;
    picture.create(width, height, 24);
    picture.fill(color);
    return picture;
}

}  // namespace qvbatch::testing
