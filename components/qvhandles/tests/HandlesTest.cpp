/*
 * Drives the built handles component through its IQVHandlesObj interface, as a calling program
 * would. The fixture registers and creates the component and shows a Host window; a test then sets
 * frame and angle, queues mouse or key events and calls Track, whose modal loop consumes them
 * before it returns. Results are read back through the interface, from the coordinate reports Host
 * collected, or from pixels of the grabbed window. Initialize is left to each test, because the
 * state before it is tested as well.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "DragTestEvents.h"
#include "IQVHandlesObj.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "platform/Components.h"

namespace {

using namespace qv::testing;
constexpr double kPi = std::numbers::pi;

struct Rect {
    long l, t, r, b;
    bool operator==(const Rect&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Rect's namespace;
// without it a mismatch would print as raw bytes.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.l << ", " << r.t << ", " << r.r << ", " << r.b << ")";
}

// The caller's window: white, records the coordinate reports it gets.
class Host : public QWidget {
public:
    // In order of arrival: the kind, then two values. Kind 1 carries left and top, kind 2 width
    // and height, each plus one.
    std::vector<std::array<int, 3>> reports;

protected:
    // The picture tests compare pixels with this exact colour to tell bare window from drawn
    // frame, so it can only change together with them.
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(250, 250, 245));
    }
    // Everything but the report goes on to QWidget; otherwise the window would no longer paint or
    // react.
    bool event(QEvent* e) override {
        if (e->type() == TrackerCoordsEvent::kType) {
            const auto* c = static_cast<TrackerCoordsEvent*>(e);
            reports.push_back({c->kind(), c->first(), c->second()});
            return true;
        }
        return QWidget::event(e);
    }
};

class HandlesTest : public ::testing::Test {
protected:
    // Registration has to come first, since create looks the component up by its program id. A
    // failed assertion here makes GoogleTest skip the test body, so the tests use tracker and host
    // without checking them.
    void SetUp() override {
        ASSERT_TRUE(inst.registerComponent(TempInstallation::built("qvhandles.so")));
        ASSERT_EQ(qv::Components::create(QString::fromLatin1(IQVHandlesObj::kProgId), tracker),
                  qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
        host = std::make_unique<Host>();
        host->resize(400, 360);
        host->show();
        QApplication::processEvents();
    }
    // The tracker goes before the window it may have drawn on, and the last round of events clears
    // what is still queued before the next test.
    void TearDown() override {
        tracker = {};
        host.reset();
        QApplication::processEvents();
    }

    Rect rect() {
        Rect r{};
        tracker->Get_mRect(&r.l, &r.t, &r.r, &r.b);
        return r;
    }
    Rect box() {
        Rect r{};
        tracker->GetBoundingBox(&r.l, &r.t, &r.r, &r.b);
        return r;
    }
    long hit(int x, int y) {
        // The hit codes run from -1 to 9, so -2 in a result means that the call wrote nothing.
        long v = -2;
        tracker->HitTest(x, y, &v);
        return v;
    }
    double angle() {
        double a = -1;
        tracker->get_TrackerAngle(&a);
        return a;
    }
    // A drag as a person makes it: the moves and the release wait in the
    // queue until the tracker's drag loop takes them.
    long drag(QPoint press, std::vector<QPoint> moves, bool release = true) {
        // The events must be queued before Track is called, since it returns only when the drag is
        // over. With no moves the release falls on the press point, which makes a plain click.
        for (QPoint m : moves) postMove(host.get(), m);
        if (release) postRelease(host.get(), moves.empty() ? press : moves.back());
        long result = -1;
        tracker->Track(host.get(), press.x(), press.y(), 0, nullptr, &result);
        return result;
    }

    // Declared first and so destroyed last: the installation outlives the tracker created from it.
    TempInstallation inst;
    qv::ComPtr<IQVHandlesObj> tracker;
    std::unique_ptr<Host> host;
};

// The variables start at 7 or 5, so a zero proves that the call wrote its output. The hit code is
// 0 here as well, not -1, although 0 means the top-left corner once the tracker is initialized.
TEST_F(HandlesTest, BeforeInitializeEverythingIsZero) {
    long v = 7;
    double d = 7;
    std::uint32_t u = 7;
    EXPECT_EQ(tracker->get_MinWidth(&v), qv::S_OK);
    EXPECT_EQ(v, 0);
    tracker->get_TrackerAngle(&d);
    EXPECT_EQ(d, 0);
    tracker->GetIsTrackerVisible(&u);
    EXPECT_EQ(u, 0u);
    EXPECT_EQ(rect(), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(hit(150, 150), 0);
    long result = 5;
    EXPECT_EQ(tracker->Track(host.get(), 1, 1, 0, nullptr, &result), qv::S_OK);
    EXPECT_EQ(result, 0);
}

// The minimum of 30 by 40 is what counts after Initialize, not the 10 and 5 that TurnTracker's
// members start with.
TEST_F(HandlesTest, InitializeDefaults) {
    ASSERT_EQ(tracker->Initialize(), qv::S_OK);
    struct Case {
        const char* name;
        // A pointer to member function lets one loop call every getter in the table.
        qv::HRESULT (IQVHandlesObj::*get)(long*);
        long expected;
    };
    const Case cases[] = {
        {"MinWidth", &IQVHandlesObj::get_MinWidth, 30},
        {"MinHeight", &IQVHandlesObj::get_MinHeight, 40},
        {"HandleSize", &IQVHandlesObj::get_HandleSize, 8},
        {"Type", &IQVHandlesObj::get_Type, 2},
        {"bEnableTurning", &IQVHandlesObj::get_bEnableTurning, 0},
    };
    for (const Case& c : cases) {
        long v = -1;
        (tracker.get()->*(c.get))(&v);
        EXPECT_EQ(v, c.expected) << c.name;
    }
    EXPECT_EQ(rect(), (Rect{100, 100, 200, 250}));
    EXPECT_EQ(angle(), 0.0);
    // At angle 0 the box is the frame itself, with no rounding between them.
    EXPECT_EQ(box(), rect());
}

// DrawTrackerRect toggles, so three equal calls show, hide and show the frame. Draw then resets
// the state to hidden without a toggle, because a repaint has already wiped the picture and the
// next call must draw, not erase.
TEST_F(HandlesTest, VisibilityFollowsTheStaticFrame) {
    tracker->Initialize();
    std::uint32_t visible = 9;
    tracker->GetIsTrackerVisible(&visible);
    EXPECT_EQ(visible, 0u);
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, host.get());
    tracker->GetIsTrackerVisible(&visible);
    EXPECT_EQ(visible, 1u);
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, host.get());
    tracker->GetIsTrackerVisible(&visible);
    EXPECT_EQ(visible, 0u);
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, host.get());
    tracker->Draw(nullptr);  // the window was repainted
    tracker->GetIsTrackerVisible(&visible);
    EXPECT_EQ(visible, 0u);
}

// At a quarter turn the half width becomes 75 and the half height 50. So (215, 175), 65 to the
// right of the centre, is inside, and (150, 110), 65 above it, is outside, the reverse of the
// upright frame. The later switch to 30 degrees shows that the box follows the angle and is not
// kept from the earlier calls.
TEST_F(HandlesTest, HitTestsOfATurnedFrameBeforeAnySetRect) {
    tracker->Initialize();
    tracker->put_TrackerAngle(kPi / 2);
    // Inside the turned frame, outside the upright one: geometry is built on demand.
    EXPECT_EQ(hit(215, 175), 8);
    EXPECT_EQ(hit(150, 110), -1);
    EXPECT_EQ(box(), (Rect{75, 125, 225, 225}));
    tracker->put_TrackerAngle(kPi / 6);
    EXPECT_EQ(box(), (Rect{69, 85, 230, 264}));
}

// The shift is the last point less the press, (170, 220) - (150, 200) = (20, 20); the stop at
// (160, 205) adds nothing.
TEST_F(HandlesTest, MoveDragAtAngleZero) {
    tracker->Initialize();
    EXPECT_EQ(drag({150, 200}, {{160, 205}, {170, 220}}), 1);
    EXPECT_EQ(rect(), (Rect{120, 120, 220, 270}));
    // A press that does not move changes nothing.
    EXPECT_EQ(drag({150, 200}, {}), 0);
    EXPECT_EQ(rect(), (Rect{120, 120, 220, 270}));
    // A press on nothing.
    EXPECT_EQ(drag({10, 10}, {{40, 40}}), 0);
    // A press that starts no drag may leave its move and release in the queue. Delivering them now
    // must not change the frame either.
    QApplication::processEvents();
    EXPECT_EQ(rect(), (Rect{120, 120, 220, 270}));
}

TEST_F(HandlesTest, EscapeAndRightButtonCancelEveryDrag) {
    struct Case {
        const char* name;
        double angle;
        bool turning;
        QPoint press;
    };
    const Case cases[] = {
        {"upright move", 0, false, {150, 200}},
        {"upright corner", 0, false, {100, 100}},
        {"upright rotation", 0, true, {150, 137}},
        {"turned move", kPi / 6, false, {150, 175}},
        {"turned corner", kPi / 6, false, {235, 135}},
        {"turned rotation", kPi / 6, true, {169, 142}},
    };
    // Each of the six drags is cancelled in both ways, and Initialize with the setters puts back
    // the same start before every round.
    for (const Case& c : cases) {
        for (bool escape : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (escape ? " escape" : " right button"));
            tracker->Initialize();
            tracker->put_bEnableTurning(c.turning);
            tracker->put_TrackerAngle(c.angle);
            tracker->Set_mRect(100, 100, 200, 250);
            // The move comes before the cancel so that there is a changed frame or angle to throw
            // away.
            postMove(host.get(), c.press + QPoint(25, 30));
            if (escape)
                postKey(host.get(), Qt::Key_Escape);
            else
                postRightPress(host.get(), c.press + QPoint(25, 30));
            long result = -1;
            tracker->Track(host.get(), c.press.x(), c.press.y(), 0, nullptr, &result);
            EXPECT_EQ(result, 0);
            EXPECT_EQ(rect(), (Rect{100, 100, 200, 250}));
            EXPECT_DOUBLE_EQ(angle(), c.angle);
            // Empties the queue, so that no leftover event can reach the next round's drag.
            QApplication::processEvents();
        }
    }
}

// Edges move by the pointer's travel. From 101 to 111 the left edge goes from 100 to 110, leaving
// 20 of the 30 pixels, so the frame is pushed to 109 to 139. The same travel at the top leaves 30
// of 40 pixels, and the top returns to 140 - 40 = 100.
TEST_F(HandlesTest, MinimumSizePushesOrStops) {
    tracker->Initialize();
    tracker->Set_mRect(100, 100, 130, 200);
    // The left edge of a 30-pixel frame dragged right pushes the frame.
    EXPECT_EQ(drag({101, 150}, {{111, 150}}), 1);
    EXPECT_EQ(rect(), (Rect{109, 100, 139, 200}));
    // The top edge of a 40-pixel frame dragged down stops.
    tracker->Set_mRect(100, 100, 200, 140);
    drag({150, 101}, {{150, 111}});
    EXPECT_EQ(rect(), (Rect{100, 100, 200, 140}));
}

// The drag asks for 300 by 100, wider than ratio 2 allows, so the height stays and the width
// becomes 200. With the NaN ratio the corner simply follows the pointer to (300, 120).
TEST_F(HandlesTest, ProportionalCornerDrag) {
    tracker->Initialize();
    tracker->put_ProportionalTrack(1);
    tracker->put_Ratio(2);
    tracker->Set_mRect(0, 0, 100, 100);
    drag({100, 100}, {{300, 100}});
    EXPECT_EQ(rect(), (Rect{0, 0, 200, 100}));
    // A ratio that is not a number resizes freely, without harm.
    tracker->put_Ratio(std::nan(""));
    tracker->Set_mRect(0, 0, 100, 100);
    drag({100, 100}, {{300, 120}});
    EXPECT_EQ(rect(), (Rect{0, 0, 300, 120}));
}

// The angle comes from where the pointer ends relative to the centre (150, 175), not from the path
// through (200, 140). Left of the centre gives 3π/2 and not -π/2, because the stored angle is kept
// in one positive turn. Initialize sets the angle back to 0, so the handle is at (150, 137) again
// for each case.
TEST_F(HandlesTest, RotationDragAngles) {
    struct Case {
        QPoint to;
        double expected;
    };
    const Case cases[] = {{{250, 175}, kPi / 2}, {{50, 175}, 3 * kPi / 2}, {{150, 300}, kPi}};
    for (const Case& c : cases) {
        tracker->Initialize();
        tracker->put_bEnableTurning(1);
        ASSERT_EQ(hit(150, 137), 9);
        EXPECT_EQ(drag({150, 137}, {{200, 140}, c.to}), 1);
        EXPECT_NEAR(angle(), c.expected, 1e-12) << c.to.x() << "," << c.to.y();
        EXPECT_EQ(rect(), (Rect{100, 100, 200, 250}));
    }
}

TEST_F(HandlesTest, TurnedMoveAndHandleDrags) {
    tracker->Initialize();
    tracker->put_TrackerAngle(kPi / 2);
    tracker->Set_mRect(100, 100, 200, 250);
    // Move: the frame follows the mouse.
    EXPECT_EQ(drag({150, 175}, {{160, 185}}), 1);
    Rect r = rect();
    // The size has to survive a turned move exactly; only the position may be a pixel off.
    EXPECT_EQ(r.r - r.l, 100);
    EXPECT_EQ(r.b - r.t, 150);
    EXPECT_NEAR(r.l, 110, 1);
    EXPECT_NEAR(r.t, 110, 1);
    // Corner 2 (on the screen at the lower left) dragged outwards: larger.
    tracker->Set_mRect(100, 100, 200, 250);
    EXPECT_EQ(drag({70, 225}, {{60, 235}}), 1);
    // At a quarter turn the frame's width runs down the screen and its height across it, so 10
    // pixels out in both directions add about 10 to each.
    r = rect();
    EXPECT_NEAR(r.r - r.l, 110, 2);
    EXPECT_NEAR(r.b - r.t, 160, 2);
    EXPECT_DOUBLE_EQ(angle(), kPi / 2);
    // A step below the minimum width is refused: the frame stays.
    tracker->Set_mRect(100, 100, 200, 250);
    // This would take corner 2 to about (195, 125), level with the opposite corner at (225, 125),
    // which leaves no width at all.
    drag({70, 225}, {{190, 125}});
    EXPECT_EQ(rect(), (Rect{100, 100, 200, 250}));
}

// Reports must have arrived by the time Track returns, as no events are processed before they are
// checked.
TEST_F(HandlesTest, CoordinateReportsCarrySizePlusOne) {
    tracker->Initialize();
    tracker->SetDispCoordWndHandle(host.get());
    drag({100, 100}, {{90, 95}});  // top-left corner: position and size
    ASSERT_GE(host->reports.size(), 2u);
    // A drag can send several rounds of reports; the last two belong to its final state, position
    // first and then size, here 111 by 156.
    const auto last = host->reports.end() - 2;
    EXPECT_EQ((*last), (std::array<int, 3>{1, 90, 95}));
    EXPECT_EQ(*(last + 1), (std::array<int, 3>{2, 200 - 90 + 1, 250 - 95 + 1}));
    host->reports.clear();
    drag({199, 249}, {{209, 259}});  // bottom-right: size only
    ASSERT_FALSE(host->reports.empty());
    EXPECT_EQ(host->reports.back(), (std::array<int, 3>{2, 210 - 90 + 1, 260 - 95 + 1}));
    // The top-left corner stays put in this drag, so no position report may appear among the
    // sizes.
    for (const auto& r : host->reports) EXPECT_EQ(r[0], 2);
}

// The report window and the drawing window are destroyed while the tracker still knows them. The
// calls after that must neither reach the dead widgets nor need a window: Track without one
// returns 0 even for a point inside the frame.
TEST_F(HandlesTest, WindowsThatWentAwayAreNotTouched) {
    tracker->Initialize();
    auto reporter = std::make_unique<Host>();
    tracker->SetDispCoordWndHandle(reporter.get());
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, host.get());
    reporter.reset();
    host.reset();
    QApplication::processEvents();
    tracker->Draw(nullptr);
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, nullptr);
    long result = -1;
    tracker->Track(nullptr, 150, 150, 0, nullptr, &result);
    EXPECT_EQ(result, 0);
    // A new window takes over.
    host = std::make_unique<Host>();
    host->resize(300, 300);
    host->show();
    // Draw resets the shown state first, so the toggle that follows is sure to show the frame in
    // the new window.
    tracker->Draw(nullptr);
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, host.get());
    std::uint32_t visible = 0;
    tracker->GetIsTrackerVisible(&visible);
    EXPECT_EQ(visible, 1u);
}

// What the user sees: the frame upright and turned, with the rotation handle.
TEST_F(HandlesTest, PicturesOfTheFrame) {
    tracker->Initialize();
    tracker->put_bEnableTurning(1);
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, host.get());
    // grab() renders the widget together with its child widgets, so the picture includes what is
    // drawn over the host.
    const QImage upright = host->grab().toImage();
    // Takes the upright frame off before the angle changes; without this the next call would hide
    // the frame, not show it turned.
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, host.get());
    tracker->put_TrackerAngle(kPi / 6);
    tracker->Set_mRect(150, 80, 290, 200);
    tracker->DrawTrackerRect(150, 80, 290, 200, nullptr, nullptr, host.get());
    const QImage turned = host->grab().toImage();
    // The handle picture's yellow is on the screen at a corner.
    const QColor corner = upright.pixelColor(100, 100);
    EXPECT_GT(corner.red(), 150);
    EXPECT_GT(corner.green(), 120);
    EXPECT_LT(corner.blue(), 120);
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    // QImage::save does not create directories, so the folder has to exist first.
    dir.mkpath(QStringLiteral("."));
    EXPECT_TRUE(upright.save(dir.filePath("tracker-upright.png")));
    EXPECT_TRUE(turned.save(dir.filePath("tracker-turned.png")));
}

// What the user sees during drags: the feedback frame of a turned corner
// drag and the line and outline of a rotation drag, taken mid-drag.
TEST_F(HandlesTest, PicturesOfTheDragFeedback) {
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    const auto shotDuringDrag = [&](QPoint press, QPoint to, const QString& name) {
        QImage shot;
        // The order is move, snapshot, release: the picture must be taken after the move has drawn
        // its feedback and before the release ends the drag. The lambda writes to a local by
        // reference, so it has to run while Track is still in its loop.
        postMove(host.get(), to);
        QTimer::singleShot(0, host.get(), [&] { shot = host->grab().toImage(); });
        postRelease(host.get(), to);
        long result = -1;
        tracker->Track(host.get(), press.x(), press.y(), 0, nullptr, &result);
        // If the snapshot did not run, the image is still null and save returns false, which fails
        // the test.
        EXPECT_TRUE(shot.save(dir.filePath(name)));
        return shot;
    };
    tracker->Initialize();
    tracker->put_bEnableTurning(1);
    tracker->put_TrackerAngle(kPi / 6);
    tracker->Set_mRect(100, 100, 200, 250);
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, host.get());
    const QImage resize = shotDuringDrag({235, 135}, {280, 150}, "tracker-drag-corner.png");
    // The static frame went at the first feedback: the old top-left corner
    // picture is no longer on the screen.
    EXPECT_EQ(resize.pixelColor(144, 85), QColor(250, 250, 245));
    // The corner drag changed the frame. Draw clears the shown state, Set_mRect restores the
    // rectangle, and the toggle then shows a fresh static frame for the rotation.
    tracker->Draw(nullptr);
    tracker->Set_mRect(100, 100, 200, 250);
    tracker->DrawTrackerRect(100, 100, 200, 250, nullptr, nullptr, host.get());
    long hitCode = -2;
    tracker->HitTest(169, 142, &hitCode);
    // Without code 9 the press would start a move, and the picture and angle below would mean
    // nothing.
    ASSERT_EQ(hitCode, 9);
    const QImage turning = shotDuringDrag({169, 142}, {270, 174}, "tracker-drag-rotation.png");
    // The line from the centre to the pointer is drawn.
    EXPECT_NE(turning.pixelColor(211, 175), QColor(250, 250, 245));
    // The pointer ends at (270, 174), one row above the centre's 175, and measured from there the
    // angle would round to 89.5 degrees. The exact quarter turn therefore depends on how the press
    // point on the handle is carried into the drag.
    EXPECT_NEAR(angle(), kPi / 2, 1e-12);
}

}  // namespace
