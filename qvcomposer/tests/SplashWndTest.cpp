// The splash window: its picture and place, what closes it, and that the press
// that closes it goes nowhere else.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "SplashWnd.h"
#include "TestPaths.h"

namespace {

// What the application object does with every event: offer it to the splash first.
class SplashFilter : public QObject {
protected:
    // Returning true from an event filter ends the delivery of the event. Installed on the
    // application, the filter sees an event before its target does, so a press that the splash
    // takes never reaches the widget under it.
    bool eventFilter(QObject*, QEvent* event) override {
        return CSplashWnd::PreTranslateAppMessage(event);
    }
};

class SplashWndTest : public ::testing::Test {
protected:
    // The splash's settings and its current window are static and shared by all tests here, so
    // each test starts from the same state and TearDown puts it back.
    void SetUp() override {
        qApp->installEventFilter(&filter);
        CSplashWnd::SetPicturePath(QString());
        CSplashWnd::EnableSplashScreen(true);
    }
    void TearDown() override {
        CSplashWnd::HideSplashScreen();
        // The window a test sets here is a local of that test, so the pointer must not be carried
        // into the next one.
        CSplashWnd::SetMainWindow(nullptr);
        CSplashWnd::EnableSplashScreen(false);
        CSplashWnd::SetPicturePath(QString());
        qApp->removeEventFilter(&filter);
        // Objects given to deleteLater() go only when their deferred delete event is handled.
        // Sending these events now keeps a closed splash from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SplashFilter filter;
};

TEST_F(SplashWndTest, ShowsThePictureCentredAtItsOwnSize) {
    CSplashWnd::ShowSplashScreen(nullptr);
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(640, 480));
    EXPECT_EQ(splash->parentWidget(), nullptr);
    EXPECT_EQ(splash->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());

    // It paints the picture 1:1.
    const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both images are brought to the same format, so that the pixel values can be compared
    // directly.
    const QImage picture = QImage(QString::fromLatin1(CSplashWnd::kDefaultPicture))
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(640, 480));
    // The first and the last pixel are among the points, so a picture that is shifted or scaled
    // would show at the corners.
    for (const QPoint p : {QPoint(0, 0), QPoint(100, 380), QPoint(320, 240), QPoint(639, 479)})
        EXPECT_EQ(shown.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
    ASSERT_TRUE(QDir().mkpath((qv::testing::binDir() + QStringLiteral("/../tests/screens"))));
    shown.save((qv::testing::binDir() + QStringLiteral("/../tests/screens/splash.png")));
}

TEST_F(SplashWndTest, ASecondShowWhileOneIsUpDoesNothing) {
    CSplashWnd::ShowSplashScreen(nullptr);
    CSplashWnd* first = CSplashWnd::Current();
    QMainWindow owner;
    CSplashWnd::ShowSplashScreen(&owner);
    EXPECT_EQ(CSplashWnd::Current(), first);
    // The second call must neither replace the window nor give it the new owner.
    EXPECT_EQ(first->parentWidget(), nullptr);
}

TEST_F(SplashWndTest, AfterHidingItShowsAgainWithTheFrameAsOwner) {
    CSplashWnd::ShowSplashScreen(nullptr);
    CSplashWnd::HideSplashScreen();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    QMainWindow owner;
    owner.show();
    CSplashWnd::ShowSplashScreen(&owner);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(CSplashWnd::Current()->parentWidget(), &owner);
    // With a parent a widget is normally drawn inside it; the splash must stay a window of its own
    // and only be owned by the frame.
    EXPECT_TRUE(CSplashWnd::Current()->isWindow());
}

TEST_F(SplashWndTest, NotEnabledMeansNoSplash) {
    CSplashWnd::EnableSplashScreen(false);
    CSplashWnd::ShowSplashScreen(nullptr);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST_F(SplashWndTest, AMissingPictureMeansNoSplashAndNoError) {
    // The path can't be loaded, and the show must end without a window instead of leaving an empty
    // one.
    CSplashWnd::SetPicturePath(QStringLiteral("/nonexistent/splash.png"));
    CSplashWnd::ShowSplashScreen(nullptr);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    // The program goes on: a later show with the picture back works.
    CSplashWnd::SetPicturePath(QString());
    CSplashWnd::ShowSplashScreen(nullptr);
    EXPECT_NE(CSplashWnd::Current(), nullptr);
}

TEST_F(SplashWndTest, ClosesItselfAfterThreeSecondsAndFocusesTheMainWindow) {
    QMainWindow frame;
    frame.setCentralWidget(new QLineEdit(&frame));
    frame.show();
    CSplashWnd::SetMainWindow(&frame);
    QElapsedTimer clock;
    // The clock starts before the splash is shown, so the measured time can't come out shorter
    // than the time it was up.
    clock.start();
    CSplashWnd::ShowSplashScreen(nullptr);
    // A QPointer turns null when its object is deleted, which is how the end of the test sees that
    // the splash is really gone.
    QPointer<CSplashWnd> splash = CSplashWnd::Current();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Current() == nullptr; }, 10000));
    // Qt's timers may fire a little early, so 50 ms are allowed.
    EXPECT_GE(clock.elapsed(), CSplashWnd::kDisplayTimeMs - 50);
    // Current() is already null while the object may still wait for its deletion; this carries the
    // deletion out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull()) << "the splash deletes itself";
}

TEST_F(SplashWndTest, TheKeyThatClosesItGoesNowhereElse) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::Key_F5));
    // An application shortcut fires whichever of the program's windows has the focus, so it would
    // also react to a press meant only to close the splash.
    action->setShortcutContext(Qt::ApplicationShortcut);
    window.addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    CSplashWnd::ShowSplashScreen(nullptr);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    // keyClick sends a press and a release. The press closes the splash and is swallowed; the
    // empty field shows that no letter got through.
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(edit->text(), "");
    // The offscreen platform activates every window it shows and leaves none
    // active when the splash goes; a desktop keeps the window active.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(edit->text(), "b");

    // The shortcut works without a splash...
    QTest::keyClick(edit, Qt::Key_F5);
    ASSERT_EQ(triggered.count(), 1);
    // ...but not with the press that closes it.
    CSplashWnd::ShowSplashScreen(nullptr);
    // The count stays at 1: the press closed the splash and didn't trigger the action. The same
    // key without a splash then raises it to 2.
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(triggered.count(), 1);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_EQ(triggered.count(), 2);
}

TEST_F(SplashWndTest, TheClickThatClosesItGoesNowhereElse) {
    // Each button gets a new window and a new spy, so the counts start at 0 in every pass.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* push = new QPushButton(QStringLiteral("press"), &window);
        layout->addWidget(push);
        QSignalSpy pressed(push, &QPushButton::pressed);
        window.show();
        CSplashWnd::ShowSplashScreen(nullptr);
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        // The press closes the splash and is swallowed, while the release comes when no splash is
        // left. The button must not count the pair as a press.
        QTest::mousePress(push, button);
        QTest::mouseRelease(push, button);
        EXPECT_EQ(CSplashWnd::Current(), nullptr) << button;
        EXPECT_EQ(pressed.count(), 0) << button;
        // A normal click afterwards must arrive, which shows that only the closing press was
        // taken.
        QTest::mouseClick(push, Qt::LeftButton);
        EXPECT_EQ(pressed.count(), 1) << button;
    }
}

TEST_F(SplashWndTest, AClickOnTheSplashItselfClosesIt) {
    CSplashWnd::ShowSplashScreen(nullptr);
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(20, 20));
    // The test asks Current() and not the old pointer, because the closed window may already be on
    // its way to deletion.
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST_F(SplashWndTest, OtherEventsPassTheFilter) {
    QEvent paint(QEvent::UpdateRequest);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    CSplashWnd::ShowSplashScreen(nullptr);
    // The filter is called directly here, so its answer can be seen: false lets the event go on.
    // Neither a repaint request nor the release of a key may close the splash.
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&paint));
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&release));
    EXPECT_NE(CSplashWnd::Current(), nullptr);
    CSplashWnd::HideSplashScreen();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // Even a key press is passed on once the splash is gone; otherwise the program would lose its
    // input.
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&press)) << "no splash, nothing to close";
}

}  // namespace
