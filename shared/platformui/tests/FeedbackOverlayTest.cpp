/*
 * Grabs the target widget as an image and reads single pixels, to show what the overlay paints and
 * where it leaves the target visible. The target is plain green, so the colours painted by the
 * tests stand out from it. Other tests check the overlay's geometry, its passing on of the mouse
 * and its lifetime as a child of the target. The last one joins it to DragLoop: the move handler
 * changes a rectangle and asks the overlay to repaint it.
 */
#include "platformui/FeedbackOverlay.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <memory>

#include "DragTestEvents.h"
#include "platformui/DragLoop.h"

namespace {

using qv::FeedbackOverlay;
using namespace qv::testing;

// A target that paints itself plain green and counts the presses it gets.
class GreenWidget : public QWidget {
public:
    int presses = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

QImage shot(QWidget& widget) {
    // grab() renders child widgets too, so the overlay is in the picture. RGB32 pixels are opaque,
    // which lets them be compared directly with QColor::rgb().
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class FeedbackOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        target.resize(200, 120);
        // The target owns the overlay as its Qt child, so the fixture does not delete it.
        overlay = new FeedbackOverlay(&target);
        target.show();
        QApplication::processEvents();
    }
    GreenWidget target;
    FeedbackOverlay* overlay = nullptr;
};

TEST_F(FeedbackOverlayTest, CoversTheTargetAndFollowsItsSize) {
    EXPECT_EQ(overlay->geometry(), target.rect());
    target.resize(320, 240);
    QApplication::processEvents();
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 320, 240));
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(FeedbackOverlayTest, DrawsOnTopAndClearingShowsTheTargetAgain) {
    EXPECT_EQ(shot(target).pixel(50, 50), QColor(Qt::green).rgb());
    // The red square covers 40 to 59 in both directions: (50, 50) lies inside it and (10, 10)
    // outside.
    overlay->setPaintFunction([](QPainter& p) { p.fillRect(40, 40, 20, 20, Qt::red); });
    EXPECT_TRUE(overlay->isShowingFeedback());
    QImage drawn = shot(target);
    EXPECT_EQ(drawn.pixel(50, 50), QColor(Qt::red).rgb());
    EXPECT_EQ(drawn.pixel(10, 10), QColor(Qt::green).rgb());  // transparent elsewhere
    overlay->clear();
    EXPECT_FALSE(overlay->isShowingFeedback());
    EXPECT_EQ(shot(target).pixel(50, 50), QColor(Qt::green).rgb());
}

TEST_F(FeedbackOverlayTest, FrameIsVisibleDotsOnAnyBackground) {
    overlay->setPaintFunction(
        [](QPainter& p) { FeedbackOverlay::drawFrame(p, QPolygonF(QRectF(20, 20, 100, 60))); });
    const QImage drawn = shot(target);
    int black = 0, white = 0;
    // Walks the 100 pixels of the frame's top edge. Green counts as neither colour, so both counts
    // can come only from the drawn dots.
    for (int x = 20; x < 120; ++x) {
        const QRgb c = drawn.pixel(x, 20);
        black += c == qRgb(0, 0, 0);
        white += c == qRgb(255, 255, 255);
    }
    EXPECT_GT(black, 30);
    EXPECT_GT(white, 30);
    // A point inside the frame keeps the target's colour: only the outline is drawn, not a filled
    // area.
    EXPECT_EQ(drawn.pixel(60, 50), QColor(Qt::green).rgb());
}

TEST_F(FeedbackOverlayTest, MouseGoesThroughToTheTarget) {
    postMouse(&target, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    QApplication::processEvents();
    // A press on the overlay's area lands on the target.
    QWidget* under = target.childAt(50, 50);
    // Null means that the hit test found no child at this point, which leaves the target itself.
    EXPECT_TRUE(under == nullptr || under != overlay);
    EXPECT_EQ(target.presses, 1);
}

TEST_F(FeedbackOverlayTest, DiesWithItsTarget) {
    auto owner = std::make_unique<QWidget>();
    QPointer<FeedbackOverlay> child = new FeedbackOverlay(owner.get());
    owner.reset();
    // QPointer turns null when its object is destroyed, so this can be asked without touching the
    // deleted overlay.
    EXPECT_TRUE(child.isNull());
}

// The way trackers use the two: the frame follows the drag on the overlay.
TEST_F(FeedbackOverlayTest, DragFeedbackEndsAtTheReleasePosition) {
    QRect frame(20, 20, 40, 30);
    const QRect start = frame;
    // Holds frame by reference, so the move handler only has to change frame and call update().
    const auto paintFrame = [&frame](QPainter& p) { p.fillRect(frame, Qt::blue); };
    overlay->setPaintFunction(paintFrame);
    qv::DragLoop loop(&target);
    QPoint press(30, 30);
    loop.setMoveHandler([&](const QPoint& p) {
        // Each position is measured from the press and applied to the start rectangle, so steps do
        // not add up. The release at (100, 72) minus the press at (30, 30) gives the shift (70,
        // 42).
        frame = start.translated(p - press);
        overlay->update();
    });
    postMove(&target, {60, 50});
    postMove(&target, {90, 70});
    postRelease(&target, {100, 72});
    ASSERT_EQ(loop.run(press), qv::DragLoop::Result::Committed);
    EXPECT_EQ(frame, start.translated(70, 42));
    const QImage drawn = shot(target);
    EXPECT_EQ(drawn.pixel(frame.center()), QColor(Qt::blue).rgb());
    EXPECT_EQ(drawn.pixel(start.topLeft()), QColor(Qt::green).rgb());
}

}  // namespace
