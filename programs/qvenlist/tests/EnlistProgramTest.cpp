// Runs the registration program itself, as the installation does.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "TempInstallation.h"
#include "interfaces/IQVSettingsStore.h"
#include "platform/Components.h"
#include "platform/Registry.h"

namespace {

// The exit code stays -1 when the program does not finish in time, so a check for 0 fails then.
struct EnlistRun {
    int exitCode = -1;
    QStringList messages;
};

// Runs the built program in its own process and waits for it. The environment points it at the
// registry file of the temporary installation and at a message log, which is how its messages get
// back to the test.
EnlistRun runEnlist(const qv::testing::TempInstallation& inst, const QStringList& args) {
    const QString log = inst.path("temp/messages.log");
    // A test may run the program twice on one installation; without this the second run could be
    // read together with the messages of the first.
    QFile::remove(log);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV_MACHINE_REGISTRY", inst.registryFile());
    env.insert("QV_MESSAGE_LOG", log);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(inst.path("temp"));
    p.start(qv::testing::TempInstallation::built("qvenlist"), args);
    EnlistRun run;
    if (!p.waitForFinished(60000)) return run;
    run.exitCode = p.exitCode();
    QFile f(log);
    if (f.open(QIODevice::ReadOnly))
        run.messages = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    return run;
}

// Position in the library list of the library a message names.
int positionOf(const QString& message, const QStringList& names) {
    // The name is looked for after the first tab of the log line. A line without a tab, or one
    // whose text starts with no listed name, gives -1.
    for (int i = 0; i < names.size(); ++i)
        if (message.section('\t', 1).startsWith(names[i])) return i;
    return -1;
}

}  // namespace

// The values are written before the dialog opens, so removal mode sets them just as registration
// would.
TEST(EnlistProgram, WithoutInstallValuesBothBecomeOne) {
    qv::testing::TempInstallation inst(false);
    const EnlistRun run = runEnlist(inst, {"0"});
    ASSERT_EQ(run.exitCode, 0);
    const QString key = "software\\tirvan_ag\\lumetrion";
    EXPECT_EQ(qv::Registry::machine().value(key, "ProgramDir"), "1");
    EXPECT_EQ(qv::Registry::machine().value(key, "CfgFileName"), "1");
}

TEST(EnlistProgram, TouchesTheUpdateProgramsTime) {
    qv::testing::TempInstallation inst;
    // The file lies in the folder that runEnlist makes the program's working directory.
    QFile f(inst.path("temp/qvonlupd.exe"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QDateTime old = QDateTime::currentDateTime().addDays(-30);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(old, QFileDevice::FileModificationTime);
    f.close();
    ASSERT_EQ(runEnlist(inst, {"0"}).exitCode, 0);
    // The old time is 30 days back, so the limit is about yesterday: a time set during the run
    // passes and the old one does not.
    EXPECT_GT(QFileInfo(f.fileName()).lastModified(), old.addDays(29));
}

TEST(EnlistProgram, RegistersTheSuiteAndRemovesItAgainInReverseOrder) {
    const QString settings = qv::testing::TempInstallation::built("qvsettings.so");
    if (!QFileInfo::exists(settings)) GTEST_SKIP() << "qvsettings is not built";
    qv::testing::TempInstallation inst;

    // No arguments make an empty command line, which means registering.
    const EnlistRun reg = runEnlist(inst, {});
    ASSERT_EQ(reg.exitCode, 0);
    qv::ComPtr<qv::IQVSettingsStore> store;
    ASSERT_EQ(qv::Components::create(QString(qv::kQVSettingsStoreProgId), store), qv::S_OK);
    QString dir;
    EXPECT_EQ(store->GetProgramDir(&dir), qv::S_OK);
    EXPECT_EQ(dir, inst.programDir());
    // Empties the pointer, so the create after the removal starts without the old object.
    store.reset();

    const EnlistRun unreg = runEnlist(inst, {"0"});
    ASSERT_EQ(unreg.exitCode, 0);
    EXPECT_EQ(qv::Components::create(QString(qv::kQVSettingsStoreProgId), store),
              qv::CO_E_CLASSSTRING);

    // Libraries not built yet give their messages: in list order when
    // registering, in reverse order when removing.
    QStringList names;
    // The run-time entry is left out because it is never processed and gives no message;
    // qvsettings.so is therefore position 0.
    for (const char* n :
         {"qvsettings.so", "qvnotices.so", "qvpress.so", "qvhandles.so", "qvlayoutaid.so",
          "qvproductpick.so", "qvflood.so", "qvborderer.so", "qvpickers.so", "qvhues.so",
          "qvpromoimages.so", "qvinfopane.so", "qvpromobar.so", "qvshowbasic.so"})
        names << QString::fromLatin1(n);
    auto positions = [&](const EnlistRun& r) {
        QList<int> p;
        for (const QString& m : r.messages) p << positionOf(m, names);
        return p;
    };
    const QList<int> up = positions(reg), down = positions(unreg);
    EXPECT_EQ(up.size(), down.size());
    // Equal neighbours count as sorted, which matters because one missing library gives several
    // messages. With positions 1 and 2 missing, registering gives 1,1,1,2,2,2 and removing
    // 2,2,2,1,1,1, which is sorted when read from the back.
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
    // This also catches a failed registration call, since "Fehler DllRegisterServer" names no
    // library and gives -1.
    for (int p : up) EXPECT_GE(p, 0);
}
