// The browser window with our pages and the promotion bar, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "BrowserWindow.h"
#include "DeleteDialog.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "interfaces/IAdvBar.h"
#include "platformui/MessageLayer.h"

namespace qvbrowser {
namespace {

const QString kContent = QStringLiteral(QV_PROMO_CONTENT_DIR);

// The pictures go to a folder beside the one with the binaries, created when needed.
QString screenshotPath(const QString& name) {
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

// Gives each test its own installation, web profile and visible window. Message boxes and dialogs
// are answered by a handler and recorded, so no test waits for a person and each can check what
// was shown.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* library : {"qvsettings.so", "qvnotices.so", "qvpromoimages.so",
                                    "qvinfopane.so", "qvpromobar.so"})
            ASSERT_TRUE(inst_.registerComponent(
                qv::testing::TempInstallation::built(QString::fromLatin1(library))));
        // Copies the page libraries into the test's program folder. mid() cuts off the content
        // folder but keeps the slash after it, so <content>/a/b becomes <programDir>/a/b.
        QDirIterator it(kContent, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = inst_.programDir() + from.mid(kContent.size());
            QDir().mkpath(QFileInfo(to).absolutePath());
            ASSERT_TRUE(QFile::copy(from, to));
        }
        QDir().mkpath(inst_.path("bin"));
        // Installed before the window is built, so that messages from its constructor are caught
        // as well.
        handler_ = std::make_unique<qv::ScopedMessageHandler>(
            [this](const qv::MessageRequest& r) {
                messages << r.text;
                return r.defaultAnswer();
            },
            [this](QDialog& dialog) {
                // The object name is recorded before the dialog is answered. Without an onDialog
                // the answer is the dialog's own "qvDefaultResult"; if that property is missing,
                // toInt() gives 0, which is QDialog::Rejected.
                dialogs << dialog.objectName();
                if (onDialog) return onDialog(dialog);
                return dialog.property("qvDefaultResult").toInt();
            });
        BrowserWindow::Options options;
        options.programDir = inst_.programDir();
        options.favoritesDir = inst_.path("Favoriten");
        options.profile = &profile_;
        window = std::make_unique<BrowserWindow>(options);
        window->resize(1100, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The window goes first, so that messages shown while it closes still reach the handler. It
    // also has to go before profile_, since a web profile must outlive the pages that use it.
    void TearDown() override {
        window.reset();
        handler_.reset();
    }

    // The spy is set up before navigating so that a quick loadFinished is not missed. False means
    // either no signal within 20 seconds or a load that ended in failure.
    bool load(const QUrl& url) {
        QSignalSpy loaded(window->view(), &QWebEngineView::loadFinished);
        window->navigate(url);
        return loaded.wait(20000) && loaded.first().at(0).toBool();
    }

    // Selecting everything first makes the typed text replace the address of the current page;
    // Return then navigates.
    void typeAddress(const QString& text) {
        QLineEdit* edit = window->addressBox()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    qv::testing::TempInstallation inst_;
    QWebEngineProfile profile_;  // off the record, one per test
    std::unique_ptr<qv::ScopedMessageHandler> handler_;
    std::unique_ptr<BrowserWindow> window;
    QStringList messages;
    QStringList dialogs;
    // Set by a test to work on a dialog and choose its result; while empty, dialogs get their
    // default answer.
    std::function<int(QDialog&)> onDialog;
};

TEST_F(BrowserTest, MenusAcceleratorsAndToolbarAreTheSuitesOwn) {
    QStringList menus;
    for (QAction* a : window->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Datei", "&Ansicht", "&Aktion", "F&avoriten", "&Hilfe"}));
    const struct {
        int id;
        const char* text;
        // The sequence that is really bound. The part of the text after the tab is just the label
        // shown in the menu, so both are checked; command 33800 has a key but no such label. An
        // empty sequence means no shortcut.
        QKeySequence key;
    } commands[] = {
        {57601, "Öffnen\tStrg+O", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {57607, "&Drucken...\tStrg+P", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {57665, "&Schließen", {}},
        {59392, "&Symbolleiste", {}},
        {59393, "S&tatus Leiste", {}},
        {32821, "ep Linksammlung ausschalten", {}},
        {32782, "Ganz groß", {}},
        {32786, "Ganz klein", {}},
        {32778, "Sto&p\tEsc", QKeySequence(Qt::Key_Escape)},
        {32779, "&Refresh\tF5", QKeySequence(Qt::Key_F5)},
        {32787, "&Zurück\tAlt+Pfeil links", QKeySequence(Qt::ALT | Qt::Key_Left)},
        {32788, "&Forward\tAlt+Pfeil rechts", QKeySequence(Qt::ALT | Qt::Key_Right)},
        {32789, "S&tartseite", {}},
        {32790, "Im Internet &suchen", {}},
        {32819, "Internet Einstellungen", {}},
        {33800, "Hilfesystem", QKeySequence(Qt::Key_F1)},
        {57664, "Über...", {}},
        {32820, "Normale Ansicht", QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_S)},
    };
    for (const auto& c : commands) {
        // Commands are found by object name, for example "command57601".
        auto* a = window->findChild<QAction*>(QStringLiteral("command%1").arg(c.id));
        ASSERT_TRUE(a) << c.id;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.text)) << c.id;
        EXPECT_EQ(a->shortcut(), c.key) << c.id;
    }
    QStringList buttons;
    // The toolbar's action list can also hold separators and the like; the name prefix picks out
    // the buttons.
    for (QAction* a : window->findChild<QToolBar*>("toolbar")->actions())
        if (a->objectName().startsWith("button")) buttons << a->text();
    EXPECT_EQ(buttons,
              (QStringList{"Zurück", "Vor", "Stopp", "Reload", "Startseite", "Suchen", "Favoriten",
                           "Drucken", "Schrift", "E-Mail", "Auswahl", "Verlauf", "Leeren"}));
    EXPECT_EQ(window->windowTitle(), "Veskos Lumetrion Internetbrowser");
}

TEST_F(BrowserTest, TypedAddressesNavigateAndAreRememberedOnce) {
    // Created before typing, as in load(), because Return starts the navigation at once.
    QSignalSpy loaded(window->view(), &QWebEngineView::loadFinished);
    typeAddress("qrc:/qvabc/index.htm");
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(window->view()->url().toString(), "qrc:/qvabc/index.htm");
    EXPECT_EQ(window->addresses().entries(), QStringList{"qrc:/qvabc/index.htm"});
    EXPECT_EQ(window->addressBox()->count(), 1);
    typeAddress("QRC:/qvabc/index.htm");  // differs only in case: not added again
    // Gives the second navigation time to take effect; an immediate check could pass before
    // anything had been added.
    QTest::qWait(300);
    EXPECT_EQ(window->addresses().entries().size(), 1);
    QFile file(inst_.path("qvdata/qvbrowserurl.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file keeps the spelling that was typed first.
    EXPECT_EQ(file.readAll(), "qrc:/qvabc/index.htm\n");
}

TEST_F(BrowserTest, PromotionBarButtonsOpenTipMenusAndTheirPages) {
    ASSERT_TRUE(load(window->startPage()));
    auto* dock = window->findChild<QDockWidget*>("qvpromobar-dock");
    ASSERT_TRUE(dock);
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    // Button 503 belongs to category 503 - 500 + 1 = 4, so its menu holds the commands 831 to 835.
    auto* button = dock->findChild<QAbstractButton*>("button503");
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // The menu need not be open when mouseClick returns, so its visibility is polled for up to 3
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window->tipMenu()->isVisible(), 3000);
    QStringList entries;
    for (QAction* a : window->tipMenu()->actions()) entries << a->text();
    EXPECT_EQ(entries, (QStringList{"Verschiedenes", "Fotomarkt", "Bilderarchive",
                                    "Bilderagenturen", "Online Bildentwickler"}));
    // Right-aligned at the mouse: the menu ends where the pointer is.
    EXPECT_LE(window->tipMenu()->geometry().right(), QCursor::pos().x() + 1);
    QSignalSpy loaded(window->view(), &QWebEngineView::loadFinished);
    // Index 2 is the third entry, command 833, whose page lies in the library of category 4,
    // "qvtipp0401".
    window->tipMenu()->actions().at(2)->trigger();
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(window->view()->url().toString(), "qrc:/qvtipp0401/bilderwelt_bildarchive.htm");
    // trigger() runs the action without closing the menu, so it is hidden by hand to keep it off
    // the screenshot.
    window->tipMenu()->hide();
    QTest::qWait(2600);  // the first sponsor picture
    window->grab().save(screenshotPath("browser-tip-page.png"));
}

TEST_F(BrowserTest, SelectionClosesTheBrowserOnlyWhenTheProgramStarted) {
    // There is no launcher file yet, so the start fails: one message, and the window must stay.
    window->SendCommand(32800);
    ASSERT_EQ(messages.size(), 1);
    // A successful start may close the window with a delay, as the 4 seconds allowed at the end
    // show. The wait makes sure that no late close follows a failed start.
    QTest::qWait(2300);
    EXPECT_TRUE(window->isVisible());

    // E-mail without the mail program: a clear message, nothing else.
    window->SendCommand(32794);
    EXPECT_EQ(messages.size(), 2);

    // A shell script that ends at once with 0 serves as the launcher. It is written while the
    // window is already open, so the path has to be looked up when the command runs.
    QFile launcher(window->launcherPath());
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\nexit 0\n");
    launcher.close();
    // Without the execute bit the script could not be started and the command would fail as
    // before.
    launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    window->SendCommand(32800);
    // Still 2: a successful start shows no message.
    EXPECT_EQ(messages.size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 4000);
}

TEST_F(BrowserTest, DeletionEmptiesWhatWasChosenAndShowsMessage9138) {
    typeAddress("qrc:/qvabc/index.htm");
    QTest::qWait(500);
    ASSERT_EQ(window->addresses().entries().size(), 1);
    // Only cookies: nothing is deleted.
    onDialog = [](QDialog& dialog) {
        // Only the selection dialog is changed; any other dialog, such as the closing notice, is
        // simply accepted. Unticking 1002, 1003 and 1006 leaves just the cookie box 1005, which
        // counts for nothing without the temporary files.
        if (dialog.objectName() != "qvbrowser-146") return int(QDialog::Accepted);
        for (int id : {1002, 1003, 1006})
            dialog.findChild<QCheckBox*>(QStringLiteral("control%1").arg(id))->setChecked(false);
        return int(QDialog::Accepted);
    };
    window->SendCommand(32802);
    EXPECT_EQ(window->addresses().entries().size(), 1);
    // The notice appears even though nothing was deleted.
    EXPECT_TRUE(dialogs.contains("qvnotices-220-9138") || dialogs.join(",").contains("9138"))
        << dialogs.join(",").toStdString();
    // Everything: the address list is emptied and its file too.
    onDialog = {};
    // Forgets the first run's dialogs; otherwise its notice would satisfy the last check below.
    dialogs.clear();
    // The dialog now gets its default answer with its boxes as they start out, all choices ticked.
    window->SendCommand(32802);
    EXPECT_TRUE(window->addresses().entries().isEmpty());
    EXPECT_EQ(window->addressBox()->count(), 0);
    QFile file(inst_.path("qvdata/qvbrowserurl.dat"));
    // Opening must succeed: the file is emptied, not removed.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().isEmpty());
    EXPECT_TRUE(dialogs.join(",").contains("9138"));
}

TEST_F(BrowserTest, FullViewHidesTheBarsAndCommand32820BringsThemBack) {
    auto* dock = window->findChild<QDockWidget*>("qvpromobar-dock");
    ASSERT_TRUE(dock);
    window->activateWindow();
    // The key press reaches the window's shortcuts only while the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F11);  // full view
    QTest::qWait(50);
    EXPECT_TRUE(window->fullView());
    EXPECT_FALSE(window->menuBar()->isVisible());
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_FALSE(window->findChild<QToolBar*>("toolbar")->isVisible());
    EXPECT_FALSE(dock->isVisible());
    // Ctrl+Alt+Shift+S is bound to command 32820 (checked with the menus), which
    // brings everything back.
    window->SendCommand(32820);
    QTest::qWait(50);
    EXPECT_FALSE(window->fullView());
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_TRUE(window->findChild<QToolBar*>("addressbar")->isVisible());
    EXPECT_TRUE(dock->isVisible());
    // "ep Linksammlung ausschalten" hides the promotion bar.
    window->SendCommand(32821);
    // The dock had just come back from full view, so this hides it by the command alone.
    EXPECT_FALSE(dock->isVisible());
}

TEST_F(BrowserTest, FavouritesMenuListsShortcutsAndOpensThem) {
    QDir().mkpath(inst_.path("Favoriten"));
    QFile url(inst_.path("Favoriten/Tipps.url"));
    ASSERT_TRUE(url.open(QIODevice::WriteOnly));
    url.write("[InternetShortcut]\r\nURL=qrc:/qv10tipps/index.htm\r\n");
    url.close();
    // The shortcut was written after the window had built its menu, so the menu has to be read
    // again.
    window->rebuildFavorites();
    const QList<QAction*> actions = window->favoritesMenu()->actions();
    // Two fixed commands and a separator, then the shortcut at index 3.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[3]->text(), "Tipps");
    QSignalSpy loaded(window->view(), &QWebEngineView::loadFinished);
    actions[3]->trigger();
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(window->view()->title(), "10 Tipps für lumetrion");
    // Adding the current page writes a shortcut and lists it.
    window->SendCommand(3000);
    // The file is named after the page's title, not its address.
    EXPECT_TRUE(QFile::exists(inst_.path("Favoriten/10 Tipps für lumetrion.url")));
    // Grows from 4 to 5 without a call of rebuildFavorites() here, so the command refreshes the
    // menu itself.
    EXPECT_EQ(window->favoritesMenu()->actions().size(), 5);
}

}  // namespace
}  // namespace qvbrowser
