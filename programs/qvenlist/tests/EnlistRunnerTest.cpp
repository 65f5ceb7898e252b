/*
 * Drives EnlistRunner directly, with a recorder in place of the dialog, and checks the order of
 * work, the messages of each kind of failure and a full round of registering and removing a real
 * test library. The lists start with "atl.dll" because the runner skips the first entry; a library
 * put there would not be tested. The last test checks the shape of the real lists.
 */
#include "EnlistRunner.h"

#include <gtest/gtest.h>

#include "ITestCalc.h"
#include "LibraryLists.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "platform/Components.h"

namespace {

// Collects what the runner reports. The callbacks hold a pointer to the recorder, so it must
// outlive the runner that uses them.
struct Recorder {
    QStringList working;
    QStringList messages;
    QList<int> progress;

    EnlistRunner::Callbacks callbacks() {
        return {[this](const QString& n) { working << n; },
                [this](const QString& t) { messages << t; }, [this](int p) { progress << p; }};
    }
};

const QString kCalc = (qv::testing::testlibDir() + QStringLiteral("/qvtestcalc.so"));

}  // namespace

TEST(EnlistRunner, ModeComesFromTheFirstCharacterOfTheCommandLine) {
    EXPECT_EQ(EnlistRunner::modeFromCommandLine("0"), EnlistRunner::Mode::Unregister);
    EXPECT_EQ(EnlistRunner::modeFromCommandLine("0 anything"), EnlistRunner::Mode::Unregister);
    EXPECT_EQ(EnlistRunner::modeFromCommandLine("01"), EnlistRunner::Mode::Unregister);
    EXPECT_EQ(EnlistRunner::modeFromCommandLine(""), EnlistRunner::Mode::Register);
    EXPECT_EQ(EnlistRunner::modeFromCommandLine("1"), EnlistRunner::Mode::Register);
    // The text is not trimmed: a leading space hides the "0" and the mode is registering.
    EXPECT_EQ(EnlistRunner::modeFromCommandLine(" 0"), EnlistRunner::Mode::Register);
}

TEST(EnlistRunner, RegistersFirstToLastAndRemovesLastToSecond) {
    qv::testing::TempInstallation inst;
    QStringList list{"atl.dll"};
    for (int i = 2; i <= 15; ++i) list << QString("missing%1.so").arg(i);

    Recorder reg;
    EnlistRunner(EnlistRunner::Mode::Register, list, reg.callbacks()).run();
    EXPECT_EQ(reg.working, list.mid(1));  // entry 1 is never worked on here
    EXPECT_EQ(reg.progress.front(), 1);
    EXPECT_EQ(reg.progress.back(), 15);
    EXPECT_EQ(reg.progress.size(), 15);

    Recorder unreg;
    EnlistRunner(EnlistRunner::Mode::Unregister, list, unreg.callbacks()).run();
    QStringList reversed;
    // i counts positions from 1 and the list from 0, so this takes list[14] down to list[1].
    for (int i = 15; i >= 2; --i) reversed << list[i - 1];
    EXPECT_EQ(unreg.working, reversed);  // 15 down to 2
    EXPECT_EQ(unreg.progress.front(), 15);
    EXPECT_EQ(unreg.progress.back(), 1);
}

// One missing library fails at all three steps, because lookup and unloading are still reported
// after the failed load.
TEST(EnlistRunner, MissingLibraryGivesThreeMessagesInTurn) {
    qv::testing::TempInstallation inst;
    Recorder rec;
    EnlistRunner(EnlistRunner::Mode::Register, {"atl.dll", "qvnowhere.so"}, rec.callbacks()).run();
    EXPECT_EQ(rec.messages, (QStringList{"qvnowhere.so\nError:LoadLibrary",
                                         "qvnowhere.so"
                                         "Error: GetProcAdress",
                                         "qvnowhere.so"
                                         "Error: FreeLibrary"}));
}

// The library loads and unloads properly, so only the lookup speaks. With no function found
// nothing is called, and no "Fehler" message follows.
TEST(EnlistRunner, LibraryWithoutEntryPointGivesOneMessage) {
    qv::testing::TempInstallation inst;
    const QString plain = (qv::testing::testlibDir() + QStringLiteral("/qvtestplain.so"));
    Recorder rec;
    EnlistRunner(EnlistRunner::Mode::Unregister, {"atl.dll", plain}, rec.callbacks()).run();
    EXPECT_EQ(rec.messages, QStringList{plain + "Error: GetProcAdress"});
}

TEST(EnlistRunner, FailingRegistrationIsReported) {
    // placeholder
    qv::testing::TempInstallation inst;
    // The registry cannot be written: its folder is a file.
    qputenv("QV_MACHINE_REGISTRY", inst.path("qvcomposer.cfg/registry.json").toLocal8Bit());
    QFile blocker(inst.path("qvcomposer.cfg"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Recorder rec;
    // The library loads and its entry point is found, so the single message comes from the result
    // of the call.
    EnlistRunner(EnlistRunner::Mode::Register, {"atl.dll", kCalc}, rec.callbacks()).run();
    EXPECT_EQ(rec.messages, QStringList{"Fehler DllRegisterServer"});
}

TEST(EnlistRunner, RegisteredComponentIsCreatedAndGoneAfterRemoval) {
    qv::testing::TempInstallation inst;
    Recorder rec;
    EnlistRunner(EnlistRunner::Mode::Register, {"atl.dll", kCalc}, rec.callbacks()).run();
    EXPECT_TRUE(rec.messages.isEmpty()) << rec.messages.join('|').toStdString();

    qv::ComPtr<ITestCalc> calc;
    ASSERT_EQ(qv::Components::create(QString(ITestCalc::kProgId), calc), qv::S_OK);
    int sum = 0;
    EXPECT_EQ(calc->Add(2, 3, &sum), qv::S_OK);
    EXPECT_EQ(sum, 5);
    // Lets go of the object before its library is unregistered, and leaves the pointer empty for
    // the create below.
    calc.reset();

    EnlistRunner(EnlistRunner::Mode::Unregister, {"atl.dll", kCalc}, rec.callbacks()).run();
    // The recorder is shared by both runs, so this covers registering and removing together.
    EXPECT_TRUE(rec.messages.isEmpty());
    EXPECT_EQ(qv::Components::create(QString(ITestCalc::kProgId), calc), qv::CO_E_CLASSSTRING);
}

TEST(LibraryLists, FifteenEntriesWithTheRunTimeEntryFirst) {
    // Each list is taken by value because removeDuplicates() changes it; its result is the number
    // of entries removed, so 0 means no name occurs twice.
    for (QStringList l : {LibraryLists::registration(), LibraryLists::removal()}) {
        ASSERT_EQ(l.size(), 15);
        EXPECT_EQ(l.front(), "atl.dll");
        EXPECT_EQ(l.removeDuplicates(), 0);
    }
}
