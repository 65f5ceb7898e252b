/*
 * Checks drawing on a Bitmap through the surface it hands out: text metrics, ink colours,
 * alignment, shapes and backgrounds. A test sets fonts, pens and colours on the surface, draws,
 * and then reads the result back from the bitmap. Painting is finished before the pixels are read,
 * either by letting the surface go out of scope or by ending its painter. KeyRegion then gives the
 * bounds of all pixels that differ from the background.
 */
#include "imaging/DrawingSurface.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>

#include "imaging/Bitmap.h"
#include "imaging/KeyRegion.h"

namespace {

using qv::Bitmap;

// Counts exact matches only, so a blended edge pixel counts for neither the ink nor the
// background. Each comparison adds 0 or 1.
int countColour(const Bitmap& b, qv::COLORREF c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) == c;
    return n;
}

TEST(DrawingSurface, InactiveOnEmptyOrIndexedBitmaps) {
    Bitmap empty;
    EXPECT_FALSE(empty.surface().isActive());
    Bitmap indexed;
    ASSERT_TRUE(indexed.create(4, 4, 8).ok());
    // Qt's painter can't draw on an indexed image, so the surface exists but stays inactive, and
    // calls on it must have no effect.
    auto surface = indexed.surface();
    EXPECT_FALSE(surface.isActive());
    surface.drawText(0, 0, QStringLiteral("x"));  // does nothing, no crash
}

TEST(DrawingSurface, TextExtentGrowsWithPixelHeightAndWeight) {
    Bitmap scratch;
    ASSERT_TRUE(scratch.create(10, 10, 32).ok());
    auto surface = scratch.surface();
    ASSERT_TRUE(surface.isActive());
    surface.setFont(QStringLiteral("Liberation Sans"), 20);
    const QSize small = surface.textExtent(QStringLiteral("Hello world"));
    EXPECT_EQ(surface.font().pixelSize(), 20);
    surface.setFont(QStringLiteral("Liberation Sans"), 40);
    const QSize large = surface.textExtent(QStringLiteral("Hello world"));
    // Doubling the pixel height should about double the width; asking for only 1.5 times leaves
    // room for hinting and rounding.
    EXPECT_GT(large.width(), small.width() * 3 / 2);
    EXPECT_GE(large.height(), 40);
    surface.setFont(QStringLiteral("Liberation Sans"), 40, 700, true, true);
    EXPECT_TRUE(surface.font().bold());
    EXPECT_TRUE(surface.font().italic());
    EXPECT_TRUE(surface.font().underline());
    EXPECT_GE(surface.textExtent(QStringLiteral("Hello world")).width(), large.width());
}

TEST(DrawingSurface, TextOnAKeyColouredPictureTrimsToItsInk) {
    Bitmap text;
    ASSERT_TRUE(text.create(300, 80, 32).ok());
    text.fill(qv::kObjectKeyColor);
    {
        auto surface = text.surface();
        surface.setFont(QStringLiteral("DejaVu Sans"), 40, 700);
        surface.setTextColor(0x0000FF);
        surface.setTransparentBackground(true);
        surface.drawText(10, 5, QStringLiteral("Lumen"));
    }
    EXPECT_GT(countColour(text, 0x0000FF), 100);
    // Ink and key colour together must make up all 24000 pixels. A blended edge would match
    // neither, and it would survive as a fringe when the key colour is cut away.
    EXPECT_EQ(countColour(text, 0x0000FF) + countColour(text, qv::kObjectKeyColor), 300 * 80)
        << "hard edges: no pixel blends the ink with the key colour";
    ASSERT_TRUE(text.autotrim(0).ok());
    EXPECT_LT(text.width(), 290);
    EXPECT_LT(text.height(), 75);
    // After the trim the ink must touch all four sides, so its bounds equal the whole picture.
    const qv::KeyRegion ink = qv::KeyRegion::notColor(text, qv::kObjectKeyColor);
    EXPECT_EQ(ink.boundingRect(), QRect(0, 0, text.width(), text.height()));
    text.image().save(QDir::temp().filePath(QStringLiteral("qvimaging-text.png")));
}

TEST(DrawingSurface, AntialiasedTextOnRequest) {
    Bitmap text;
    ASSERT_TRUE(text.create(200, 60, 24).ok());
    text.fill(0xFFFFFF);
    auto surface = text.surface();
    surface.setAntialiasedText(true);
    surface.setFont(QStringLiteral("DejaVu Sans"), 40);
    surface.setTextColor(0);
    surface.setTransparentBackground(true);
    surface.drawText(5, 5, QStringLiteral("Oslo"));
    // The surface is still in scope here, so the painter is ended by hand before the bitmap is
    // read.
    surface.painter().end();
    EXPECT_GT(countColour(text, 0) + countColour(text, 0xFFFFFF), 0);
    EXPECT_LT(countColour(text, 0) + countColour(text, 0xFFFFFF), 200 * 60) << "grey edge pixels";
}

TEST(DrawingSurface, AlignmentMovesTheReferencePoint) {
    for (const int align : {qv::kTextAlignLeft, qv::kTextAlignCenter, qv::kTextAlignRight}) {
        Bitmap b;
        ASSERT_TRUE(b.create(400, 60, 24).ok());
        b.fill(0xFFFFFF);
        auto surface = b.surface();
        surface.setFont(QStringLiteral("DejaVu Sans"), 30);
        surface.setTextColor(0);
        surface.setTransparentBackground(true);
        surface.setTextAlign(align);
        // x = 200 is the reference point: the text starts there, is centred on it or ends at it.
        // The checks below allow a pixel or a few, because a glyph's ink doesn't fill its advance
        // width exactly.
        surface.drawText(200, 10, QStringLiteral("MMMM"));
        surface.painter().end();
        const qv::KeyRegion ink = qv::KeyRegion::notColor(b, 0xFFFFFF);
        const QRect r = ink.boundingRect();
        if (align == qv::kTextAlignLeft) {
            EXPECT_GE(r.left(), 199);
        } else if (align == qv::kTextAlignRight) {
            EXPECT_LE(r.right(), 201);
        } else {
            EXPECT_NEAR(r.center().x(), 200, 4);
        }
    }
}

TEST(DrawingSurface, OpaqueBackgroundAndShapes) {
    Bitmap b;
    ASSERT_TRUE(b.create(100, 100, 24).ok());
    b.fill(0xFFFFFF);
    {
        auto s = b.surface();
        s.setPen(0x0000FF, 1);
        s.setNullBrush();
        // The rectangle covers pixels 10 to 29. QPainter's own drawRect with a 1-pixel pen would
        // put the far edges at 30, so the checks at (29, 29) and (30, 30) tell the two apart.
        s.drawRectangle(QRect(10, 10, 20, 20));
        s.setBrush(0x00FF00);
        // Without a pen the ellipse is fill only; (55, 55) lies at its middle.
        s.setPen(0, 1, qv::kPenNull);
        s.drawEllipse(QRect(40, 40, 30, 30));
        s.setPen(0xFF0000, 3);
        s.moveTo(0, 90);
        s.lineTo(99, 90);
        s.setFont(QStringLiteral("DejaVu Sans"), 12);
        s.setBackgroundColor(0x00FFFF);
        s.setTransparentBackground(false);
        s.drawText(60, 5, QStringLiteral("ab"));
    }
    EXPECT_EQ(b.pixel(10, 10), 0x0000FFu);
    EXPECT_EQ(b.pixel(29, 29), 0x0000FFu) << "the outline stays inside the rectangle";
    EXPECT_EQ(b.pixel(30, 30), 0xFFFFFFu);
    EXPECT_EQ(b.pixel(20, 20), 0xFFFFFFu);
    EXPECT_EQ(b.pixel(55, 55), 0x00FF00u);
    // The 3-pixel line is centred on row 90, so this row has the full colour.
    EXPECT_EQ(b.pixel(50, 90), 0xFF0000u);
    // The opaque text background is yellow in 0xBBGGRR and must show around the glyphs.
    EXPECT_GT(countColour(b, 0x00FFFF), 20);
}

}  // namespace
