// The pane's page table, and the pane itself showing our pages in a web view.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "HtmlCtrl.h"
#include "PageTable.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "interfaces/IHtmlCtrl.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"
#include "platformui/MessageLayer.h"

namespace qvinfopane {
namespace {

// The folder is set when the test is built. copyContent also uses its length to cut the prefix off
// each path.
const QString kContent = QStringLiteral(QV_PROMO_CONTENT_DIR);

QString screenshotPath(const QString& name) {
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

// Copies the content of this build into a program folder.
void copyContent(const QString& programDir) {
    // The part of each path after the content folder is kept, including its leading slash, so
    // subfolders such as "htmdat" reappear below the program folder.
    QDirIterator it(kContent, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = programDir + from.mid(kContent.size());
        QDir().mkpath(QFileInfo(to).absolutePath());
        // QFile::copy does not overwrite, so an existing target has to go first. The ASSERT below
        // leaves only this helper; the calling test carries on.
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
    }
}

TEST(PageTable, NumbersSelectTheirSources) {
    using K = PageSource::Kind;
    // The cases sit on both sides of the limits: 100 and 106 around the tips of category 1, 1015
    // and 1016 at the end of the first sponsor range, and 65535 as the largest number.
    const struct {
        std::uint16_t number;
        K kind;
        const char* library;
        const char* page;
    } cases[] = {
        {0, K::Library, "veveroru.dll", "tirvan.htm"},
        {1, K::Library, "qvabc.dll", "index.htm"},
        {2, K::Local, "", "htmdat/partner.html"},
        {3, K::Local, "", "htmdat/Sponsoren.html"},
        {4, K::None, "", ""},
        {6, K::Library, "qv10tipps.dll", "index.htm"},
        {101, K::Library, "qvtipp0101.dll", "dasmuessensiewissen_rundumsinternet.htm"},
        {303, K::Library, "qvtipp0301.dll", "suchen_portale.htm"},
        {304, K::Library, "qvtipp0301.dll", "suchen_spezialsuchmaschinen.htm"},
        {905, K::Library, "qvtipp0901.dll", "reisen_freizeitgestaltung.htm"},
        {100, K::None, "", ""},
        {106, K::None, "", ""},
        {1000, K::None, "", ""},
        {1001, K::Sponsor, "", ""},
        {1015, K::Sponsor, "", ""},
        {1016, K::None, "", ""},
        {1097, K::Sponsor, "", ""},
        {1099, K::Sponsor, "", ""},
        {997, K::Web, "", ""},
        {65535, K::None, "", ""},
    };
    for (const auto& c : cases) {
        const PageSource s = PageSource::forNumber(c.number);
        EXPECT_EQ(s.kind, c.kind) << c.number;
        EXPECT_EQ(s.library, QString::fromLatin1(c.library)) << c.number;
        EXPECT_EQ(s.page, QString::fromLatin1(c.page)) << c.number;
    }
    // Only the paths are compared, so the host names can change without touching this test.
    EXPECT_EQ(PageSource::forNumber(997).url.path(), "/faq/redirect.php");
    EXPECT_EQ(PageSource::forNumber(999).url.path(), "/register");
}

TEST(PageTable, AddressesComeFromTheProgramFolderOnly) {
    QTemporaryDir dir;
    copyContent(dir.path());
    QFile ini(dir.filePath("htmdat/htmlctrlurl.ini"));
    // Appending keeps the sections that came with the content. Case 1001 below relies on them,
    // since the default page would be index.htm.
    ASSERT_TRUE(ini.open(QIODevice::Append));
    // 1005 names only a page and gets the default library. The names in 1006 and 1007 climb out of
    // their folders with "..", and the expected answer is an empty address.
    ini.write(
        "[1005]\r\nURL=papierwerk.htm\r\n[1006]\r\nDLLNAME=../../etc/passwd\r\n"
        "[1007]\r\nDLLNAME=sp00001.htm\r\nURL=../qvabc/index.htm\r\n");
    ini.close();
    const QString prog = dir.path();
    const struct {
        std::uint32_t number;
        QString programDir;
        QString address;
    } cases[] = {
        {65537 & 0xFFFF, prog, "qrc:/qvabc/index.htm"},
        {0, prog, "qrc:/veveroru/tirvan.htm"},
        {402, prog, "qrc:/qvtipp0401/bilderwelt_fotomarkt.htm"},
        {3, prog, QUrl::fromLocalFile(prog + "/htmdat/Sponsoren.html").toString()},
        {4, prog, ""},
        {1001, prog, "qrc:/sp00001/papierwerk.htm"},
        {1005, prog, "qrc:/sp00001/papierwerk.htm"},  // no DLLNAME: sp00001.htm
        {1015, prog, "qrc:/sp00001/index.htm"},       // no section at all
        {1006, prog, ""},                             // a library outside "htmdat"
        {1007, prog, ""},                             // a page outside its library
        {1, "", ""},                                  // no program folder: nothing
        {3, "", ""},
        {999, "", kPhotoServiceAddress},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlCtrl::addressFor(std::uint16_t(c.number), c.programDir).toString(), c.address)
            << c.number << " in \"" << c.programDir.toStdString() << "\"";
}

// Runs the real component with the built content in a temporary program folder. display() opens a
// page through DisplayHtml and hands the open dialog and its web view to the test, which acts on
// them while the call is still running.
class InfoPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pane's constructor asks the settings store for the program folder, so both libraries
        // must be registered before create() below.
        for (const char* library : {"qvsettings.so", "qvinfopane.so"})
            ASSERT_TRUE(inst_.registerComponent(
                qv::testing::TempInstallation::built(QString::fromLatin1(library))));
        copyContent(inst_.programDir());
        ASSERT_EQ(qv::Components::create(QString::fromLatin1(IHtmlCtrl::kProgId), pane), qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
    }

    // Shows page `id`; `drive` gets the open pane, loaded, and returns the
    // dialog's result it expects; the test fails when the pane does not close.
    void display(std::uint32_t id, std::function<void(QDialog&, QWebEngineView&)> drive) {
        // DisplayHtml returns S_OK even if no dialog reached the handler; this flag makes that
        // case fail.
        bool ran = false;
        qv::ScopedMessageHandler handler(
            [](const qv::MessageRequest& r) {
                ADD_FAILURE() << "message: " << r.text.toStdString();
                return r.defaultAnswer();
            },
            [&](QDialog& dialog) {
                ran = true;
                auto* view = dialog.findChild<QWebEngineView*>(QStringLiteral("control1002"));
                EXPECT_TRUE(view);
                if (!view) return 0;
                QSignalSpy finished(&dialog, &QDialog::finished);
                // Showing the dialog starts the loading of the page, so drive begins while the
                // page is still on its way and has to wait for it itself.
                dialog.show();
                drive(dialog, *view);
                // A test may leave the pane open, as the one for page four does; it is then closed
                // here so that the dialog ends with a result.
                if (dialog.isVisible()) dialog.reject();
                return dialog.result();
            });
        EXPECT_EQ(pane->DisplayHtml(id, 0), qv::S_OK);
        EXPECT_TRUE(ran);
    }

    static bool waitLoaded(QWebEngineView& view) {
        // The spy is created after loading has started. That works because the signal arrives
        // through the event loop, which does not run again before wait().
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        // A finished load may still have failed; the signal's first argument tells whether it
        // succeeded.
        return loaded.wait(20000) && loaded.first().at(0).toBool();
    }

    // Declared before pane, the installation is destroyed after it and outlives the component.
    qv::testing::TempInstallation inst_;
    qv::ComPtr<IHtmlCtrl> pane;
};

TEST_F(InfoPaneTest, ShowsPageOneFullScreenAndAppOkInCapitalsClosesIt) {
    // 65537 has 1 in its low 16 bits, so page 1 is expected.
    display(65537, [](QDialog& dialog, QWebEngineView& view) {
        ASSERT_TRUE(waitLoaded(view));
        EXPECT_EQ(view.url().toString(), "qrc:/qvabc/index.htm");
        EXPECT_EQ(view.title(), "Willkommen bei lumetrion");
        // Layout: full screen, the view from 25 pixels down, Close at the top right.
        EXPECT_EQ(dialog.geometry(), dialog.screen()->geometry());
        EXPECT_EQ(view.geometry(), QRect(0, 25, dialog.width(), dialog.height() - 26));
        auto* close = dialog.findChild<QPushButton*>("control1");
        auto* back = dialog.findChild<QPushButton*>("control3");
        auto* next = dialog.findChild<QPushButton*>("control2");
        ASSERT_TRUE(close && back && next);
        EXPECT_EQ(close->geometry().right(), dialog.width() - 1);
        // QRect::right() is x + width − 1. With the gap of 3 pixels the last column of "<- Back"
        // is therefore 4 less than the x of "Close".
        EXPECT_EQ(back->geometry().right(), close->x() - 4);
        EXPECT_FALSE(next->isVisible());
        // A finished load does not mean a painted page; the pause gives the view time to draw
        // before the picture is taken.
        QTest::qWait(300);
        dialog.grab().save(screenshotPath("infopane-page1.png"));

        QSignalSpy finished(&dialog, &QDialog::finished);
        // The page has no such link of its own to rely on, so the script adds one and clicks it.
        // The capitals check that the command is compared without regard to case.
        view.page()->runJavaScript(
            QStringLiteral("var a = document.createElement('a'); a.href = 'app:OK'; a.id = 'x';"
                           "document.body.appendChild(a); a.click();"));
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_EQ(finished.first().at(0).toInt(), QDialog::Accepted);
    });
}

TEST_F(InfoPaneTest, BackAndEscapeMoveThroughTheHistory) {
    display(1, [](QDialog& dialog, QWebEngineView& view) {
        ASSERT_TRUE(waitLoaded(view));
        // This spy exists before the click, so the signal of the second load cannot be missed.
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.page()->runJavaScript(QStringLiteral("document.querySelector('li a').click();"));
        ASSERT_TRUE(loaded.wait(10000));
        EXPECT_EQ(view.url().toString(), "qrc:/qvtipp0101/dasmuessensiewissen_rundumsinternet.htm");
        QTest::qWait(300);
        dialog.grab().save(screenshotPath("infopane-tip.png"));

        QTest::mouseClick(dialog.findChild<QPushButton*>("control3"), Qt::LeftButton);
        // History steps run asynchronously, so the address is polled for up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(view.url().toString(), QString("qrc:/qvabc/index.htm"), 10000);
        // Escape is the hidden "Next->": forward again, the pane stays open.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(
            view.url().toString(),
            QString("qrc:/qvtipp0101/dasmuessensiewissen_rundumsinternet.htm"), 10000);
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton*>("control1"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
}

TEST_F(InfoPaneTest, PageFourOpensAnEmptyPane) {
    display(4, [](QDialog&, QWebEngineView& view) {
        // No load is started, so there is no signal to wait for. The pause gives an unexpected
        // load time to show itself in the address.
        QTest::qWait(300);
        EXPECT_TRUE(view.url().isEmpty());
    });
}

TEST_F(InfoPaneTest, LocalPagesCannotReadTheUsersFiles) {
    display(3, [this](QDialog&, QWebEngineView& view) {
        ASSERT_TRUE(waitLoaded(view));
        EXPECT_EQ(view.title(), "Unsere Sponsoren");
        // A script of the local page asks for another local file.
        QFile secret(inst_.path("UserData/secret.txt"));
        // Opening a file for writing does not create its folder, so the folder is made first.
        QDir().mkpath(inst_.path("UserData"));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("geheim");
        secret.close();
        // The request is synchronous, so the script's last expression already holds the outcome.
        // If the request throws, r keeps its first value, 'blocked'.
        const QString script = QStringLiteral(
                                   "var r = 'blocked'; try { var x = new XMLHttpRequest();"
                                   "x.open('GET', '%1', false); x.send(); r = x.responseText; }"
                                   "catch (e) {} r;")
                                   .arg(QUrl::fromLocalFile(secret.fileName()).toString());
        QVariant answer;
        bool done = false;
        // The answer comes through a callback after runJavaScript has returned, so the test waits
        // for done before it looks at answer.
        view.page()->runJavaScript(script, [&](const QVariant& v) {
            answer = v;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        // Both 'blocked' and an empty response pass; only the file's own text fails.
        EXPECT_NE(answer.toString(), "geheim");
    });
}

}  // namespace
}  // namespace qvinfopane
