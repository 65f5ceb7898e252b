/*
 * Drives DragLoop with input that is posted before run() is called, so the loop takes the events
 * from the queue in posting order and the tests need no second thread. The fixture supplies a
 * fresh, visible widget, and drag() records the positions passed to the move handler. The tests
 * then compare the result and those positions, and check in places that the mouse and keyboard
 * grabs are gone. Events left in the queue would reach a later drag, so they are drained between
 * runs.
 */
#include "platformui/DragLoop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "DragTestEvents.h"

namespace {

using qv::DragLoop;
using namespace qv::testing;

// A widget that counts the input reaching it, to show what the drag swallows.
class CountingWidget : public QWidget {
public:
    int keys = 0;
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class DragLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        widget = std::make_unique<CountingWidget>();
        widget->resize(300, 200);
        widget->show();
        // Lets the events of showing the widget pass now, so they do not mix with the input a test
        // posts.
        QApplication::processEvents();
    }
    void TearDown() override {
        // Nothing of one test may wait in the queue for the next.
        QApplication::processEvents();
    }

    // The handler keeps a reference to seen and stays set in loop after this returns, so seen must
    // outlive any further run of the same loop.
    DragLoop::Result drag(DragLoop& loop, std::vector<QPoint>& seen, QPoint start = {10, 10}) {
        loop.setMoveHandler([&seen](const QPoint& p) { seen.push_back(p); });
        return loop.run(start);
    }

    std::unique_ptr<CountingWidget> widget;
};

TEST_F(DragLoopTest, ReleaseCommitsAfterReportingEveryNewPosition) {
    postMove(widget.get(), {20, 15});
    postMove(widget.get(), {20, 15});  // same place: not reported again
    postMove(widget.get(), {40, 30});
    postRelease(widget.get(), {45, 31});
    DragLoop loop(widget.get());
    std::vector<QPoint> seen;
    EXPECT_EQ(drag(loop, seen), DragLoop::Result::Committed);
    // Four events give three reports: the repeated (20, 15) is dropped, and the release counts as
    // a last move because (45, 31) is a new place.
    EXPECT_EQ(seen, (std::vector<QPoint>{{20, 15}, {40, 30}, {45, 31}}));
    EXPECT_EQ(loop.lastPosition(), QPoint(45, 31));
    EXPECT_FALSE(loop.isRunning());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

TEST_F(DragLoopTest, ReleaseWithoutMovingCommitsWithoutReports) {
    // The release is at the default start of drag(), (10, 10), so there is no new position to
    // report.
    postRelease(widget.get(), {10, 10});
    DragLoop loop(widget.get());
    std::vector<QPoint> seen;
    EXPECT_EQ(drag(loop, seen), DragLoop::Result::Committed);
    EXPECT_TRUE(seen.empty());
}

TEST_F(DragLoopTest, EscapeAndRightButtonCancel) {
    struct Case {
        const char* name;
        void (*post)(QWidget*);
    };
    const Case cases[] = {
        {"escape", [](QWidget* w) { postKey(w, Qt::Key_Escape); }},
        {"right button",
         [](QWidget* w) {
             postRightPress(w, {50, 50});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        postMove(widget.get(), {30, 30});
        c.post(widget.get());
        // What follows the cancel is no longer part of the drag.
        postRelease(widget.get(), {60, 60});
        DragLoop loop(widget.get());
        std::vector<QPoint> seen;
        EXPECT_EQ(drag(loop, seen), DragLoop::Result::Cancelled);
        EXPECT_EQ(seen, (std::vector<QPoint>{{30, 30}}));
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        // Takes the release that the cancelled drag left in the queue; otherwise it could end the
        // next case's drag before its own events were reached.
        QApplication::processEvents();
    }
}

TEST_F(DragLoopTest, OtherInputIsSwallowedWhileDragging) {
    postKey(widget.get(), Qt::Key_A);
    postMouse(widget.get(), QEvent::MouseButtonPress, {5, 5}, Qt::MiddleButton);
    postRelease(widget.get(), {12, 12});
    DragLoop loop(widget.get());
    std::vector<QPoint> seen;
    EXPECT_EQ(drag(loop, seen), DragLoop::Result::Committed);
    // Both inputs were posted to the widget itself, so its counters would rise if the loop passed
    // them on.
    EXPECT_EQ(widget->keys, 0);
    EXPECT_EQ(widget->presses, 0);
}

TEST_F(DragLoopTest, EventsForOtherWidgetsCountThroughTheScreen) {
    QWidget other;
    other.setGeometry(widget->geometry().translated(0, 0));
    other.show();
    QApplication::processEvents();
    postMove(&other, {33, 44});
    postRelease(&other, {33, 44});
    DragLoop loop(widget.get());
    std::vector<QPoint> seen;
    EXPECT_EQ(drag(loop, seen), DragLoop::Result::Committed);
    // The events carry positions in the other window's coordinates. Going through global
    // coordinates gives the point the loop should report in its target's own, wherever the two
    // windows lie.
    const QPoint expected = widget->mapFromGlobal(other.mapToGlobal(QPoint(33, 44)));
    EXPECT_EQ(seen, (std::vector<QPoint>{expected}));
}

TEST_F(DragLoopTest, RefusedWhenAnotherWidgetHoldsTheMouseOrTargetIsHidden) {
    DragLoop loop(widget.get());
    std::vector<QPoint> seen;
    {
        QWidget holder;
        holder.show();
        QApplication::processEvents();
        holder.grabMouse();
        EXPECT_EQ(drag(loop, seen), DragLoop::Result::Refused);
        // The grab has to end here, so that the next refusal comes from the hidden target alone.
        holder.releaseMouse();
    }
    widget->hide();
    EXPECT_EQ(drag(loop, seen), DragLoop::Result::Refused);
    DragLoop orphan(nullptr);
    EXPECT_EQ(drag(orphan, seen), DragLoop::Result::Refused);
    EXPECT_TRUE(seen.empty());
}

TEST_F(DragLoopTest, DestroyedOrHiddenTargetCancelsWithoutBeingTouched) {
    {
        postMove(widget.get(), {30, 30});
        postRelease(widget.get(), {40, 40});
        DragLoop loop(widget.get());
        // The handler hides the target at the first move, while a release still waits in the
        // queue. The result must be Cancelled even so; the release may not commit the drag.
        loop.setMoveHandler([this](const QPoint&) { widget->hide(); });
        EXPECT_EQ(loop.run({10, 10}), DragLoop::Result::Cancelled);
        QApplication::processEvents();
    }
    widget->show();
    QApplication::processEvents();
    {
        postMove(widget.get(), {30, 30});
        DragLoop loop(widget.get());
        // Destroys the target while run() is still on the stack and inside its handler. After the
        // handler returns, the loop may not use the widget again, not even to release its grabs
        // through it.
        loop.setMoveHandler([this](const QPoint&) { widget.reset(); });
        EXPECT_EQ(loop.run({10, 10}), DragLoop::Result::Cancelled);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

TEST_F(DragLoopTest, CancelFromATimerEndsTheLoopAndDragsDoNotNest) {
    DragLoop loop(widget.get());
    // Starts with a value the test does not expect, so the check below fails if the timer never
    // ran.
    DragLoop::Result nested = DragLoop::Result::Committed;
    // The timer fires from within loop.run(), which is the only place events are processed here.
    // No input is posted, so cancel() is what ends the outer loop.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(DragLoop::anyRunning());
        DragLoop inner(widget.get());
        nested = inner.run({1, 1});
        loop.cancel();
    });
    EXPECT_EQ(loop.run({10, 10}), DragLoop::Result::Cancelled);
    EXPECT_EQ(nested, DragLoop::Result::Refused);
    EXPECT_FALSE(DragLoop::anyRunning());
}

}  // namespace
