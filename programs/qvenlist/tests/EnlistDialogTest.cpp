/*
 * Opens the dialog in removal mode on libraries that do not exist, lets its timer start the work
 * and checks the result, title, progress and messages once it has closed.
 */
#include "EnlistDialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProgressBar>
#include <QTest>

#include "LibraryLists.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "platformui/MessageLayer.h"

TEST(EnlistDialog, WorksThroughTheListAfterHalfASecondAndCloses) {
    qv::testing::TempInstallation inst;
    QStringList messages;
    // Answers each message at once, so no box waits for a user and holds up the run.
    qv::ScopedMessageHandler scope([&](const qv::MessageRequest& r) {
        messages << r.text;
        return qv::IDOK;
    });
    QStringList list{"atl.dll"};
    for (int i = 2; i <= 15; ++i) list << QString("absent%1.so").arg(i);
    EnlistDialog dialog(EnlistRunner::Mode::Unregister, list);
    dialog.show();
    // Save what a person sees before the work starts, for a look.
    QDir().mkpath((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dialog.grab().save((qv::testing::binDir() + QStringLiteral("/../screenshots/qvenlist.png")));
    EXPECT_TRUE(dialog.modeTitle().isEmpty());
    // Waiting here keeps the event loop running, which the start timer needs to fire.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.modeTitle(), "*** Entfernen/Unregistrieren von Komponenten ***");
    EXPECT_EQ(dialog.progressBar()->value(), 1);
    // Entries 15 down to 2 each fail at loading, lookup and unloading: 14 * 3 = 42 messages.
    EXPECT_EQ(messages.size(), 14 * 3);
    EXPECT_EQ(messages.front(), "absent15.so\nError:LoadLibrary");
    EXPECT_EQ(messages.back(), "absent2.soError: FreeLibrary");
}
