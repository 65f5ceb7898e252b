/*
 * Checks the picture work of the fills directly on small bitmaps, with neither window nor
 * component. Expected results come from a second route where there is one: the imaging layer's
 * combine operations for the blend, its Gradient class for gradients and the tile's own pixels for
 * patterns. Most fills run at transparency 0, so the fill picture can be read straight from the
 * target. Refused input must both report failure and leave the target equal to the picture it was
 * copied from.
 */
#include "FillPainter.h"

#include <gtest/gtest.h>

#include "imaging/Gradients.h"

namespace {

using qv::rgb;
using qvflood::FillPainter;

qv::Bitmap solid(int w, int h, qv::COLORREF c) {
    qv::Bitmap b;
    b.create(w, h, 24);
    b.fill(c);
    return b;
}

// Each channel depends on x and y in its own way, so a shifted, transposed or channel-swapped
// result shows up in a comparison.
qv::Bitmap pattern(int w, int h) {
    qv::Bitmap b;
    b.create(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rgb(x * 9 + y, y * 7 + 3 * x, (x * y) & 0xFF));
    return b;
}

// The blend done the long way, with the imaging layer's combine operations:
// F × inverted grey, picture × grey, then the sum.
qv::Bitmap blendedTheLongWay(const qv::Bitmap& picture, qv::Bitmap fill,
                             std::uint32_t transparency) {
    // The integer division cuts off: 50 gives 127, 73 gives 186 and 100 gives 255. There is no
    // limit at 100 here, so this reference holds only for transparencies from 0 to 100.
    const int g = static_cast<int>(transparency * 255 / 100) & 0xFF;
    qv::Bitmap grey = solid(picture.width(), picture.height(), rgb(g, g, g));
    qv::Bitmap result = picture;
    const QRect all(QPoint(0, 0), picture.size());
    // Both pictures are scaled before they are added. Adding first would cut bright channels off
    // at 255, and the weights could not bring the lost part back.
    fill.combine(all, grey, {0, 0}, 1537);
    result.combine(all, grey, {0, 0}, 1536);
    result.combine(all, fill, {0, 0}, 768);
    return result;
}

TEST(FillPainter, BlendMatchesTheCombineRouteForEveryTransparency) {
    const qv::Bitmap picture = pattern(17, 9);
    // Both ends, and values whose grey is not a whole number before the division: 1 gives 2 (from
    // 2.55), 25 gives 63 and 99 gives 252. A blend that rounded instead would differ from the
    // combine route.
    for (std::uint32_t t : {0u, 1u, 25u, 50u, 73u, 99u, 100u}) {
        SCOPED_TRACE(t);
        qv::Bitmap filled = picture;
        ASSERT_TRUE(FillPainter::fillSolid(filled, rgb(200, 90, 30), t).ok());
        EXPECT_EQ(filled.image(),
                  blendedTheLongWay(picture, solid(17, 9, rgb(200, 90, 30)), t).image());
    }
}

TEST(FillPainter, TransparencyEndsAndMiddle) {
    struct Case {
        std::uint32_t transparency;
        int expected;  // red of a white fill on black
    };
    // 100 and anything above leave the picture; 150 would wrap round to a
    // grey of 126 if it were not held at 100.
    const Case cases[] = {{0, 255}, {50, 128}, {100, 0}, {101, 0}, {150, 0}, {0xFFFFFFFFu, 0}};
    // At 50 the grey is 127, so white keeps 255 × 128 / 255 = 128 and black adds nothing. The
    // largest value would overflow 32 bits when multiplied by 255, so the limit has to be applied
    // before the multiplication.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transparency);
        qv::Bitmap black = solid(4, 4, rgb(0, 0, 0));
        FillPainter::fillSolid(black, rgb(255, 255, 255), c.transparency);
        EXPECT_EQ(qv::redOf(black.pixel(2, 2)), c.expected);
    }
    // At 100 the grey is 255: the fill gets weight 0 and a channel becomes target × 255 / 255,
    // itself. The picture must therefore come back exactly, with no rounding loss.
    const qv::Bitmap picture = pattern(8, 8);
    qv::Bitmap same = picture;
    FillPainter::fillSolid(same, rgb(1, 2, 3), 100);
    EXPECT_EQ(same.image(), picture.image());
}

TEST(FillPainter, PatternIsTiledFromTheTopLeftCorner) {
    const qv::Bitmap tile = pattern(30, 30);
    // Neither side is a multiple of 30, so the last column and the last row of tiles are cut off
    // after 10 pixels.
    qv::Bitmap picture = solid(100, 70, rgb(0, 0, 0));
    ASSERT_TRUE(FillPainter::fillPattern(picture, tile, 0).ok());
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(picture.pixel(x, y), tile.pixel(x % 30, y % 30)) << x << "," << y;
    // A pattern larger than the picture: one tile.
    qv::Bitmap small = solid(10, 5, rgb(0, 0, 0));
    // The row of the pattern must stop at the target's 10 pixels, though the tile has 30.
    ASSERT_TRUE(FillPainter::fillPattern(small, tile, 0).ok());
    EXPECT_EQ(small.pixel(9, 4), tile.pixel(9, 4));
}

TEST(FillPainter, EmptyPatternLeavesThePicture) {
    const qv::Bitmap picture = pattern(10, 10);
    qv::Bitmap target = picture;
    // One pattern was never created and the other has a height but no width; neither has a pixel
    // to repeat.
    qv::Bitmap none;
    qv::Bitmap zeroSide;
    zeroSide.create(0, 5, 24);
    EXPECT_FALSE(FillPainter::fillPattern(target, none, 0).ok());
    EXPECT_FALSE(FillPainter::fillPattern(target, zeroSide, 0).ok());
    EXPECT_EQ(target.image(), picture.image());
}

TEST(FillPainter, LineDirectionChoosesTheLinearStyle) {
    struct Case {
        QPoint from, to;
        int style;
    };
    // The angle counts counter-clockwise while y grows downwards, so a line going up the picture
    // has 90 degrees. The first case falls by 10 over 90 pixels, about 353.7 degrees, and still
    // counts as left to right.
    const Case cases[] = {
        {{10, 10}, {100, 20}, qv::kGradientLeftToRight},
        {{10, 10}, {10, 5}, qv::kGradientBottomToTop},
        {{10, 10}, {10, 10}, qv::kGradientTopToBottom},  // one point: 270
        {{10, 10}, {10, 50}, qv::kGradientTopToBottom},
        {{50, 10}, {10, 10}, qv::kGradientRightToLeft},
        {{0, 100}, {100, 0}, qv::kGradientBottomLeftToTopRight},
        {{100, 100}, {0, 0}, qv::kGradientBottomRightToTopLeft},
        {{100, 0}, {0, 100}, qv::kGradientTopRightToBottomLeft},
        {{0, 0}, {100, 100}, qv::kGradientTopLeftToBottomRight},
        // Bottom to top with large coordinates: signed differences, no wrapping.
        {{5, 60000}, {5, 3}, qv::kGradientBottomToTop},
        {{-20, 5}, {20, 5}, qv::kGradientLeftToRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x() << "," << c.from.y() << " -> " << c.to.x() << "," << c.to.y());
        EXPECT_EQ(FillPainter::linearStyleForAngle(FillPainter::lineAngle(c.from, c.to)), c.style);
    }
    // A line to the right gives 360, not 0, because the range leaves out 0 and includes 360.
    EXPECT_DOUBLE_EQ(FillPainter::lineAngle({0, 0}, {10, 0}), 360.0);
    EXPECT_DOUBLE_EQ(FillPainter::lineAngle({0, 0}, {-10, 0}), 180.0);
    EXPECT_DOUBLE_EQ(FillPainter::lineAngle({0, 0}, {0, -10}), 90.0);
    // The table's edges: 22.5 still left to right, 67.5 still the diagonal.
    EXPECT_EQ(FillPainter::linearStyleForAngle(22.5), qv::kGradientLeftToRight);
    EXPECT_EQ(FillPainter::linearStyleForAngle(67.5), qv::kGradientBottomLeftToTopRight);
    // Left to right is the sector that wraps round the end of the range, from 337.5 through 360 on
    // to 22.5, with both edges belonging to it. Just below, at 337.4, the diagonal begins.
    EXPECT_EQ(FillPainter::linearStyleForAngle(337.5), qv::kGradientLeftToRight);
    EXPECT_EQ(FillPainter::linearStyleForAngle(337.4), qv::kGradientTopLeftToBottomRight);
}

TEST(FillPainter, LinearGradientCoversTheAreaAndWhiteElsewhere) {
    // The picture starts black, so a pixel outside the area that was merely left alone would fail
    // the check for white.
    qv::Bitmap picture = solid(40, 30, rgb(0, 0, 0));
    const QRect area(10, 5, 20, 10);
    ASSERT_TRUE(FillPainter::fillGradient(picture, rgb(255, 0, 0), rgb(0, 0, 255), {0, 0}, {50, 0},
                                          area, 1, 256, 0)
                    .ok());
    // The reference runs over the area, columns 10 to 29, and not along the line from 0 to 50,
    // which only chooses the style.
    const qv::Gradient expected(area, qv::kGradientLeftToRight, rgb(255, 0, 0), rgb(0, 0, 255),
                                256);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb want = area.contains(x, y) ? expected.colorAt(x, y) : qRgb(255, 255, 255);
            ASSERT_EQ(qv::toQRgb(picture.pixel(x, y)), want) << x << "," << y;
        }
    // Without an area the whole picture.
    qv::Bitmap whole = solid(40, 30, rgb(0, 0, 0));
    // The line ends at row 9, yet colour 2 is reached only on row 29: its length plays no part,
    // only its downward direction.
    FillPainter::fillGradient(whole, rgb(255, 0, 0), rgb(0, 0, 255), {0, 0}, {0, 9}, QRect(), 1,
                              256, 0);
    EXPECT_EQ(whole.pixel(5, 0), rgb(255, 0, 0));
    EXPECT_EQ(whole.pixel(5, 29), rgb(0, 0, 255));
}

TEST(FillPainter, RectangleTypesFillTheirRectangleInEitherOrder) {
    for (std::uint32_t type : {2u, 3u}) {
        SCOPED_TRACE(type);
        qv::Bitmap forward = solid(50, 40, rgb(0, 0, 0));
        qv::Bitmap backward = forward;
        // The corners (5, 8) and (45, 36) span the same rectangle whichever is given first, so the
        // points have to be put in order before it is filled.
        ASSERT_TRUE(FillPainter::fillGradient(forward, rgb(250, 250, 0), rgb(0, 0, 120), {5, 8},
                                              {45, 36}, QRect(), type, 64, 0)
                        .ok());
        // From bottom-right to top-left: the same rectangle.
        ASSERT_TRUE(FillPainter::fillGradient(backward, rgb(250, 250, 0), rgb(0, 0, 120), {45, 36},
                                              {5, 8}, QRect(), type, 64, 0)
                        .ok());
        EXPECT_EQ(forward.image(), backward.image());
        EXPECT_EQ(forward.pixel(0, 0), rgb(250, 250, 0));  // colour 1 outside
        EXPECT_EQ(forward.pixel(49, 39), rgb(250, 250, 0));
        // Where colour 2 is reached depends on the type: the nested rectangles end in the middle,
        // (5 + 45) / 2 = 25 and (8 + 36) / 2 = 22, while the angle bands end in the top-left
        // corner.
        const QPoint end = type == 2 ? QPoint(25, 22) : QPoint(5, 8);
        EXPECT_EQ(forward.pixel(end.x(), end.y()), rgb(0, 0, 120));
    }
}

TEST(FillPainter, OtherTypesLeaveThePictureAndZeroStepsCountAsOne) {
    const qv::Bitmap picture = pattern(20, 20);
    // The numbers on either side of the valid 1 to 3, and 1000, which is a linear style of the
    // imaging layer but not a fill type.
    for (std::uint32_t type : {0u, 4u, 1000u}) {
        qv::Bitmap same = picture;
        EXPECT_FALSE(FillPainter::fillGradient(same, rgb(1, 1, 1), rgb(2, 2, 2), {0, 0}, {9, 9},
                                               QRect(), type, 5, 0)
                         .ok());
        EXPECT_EQ(same.image(), picture.image()) << type;
    }
    qv::Bitmap one = solid(20, 20, rgb(0, 0, 0));
    FillPainter::fillGradient(one, rgb(10, 20, 30), rgb(200, 200, 200), {0, 0}, {19, 0}, QRect(), 1,
                              0, 0);
    // A single band is all colour 1, so both the start and the far end show it and colour 2 does
    // not appear.
    EXPECT_EQ(one.pixel(0, 0), rgb(10, 20, 30));
    EXPECT_EQ(one.pixel(19, 19), rgb(10, 20, 30));
}

TEST(FillPainter, PalettePicturesKeepTheirDepth) {
    qv::Bitmap picture = pattern(16, 16);
    // Turns the picture into a palette picture, which sends the fill through true colour and back.
    ASSERT_TRUE(picture.changeColorResolution(8).ok());
    ASSERT_TRUE(FillPainter::fillSolid(picture, rgb(255, 255, 255), 50).ok());
    // Only depth and size are checked: the blended colours have to fit the palette again, so they
    // need not equal the exact blend.
    EXPECT_EQ(picture.bitsPerPixel(), 8);
    EXPECT_EQ(picture.size(), QSize(16, 16));
}

}  // namespace
