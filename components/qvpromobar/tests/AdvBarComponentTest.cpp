// The bar as hosts see it: created by ProgID from the registered library.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDockWidget>
#include <QProgressBar>
#include <QTest>
#include <QVBoxLayout>
#include <thread>

#include "TempInstallation.h"
#include "TestHost.h"
#include "interfaces/IAdvBar.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"

namespace {

// Gives each test a temporary installation with the three built libraries registered in it and one
// bar created by ProgID. The bar has no window yet: the tests set the handle and call Initialize
// themselves, because the two kinds of host differ in exactly that step.
class AdvBarComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* library : {"qvsettings.so", "qvpromoimages.so", "qvpromobar.so"})
            ASSERT_TRUE(inst_.registerComponent(
                qv::testing::TempInstallation::built(QString::fromLatin1(library))))
                << library;
        // A creation failure stops the test here, before its body uses the empty pointer, and the
        // loader's own message is printed with it.
        ASSERT_EQ(qv::Components::create(QString::fromLatin1(IAdvBar::kProgId), bar), qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
    }

    // Declared before the bar so that it is destroyed after it: members go in reverse order, and
    // the bar's code comes from a library of this installation.
    qv::testing::TempInstallation inst_;
    qv::ComPtr<IAdvBar> bar;
};

TEST_F(AdvBarComponentTest, DocksAtTheRightOfAMainWindowAndSendsCommandsToIt) {
    TestMainHost frame;
    frame.setCentralWidget(new QWidget(&frame));
    frame.resize(900, 650);
    // The browser's calling order.
    EXPECT_EQ(bar->SetTextColor(0), qv::S_OK);
    // Index 8 is the layout with the buttons 500 to 508, which is why button504 can be clicked
    // further down. It is set before there is a window, so the value has to survive until
    // Initialize.
    EXPECT_EQ(bar->SetBkIndex(8), qv::S_OK);
    EXPECT_EQ(bar->SetWindowHandle(&frame), qv::S_OK);
    EXPECT_EQ(bar->Initialize(), qv::S_OK);
    EXPECT_EQ(bar->SetWerbeTime(60000), qv::S_OK);
    frame.show();
    QTest::qWait(50);

    auto* dock = frame.findChild<QDockWidget*>(QStringLiteral("qvpromobar-dock"));
    ASSERT_TRUE(dock);
    EXPECT_EQ(frame.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_EQ(dock->features(), QDockWidget::NoDockWidgetFeatures);
    QWidget* widget = frame.findChild<QWidget*>(QStringLiteral("qvpromobar"));
    ASSERT_TRUE(widget);
    // The bar may miss the right edge by at most 2 pixels. In a frame 900 wide, a bar 150 wide
    // would have to start at 748 or beyond.
    EXPECT_GE(widget->mapTo(&frame, QPoint(0, 0)).x(), frame.width() - widget->width() - 2);

    auto* button = widget->findChild<QAbstractButton*>(QStringLiteral("button504"));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // The click arrives at the frame's own SendCommand, with the button's number as the command.
    EXPECT_EQ(frame.commands, (QList<int>{504}));

    EXPECT_EQ(bar->ShowAdvBar(0), qv::S_OK);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(bar->ShowAdvBar(1), qv::S_OK);
    EXPECT_TRUE(dock->isVisible());

    bar = {};  // releasing removes the bar from the frame
    EXPECT_FALSE(frame.findChild<QWidget*>(QStringLiteral("qvpromobar")));
}

TEST_F(AdvBarComponentTest, FillsThePlaceAHostReservesAndHandsOutItsProgressBar) {
    TestHost window;
    auto* layout = new QHBoxLayout(&window);
    // Stretch 1 gives the spare width to this neighbour; the reserved place has no stretch.
    layout->addWidget(new QWidget(&window), 1);
    auto* place = new QWidget(&window);
    layout->addWidget(place);
    window.resize(800, 600);

    // A pointer that is neither null nor valid, so the null expected below proves that the call
    // wrote its result and did not just leave the variable alone.
    QProgressBar* progress = reinterpret_cast<QProgressBar*>(1);
    EXPECT_EQ(bar->GetProgressBarHandle(&progress), qv::S_OK);
    EXPECT_EQ(progress, nullptr);  // not before Initialize
    EXPECT_EQ(bar->ShowInfoText(QStringLiteral("Schritt 1: Wählen Sie eine Kategorie.")), qv::S_OK);
    EXPECT_EQ(bar->SetWindowHandle(place), qv::S_OK);
    EXPECT_EQ(bar->Initialize(), qv::S_OK);
    window.show();
    QTest::qWait(50);
    QWidget* widget = place->findChild<QWidget*>(QStringLiteral("qvpromobar"));
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->isVisible());

    EXPECT_EQ(bar->GetProgressBarHandle(&progress), qv::S_OK);
    ASSERT_TRUE(progress);
    // The handle is given out while the progress bar is still hidden; it takes the calls below to
    // make it visible.
    EXPECT_FALSE(progress->isVisible());
    bar->EnableProgressBar(1);
    bar->StartProcess(QStringLiteral("unused"));
    bar->SetPos(40);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->value(), 40);
    bar->EndProcess();
    // EndProcess puts the value back from 40 to 0.
    EXPECT_EQ(progress->value(), 0);
    EXPECT_EQ(bar->GetProgressBarHandle(nullptr), qv::E_POINTER);
}

TEST_F(AdvBarComponentTest, TheHostsWaitForThePaintingLockHasATimeOut) {
    std::timed_mutex* lock = nullptr;
    ASSERT_EQ(bar->GetWerbeMutexHandle(&lock), qv::S_OK);
    ASSERT_TRUE(lock);
    // Nobody holds the lock, so 10 ms are plenty. The wait must also give the lock back, or the
    // painter thread below could never take it.
    EXPECT_TRUE(WaitForAdvBarPaintingLock(bar.get(), std::chrono::milliseconds(10)));

    std::atomic<bool> held{false};
    std::atomic<bool> letGo{false};
    // Plays the part of a painting worker: it reports through held that it has the lock and keeps
    // it until letGo is set.
    std::thread painter([&] {
        std::lock_guard guard(*lock);
        held = true;
        while (!letGo) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The painter cannot let go yet, so the 50 ms run out and the answer is false.
    EXPECT_FALSE(WaitForAdvBarPaintingLock(bar.get(), std::chrono::milliseconds(50)));
    letGo = true;
    // The painter looks at letGo about every 5 ms, so the lock comes free long before the 5
    // seconds are over.
    EXPECT_TRUE(WaitForAdvBarPaintingLock(bar.get(), std::chrono::seconds(5)));
    painter.join();
    // Without a bar there is nothing to wait for, which counts as success.
    EXPECT_TRUE(WaitForAdvBarPaintingLock(nullptr));
}

}  // namespace
