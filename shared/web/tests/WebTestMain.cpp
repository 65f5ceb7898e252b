// Test main for the web views: an X server of the test's own (Xvfb), Chromium
// without its sandbox (tests run as root), then the widget application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

#include "TestEnvironment.h"
#include "web/WebSetup.h"

namespace {

// Starts Xvfb on a free display and returns ":N", or an empty text.
QString startXvfb(QProcess& server) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) return {};
    server.start(program,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!server.waitForStarted(5000)) return {};
    QByteArray out;
    while (!out.contains('\n') && server.waitForReadyRead(10000))
        out += server.readAllStandardOutput();
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    return ok ? QStringLiteral(":%1").arg(number) : QString();
}

}  // namespace

int main(int argc, char** argv) {
    qv::testing::applyTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QProcess server;
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    if (!listing) {
        const QString display = startXvfb(server);
        if (display.isEmpty()) {
            std::fprintf(stderr, "web view tests: Xvfb did not start\n");
            return 1;
        }
        qputenv("DISPLAY", display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Tests only: Chromium's sandbox cannot run as root.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qv::web::WebSetup::prepareApplication();
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    server.terminate();
    server.waitForFinished(3000);
    return result;
}
