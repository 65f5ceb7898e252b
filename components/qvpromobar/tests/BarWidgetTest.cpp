// The bar widget in a host window, driven as a user and a host would.
#include <QElapsedTimer>
#include <QPalette>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <thread>

#include "BarButton.h"
#include "BarFixture.h"
#include "SponsorClick.h"

using qvpromobar::PromoBarWidget;
using qvpromobar::SponsorClick;

namespace {

// Each channel may differ by less than 8, since the picture has been stored, read back and
// painted: 220 matches 213 but not 212.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 8 && std::abs(qGreen(a) - qGreen(b)) < 8 &&
           std::abs(qBlue(a) - qBlue(b)) < 8;
}

// Sends a real mouse click to the middle of the picture, so the bar's own hit test and settings
// decide what follows.
void clickPicture(PromoBarWidget* bar) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->pictureArea().center());
}

// Lets the bar run on its own timers through five changes. The picture number wraps after 3 while
// the transition number goes on, so the fifth change is picture 0 with transition 2004.
TEST_F(BarTest, TimersChangePicturesZeroToThreeThenZeroWithTransitions) {
    makeBar("[ADVCLICK]\nIMAGEMAX=5003\nLASTIMAGE=5000\n");
    // Shortens the pause between changes. The first change still waits for the start timer of
    // about 2 seconds, which the 4-second limit below allows for.
    bar->setChangeInterval(700);
    QSignalSpy shown(bar, &PromoBarWidget::pictureShown);
    QList<int> pictures;
    QList<int> transitions;
    // Half-way through each transition, a picture of the bar.
    int saved = 0;
    QTimer watch;
    QElapsedTimer running;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Between transitions the clock is made invalid, so it starts from zero at the first tick
        // that sees the next one running.
        if (!bar->transitionRunning()) {
            running.invalidate();
            return;
        }
        if (!running.isValid()) running.start();
        // Takes one screenshot per transition. In the first, saved and the picture count are both
        // 0, so it saves and sets saved to 1; later ticks find 1 > 0 and skip until the first
        // picture is reported.
        if (running.elapsed() >= 220 && saved <= pictures.size() && saved < 5) {
            bar->grab().save(
                screenshotPath(QStringLiteral("promobar-transition-%1.png").arg(saved)));
            saved = int(pictures.size()) + 1;
        }
    });
    watch.start();
    while (pictures.size() < 5) {
        // Signals already recorded are used up first, because wait looks only for new ones. A
        // timeout leaves the loop, and the shorter list then fails the comparison below.
        if (shown.isEmpty() && !shown.wait(4000)) break;
        while (!shown.isEmpty()) {
            const QList<QVariant> args = shown.takeFirst();
            pictures.append(args.at(0).toInt());
            transitions.append(args.at(1).toInt());
            if (pictures.size() == 1) {
                // The transition has ended when the signal arrives, so the middle of the picture
                // already has the new colour.
                EXPECT_TRUE(near(shownColour(), kColours[0]));
                bar->grab().save(screenshotPath("promobar-picture.png"));
            }
        }
    }
    EXPECT_EQ(pictures, (QList<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(transitions, (QList<int>{2000, 2001, 2002, 2003, 2004}));
    EXPECT_TRUE(near(shownColour(), kColours[0]));
}

// Two timers take turns. After a show the start timer runs; once the first picture has been shown
// the change timer is active, and a resize or a new show goes back to the start timer.
TEST_F(BarTest, PaintingDoesNotRestartTheStartTimerButShowAndResizeDo) {
    makeBar("");
    EXPECT_TRUE(bar->startTimerActive());
    EXPECT_FALSE(bar->changeTimerActive());
    QTest::qWait(400);
    for (int i = 0; i < 10; ++i) bar->repaint();
    QTest::qWait(50);
    EXPECT_TRUE(bar->startTimerActive());
    QSignalSpy shown(bar, &PromoBarWidget::pictureShown);
    // The first change comes 2 s after the show, painting or not.
    EXPECT_TRUE(shown.wait(2500));
    EXPECT_TRUE(bar->changeTimerActive());

    // The height must really differ from the 600 of makeBar, or no resize would reach the bar.
    host->resize(PromoBarWidget::kBarWidth, 640);
    QTest::qWait(20);
    EXPECT_TRUE(bar->startTimerActive());
    EXPECT_FALSE(bar->changeTimerActive());
    host->hide();
    // A hidden bar does not go on waiting for its first change.
    EXPECT_FALSE(bar->startTimerActive());
    host->show();
    EXPECT_TRUE(bar->startTimerActive());
}

TEST_F(BarTest, ClicksFollowTheSettingsAndActiveZeroSwitchesThemOff) {
    makeBar("[ADVCLICK]\nIMAGEMAX=5003\nACTIVE=0\n[1001]\nTYPE=2\nDLLNAME=klang.wav\n");
    QSignalSpy opened(bar, &PromoBarWidget::sponsorOpened);
    clickPicture(bar);
    EXPECT_TRUE(opened.isEmpty());

    // Clicks on: before any change the section is IMAGEMAX - 3999, after picture 0 it is 1001.
    QFile ini(QDir(programDir()).filePath("htmdat/HtmlCtrlUrl.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(
        "[ADVCLICK]\nIMAGEMAX=5003\n[1001]\nTYPE=2\nDLLNAME=klang.wav\n[1004]\nTYPE=1\n"
        "DLLNAME=../../x.webm\n");
    ini.close();
    clickPicture(bar);
    // A hard stop, because the lines below read the first entry of the list.
    ASSERT_EQ(opened.size(), 1);
    // Section 5003 - 3999 = 1004 names a file outside the video folder, so nothing opens, but the
    // signal is still sent with kind and section.
    EXPECT_EQ(opened.at(0).at(0).toInt(), int(SponsorClick::Kind::None));
    EXPECT_EQ(opened.at(0).at(1).toInt(), 1004);
    // No picture has changed yet, so it is the click that put the bar on the change timer, even
    // though it opened nothing.
    EXPECT_TRUE(bar->changeTimerActive());

    EXPECT_EQ(changeAndWait(), 0);
    clickPicture(bar);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(1).at(1).toInt(), 1001);
    // The sound file is not there: nothing plays, nothing breaks.
    EXPECT_EQ(opened.at(1).at(0).toInt(), int(SponsorClick::Kind::Sound));
}

TEST_F(BarTest, TooltipAppearsAfterTheMouseRestsOnThePicture) {
    makeBar("");
    QTest::mouseMove(bar, bar->pictureArea().center());
    // A second, different point makes this a real movement within the picture.
    QTest::mouseMove(bar, bar->pictureArea().center() + QPoint(1, 1));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
    // The tip shows a plain line feed where the constant has a carriage return as well.
    EXPECT_EQ(QToolTip::text(), "! Click here ! \nYou'll receive product information");
    EXPECT_EQ(QString::fromLatin1(PromoBarWidget::kTooltip),
              "! Click here ! \r\nYou'll receive product information");
    // The tooltip belongs to the whole application, so it is put away before the next test.
    QToolTip::hideText();
}

TEST_F(BarTest, InformationTextShowsAScrollBarOnlyWhenItDoesNotFit) {
    makeBar("");
    bar->showInfoText("Wählen Sie eine Vorlage.");
    // Gives the event loop time to lay out the text before the scroll bar is looked at.
    QTest::qWait(20);
    EXPECT_FALSE(bar->infoField()->verticalScrollBar()->isVisible());
    QStringList lines;
    for (int i = 0; i < 60; ++i) lines << QStringLiteral("Zeile %1 des Hilfetextes").arg(i);
    bar->showInfoText(lines.join('\n'));
    QTest::qWait(20);
    EXPECT_TRUE(bar->infoField()->verticalScrollBar()->isVisible());
    // Goes back to a short text, since a scroll bar that has appeared must also disappear again.
    bar->showInfoText("Kurz.");
    QTest::qWait(20);
    EXPECT_FALSE(bar->infoField()->verticalScrollBar()->isVisible());
    // Layout: 5 from the left, 210 from the top, 40 narrower and 250 lower than the bar.
    EXPECT_EQ(bar->infoField()->geometry(), QRect(5, 210, bar->width() - 40, bar->height() - 250));
}

TEST_F(BarTest, ColoursByIndexAndIndicesSixAndSevenKeepThem) {
    makeBar("");
    bar->setTextColor(0x00332211);  // 0x00BBGGRR: red 0x11, green 0x22, blue 0x33
    const QColor own(0x11, 0x22, 0x33), grey(220, 220, 220);
    const struct {
        std::uint32_t index;
        QColor text, back;
    } cases[] = {{0, grey, {250, 215, 22}}, {1, own, {218, 139, 2}},   {2, grey, {247, 127, 0}},
                 {3, grey, {222, 79, 4}},   {4, grey, {95, 105, 196}}, {6, grey, {95, 105, 196}},
                 {5, own, {207, 225, 8}},   {7, own, {207, 225, 8}},   {8, own, {207, 225, 8}},
                 {9, own, {229, 229, 229}}};
    // The rows depend on their order, because indices 6 and 7 keep what was set before. Index 6
    // follows 4 and still shows 95, 105, 196; index 7 follows 5 and still shows 207, 225, 8.
    // Moving a row changes what has to be expected. The text is either the host's own colour or
    // the fixed grey.
    for (const auto& c : cases) {
        bar->setBkIndex(c.index);
        const QPalette palette = bar->infoField()->palette();
        EXPECT_EQ(palette.color(QPalette::Text), c.text) << c.index;
        EXPECT_EQ(palette.color(QPalette::Base), c.back) << c.index;
    }
}

TEST_F(BarTest, ButtonsOfLayoutsSevenAndEightGoToTheHost) {
    makeBar("");
    bar->setBkIndex(8);
    QTest::qWait(20);
    EXPECT_FALSE(bar->infoField()->isVisible());
    std::vector<int> tops;
    // The object names carry the command numbers, so a button is found by the number it sends.
    for (int id = 500; id <= 508; ++id) {
        auto* button = bar->findChild<qvpromobar::BarButton*>(QStringLiteral("button%1").arg(id));
        ASSERT_TRUE(button) << id;
        EXPECT_TRUE(button->isVisible()) << id;
        EXPECT_FALSE(button->accessibleName().isEmpty());
        tops.push_back(button->y());
    }
    // At 600 pixels of height the buttons stand 30 apart, with a double step from 290 to 350
    // between 503 and 504.
    EXPECT_EQ(tops, (std::vector<int>{200, 230, 260, 290, 350, 380, 410, 440, 470}));
    bar->grab().save(screenshotPath("promobar-index8.png"));
    QTest::mouseClick(bar->findChild<qvpromobar::BarButton*>("button503"), Qt::LeftButton);
    // Keyboard: focus and Space.
    auto* last = bar->findChild<qvpromobar::BarButton*>("button508");
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Space);
    EXPECT_EQ(host->commands, (QList<int>{503, 508}));

    bar->setBkIndex(7);
    // Each bit enables one button, from the lowest up: bit 0 is set, so 2125 works, and bit 1 is
    // clear, so 2126 does not.
    bar->setButtonStatesSeven(0b0101);
    QTest::qWait(20);
    auto* first = bar->findChild<qvpromobar::BarButton*>("button2125");
    auto* second = bar->findChild<qvpromobar::BarButton*>("button2126");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible() && first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    // Changing the layout hides the buttons of index 8; they still exist and can be found.
    EXPECT_FALSE(bar->findChild<qvpromobar::BarButton*>("button500")->isVisible());
    // Taken while the host is still 600 high, for the comparison after it shrinks to 500.
    const int tallHeight = first->height();
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);  // disabled: nothing
    EXPECT_EQ(host->commands, (QList<int>{503, 508, 2125}));
    // Lower than 580 pixels: smaller buttons.
    host->resize(PromoBarWidget::kBarWidth, 500);
    QTest::qWait(20);
    EXPECT_LT(first->height(), tallHeight);
}

TEST_F(BarTest, ProgressBarSitsAtTheBottomOnlyWhileEnabled) {
    makeBar("");
    QProgressBar* progress = bar->progressBar();
    EXPECT_FALSE(progress->isVisible());
    bar->enableProgressBar(true);
    bar->setProgress(250);
    EXPECT_TRUE(progress->isVisible());
    // Values past the end are limited: 250 becomes 100.
    EXPECT_EQ(progress->value(), 100);
    // In a bar 600 high this is 575 from the top, which leaves 5 pixels free below the 20 of the
    // progress bar.
    EXPECT_EQ(progress->geometry(), QRect(3, bar->height() - 25, bar->width() - 6, 20));
    bar->enableProgressBar(false);
    EXPECT_FALSE(progress->isVisible());
}

TEST_F(BarTest, TheWorkerWaitsForThePaintingLockAndTheInterfaceDoesNot) {
    makeBar("");
    QSignalSpy shown(bar, &PromoBarWidget::pictureShown);
    // The test holds the lock as a host would, so the worker cannot finish the change it is about
    // to get.
    lock->lock();
    bar->changePicture();
    // The interface thread keeps running while the worker waits.
    QTest::qWait(300);
    EXPECT_TRUE(shown.isEmpty());
    bar->changePicture();  // left out: one change at a time
    lock->unlock();
    ASSERT_TRUE(shown.wait(3000));
    EXPECT_EQ(shown.first().at(0).toInt(), 0);
    // Long enough for a second picture to appear if the call made during the wait had been queued
    // and not dropped.
    QTest::qWait(700);
    EXPECT_EQ(shown.size(), 1);
}

// Deletes the host while a change is held up by the lock. TearDown resets the host again later,
// which does nothing on an empty pointer.
TEST_F(BarTest, ClosingDuringAChangeStopsTimersAndJoinsTheWorker) {
    makeBar("");
    lock->lock();
    bar->changePicture();
    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        lock->unlock();
    });
    host.reset();  // deletes the bar: waits for the worker, which waits for the lock
    release.join();
    // Proves that the worker gave the lock back before it ended.
    ASSERT_TRUE(lock->try_lock());
    lock->unlock();
    QTest::qWait(50);  // the worker's message to the deleted bar is dropped
}

}  // namespace
