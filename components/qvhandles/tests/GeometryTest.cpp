/*
 * Runs the frame arithmetic as plain calls on literal coordinates, with no widget or event loop.
 * The hit tests, bounding boxes and turned drags share kFrame, 100 wide and 150 high about the
 * centre (150, 175). For the turned cases turnedFigure builds corners, handle squares and bounds
 * once, and the hit test or drag step then works on that figure. Angles run clockwise on the
 * screen from straight up, so a changed sign or rounding rule shows up in several tests together.
 */
#include "TurnGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using namespace qvhandles;
using namespace qvhandles::geometry;
constexpr double kPi = std::numbers::pi;
const TrackRect kFrame{100, 100, 200, 250};

// Codes 0 to 3 are the corners clockwise from the top left, 4 to 7 the edges clockwise from the
// top, 8 the inside, 9 the rotation point and -1 a miss. The pairs 200/201 and 99/98 pin the outer
// limit: one pixel beyond the left edge still hits, two do not.
TEST(Geometry, UprightHitCodes) {
    struct Case {
        QPoint p;
        bool turning;
        int hit;
    };
    const Case cases[] = {
        {{100, 100}, false, 0},
        {{199, 100}, false, 1},
        {{199, 249}, false, 2},
        {{100, 249}, false, 3},
        {{150, 100}, false, 4},
        {{200, 175}, false, 5},
        {{150, 250}, false, 6},
        {{99, 175}, false, 7},
        {{150, 200}, false, 8},
        {{300, 300}, false, -1},
        {{201, 175}, false, -1},
        {{98, 175}, false, -1},
        // The rotation point ((l+r)/2, t+(b-t)/4) = (150, 137).
        {{150, 137}, true, 9},
        {{150, 137}, false, 8},
        {{142, 128}, true, 9},
        {{158, 137}, true, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uprightHitTest(kFrame, 8, c.turning, c.p), c.hit)
            << c.p.x() << "," << c.p.y() << " " << c.turning;
    // A frame too small for edge handles: the top middle is the middle.
    EXPECT_EQ(uprightHitTest({0, 0, 20, 20}, 8, false, {10, 0}), 8);
    // Corners keep their handles at this size; only the edge handles give way.
    EXPECT_EQ(uprightHitTest({0, 0, 20, 20}, 8, false, {0, 0}), 0);
}

// At 30 degrees the top-right corner, (50, -75) from the centre, turns to about (81, -40), which
// is (231, 135) on the screen. The cases on either side of it show that only the outer part of a
// corner picture resizes.
TEST(Geometry, TurnedHitCodes) {
    const TurnedFigure f = turnedFigure(kFrame, kPi / 6);
    struct Case {
        QPoint p;
        int hit;
    };
    const Case cases[] = {
        {{150, 175}, 8},   // centre
        {{169, 142}, 9},   // the turned rotation point, inside the figure
        {{235, 135}, 1},   // beyond the turned top-right corner
        {{226, 136}, 8},   // inner half of that corner's picture: a move
        {{140, 80}, 0},    // beyond the turned top-left corner
        {{400, 400}, -1},  //
        {{100, 100}, -1},  // inside the upright frame, outside the turned one
    };
    for (const Case& c : cases)
        EXPECT_EQ(turnedHitTest(f, c.p), c.hit) << c.p.x() << "," << c.p.y();
}

// At 30 degrees the half width is 50·cos + 75·sin = 80.8 and the half height 50·sin + 75·cos =
// 89.95. The tolerance of one pixel covers sines and cosines that land just beside a whole number
// before truncation.
TEST(Geometry, BoundingBoxesOfTurnedFrames) {
    struct Case {
        double angle;
        TrackRect box;
    };
    const Case cases[] = {
        {kPi / 6, {69, 85, 230, 264}},
        {kPi / 2, {75, 125, 225, 225}},
        {kPi, {100, 100, 200, 250}},
    };
    for (const Case& c : cases) {
        const TrackRect b = turnedFigure(kFrame, c.angle).bounds;
        EXPECT_NEAR(b.left, c.box.left, 1) << c.angle;
        EXPECT_NEAR(b.top, c.box.top, 1) << c.angle;
        EXPECT_NEAR(b.right, c.box.right, 1) << c.angle;
        EXPECT_NEAR(b.bottom, c.box.bottom, 1) << c.angle;
    }
    // Here no edge lies near a whole number, so truncation is exact: 69.2, 85.05, 230.8 and 264.95
    // lose their fractions.
    EXPECT_EQ(turnedFigure(kFrame, kPi / 6).bounds, (TrackRect{69, 85, 230, 264}));
}

TEST(Geometry, RotationDragAngles) {
    const QPoint pivot(150, 175);
    struct Case {
        QPoint q;
        double degrees;  // as the drag stores it: in [0, 360)
    };
    const Case cases[] = {
        {{250, 175}, 90}, {{50, 175}, 270}, {{150, 275}, 180}, {{150, 75}, 0},
        {{250, 75}, 45},  {{50, 75}, 315},  {{160, 74}, 5.7},  // atan(10/101) = 5.65 -> 5.7
    };
    for (const Case& c : cases) {
        double a = rotationAngle(pivot, c.q);
        // A negative angle gains one full turn, so -90 degrees compares as 270.
        if (a < 0) a += 2 * kPi;
        EXPECT_NEAR(a * 180 / kPi, c.degrees, 1e-9) << c.q.x() << "," << c.q.y();
        // Always a whole number of tenths of a degree.
        const double tenths = a * 1800 / kPi;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-6);
    }
}

// The minimum is 30 by 40 throughout. Too narrow a frame is pushed along by the dragged edge, but
// too low a one stops against its fixed edge: left 110 with right 130 becomes 109 to 139, while
// top 110 with bottom 140 goes back to 100.
TEST(Geometry, UprightMinimumSizeAndProportion) {
    struct Case {
        const char* name;
        int handle;
        TrackRect dragged;
        bool proportional;
        double ratio;
        TrackRect expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"left edge pushes a narrow frame",
         7,
         {110, 100, 130, 200},
         false,
         1,
         {109, 100, 139, 200}},
        {"right edge pushes it the other way",
         5,
         {100, 100, 110, 200},
         false,
         1,
         {81, 100, 111, 200}},
        {"top edge stops", 4, {100, 110, 200, 140}, false, 1, {100, 100, 200, 140}},
        {"bottom edge stops", 6, {100, 100, 200, 120}, false, 1, {100, 100, 200, 140}},
        {"wide drag keeps ratio 2 by width", 2, {0, 0, 300, 100}, true, 2, {0, 0, 200, 100}},
        {"from the left too", 0, {0, 0, 300, 100}, true, 2, {100, 0, 300, 100}},
        {"high drag keeps ratio 2 by height", 2, {0, 0, 100, 100}, true, 2, {0, 0, 100, 50}},
        {"from the top", 1, {0, 0, 100, 100}, true, 2, {0, 50, 100, 100}},
        {"edges are never proportional", 5, {0, 0, 300, 100}, true, 2, {0, 0, 300, 100}},
        {"ratio 0 resizes freely", 2, {0, 0, 300, 100}, true, 0, {0, 0, 300, 100}},
        {"negative ratio", 2, {0, 0, 300, 100}, true, -2, {0, 0, 300, 100}},
        {"NaN ratio", 2, {0, 0, 300, 100}, true, nan, {0, 0, 300, 100}},
        {"infinite ratio", 2, {0, 0, 300, 100}, true, inf, {0, 0, 300, 100}},
        {"huge ratio", 2, {0, 0, 300, 100}, true, 1e300, {0, 0, 300, 40}},
        // An inverted frame with a tiny ratio: the new top is far past any int.
        {"tiny ratio on an inverted frame", 0, {300, 0, 0, 100}, true, 1e-300, {299, 60, 329, 100}},
        {"tiny ratio, frame upside down",
         0,
         {0, 100, 300, 0},
         true,
         1e-300,
         {0, -kCoordinateLimit, 300, 0}},
        {"height 0 is no proportion", 2, {0, 0, 300, 0}, true, 2, {0, 0, 300, 40}},
    };
    for (const Case& c : cases) {
        TrackRect r = c.dragged;
        // Proportion comes before the minimum. For 300 by 100 at ratio 2 the width shrinks to 200;
        // at ratio 1e300 the height shrinks to about 0 and the minimum then lifts it to 40.
        adjustRect(c.handle, r, 30, 40, c.proportional, c.ratio);
        EXPECT_EQ(r, c.expected) << c.name;
    }
}

TEST(Geometry, TurnedDragSteps) {
    const double angle = kPi / 2;
    const TurnedFigure f = turnedFigure(kFrame, angle);
    // Corner 2 sits at (75, 225) on the screen; dragged 10 further out both ways.
    const TrackRect square = f.squares[2].translated(-10, 10);
    // The opposite corner stays at (225, 125) while corner 2 goes to (65, 235). On the screen that
    // is 110 down, the frame's width, and 160 across, its height, about the new centre (145, 180).
    const auto corner = turnedDragStep(2, kFrame, square, f, angle, kFrame.centre(), 30, 40);
    ASSERT_TRUE(corner.has_value());
    EXPECT_NEAR(corner->left, 90, 1);
    EXPECT_NEAR(corner->top, 100, 1);
    EXPECT_NEAR(corner->right, 200, 1);
    EXPECT_NEAR(corner->bottom, 260, 1);
    // Dragged far inwards: narrower than the minimum, refused.
    EXPECT_FALSE(turnedDragStep(2, kFrame, f.squares[2].translated(140, -90), f, angle,
                                kFrame.centre(), 30, 40));
    // Edge 5 (right, turned to the bottom) moved 20 down: the frame is 20 wider.
    const auto edge = turnedDragStep(5, kFrame, f.squares[5].translated(0, 20), f, angle,
                                     kFrame.centre(), 30, 40);
    ASSERT_TRUE(edge.has_value());
    EXPECT_NEAR(edge->width(), 120, 1);
    EXPECT_NEAR(edge->height(), 150, 1);
    // A move offsets the frame by the square's centre against the reference.
    const auto moved =
        turnedDragStep(8, kFrame, f.bounds.translated(15, -5), f, angle, f.bounds.centre(), 30, 40);
    // Square and reference start from the same bounds, so the difference is exactly (15, -5) and
    // the size cannot change.
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(*moved, kFrame.translated(15, -5));
    // Code 9 turns the frame and yields no rectangle, so the step returns nothing.
    EXPECT_FALSE(turnedDragStep(9, kFrame, f.squares[8], f, angle, kFrame.centre(), 30, 40));
}

TEST(Geometry, TruncationHoldsToTheIntRange) {
    EXPECT_EQ(truncated(2.9), 2);
    EXPECT_EQ(truncated(-2.9), -2);
    EXPECT_EQ(truncated(std::numeric_limits<double>::infinity()), kCoordinateLimit);
    EXPECT_EQ(truncated(-1e300), -kCoordinateLimit);
    EXPECT_EQ(clampCoordinate(std::numeric_limits<long long>::min()), -kCoordinateLimit);
    // Far corners still give sizes and centres without overflow.
    const TrackRect far{-kCoordinateLimit, -kCoordinateLimit, kCoordinateLimit, kCoordinateLimit};
    // The coordinate limit must leave room for its own double, because a frame may span from one
    // limit to the other.
    EXPECT_EQ(far.width(), 2 * kCoordinateLimit);
    EXPECT_EQ(far.centre(), QPoint(0, 0));
    // The rotation point lies a quarter of the height below the top, far above (0, 0), so the
    // middle is a plain move even with turning on.
    EXPECT_EQ(uprightHitTest(far, 8, true, {0, 0}), 8);
    EXPECT_EQ(truncated(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
