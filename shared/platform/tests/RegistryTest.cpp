/*
 * Checks a registry of nested keys and named text values that is kept in a JSON file. Names are
 * compared without regard to case, several changes can be applied as one batch, and separate
 * objects on one file see each other's writes. The later tests cover what happens to the file
 * itself: a writer killed at work, a reader holding the old file, and content that is not JSON.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using qv::Registry;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    // Each test gets a fresh directory, removed with the fixture, so no test sees another's keys.
    QTemporaryDir dir;
    // The "reg" directory does not exist at first, so the first write has to create it.
    QString file() const { return dir.path() + "/reg/machine.json"; }
};

}  // namespace

TEST_F(RegistryTest, KeysAndValueNamesIgnoreCaseAndKeepTheirSpelling) {
    Registry reg(file());
    ASSERT_TRUE(reg.setValue("Software\\tirvan_ag\\lumetrion", "ProgramDir", "/opt/lum"));
    EXPECT_EQ(reg.value("SOFTWARE\\TIRVAN_AG\\LUMETRION", "programdir"), "/opt/lum");
    // Slashes separate keys as well as backslashes do.
    EXPECT_EQ(reg.value("software/tirvan_ag/lumetrion", "PROGRAMDIR"), "/opt/lum");
    EXPECT_EQ(reg.subKeyNames("software"), QStringList{"tirvan_ag"});
    // A later write with other case changes the same value.
    ASSERT_TRUE(reg.setValue("software\\TIRVAN_AG\\lumetrion", "PROGRAMDIR", "/srv"));
    // The spelling of the first write stays, and there is still one value rather than two.
    EXPECT_EQ(reg.valueNames("software\\tirvan_ag\\lumetrion"), QStringList{"ProgramDir"});
    EXPECT_EQ(reg.value("Software\\tirvan_ag\\lumetrion", "ProgramDir"), "/srv");
}

TEST_F(RegistryTest, MissingKeysAndValuesAreReportedAsMissing) {
    Registry reg(file());
    EXPECT_FALSE(reg.value("Software\\x", "y").has_value());
    EXPECT_FALSE(reg.keyExists("Software"));
    ASSERT_TRUE(reg.createKey("Software\\x"));
    EXPECT_TRUE(reg.keyExists("software\\X"));
    // A key that exists without values still reports the value as missing, which differs from a
    // value holding empty text.
    EXPECT_FALSE(reg.value("Software\\x", "y").has_value());
    // The empty name is a valid value name of its own.
    ASSERT_TRUE(reg.setValue("Software\\x", "", "default"));
    EXPECT_EQ(reg.value("Software\\x", ""), "default");
}

TEST_F(RegistryTest, RemovingAKeyRemovesEverythingBelowIt) {
    Registry reg(file());
    Registry::Batch b;
    b.set("A\\B\\C", "v", "1");
    b.set("A\\B", "w", "2");
    b.set("A", "keep", "3");
    // The batch creates the keys on the way, so A, A\B and A\B\C need no createKey first.
    ASSERT_TRUE(reg.apply(b));
    ASSERT_TRUE(reg.removeKey("a\\b"));
    EXPECT_FALSE(reg.keyExists("A\\B\\C"));
    EXPECT_FALSE(reg.keyExists("A\\B"));
    EXPECT_EQ(reg.value("A", "keep"), "3");
    ASSERT_TRUE(reg.removeValue("A", "KEEP"));
    EXPECT_FALSE(reg.value("A", "keep").has_value());
}

TEST_F(RegistryTest, SecondObjectOnTheSameFileSeesChanges) {
    Registry writer(file()), reader(file());
    ASSERT_TRUE(writer.setValue("K", "n", "first"));
    EXPECT_EQ(reader.value("k", "N"), "first");
    ASSERT_TRUE(writer.setValue("K", "n", "second"));
    // The reader has already read "first" by now, so this fails if it holds on to old content
    // after the file has changed.
    EXPECT_EQ(reader.value("k", "N"), "second");
}

TEST_F(RegistryTest, AWriterKilledMidWayLeavesAWholeFile) {
    Registry reg(file());
    ASSERT_TRUE(reg.setValue("K", "marker", "old"));
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child opens its own registry on the same path and is the only writer during the
        // round.
        if (child == 0) {
            // A large batch, so that the kill lands while the file is being written.
            Registry::Batch b;
            for (int i = 0; i < 20000; ++i)
                b.set("K\\Sub" + QString::number(i % 50), "v" + QString::number(i),
                      QString(100, QChar('a' + i % 26)));
            b.set("K", "marker", "new");
            Registry(file()).apply(b);
            // Leaves without running destructors, which would otherwise remove the temporary
            // directory the parent still uses.
            _exit(0);
        }
        // The delay grows from 0 to 44 milliseconds over the twelve rounds, so the kill strikes at
        // different stages of the child's work.
        usleep(static_cast<useconds_t>(round * 4000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that the file can no longer change while it is
        // checked, and no zombie is left.
        waitpid(child, &status, 0);
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QJsonParseError err{};
        QJsonDocument::fromJson(f.readAll(), &err);
        EXPECT_EQ(err.error, QJsonParseError::NoError) << "round " << round;
        const auto marker = reg.value("K", "marker");
        ASSERT_TRUE(marker.has_value()) << "round " << round;
        // Either is right, depending on whether the batch was finished before the kill. Once a
        // round has got through, "new" also stays for the rounds after it.
        EXPECT_TRUE(*marker == "old" || *marker == "new");
    }
}

TEST_F(RegistryTest, WritesReplaceTheFileAtomically) {
    // Every write goes to a new file that is renamed over the old one, so a
    // reader holding the old file never sees it change under it.
    Registry reg(file());
    ASSERT_TRUE(reg.setValue("K", "n", "one"));
    QFile old(file());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    ASSERT_TRUE(reg.setValue("K", "n", "two"));
    // The handle was opened before the second write but is read only now; had the file been
    // overwritten in place, it would show "two".
    EXPECT_TRUE(old.readAll().contains("one"));
    EXPECT_EQ(reg.value("K", "n"), "two");
}

TEST_F(RegistryTest, AnUnreadableFileReadsAsEmptyAndIsReplacedOnWrite) {
    // The file is written directly here, so its directory must be made by hand.
    QDir().mkpath(QFileInfo(file()).absolutePath());
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x01\x02 not json");
    f.close();
    Registry reg(file());
    EXPECT_FALSE(reg.keyExists("K"));
    ASSERT_TRUE(reg.setValue("K", "n", "v"));
    EXPECT_EQ(reg.value("K", "n"), "v");
}

TEST(RegistryMachine, EnvironmentChoosesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/m.json";
    qputenv("QV_MACHINE_REGISTRY", path.toLocal8Bit());
    EXPECT_EQ(Registry::machinePath(), path);
    ASSERT_TRUE(Registry::machine().setValue("K", "n", "v"));
    EXPECT_TRUE(QFileInfo::exists(path));
    // Later tests in this process must not be sent to this temporary file.
    qunsetenv("QV_MACHINE_REGISTRY");
}
