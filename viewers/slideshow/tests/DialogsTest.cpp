/*
 * Drives the settings dialog and the show dialog with simulated clicks and keys and checks their
 * results, control states and frames. Controls are found by number through their object names. The
 * show tests share a fixture that replaces waiting time with a manually advanced clock and file
 * decoding with a synchronous source, so only transitions with a length above zero need real time.
 * Some tests also save pictures to a screenshot folder for viewing by eye.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ShowTestSupport.h"
#include "TestPaths.h"
#include "slideshow/SettingsDialog.h"
#include "slideshow/ShowDialog.h"
#include "slideshow/Transition.h"

using namespace qv::slideshow;

namespace {

// Creates the folder beside the test binaries if needed; an existing one is kept.
QString screenshotDir() {
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.absolutePath();
}

// Records a failure and returns null when the number is not found. The fatal ASSERT form cannot be
// used in a function that returns a value.
template <class T>
T* control(QWidget& dialog, int id) {
    T* widget = dialog.findChild<T*>(QStringLiteral("control%1").arg(id));
    EXPECT_TRUE(widget) << "control" << id;
    return widget;
}

// Control 205 is the effect list, 207 the automatic advance, 210 and 212 the choices of 2 and 8
// seconds, and 1 the button that accepts.
TEST(SettingsDialog, OpensWithTheDefaultsAndStoresTheChoice) {
    SettingsDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(screenshotDir() + "/slideshow-settings.png");
    EXPECT_TRUE(control<QRadioButton>(dialog, 210)->isChecked());  // "2 Sekunden"
    EXPECT_EQ(control<QComboBox>(dialog, 205)->currentText(), QStringLiteral("Diashow"));
    EXPECT_EQ(control<QComboBox>(dialog, 205)->count(), 7);
    EXPECT_TRUE(control<QCheckBox>(dialog, 207)->isChecked());

    auto* eight = control<QRadioButton>(dialog, 212);
    // Clicks near the left edge, where the indicator is: a radio button reacts on its indicator
    // and label, not on its whole width.
    QTest::mouseClick(eight, Qt::LeftButton, {}, QPoint(5, eight->height() / 2));
    auto* list = control<QComboBox>(dialog, 205);
    list->setFocus();
    // Three steps down from row 0, "Diashow", reach row 3 of kEffects, which carries the number
    // 15000.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::mouseClick(control<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const Settings s = dialog.settings();
    EXPECT_EQ(s.intervalSeconds, 8);
    EXPECT_EQ(s.effect, 15000);  // "Zoom von Innen"
    EXPECT_TRUE(s.autoAdvance);
}

// Switching the timer off greys out the effect list and the four time choices, and the stored
// setting follows the box.
TEST(SettingsDialog, AutomaticAdvanceOffDisablesTimeAndEffect) {
    SettingsDialog dialog;
    dialog.show();
    auto* box = control<QCheckBox>(dialog, 207);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(control<QComboBox>(dialog, 205)->isEnabled());
    for (int id : {209, 210, 211, 212}) {
        EXPECT_FALSE(control<QRadioButton>(dialog, id)->isEnabled());
    }
    EXPECT_FALSE(dialog.settings().autoAdvance);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Same dialog under other numbers: the default time is 208 here instead of 210, the effect list
// 203 instead of 205 and the check box 204 instead of 207.
TEST(SettingsDialog, ThePlayerLibraryHasItsOwnControlIds) {
    SettingsDialog dialog(SettingsDialog::kPlayerIds);
    EXPECT_TRUE(control<QRadioButton>(dialog, 208)->isChecked());
    EXPECT_TRUE(control<QComboBox>(dialog, 203));
    EXPECT_TRUE(control<QCheckBox>(dialog, 204));
}

// A strip of 20 pixels stays free at the left, so 1024 leaves 1004. With false, another 20 are
// taken from the height: 768 - 20 = 748.
TEST(ShowDialog, CanvasLayout) {
    EXPECT_EQ(ShowDialog::canvasRectFor({1024, 768}, true), QRect(20, 0, 1004, 768));
    EXPECT_EQ(ShowDialog::canvasRectFor({1024, 768}, false), QRect(20, 0, 1004, 748));
}

// A show dialog over a temporary folder of empty files, which supply only names. The order of the
// members matters: the dialog uses the folder, the clock and the failure list, so it is declared
// last and destroyed first.
struct ShowFixture {
    explicit ShowFixture(Settings settings, QStringList files, int transitionMs = 0)
        : folder(makeFolder(files)) {
        ShowDialog::Options options;
        options.folder = folder->path();
        options.patterns = pictureSuffixPatterns(true);
        options.settings = settings;
        options.scheduler = &clock;
        options.source = &syncSource;
        options.transitionMs = transitionMs;
        options.reportLoadError = [this](const QString& path) { failed << path; };
        dialog = std::make_unique<ShowDialog>(std::move(options));
        dialog->resize(1024, 768);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::qWait(1);  // the show starts once the window is up
    }
    std::unique_ptr<QTemporaryDir> folder;
    ManualScheduler clock;
    QStringList failed;
    std::unique_ptr<ShowDialog> dialog;
};

// Return changes the frame at once, with no event loop in between, because a show without a timer
// has no transition after its first picture. The frame is 748 high, matching the layout with false
// above.
TEST(ShowDialog, KeysWalkTheShowByHand) {
    ShowFixture f({2, 6000, false}, {"1.jpg", "2.jpg", "3.jpg"});
    ASSERT_TRUE(f.dialog->run());
    EXPECT_TRUE(control<QPushButton>(*f.dialog, 201)->isVisible());
    EXPECT_TRUE(control<QPushButton>(*f.dialog, 2)->isVisible());
    EXPECT_FALSE(control<QPushButton>(*f.dialog, 1)->isVisible());
    f.clock.elapse();  // the first picture, after 1 s
    QTest::qWait(20);
    const QImage first = f.dialog->frame();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(1004, 748));
    QTest::keyClick(f.dialog.get(), Qt::Key_Return);
    EXPECT_NE(f.dialog->frame(), first);
    QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(f.dialog->isVisible());
}

// Uses a real transition of 200 ms. Escape pressed inside it is remembered, not dropped, and
// closes the dialog once the transition is over.
TEST(ShowDialog, KeysDuringATransitionWaitForItsEnd) {
    ShowFixture f({1, 2002, true}, {"1.jpg", "2.jpg"}, 200);
    EXPECT_FALSE(control<QPushButton>(*f.dialog, 201)->isVisible());  // hidden with the timer
    f.clock.elapse();
    ASSERT_TRUE(f.dialog->isTransitionRunning());
    QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(f.dialog->isVisible());  // not inside the transition
    QTRY_VERIFY_WITH_TIMEOUT(!f.dialog->isVisible(), 3000);
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
}

// One elapsed wait and no key are enough for the report, so the second file is read while the
// first picture is still on screen.
TEST(ShowDialog, APictureThatDoesNotLoadIsReportedAndEndsTheShow) {
    ShowFixture f({1, 6000, false}, {"1.jpg", "2-bad.jpg"});
    f.clock.elapse();
    QTest::qWait(5);
    ASSERT_EQ(f.failed.size(), 1);
    EXPECT_TRUE(f.failed.first().endsWith("2-bad.jpg"));
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
}

TEST(ShowDialog, PictureOfATransitionMidway) {
    // A null picture leaves just the gradient, which serves as the old canvas.
    QImage from = composeCanvas(QSize(1004, 768), QImage());
    QImage picture(400, 300, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        QLinearGradient sky(0, 0, 0, 300);
        sky.setColorAt(0, QColor(40, 90, 200));
        sky.setColorAt(1, QColor(250, 200, 120));
        p.fillRect(picture.rect(), sky);
        p.setBrush(QColor(250, 240, 120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(290, 110), 40, 40);
        p.setBrush(QColor(30, 60, 40));
        p.drawPolygon(QPolygon({{0, 300}, {120, 170}, {230, 260}, {320, 190}, {400, 300}}));
    }
    // The painter's block has ended here, so the picture is complete before it is composed.
    const QImage to = composeCanvas(QSize(1004, 768), picture);
    // These three effects draw a wand. The images are only saved, not compared, so the test passes
    // whatever they look like.
    for (int effect : {2002, 3001, 5003}) {
        transitionFrame(from, to, effect, 0.45)
            .save(screenshotDir() + QStringLiteral("/slideshow-transition-%1.png").arg(effect));
    }
    SUCCEED();
}

}  // namespace
