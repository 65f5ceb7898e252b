// Layout items: the parameter block's bytes, label-sheet drawing, captions,
// region cutting and hit testing.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstring>

#include <QPainter>
#include <QRegion>

#include "model/AuxLine.h"
#include "model/AuxRect.h"
#include "model/BkTexture.h"
#include "model/DiscMark.h"
#include "model/DiscSheetItem.h"
#include "model/DiscSheetItemText.h"
#include "model/InfoIcon.h"
#include "model/SheetItem.h"
#include "model/SheetItemText.h"

using namespace qv;

namespace {

// Filling the whole image first means any pixel that differs from the fill was drawn by the item.
// The default 300 x 340 leaves a free margin around a 210 x 297 sheet at scale 1, so tests can
// also check that nothing lands outside it.
QImage canvas(QRgb fill = qRgb(255, 255, 255), int w = 300, int h = 340) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Scale, origin and print mode stay on the item after the call, so a test may go on to HitTest,
// GetPixelRect or AddToRegion without setting them again. The painter ends when the function
// returns, so the image can be read straight afterwards.
void draw(CLayoutItem& item, QImage& img, double scale = 1, QPoint origin = {0, 0},
          bool print = false) {
    item.SetScale(scale, origin.x(), origin.y());
    item.SetPrintMode(print);
    QPainter p(&img);
    item.Draw(&p);
}

// QRect's bottom() and right() are the last row and column inside it, hence the inclusive loops:
// QRect(10, 20, 101, 1) covers x = 10 to 110. The area must lie within the image.
int countColor(const QImage& img, QRgb rgb, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixel(x, y) == rgb;
    return n;
}

// Copies the bytes instead of casting the pointer, because the block is packed and its numbers are
// not aligned: the double at offset 142 is not on a multiple of 8. The caller must keep offset
// plus sizeof(T) within the block.
template <class T>
T readAt(const KeldorPara::Bytes& b, int offset) {
    T v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}

}  // namespace

// The offsets follow from field sizes without padding: an int at 0, texts of 10, 64, 32 and 32
// bytes from 4, 14, 78 and 110, then doubles and ints up to 238 + 4 = 242. Resizing or moving one
// field shifts everything after it, and blocks already written would be misread.
TEST(KeldorParaBlock, FieldsSitAtTheirOffsets) {
    KeldorPara p;
    p.Shape = 1;
    ASSERT_TRUE(p.setProductCode("L7160"));
    ASSERT_TRUE(p.setProductDescription("Labels"));
    ASSERT_TRUE(p.setProductSizeText("63,5 x 38,1"));
    ASSERT_TRUE(p.setColorText("wei\u00df"));
    p.SheetWidth = 1.5;
    p.SheetHeight = 2.5;
    p.Columns = 3;
    p.Rows = 7;
    p.LabelWidth = 63.5;
    p.LabelHeight = 38.1;
    p.Left = 7.2;
    p.Right = 8.2;
    p.Top = 15.1;
    p.Bottom = 16.1;
    p.GapX = 2.5;
    p.GapY = 0.5;
    p.Extra = 9.75;
    p.Orientation = 1;
    const auto b = p.toBytes();
    EXPECT_EQ(b.size(), 242u);
    EXPECT_EQ(readAt<std::int32_t>(b, 0), 1);
    // Six bytes are compared for five letters, so the terminating NUL is checked too.
    EXPECT_EQ(std::memcmp(b.data() + 4, "L7160\0", 6), 0);
    EXPECT_EQ(std::memcmp(b.data() + 14, "Labels\0", 7), 0);
    EXPECT_EQ(std::memcmp(b.data() + 78, "63,5 x 38,1\0", 12), 0);
    // The sharp s must be stored as the single byte 0xDF, not as its two UTF-8 bytes, so text, NUL
    // and letter together take five bytes.
    EXPECT_EQ(std::memcmp(b.data() + 110, "wei\xdf\0", 5), 0);
    EXPECT_EQ(readAt<double>(b, 142), 1.5);
    EXPECT_EQ(readAt<double>(b, 150), 2.5);
    EXPECT_EQ(readAt<std::int32_t>(b, 158), 3);
    EXPECT_EQ(readAt<std::int32_t>(b, 162), 7);
    EXPECT_EQ(readAt<double>(b, 166), 63.5);
    EXPECT_EQ(readAt<double>(b, 174), 38.1);
    EXPECT_EQ(readAt<double>(b, 182), 7.2);
    EXPECT_EQ(readAt<double>(b, 190), 8.2);
    EXPECT_EQ(readAt<double>(b, 198), 15.1);
    EXPECT_EQ(readAt<double>(b, 206), 16.1);
    EXPECT_EQ(readAt<double>(b, 214), 2.5);
    EXPECT_EQ(readAt<double>(b, 222), 0.5);
    EXPECT_EQ(readAt<double>(b, 230), 9.75);
    EXPECT_EQ(readAt<std::int32_t>(b, 238), 1);
    // Reading the block back and writing it again must reproduce every byte, so no field may be
    // lost or rounded on the way.
    EXPECT_EQ(KeldorPara::fromBytes(b).toBytes(), b);
    EXPECT_EQ(KeldorPara::fromBytes(b).colorText(), QString::fromUtf8("wei\u00df"));
}

// The default rows fill the sheet's height exactly: 13.5 + 5 x 54 + 13.5 = 297.
TEST(KeldorParaBlock, DefaultsAndBoundedTexts) {
    const KeldorPara p;
    EXPECT_EQ(p.Shape, 0);
    EXPECT_EQ(p.SheetWidth, 210.0);
    EXPECT_EQ(p.SheetHeight, 297.0);
    EXPECT_EQ(p.Columns, 2);
    EXPECT_EQ(p.Rows, 5);
    EXPECT_EQ(p.LabelWidth, 85.0);
    EXPECT_EQ(p.LabelHeight, 54.0);
    EXPECT_EQ(p.Left, 15.0);
    EXPECT_EQ(p.Right, 30.0);
    EXPECT_EQ(p.Top, 13.5);
    EXPECT_EQ(p.Bottom, 13.5);
    EXPECT_EQ(p.GapX, 10.0);
    EXPECT_EQ(p.GapY, 0.0);
    EXPECT_EQ(p.Orientation, 2);
    KeldorPara q;
    // Nine characters and the NUL fill the ten bytes of this field exactly.
    EXPECT_TRUE(q.setProductCode("123456789"));
    EXPECT_FALSE(q.setProductCode("1234567890"));                 // no room for the NUL
    EXPECT_FALSE(q.setProductCode(QString::fromUtf8("\u4e2d")));  // no Windows-1252 form
    // A refused text leaves the earlier value in place; it is neither cut short nor cleared.
    EXPECT_EQ(q.productCode(), QStringLiteral("123456789"));
}

TEST(SheetItemDrawing, DefaultSheetDrawsTenOutlines) {
    CSheetItem sheet;
    QImage img = canvas();
    draw(sheet, img);
    const QRgb black = qRgb(0, 0, 0);
    // first label (15, 13.5)-(100, 67.5), second from 110, rows 54 apart
    for (const QPoint p : {QPoint(15, 13), QPoint(100, 13), QPoint(15, 67), QPoint(110, 13),
                           QPoint(195, 13), QPoint(110, 283), QPoint(15, 40), QPoint(50, 121)})
        EXPECT_EQ(img.pixel(p), black) << p.x() << "," << p.y();
    // These points lie inside a label, in the gap between the columns (100 to 110), below the last
    // row, which ends at 283.5, and in the margin. They show that labels are outlined but not
    // filled.
    for (const QPoint p : {QPoint(50, 40), QPoint(105, 40), QPoint(150, 300), QPoint(5, 5)})
        EXPECT_EQ(img.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
    // The clickable part is a 32 x 32 pixel square at the sheet's origin, not the whole sheet, so
    // 31 is the last coordinate that hits.
    EXPECT_EQ(sheet.GetPixelRect(), QRect(0, 0, 32, 32));
    EXPECT_TRUE(sheet.HitTest(31, 31));
    EXPECT_FALSE(sheet.HitTest(32, 5));
}

TEST(SheetItemDrawing, NoRowsDrawNoLabelsButTheCaption) {
    CSheetItem sheet;
    sheet.m_para.Rows = 0;
    ASSERT_TRUE(sheet.m_para.setProductCode("A4-10"));
    // The caption is white, so it needs a dark canvas to be counted. The origin at (25, 25) leaves
    // room above the sheet, where the caption is drawn.
    QImage img = canvas(qRgb(0, 0, 0));
    draw(sheet, img, 1, {25, 25});
    // A loose minimum is used because the exact number of glyph pixels depends on the font. The
    // next check covers everything from row 22 down and proves that no label was drawn.
    EXPECT_GT(countColor(img, qRgb(255, 255, 255), QRect(25, 0, 200, 22)), 20);
    EXPECT_EQ(countColor(img, qRgb(255, 255, 255), QRect(0, 22, 300, 318)), 0);
    QRegion region(0, 0, 300, 340);
    sheet.AddToRegion(&region);
    EXPECT_EQ(region, QRegion(0, 0, 300, 340));
}

// One row of the table below: the kind passed to CLayoutItem::Create, the texts to set, and
// whether a caption is expected.
struct CaptionCase {
    std::int32_t kind;
    const char* code;
    const char* description;
    bool printMode;
    bool shown;
};
// Readable test names in ctest's list.
void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << "kind-" << c.kind << (c.printMode ? "-printing" : "")
        << (*c.code ? "-with-code" : "-no-code") << (c.shown ? "-shown" : "-hidden");
}

class SheetCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(SheetCaption, ShowsTheProductLineWhereItShould) {
    const CaptionCase& c = GetParam();
    // The cast below is not checked at run time, so each kind in the table must create a
    // CSheetItem or a class derived from it. The item keeps ownership; sheet only borrows the
    // pointer.
    auto item = CLayoutItem::Create(c.kind);
    auto* sheet = static_cast<CSheetItem*>(item.get());
    sheet->m_para.setProductCode(c.code);
    sheet->m_para.setProductDescription(c.description);
    QImage img = canvas(qRgb(0, 0, 0));
    draw(*sheet, img, 1, {25, 25}, c.printMode);
    const int white = countColor(img, qRgb(255, 255, 255), QRect(25, 0, 275, 20));
    EXPECT_EQ(white > 0, c.shown);
}

// For kind 50 the caption needs a product code and is left out when printing; a description alone
// is not enough. The other rows keep code and print mode favourable, so there the kind alone
// decides.
INSTANTIATE_TEST_SUITE_P(Kinds, SheetCaption,
                         ::testing::Values(CaptionCase{50, "L7160", "Labels", false, true},
                                           CaptionCase{50, "L7160", "Labels", true, false},
                                           CaptionCase{50, "", "Labels", false, false},
                                           CaptionCase{55, "L7160", "Labels", false, false},
                                           CaptionCase{1100, "L7160", "Labels", false, false},
                                           CaptionCase{1000, "CD", "Discs", false, true},
                                           CaptionCase{1002, "L7160", "Labels", false, true},
                                           CaptionCase{1001, "L7160", "Labels", false, false},
                                           CaptionCase{1003, "L7160", "Labels", false, false}));

TEST(SheetCaption, TextOfTheProductLine) {
    CSheetItem sheet;
    sheet.m_para.setProductCode("L7160");
    sheet.m_para.setProductDescription("Address labels");
    sheet.m_para.setProductSizeText("63,5 x 38,1 mm");
    EXPECT_EQ(sheet.CaptionText(),
              QStringLiteral("WXB Nr.: L7160 - Address labels 63,5 x 38,1 mm"));
}

TEST(RoundSheet, StepsDownByTheOuterDiameterAndKeepsTheHoles) {
    CDiscSheetItem disc;
    disc.m_para.Left = 10;
    disc.m_para.Top = 10;
    disc.m_para.LabelWidth = 120;
    // On a round sheet LabelWidth is the outer diameter and LabelHeight the hole's diameter. The
    // row step is therefore 120 + 5 = 125, which puts the second disc at y = 135 to 255 and its
    // hole around y = 195.
    disc.m_para.LabelHeight = 41;
    disc.m_para.GapY = 5;
    disc.m_para.Rows = 2;
    disc.m_para.Columns = 1;
    disc.SetScale(1, 0, 0);
    QRegion region(0, 0, 300, 300);
    disc.AddToRegion(&region);
    EXPECT_FALSE(region.contains(QPoint(70, 20)));   // ring of the first disc
    EXPECT_TRUE(region.contains(QPoint(70, 70)));    // its hole, put back
    EXPECT_TRUE(region.contains(QPoint(70, 132)));   // between the discs
    EXPECT_FALSE(region.contains(QPoint(70, 250)));  // ring of the second disc: 125 mm down
    EXPECT_TRUE(region.contains(QPoint(70, 195)));   // second hole
    // The hole box starts 39.5 mm right of and below the disc box: its top edge
    // is drawn at y = 10 + 39, the disc's at 10.
    QImage img = canvas(qRgb(255, 255, 255), 300, 300);
    draw(disc, img);
    EXPECT_EQ(img.pixel(70, 10), qRgb(0, 0, 0));
    bool holeTop = false;
    // The hole's edge falls on half a pixel, at 49.5, so a line in any of these three rows is
    // accepted.
    for (int y = 48; y <= 50; ++y) holeTop |= img.pixel(70, y) == qRgb(0, 0, 0);
    EXPECT_TRUE(holeTop);
    EXPECT_EQ(img.pixel(70, 30), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(70, 135), qRgb(0, 0, 0));
}

// The hole box starts at (100 - 40) / 2 = 30. Shrunk by 2 pixels it begins near 32, so y = 31
// stays cut while y = 34 is free again.
TEST(RoundSheet, HoleRingOfTwoPixelsStaysCut) {
    CDiscSheetItemText disc;
    disc.m_para.Left = 0;
    disc.m_para.Top = 0;
    disc.m_para.LabelWidth = 100;
    disc.m_para.LabelHeight = 40;
    disc.m_para.Rows = 1;
    disc.m_para.Columns = 1;
    disc.SetScale(1, 0, 0);
    QRegion region(0, 0, 200, 200);
    disc.AddToRegion(&region);
    // hole box (30, 30)-(70, 70): put back shrunk by 2 pixels
    EXPECT_TRUE(region.contains(QPoint(50, 50)));
    EXPECT_FALSE(region.contains(QPoint(50, 31)));
    EXPECT_TRUE(region.contains(QPoint(50, 34)));
}

TEST(RectangularSheet, CutsEveryLabelWithItsOutline) {
    CSheetItem sheet;
    // Nothing is drawn here, so the scale has to be set by hand before AddToRegion turns
    // millimetres into pixels.
    sheet.SetScale(1, 0, 0);
    QRegion region(0, 0, 300, 340);
    sheet.AddToRegion(&region);
    EXPECT_FALSE(region.contains(QPoint(15, 13)));
    EXPECT_FALSE(region.contains(QPoint(100, 67)));
    // The cut includes the outline at x = 100 and stops there; 101 is the first free column.
    EXPECT_TRUE(region.contains(QPoint(101, 30)));
    EXPECT_TRUE(region.contains(QPoint(105, 30)));
    EXPECT_FALSE(region.contains(QPoint(110, 283)));
    EXPECT_TRUE(region.contains(QPoint(50, 300)));
}

// Rectangular labels with a corner radius (Extra) and elliptical labels
// (Shape 2): the outline drawn and the label cut follow the shape; square
// corners stay as they were. One label of 100 x 60 pixels at (20, 20).
TEST(RectangularSheet, RoundedCornersAndEllipsesAreDrawnAndCut) {
    struct Case {
        const char* name;
        int shape;
        double extra;
        bool cornerDrawn;    // (20, 20), the box's corner
        bool cornerInLabel;  // (21, 21), just inside the box's corner
    };
    // With radius 10 the arc's centre is (30, 30), and (21, 21) lies about 12.7 away, hence
    // outside the label. A radius of 500 exceeds half the height, 30, and must still give a
    // rounded label; NaN must behave like no radius.
    const Case cases[] = {
        {"square", 0, 0.0, true, true},
        {"radius below a pixel", 0, 0.4, true, true},
        {"radius 10", 0, 10.0, false, false},
        {"radius past half the height", 0, 500.0, false, false},
        {"radius not a number", 0, std::nan(""), true, true},
        {"ellipse", 2, 10.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSheetItemText sheet;
        KeldorPara& k = sheet.m_para;
        k.Shape = c.shape;
        k.Extra = c.extra;
        k.Columns = k.Rows = 1;
        k.LabelWidth = 100;
        k.LabelHeight = 60;
        k.Left = k.Top = 20;
        QImage img = canvas();
        draw(sheet, img);
        const QRgb black = qRgb(0, 0, 0);
        // Curves may fall a pixel either way.
        const auto drawnNear = [&](int x, int y) {
            return countColor(img, black, QRect(x - 1, y - 1, 3, 3)) > 0;
        };
        // The corner can be tested exactly, since a curve passes several pixels away from it.
        EXPECT_EQ(img.pixel(20, 20) == black, c.cornerDrawn);
        EXPECT_TRUE(drawnNear(70, 20));   // the middle of the top edge
        EXPECT_TRUE(drawnNear(120, 50));  // the middle of the right edge
        EXPECT_EQ(countColor(img, black, QRect(50, 40, 40, 20)), 0);  // inside
        QRegion outside(0, 0, 300, 340);
        sheet.AddToRegion(&outside);
        // AddToRegion removes the label from the region, so a point belongs to the label when the
        // region no longer contains it.
        EXPECT_EQ(!outside.contains(QPoint(21, 21)), c.cornerInLabel);
        EXPECT_FALSE(outside.contains(QPoint(70, 50)));
        EXPECT_FALSE(outside.contains(QPoint(70, 21)));
        EXPECT_TRUE(outside.contains(QPoint(130, 50)));
    }
}

TEST(Guides, LineIsRedAndDottedRectangleIsBlackAndCut) {
    CAuxLine line;
    line.m_para.Left = 10;
    line.m_para.Top = 20;
    line.m_para.Right = 110;
    line.m_para.Bottom = 20;
    QImage img = canvas();
    draw(line, img);
    const int red = countColor(img, qRgb(255, 0, 0), QRect(10, 20, 101, 1));
    // Some but not all of the 101 pixels must be red: a solid line would reach 101, a missing one
    // 0.
    EXPECT_GT(red, 20);
    EXPECT_LT(red, 101);  // dotted
    QRegion untouched(0, 0, 300, 340);
    line.AddToRegion(&untouched);
    EXPECT_EQ(untouched, QRegion(0, 0, 300, 340));
    EXPECT_FALSE(line.HitTest(0, 0));

    CAuxRect rect;
    rect.m_para.Left = 10;
    rect.m_para.Top = 10;
    rect.m_para.LabelWidth = 50;
    rect.m_para.LabelHeight = 20;
    // Right and Bottom agree with Left + LabelWidth = 60 and Top + LabelHeight = 30, so both ways
    // of describing the rectangle give the same corner.
    rect.m_para.Right = 60;
    rect.m_para.Bottom = 30;
    QImage img2 = canvas();
    draw(rect, img2);
    EXPECT_EQ(img2.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(img2.pixel(60, 30), qRgb(0, 0, 0));
    EXPECT_EQ(img2.pixel(30, 20), qRgb(255, 255, 255));
    QRegion region(0, 0, 300, 340);
    rect.AddToRegion(&region);
    // The cut reaches one pixel beyond the outline's corner at (60, 30).
    EXPECT_FALSE(region.contains(QPoint(61, 31)));
    EXPECT_TRUE(region.contains(QPoint(62, 32)));
}

TEST(Texture, IsStretchedOverTheSheet) {
    CBkTexture texture;
    // Two pixels are enough to show the stretching: over a 210 mm sheet starting at x = 10 the
    // colours meet near x = 115, and x = 221 is already past the right edge.
    QImage pic(2, 1, QImage::Format_RGB32);
    pic.setPixel(0, 0, qRgb(255, 0, 0));
    pic.setPixel(1, 0, qRgb(0, 0, 255));
    texture.m_bmpTexture = Bitmap(pic, 24);
    QImage img = canvas(qRgb(0, 255, 0), 300, 340);
    // Print mode is on, so this also shows that the texture is drawn when printing.
    draw(texture, img, 1.0, {10, 10}, true);
    EXPECT_EQ(img.pixel(20, 100), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(210, 300), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(221, 100), qRgb(0, 255, 0));
    EXPECT_FALSE(texture.HitTest(20, 100));
}

TEST(DiscMarkItem, OutlinesIconAndHitSquare) {
    CDiscMark mark;
    EXPECT_EQ(mark.GetX(), 47.0);
    EXPECT_EQ(mark.GetY(), 16.5);
    // The centre is the corner plus half the width: 47 + 58 = 105 and 16.5 + 58 = 74.5.
    EXPECT_DOUBLE_EQ(mark.GetCenterX(), 105.0);
    EXPECT_DOUBLE_EQ(mark.GetCenterY(), 74.5);
    EXPECT_DOUBLE_EQ(mark.GetWidthMm(), 116.0);
    QImage img = canvas(qRgb(255, 255, 255), 300, 300);
    draw(mark, img);
    EXPECT_EQ(mark.GetPixelRect(), QRect(47, 16, 32, 32));
    EXPECT_TRUE(mark.HitTest(50, 20));
    // The square starts at x = 47 and is 32 wide, so 79 is the first column outside it.
    EXPECT_FALSE(mark.HitTest(79, 20));
    // This is pixel (8, 16) of the icon placed at (47, 16). Ranges are used instead of one exact
    // blue.
    const QRgb icon = img.pixel(55, 32);
    EXPECT_GT(qBlue(icon), 150);
    EXPECT_LT(qRed(icon), 100);
    EXPECT_EQ(img.pixel(105, 74), qRgb(0, 0, 0));  // the cross at the centre
    QImage printed = canvas(qRgb(255, 255, 255), 300, 300);
    draw(mark, printed, 1, {0, 0}, true);
    // The icon is only a screen aid: in print mode the same pixel keeps the canvas colour.
    EXPECT_EQ(printed.pixel(55, 32), qRgb(255, 255, 255));
    QRegion region(0, 0, 300, 300);
    mark.SetScale(1, 0, 0);
    mark.AddToRegion(&region);
    EXPECT_FALSE(region.contains(QPoint(105, 25)));  // on the disc
    EXPECT_TRUE(region.contains(QPoint(105, 74)));   // in the hole
}

TEST(InfoIconPicture, IsABlueDiscWithAWhiteI) {
    const QImage& icon = InfoIcon::image();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_GT(qBlue(icon.pixel(8, 16)), 150);
    // Setting the alpha bits first limits the comparison to the colour.
    EXPECT_EQ(icon.pixel(16, 20) | 0xFF000000u, qRgb(255, 255, 255));
}
