// The browser program's start-up failures, run as a whole program.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "TempInstallation.h"

namespace {

// Runs qvbrowser with messages logged; its exit code and the message log.
std::pair<int, QString> runBrowser(const QString& registry) {
    // The log lies in a folder that is deleted on return, so its text is read before that.
    QTemporaryDir dir;
    const QString log = dir.filePath("messages.log");
    QProcess browser;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV_MACHINE_REGISTRY", registry);
    env.insert("QV_MESSAGE_LOG", log);
    // Lets the program open its windows on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    browser.setProcessEnvironment(env);
    browser.start(qv::testing::TempInstallation::built("qvbrowser"), {});
    // A browser that does not end within 30 seconds is killed and reported as -1, which differs
    // from the 1 both tests expect.
    if (!browser.waitForFinished(30000)) {
        browser.kill();
        return {-1, {}};
    }
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    return {browser.exitCode(), QString::fromUtf8(file.readAll())};
}

TEST(BrowserStart, WithoutTheSettingsComponentItEndsWithAFatalError) {
    qv::testing::TempInstallation inst;  // nothing registered
    const auto [code, log] = runBrowser(inst.registryFile());
    EXPECT_EQ(code, 1);
    // Each message is logged as title, tab, text and newline.
    EXPECT_EQ(log, "fatal error\tqvalbums.exe : CreateInstance failed\n");
}

TEST(BrowserStart, WithoutAProgramFolderItEndsWithAFatalError) {
    qv::testing::TempInstallation inst(false);  // no "ProgramDir"
    // With the settings component registered, creating it succeeds and the program gets as far as
    // asking for its folder.
    ASSERT_TRUE(inst.registerComponent(qv::testing::TempInstallation::built("qvsettings.so")));
    const auto [code, log] = runBrowser(inst.registryFile());
    EXPECT_EQ(code, 1);
    // Compares only the end, so messages logged earlier do not matter.
    EXPECT_TRUE(log.endsWith("fatal error\tqvalbums.exe : csProgramDir invalid.\n"))
        << log.toStdString();
}

}  // namespace
