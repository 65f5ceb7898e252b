/*
 * Checks Gradient, which works out the colour of a pixel from an area, a style, two colours and a
 * number of steps, and drawGradient, which puts those colours into a Bitmap. Some tests ask a
 * Gradient directly through colorAt or fillRow, others draw and then read pixels back, and one
 * compares the two. Colours go in as COLORREF, but colorAt gives a QRgb, so a bitmap pixel passes
 * through toQRgb before such a comparison. The tests share no state and can run in any order.
 */
#include "imaging/Gradients.h"

#include <gtest/gtest.h>

#include <QDir>
#include <limits>
#include <set>

#include "TestPaths.h"
#include "imaging/Bitmap.h"

namespace {

using namespace qv;

constexpr COLORREF kBlack = rgb(0, 0, 0);
constexpr COLORREF kWhite = rgb(255, 255, 255);
constexpr COLORREF kRed = rgb(255, 0, 0);
constexpr COLORREF kBlue = rgb(0, 0, 255);

// The default green is neither end colour of a gradient drawn here, so a pixel that still has it
// was not touched.
Bitmap blank(int w, int h, COLORREF color = rgb(10, 200, 30)) {
    Bitmap b;
    b.create(w, h, 24);
    b.fill(color);
    return b;
}

// Where each style starts (start colour) and ends (end colour) on a 101 × 61 area.
struct Ends {
    int style;
    QPoint start;
    QPoint end;
};

TEST(Gradients, EachStyleRunsFromItsStartToItsEnd) {
    // Both sides are odd, so the middle falls on a real pixel: (0 + 100) / 2 = 50 and (0 + 60) / 2
    // = 30.
    const QPoint tl(0, 0), tr(100, 0), bl(0, 60), br(100, 60), centre(50, 30);
    const Ends table[] = {
        {kGradientLeftToRight, {0, 30}, {100, 30}}, {kGradientRightToLeft, {100, 30}, {0, 30}},
        {kGradientTopToBottom, {50, 0}, {50, 60}},  {kGradientBottomToTop, {50, 60}, {50, 0}},
        {kGradientTopLeftToBottomRight, tl, br},    {kGradientBottomLeftToTopRight, bl, tr},
        {kGradientTopRightToBottomLeft, tr, bl},    {kGradientBottomRightToTopLeft, br, tl},
        {kGradientAngleToTopLeft, br, tl},          {kGradientRectangleToCenter, tl, centre},
    };
    for (const Ends& c : table) {
        SCOPED_TRACE(c.style);
        Bitmap b = blank(101, 61);
        ASSERT_TRUE(drawGradient(b, b.image().rect(), c.style, kRed, kBlue, 256).ok());
        EXPECT_EQ(b.pixel(c.start.x(), c.start.y()), kRed);
        EXPECT_EQ(b.pixel(c.end.x(), c.end.y()), kBlue);
        // Half way (along the style's own measure) is half way in colour.
        const Gradient g(QRect(0, 0, 101, 61), c.style, kBlack, kWhite, 256);
        const QPoint mid = (c.start + c.end) / 2;
        // For the linear and diagonal styles the point between start and end is the centre (50,
        // 30), half way in colour, so about 128 of 255. The other two styles are left out of this
        // check.
        if (c.style != kGradientAngleToTopLeft && c.style != kGradientRectangleToCenter) {
            EXPECT_NEAR(qRed(g.colorAt(mid.x(), mid.y())), 128, 2);
        }
    }
}

TEST(Gradients, LinesOfOneColourFollowTheStyle) {
    const Gradient diagonal(QRect(0, 0, 101, 101), kGradientTopLeftToBottomRight, kBlack, kWhite,
                            1000);
    const Gradient angle(QRect(0, 0, 101, 101), kGradientAngleToTopLeft, kBlack, kWhite, 1000);
    const Gradient rectangle(QRect(0, 0, 101, 101), kGradientRectangleToCenter, kBlack, kWhite,
                             1000);
    // On a square the diagonal style depends on x + y alone: 80 + 20, 20 + 80 and 50 + 50 are all
    // 100.
    EXPECT_EQ(diagonal.colorAt(80, 20), diagonal.colorAt(20, 80));
    EXPECT_EQ(diagonal.colorAt(80, 20), diagonal.colorAt(50, 50));
    // Angle bands: along x = 90 above the diagonal, and along y = 90 left of it.
    EXPECT_EQ(angle.colorAt(90, 10), angle.colorAt(90, 80));
    EXPECT_EQ(angle.colorAt(10, 90), angle.colorAt(90, 10));
    // This style starts black at the bottom right, so the band at 90 is nearer the start, and
    // darker, than the band at 40.
    EXPECT_LT(qRed(angle.colorAt(90, 10)), qRed(angle.colorAt(40, 10)));
    // Nested rectangles: the four sides of one ring agree.
    EXPECT_EQ(rectangle.colorAt(20, 50), rectangle.colorAt(80, 50));
    EXPECT_EQ(rectangle.colorAt(50, 20), rectangle.colorAt(50, 80));
    // Both points are 20 from the left side and 30 from the top or bottom. The nearest side
    // decides the ring, so both lie on ring 20.
    EXPECT_EQ(rectangle.colorAt(20, 30), rectangle.colorAt(20, 70));
}

TEST(Gradients, StepsMakeBandsOfEqualWidth) {
    struct Case {
        std::int64_t steps;
        std::set<QRgb> expected;
    };
    const Case cases[] = {
        {0, {qRgb(0, 0, 0)}},  // no steps count as one: the start colour
        {1, {qRgb(0, 0, 0)}},
        {2, {qRgb(0, 0, 0), qRgb(255, 255, 255)}},
        {4, {qRgb(0, 0, 0), qRgb(85, 85, 85), qRgb(170, 170, 170), qRgb(255, 255, 255)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const Gradient g(QRect(0, 0, 100, 1), kGradientLeftToRight, kBlack, kWhite, c.steps);
        // The 99 is the last column, included, so 100 pixels are written. The vector starts with
        // zeros, whose alpha is 0 unlike that of qRgb(0, 0, 0), so a pixel left unwritten would
        // show up as an extra colour in the set.
        std::vector<QRgb> row(100);
        g.fillRow(0, 0, 99, row.data());
        EXPECT_EQ(std::set<QRgb>(row.begin(), row.end()), c.expected);
    }
    // Four steps on 100 pixels: a new band every 25 pixels.
    const Gradient four(QRect(0, 0, 100, 1), kGradientLeftToRight, kBlack, kWhite, 4);
    for (int x : {24, 49, 74}) EXPECT_NE(four.colorAt(x, 0), four.colorAt(x + 1, 0)) << x;
    for (int x : {0, 25, 50, 75}) EXPECT_EQ(four.colorAt(x, 0), four.colorAt(x + 24, 0)) << x;
    // Any number of steps the callers can pass is fine.
    const Gradient huge(QRect(0, 0, 256, 1), kGradientLeftToRight, kBlack, kWhite, 0xFFFFFFFFLL);
    EXPECT_EQ(qRed(huge.colorAt(0, 0)), 0);
    EXPECT_EQ(qRed(huge.colorAt(255, 0)), 255);
    EXPECT_NEAR(qRed(huge.colorAt(128, 0)), 128, 1);
}

TEST(Gradients, AreaIsCutToThePictureButKeepsItsShape) {
    Bitmap b = blank(50, 20);
    // The area covers columns -50 to 149, and the picture shows columns 0 to 49 of it. Those are
    // positions 50 to 99 of 200, so the colours run from about a quarter to about half of the way
    // instead of starting afresh at the picture's edge.
    const QRect area(-50, 5, 200, 10);
    ASSERT_TRUE(drawGradient(b, area, kGradientLeftToRight, kBlack, kWhite, 1000).ok());
    const Gradient g(area, kGradientLeftToRight, kBlack, kWhite, 1000);
    EXPECT_EQ(toQRgb(b.pixel(0, 10)), g.colorAt(0, 10));
    EXPECT_EQ(toQRgb(b.pixel(49, 10)), g.colorAt(49, 10));
    EXPECT_EQ(b.pixel(10, 4), rgb(10, 200, 30));  // outside the area
    EXPECT_EQ(b.pixel(10, 15), rgb(10, 200, 30));
}

TEST(Gradients, AreasSpanningAllIntegersWork) {
    // Sides of such an area do not fit an int; they are measured in 64 bits.
    constexpr std::int64_t lo = std::numeric_limits<int>::min(),
                           hi = std::numeric_limits<int>::max();
    // The area is 2^32 pixels wide and high, so (5, 5) is practically its middle. Style 4000
    // reaches its end colour there, hence 255, while the others are half way.
    for (int style : {1000, 1004, 3000, 4000}) {
        SCOPED_TRACE(style);
        const Gradient g(hi, hi, lo, lo, style, kBlack, kWhite, 256);  // corners in either order
        ASSERT_TRUE(g.isValid());
        EXPECT_EQ(g.clipped(QRect(0, 0, 10, 10)), QRect(0, 0, 10, 10));
        EXPECT_NEAR(qRed(g.colorAt(5, 5)), style == 4000 ? 255 : 128, 2);
    }
    EXPECT_TRUE(
        Gradient(0, 0, 5, 5, 1000, kBlack, kWhite, 2).clipped(QRect(10, 10, 5, 5)).isEmpty());
}

TEST(Gradients, BadRequestsFailAndChangeNothing) {
    Bitmap b = blank(20, 20);
    // This QImage shares its data with the bitmap until one of them is written to, so it keeps the
    // old pixels for the comparisons below.
    const QImage before = b.image();
    EXPECT_FALSE(drawGradient(b, b.image().rect(), 2000, kBlack, kWhite, 10).ok());
    EXPECT_FALSE(
        drawGradient(b, QRect(5, 5, 0, 10), kGradientLeftToRight, kBlack, kWhite, 10).ok());
    EXPECT_EQ(b.image(), before);
    Bitmap empty;
    EXPECT_FALSE(
        drawGradient(empty, QRect(0, 0, 5, 5), kGradientLeftToRight, kBlack, kWhite, 10).ok());
    // Entirely outside: nothing to draw, nothing wrong.
    EXPECT_TRUE(
        drawGradient(b, QRect(100, 100, 5, 5), kGradientLeftToRight, kBlack, kWhite, 10).ok());
    EXPECT_EQ(b.image(), before);
}

TEST(Gradients, OnePixelSidesAndLowDepthsWork) {
    Bitmap line = blank(1, 30);
    ASSERT_TRUE(
        drawGradient(line, line.image().rect(), kGradientLeftToRight, kRed, kBlue, 10).ok());
    // With one column, start and end coincide and width - 1 is 0, which must not become a divisor.
    // The start colour wins.
    EXPECT_EQ(line.pixel(0, 29), kRed);
    Bitmap grey = blank(40, 10);
    ASSERT_TRUE(grey.changeColorResolution(8).ok());
    ASSERT_TRUE(
        drawGradient(grey, grey.image().rect(), kGradientLeftToRight, kBlack, kWhite, 4).ok());
    EXPECT_EQ(grey.bitsPerPixel(), 8);
    EXPECT_EQ(grey.image().format(), QImage::Format_Indexed8);
}

TEST(Gradients, CopiesOfThePictureKeepTheirPixels) {
    Bitmap b = blank(30, 30);
    const Bitmap copy = b.copy();
    ASSERT_TRUE(drawGradient(b, b.image().rect(), kGradientTopToBottom, kBlack, kWhite, 10).ok());
    EXPECT_EQ(copy.pixel(0, 29), rgb(10, 200, 30));
    EXPECT_EQ(b.pixel(0, 29), kWhite);
}

// Saves one picture of every style for a person to look at.
TEST(Gradients, PicturesOfEveryStyle) {
    const int styles[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 3000, 4000};
    Bitmap sheet = blank(5 * 170 + 10, 2 * 130 + 10, rgb(240, 240, 240));
    int i = 0;
    for (int style : styles) {
        // Five cells to a row with gaps of 10: for i = 7 the column is 2 and the row 1, so the
        // cell starts at (350, 140).
        const QRect cell(10 + (i % 5) * 170, 10 + (i / 5) * 130, 160, 120);
        ASSERT_TRUE(drawGradient(sheet, cell, style, rgb(255, 200, 0), rgb(30, 40, 160), 16).ok());
        ++i;
    }
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    // Creates the folder itself, because QImage::save does not make missing folders and would
    // return false.
    dir.mkpath(QStringLiteral("."));
    EXPECT_TRUE(sheet.image().save(dir.filePath("gradient-styles.png")));
}

}  // namespace
