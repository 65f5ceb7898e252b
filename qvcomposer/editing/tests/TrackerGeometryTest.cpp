// The tracker's geometry as numbers: the turned frame and its handles, hit
// codes, corner drags (fixed opposite corner, proportions, minimum size) and
// the rotation angle from the pointer's direction.
#include <gtest/gtest.h>

#include <cmath>

#include "editing/TrackerGeometry.h"

using namespace qv::tracker;

// Checks the tracker's calculations with fixed numbers, so neither a window nor pointer events are
// needed. FrameOf turns a rectangle and an angle into four corners and a rotation handle, and
// HitTest takes that frame to name what lies under a point. InsideTurned and DragCorner work from
// the rectangle itself, with angles in degrees that grow clockwise on screen. Tables of cases feed
// the two parameterized suites, while the other tests state their numbers inline. Each test builds
// its own values, so none relies on the order of running.
TEST(TrackerFrame, UnturnedFrameIsTheRectangleGrownByFivePixels) {
    // Corners are indexed clockwise from the top left. The rotation handle's exact x is 150 + 55 *
    // 1.5 = 232.5, which is expected as the whole pixel 232.
    const Frame f = FrameOf({100, 50, 200, 90}, 0.0);
    EXPECT_EQ(f.corners[0], QPoint(95, 45));
    EXPECT_EQ(f.corners[1], QPoint(205, 45));
    EXPECT_EQ(f.corners[2], QPoint(205, 95));
    EXPECT_EQ(f.corners[3], QPoint(95, 95));
    // Centre (150, 70), middle of the right edge (205, 70): half as far again.
    EXPECT_EQ(f.turn, QPoint(232, 70));
}

TEST(TrackerFrame, QuarterTurnPutsTheRotationHandleBelow) {
    const Frame f = FrameOf({100, 50, 200, 90}, 90.0);
    // Clockwise on screen: the top-left corner goes to the top right (175, 15),
    // truncated toward the centre where cos 90° leaves a rounding error.
    EXPECT_EQ(f.corners[0], QPoint(174, 15));
    // The handle's offset from the centre turns from (82.5, 0) to (0, 82.5), so it stands near y =
    // 152. The bound below is loose and leaves room for rounding.
    EXPECT_EQ(f.turn.x(), 150);
    EXPECT_GT(f.turn.y(), 120);
}

struct HitCase {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    double angle;
    QPoint point;
    int hit;
};

class TrackerHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(TrackerHit, ReturnsTheCode) {
    const HitCase& c = GetParam();
    // Points are screen pixels whatever the angle. At 45 degrees (200, 47) is offset (50, -23)
    // from the centre; turned back that is about (19, -52), beyond the frame's half height of 25,
    // although the unturned frame would contain it.
    const Frame f = FrameOf({100, 50, 200, 90}, c.angle);
    EXPECT_EQ(HitTest(f, c.point), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TrackerHit,
    ::testing::Values(HitCase{"TopLeftHandle", 0, {95, 45}, kTopLeft},
                      HitCase{"TopLeftHandleEdge", 0, {99, 49}, kTopLeft},
                      HitCase{"TopRightHandle", 0, {207, 43}, kTopRight},
                      HitCase{"BottomRightHandle", 0, {205, 95}, kBottomRight},
                      HitCase{"BottomLeftHandle", 0, {91, 99}, kBottomLeft},
                      HitCase{"RotationHandle", 0, {232, 70}, kTurn},
                      HitCase{"Inside", 0, {150, 70}, kInside},
                      HitCase{"JustOutside", 0, {150, 100}, kNone},
                      HitCase{"TurnedCornerOfUnturnedIsOutside", 45, {200, 47}, kNone},
                      HitCase{"TurnedInside", 45, {150, 70}, kInside},
                      HitCase{"TurnedRotationHandle", 90, {150, 152}, kTurn}),
    [](const ::testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });

// A default QPoint is (0, 0), so this point would coincide with the handles if an empty frame were
// not told apart. The suite name can be shared with the parameterized tests because those register
// under the Codes prefix.
TEST(TrackerHit, NoFrameNoHit) {
    EXPECT_EQ(HitTest(Frame{}, QPoint(0, 0)), kNone);
}

// The area an object covers: its rectangle turned about the centre, edges
// included on the left and top only.
TEST(InsideTurned, CoversTheTurnedRectangleAndNothingElse) {
    const Edges r{100, 50, 200, 90};  // centre (150, 70)
    // Each point can be checked by turning it back about the centre. At 90 degrees (150, 115)
    // becomes (195, 70), inside; (190, 70) becomes (150, 30), above the top edge. At 45 degrees
    // (185, 105) lands at about x = 199.5, just short of the excluded right edge.
    const struct {
        double angle;
        QPointF point;
        bool inside;
    } cases[] = {
        {0, {100, 50}, true},   {0, {199.5, 89.5}, true}, {0, {200, 70}, false},
        {0, {150, 90}, false},  {0, {150, 49}, false},    {90, {150, 115}, true},
        {90, {190, 70}, false}, {90, {150, 21}, true},    {45, {185, 105}, true},
        {45, {195, 55}, false}, {180, {101, 51}, true},   {360, {120, 60}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InsideTurned(r, c.angle, c.point), c.inside)
            << c.angle << "\u00b0 at " << c.point.x() << "," << c.point.y();
    // With left equal to right the rectangle has no width, so even a point on that edge is not
    // covered.
    EXPECT_FALSE(InsideTurned(Edges{10, 10, 10, 30}, 0, {10, 20}));
}

// One drag: the rectangle before it, the handle held, where the pointer ends up and the rectangle
// that must result. Both rectangles are stored unturned; the angle applies about their own
// centres.
struct DragCase {
    const char* name;
    Edges start;
    double angle;
    int hit;
    QPointF pointer;
    // When true, the start's width to height ratio must survive, even if the pointer asks for
    // another shape.
    bool proportional;
    Edges expected;
};

class CornerDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(CornerDrag, GivesTheRectangle) {
    const DragCase& c = GetParam();
    // No side may come out shorter than 8. In a proportional drag the shorter side stops there and
    // the other follows the ratio, so a 2:1 shape ends at 16 by 8.
    const Edges r = DragCorner(c.start, c.angle, c.hit, c.pointer, c.proportional);
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
}

// In the proportional cases each pointer axis proposes a size and the larger one wins. For the 100
// by 50 start, a pointer at (120, 250) asks for width 20 or height 150; the height gives width
// 300, hence the right edge at 400.
INSTANTIATE_TEST_SUITE_P(
    Cases, CornerDrag,
    ::testing::Values(
        // Free drags of each corner: the opposite corner stays.
        DragCase{"BottomRightFree",
                 {100, 100, 200, 150},
                 0,
                 kBottomRight,
                 {250, 170},
                 false,
                 {100, 100, 250, 170}},
        DragCase{
            "TopLeftFree", {100, 100, 200, 150}, 0, kTopLeft, {80, 60}, false, {80, 60, 200, 150}},
        DragCase{"TopRightFree",
                 {100, 100, 200, 150},
                 0,
                 kTopRight,
                 {220, 90},
                 false,
                 {100, 90, 220, 150}},
        DragCase{"BottomLeftFree",
                 {100, 100, 200, 150},
                 0,
                 kBottomLeft,
                 {50, 200},
                 false,
                 {50, 100, 200, 200}},
        // Proportional: 2:1 kept; the larger wish decides.
        DragCase{"BottomRightProportional",
                 {100, 100, 200, 150},
                 0,
                 kBottomRight,
                 {300, 160},
                 true,
                 {100, 100, 300, 200}},
        DragCase{"ProportionalTallWish",
                 {100, 100, 200, 150},
                 0,
                 kBottomRight,
                 {120, 250},
                 true,
                 {100, 100, 400, 250}},
        // A 3:1 shape keeps its ratio exactly (no integer ratio of 0).
        DragCase{"ThinShapeProportional",
                 {0, 0, 300, 100},
                 0,
                 kBottomRight,
                 {600, 0},
                 true,
                 {0, 0, 600, 200}},
        DragCase{"WideAndShortKeepsRatio",
                 {0, 0, 100, 300},
                 0,
                 kBottomRight,
                 {50, 0},
                 true,
                 {0, 0, 50, 150}},
        // Onto and past the opposite corner: minimum size, no inversion.
        DragCase{"OntoOppositeCorner",
                 {100, 100, 200, 150},
                 0,
                 kBottomRight,
                 {100, 100},
                 false,
                 {100, 100, 108, 108}},
        DragCase{"PastOppositeCorner",
                 {100, 100, 200, 150},
                 0,
                 kTopLeft,
                 {300, 300},
                 false,
                 {192, 142, 200, 150}},
        DragCase{"PastProportional",
                 {100, 100, 200, 150},
                 0,
                 kBottomRight,
                 {0, 0},
                 true,
                 {100, 100, 116, 108}},
        // Half a turn: the bottom-right handle sits at the top left on screen.
        DragCase{"HalfTurnBottomRight",
                 {100, 100, 200, 150},
                 180,
                 kBottomRight,
                 {80, 90},
                 false,
                 {80, 90, 200, 150}}),
    [](const ::testing::TestParamInfo<DragCase>& i) { return std::string(i.param.name); });

// A new size moves the centre that the rectangle turns about, so the stored left and top have to
// shift for the opposite corner to stay put on screen. Comparing stored edges would therefore
// prove nothing here, and the test compares turned positions instead.
TEST(CornerDrag, TurnedDragKeepsTheFixedCornerOnScreen) {
    const Edges start{100, 100, 200, 150};
    for (double angle : {30.0, 90.0, 135.0, 270.0}) {
        const Edges r = DragCorner(start, angle, kBottomRight, QPointF(260, 260), false);
        // The fixed (top-left) corner of each rectangle, turned about its centre.
        auto fixedOnScreen = [angle](const Edges& e) {
            // Each rectangle needs its own centre; using the start's centre for both would hide
            // the shift.
            const QPointF c((e.left + e.right) / 2.0, (e.top + e.bottom) / 2.0);
            return c + Rotate(QPointF(e.left, e.top) - c, angle);
        };
        const QPointF before = fixedOnScreen(start), after = fixedOnScreen(r);
        // The tolerance of 1.5 pixels on each axis absorbs rounding of the edges and the centre.
        EXPECT_NEAR(before.x(), after.x(), 1.5) << angle;
        EXPECT_NEAR(before.y(), after.y(), 1.5) << angle;
    }
}

// Screen y grows downward, so a pointer below the centre gives 90 degrees. Straight up must give
// 270 and not -90.
TEST(TurnAngle, FollowsThePointersDirection) {
    const QPointF c(100, 100);
    EXPECT_DOUBLE_EQ(TurnAngle(c, {200, 100}), 0.0);
    EXPECT_DOUBLE_EQ(TurnAngle(c, {100, 200}), 90.0);
    EXPECT_DOUBLE_EQ(TurnAngle(c, {0, 100}), 180.0);
    EXPECT_DOUBLE_EQ(TurnAngle(c, {100, 0}), 270.0);
    EXPECT_NEAR(TurnAngle(c, {200, 200}), 45.0, 1e-9);
}

// Two decimals are kept even for whole values, so 6 reads 6.00. The degree sign is spelled as
// UTF-8 bytes, which keeps the expectation independent of the source file's encoding.
TEST(TrackerTexts, AreFormattedAsTheStatusBarShowsThem) {
    EXPECT_EQ(MoveText(12.345, 6), QStringLiteral("X=12.35 Y=6.00"));
    EXPECT_EQ(SizeText(50, 37.5), QStringLiteral("W=50.00 H=37.50"));
    EXPECT_EQ(AngleText(90), QString::fromUtf8("Angle = 90.00 \xc2\xb0"));
}
