// The document, main frame and catalogue view as the start-up puts them together.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QStackedWidget>

#include "AppPaths.h"
#include "ComposerDocument.h"
#include "SplashWnd.h"
#include "catalogue/QvcomposerView.h"
#include "frame/MainFrame.h"

namespace {

TEST(MainFrame, HoldsTheCatalogueViewOfANewDocument) {
    CComposerDocument document;
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_EQ(document.GetTitle(), "qvcomposer");
    EXPECT_EQ(document.GetPathName(), "noname.lqd");
    EXPECT_FALSE(document.IsModified());
    // The run's printer warning is the application's flag.
    CAppPaths::Init(QStringLiteral("/opt/lumetrion"));
    int shown = 0;
    // Takes the place of the model's message output: the comma expression counts the call in
    // shown, then returns 1u as the answer.
    document.Model().SetMessageFn([&](auto, const QString&, std::uint32_t) { return ++shown, 1u; });
    // The first callback reports false, so both PrinterReady() calls below fail.
    document.Model().SetPrinterInfo({[] { return false; }, {}});
    EXPECT_FALSE(document.Model().PrinterReady());
    EXPECT_EQ(*CAppPaths::PrinterWarningFlag(), 0);
    EXPECT_FALSE(document.Model().PrinterReady());
    // The first call raised shown from 0 to 1 and left the flag at 0; the second still returned
    // false but added no message.
    EXPECT_EQ(shown, 1);

    // The frame works on this very document, as the address comparison below checks, so the
    // document is declared first and destroyed last.
    CMainFrame frame(document);
    ASSERT_TRUE(frame.Create());
    ASSERT_NE(frame.GetCatalogueView(), nullptr);
    EXPECT_EQ(frame.GetViewStack()->currentWidget(), frame.GetCatalogueView());
    EXPECT_EQ(&frame.GetCatalogueView()->GetDocument(), &document);
    EXPECT_EQ(frame.windowTitle(), "qvcomposer - lumetrion");

    // The label-template tool hides behind Ctrl+Alt+Shift+I.
    auto* command = frame.findChild<QAction*>(QStringLiteral("command32772"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_I));
}

TEST(MainFrame, ShowsTheSplashAsItsOwnerWhenNoneIsUp) {
    // This switch is static and outlives the test, so it is turned off again at the end.
    CSplashWnd::EnableSplashScreen(true);
    CComposerDocument document;
    document.OnNewDocument();
    {
        CMainFrame frame(document);
        ASSERT_TRUE(frame.Create());
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        EXPECT_EQ(CSplashWnd::Current()->parentWidget(), &frame);
    }
    // The splash went with its owner.
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    // With a splash up already, the frame leaves it as it is.
    CSplashWnd::ShowSplashScreen(nullptr);
    CSplashWnd* first = CSplashWnd::Current();
    ASSERT_NE(first, nullptr);
    {
        CMainFrame frame(document);
        ASSERT_TRUE(frame.Create());
        // The splash was shown with a null parent; the same pointer with a parent still null shows
        // that Create() neither replaced nor adopted it.
        EXPECT_EQ(CSplashWnd::Current(), first);
        EXPECT_EQ(first->parentWidget(), nullptr);
    }
    // No frame owns this splash, so none takes it down on destruction.
    CSplashWnd::HideSplashScreen();
    CSplashWnd::EnableSplashScreen(false);
    // Deletions queued with deleteLater() would otherwise wait for an event loop, which this test
    // doesn't run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
