/*
 * Checks that a region picks out the pixels of a picture that differ from a key colour, and that
 * painting, filling and lightening reach just those pixels. The expected results come from plain
 * per-pixel loops or from hand-computed counts and colours, so they don't depend on how the region
 * stores its pixels. Several tests share one key-coloured picture; the rest build a region from
 * rectangles and ellipses that are combined in order.
 */
#include "imaging/KeyRegion.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "ImagingTestSupport.h"
#include "imaging/Bitmap.h"

namespace {

using qv::Bitmap;
using qv::KeyRegion;
using qv::RegionCombine;

Bitmap keyedPicture() {
    // A 40 × 30 picture: key colour except a pattern block and a diagonal line.
    Bitmap b = qv::testing::patternBitmap(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // The block covers columns 10 to 24 and rows 5 to 19. The diagonal runs from (0,0) to
            // (29,29), which gives runs one pixel wide and fixes the bounding box at 30 × 30
            // although the picture is 40 wide.
            const bool ink = (x >= 10 && x < 25 && y >= 5 && y < 20) || x == y;
            if (!ink) b.setPixel(x, y, qv::kObjectKeyColor);
        }
    return b;
}

TEST(KeyRegion, NotColorHoldsExactlyTheInk) {
    const Bitmap picture = keyedPicture();
    const KeyRegion region = KeyRegion::notColor(picture, qv::kObjectKeyColor);
    EXPECT_EQ(region.size(), QSize(40, 30));
    std::int64_t expected = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Ink is read back from the picture instead of repeating the drawing formula, so a
            // pattern pixel that happened to equal the key would count as background here too.
            const bool ink = picture.pixel(x, y) != qv::kObjectKeyColor;
            expected += ink;
            ASSERT_EQ(region.contains(x, y), ink) << x << "," << y;
        }
    EXPECT_EQ(region.pixelCount(), expected);
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 30, 30));
    // Points outside the picture must answer false; the painting test relies on this when its
    // source coordinates go negative.
    EXPECT_FALSE(region.contains(-1, 0));
    EXPECT_FALSE(region.contains(40, 0));
}

TEST(KeyRegion, YellowKeyOfPrintedText) {
    Bitmap b;
    ASSERT_TRUE(b.create(70, 3, 24).ok());
    b.fill(qv::kPrintTextKeyColor);
    // Column 65 lies past the first 64, so losing the columns beyond a 64-bit word would show.
    b.setPixel(65, 1, 0);
    const KeyRegion region = KeyRegion::notColor(b, qv::kPrintTextKeyColor);
    EXPECT_EQ(region.pixelCount(), 1);
    EXPECT_TRUE(region.contains(65, 1));
    EXPECT_EQ(region.boundingRect(), QRect(65, 1, 1, 1));
}

TEST(KeyRegion, TakeOutAndAddShapes) {
    KeyRegion region(QSize(100, 100));
    EXPECT_TRUE(region.isEmpty());
    region.setRect(QRect(10, 10, 80, 80), RegionCombine::Set);
    EXPECT_EQ(region.pixelCount(), 6400);
    region.setRect(QRect(20, 20, 10, 10), RegionCombine::AndNotRegion);  // 3: take out
    EXPECT_EQ(region.pixelCount(), 6300);
    EXPECT_FALSE(region.contains(25, 25));
    region.setRect(QRect(22, 22, 4, 4), RegionCombine::Or);  // 4: add back
    EXPECT_TRUE(region.contains(23, 23));
    // 80 × 80 = 6400, less 10 × 10 = 6300, plus 4 × 4 = 6316.
    EXPECT_EQ(region.pixelCount(), 6316);
    region.setEllipse(QRect(50, 50, 30, 30), RegionCombine::AndNotRegion);
    EXPECT_FALSE(region.contains(65, 65));
    EXPECT_TRUE(region.contains(51, 51)) << "the ellipse's bounding corners stay";
    // The numeric values are pinned as well, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(RegionCombine::AndNotRegion), 3);
    EXPECT_EQ(static_cast<int>(RegionCombine::Or), 4);
    // Shapes are clipped to the picture.
    region.setRect(QRect(-50, -50, 1000, 60), RegionCombine::Or);
    // The rectangle spans rows -50 to 9; clipping leaves rows 0 to 9 at full width, which join the
    // older rows 10 to 89.
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 100, 90));
    region.clear();
    EXPECT_TRUE(region.isEmpty());
    EXPECT_TRUE(region.boundingRect().isNull());
}

TEST(KeyRegion, EllipseAreaIsClose) {
    KeyRegion region(QSize(300, 300));
    region.setEllipse(QRect(0, 0, 300, 200), RegionCombine::Set);
    // The exact area is about 47124, so 300 allows roughly 0.6 % for the stepped edge.
    EXPECT_NEAR(static_cast<double>(region.pixelCount()), 3.14159265 * 150 * 100, 300);
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 300, 200));
    KeyRegion inverse(QSize(300, 300));
    inverse.setEllipse(QRect(0, 0, 300, 200), RegionCombine::SetNot);
    // SetNot selects the rest of the whole region, including the 100 rows below the ellipse's
    // rectangle.
    EXPECT_EQ(inverse.pixelCount() + region.pixelCount(), 300 * 300);
}

TEST(KeyRegion, PaintCopiesExactlyTheInkInsideTheClip) {
    const Bitmap picture = keyedPicture();
    const KeyRegion region = KeyRegion::notColor(picture, qv::kObjectKeyColor);
    const QPoint at(7, 3);
    // The clip is in page coordinates. With the offset (7,3) it ends at picture column 22 and row
    // 14, cutting through the block.
    const QRect clip(0, 0, 30, 18);
    for (const bool throughPainter : {false, true}) {
        Bitmap page;
        ASSERT_TRUE(page.create(60, 50, 24).ok());
        page.fill(0xC6C5C7);
        if (throughPainter) {
            auto surface = page.surface();
            region.paint(surface.painter(), picture, at, clip);
        } else {
            region.paint(page, picture, at, clip);
        }
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) {
                const QPoint src = QPoint(x, y) - at;
                const bool painted = clip.contains(x, y) && region.contains(src);
                const qv::COLORREF expected = painted ? picture.pixel(src.x(), src.y()) : 0xC6C5C7;
                ASSERT_EQ(page.pixel(x, y), expected)
                    << x << "," << y << " painter " << throughPainter;
            }
    }
}

TEST(KeyRegion, PaintingKeepsTheTargetDepth) {
    const Bitmap picture = keyedPicture();
    const KeyRegion region = KeyRegion::notColor(picture, qv::kObjectKeyColor);
    Bitmap page;
    ASSERT_TRUE(page.create(60, 50, 32).ok());
    region.paint(page, picture, QPoint(0, 0));
    EXPECT_EQ(page.bitsPerPixel(), 32);
    region.changeIntensity(page, 100);
    EXPECT_EQ(page.bitsPerPixel(), 32);
}

TEST(KeyRegion, FillAndLightenOnlyInside) {
    Bitmap page;
    ASSERT_TRUE(page.create(50, 50, 24).ok());
    page.fill(qv::rgb(0, 100, 200));
    KeyRegion region(page.size());
    region.setRect(QRect(0, 0, 50, 50), RegionCombine::Set);
    region.setRect(QRect(10, 10, 20, 20), RegionCombine::AndNotRegion);
    region.changeIntensity(page, 700);
    // 700 moves each channel 70 % of the way to 255, halves rounded up: 0 gives 178.5 → 179, 100
    // gives 208.5 → 209, 200 gives 238.5 → 239.
    EXPECT_EQ(page.pixel(0, 0), qv::rgb(179, 209, 239));
    EXPECT_EQ(page.pixel(15, 15), qv::rgb(0, 100, 200));
    region.fill(page, 0x00FF00);
    EXPECT_EQ(page.pixel(49, 49), 0x00FF00u);
    // (29,29) is the last pixel of the square taken out, so an edge one pixel short would show.
    EXPECT_EQ(page.pixel(29, 29), qv::rgb(0, 100, 200));
    EXPECT_EQ(page.bitsPerPixel(), 24);
}

TEST(KeyRegion, MaskedImageAndMask) {
    const Bitmap picture = keyedPicture();
    const KeyRegion region = KeyRegion::notColor(picture, qv::kObjectKeyColor);
    const QImage masked = region.maskedImage(picture);
    EXPECT_EQ(qAlpha(masked.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(masked.pixel(12, 6)), 255);
    const QImage mask = region.toMask();
    EXPECT_EQ(mask.pixelIndex(12, 6), 1);
    EXPECT_EQ(mask.pixelIndex(0, 1), 0);
}

TEST(KeyRegion, SizeMismatchIsIgnored) {
    KeyRegion region(QSize(10, 10));
    Bitmap other;
    ASSERT_TRUE(other.create(11, 10, 24).ok());
    region.setColor(other, 0, RegionCombine::Set);
    EXPECT_TRUE(region.isEmpty());
    region.fill(other, 0xFF);  // no effect, no crash
    EXPECT_EQ(other.pixel(0, 0), 0u);
}

}  // namespace
