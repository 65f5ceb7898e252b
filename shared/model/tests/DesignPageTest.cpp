// The design page: its arrays, creation order, label multiples, drawing modes,
// preview, rendering to a picture and the wizard's picture placement.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <QPainter>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "model/BkTexture.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/DiscMark.h"
#include "model/DiscSheetItem.h"
#include "model/PageRenderer.h"
#include "model/QvcomposerDoc.h"
#include "model/SheetItem.h"

using namespace qv;

namespace {

// Makes a one-colour 24-bit picture. A 10 x 10 one placed 10 mm high at scale 1 covers exactly 10
// x 10 pixels, which the drawing tests below use to choose their sample points.
Bitmap solid(int w, int h, QRgb color) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    return Bitmap(img, 24);
}

QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

}  // namespace

// The page owns its objects; the pointers returned by AddText only refer to them. Order in the
// array is also drawing order, so inserting and removing must keep the others in sequence.
TEST(PageArrays, AddInsertRemoveAndIndex) {
    CDesignPage page;
    auto* a = page.AddText("a", "Arial", 0, 5, 0, 0, 0, 0, 0);
    auto* b = page.AddText("b", "Arial", 0, 5, 0, 0, 0, 0, 0);
    auto c = std::make_unique<CDesignLine>();
    // Taken before the move, since the unique_ptr is empty afterwards.
    auto* cRaw = c.get();
    page.InsertAt(0, std::move(c));
    EXPECT_EQ(page.GetSize(), 3);
    EXPECT_EQ(page.IndexOf(cRaw), 0);
    EXPECT_EQ(page.IndexOf(a), 1);
    EXPECT_EQ(page.IndexOf(b), 2);
    // Removing index 1 takes out the first text and moves the second from 2 to 1. The removed
    // object stays alive as long as this unique_ptr, so the pointer may still be looked up below.
    auto removed = page.RemoveAt(1);
    EXPECT_EQ(removed.get(), a);  // ownership comes back
    EXPECT_EQ(page.IndexOf(a), -1);
    EXPECT_EQ(page.GetAt(1), b);
    // An index past the end gives null instead of failing, so callers have to check the result.
    EXPECT_EQ(page.GetAt(5), nullptr);
    page.AddItem(std::make_unique<CSheetItem>());
    page.SetPageSize(100, 50);
    page.SetMultiLabel(true);
    // Clears the objects and the sheet items but keeps the page size and the label mode. The raw
    // pointers to objects still on the page dangle from here on.
    page.DeleteContents();
    EXPECT_EQ(page.GetSize(), 0);
    EXPECT_EQ(page.GetItemCount(), 0);
    EXPECT_EQ(page.GetPageWidth(), 100);
    EXPECT_TRUE(page.GetMultiLabel());
}

TEST(PageCreation, TextGetsItsFontHeightFromTheBlockHeight) {
    CDesignPage page;
    // The height passed is that of the whole block: 30 mm over three lines is 30 / 5.55 = 5.405 mm
    // of font height.
    auto* t = page.AddText("one\r\ntwo\r\nthree", "Verdana", 15, 30, 4, 5, 0, 2, 0x00FF00);
    EXPECT_NEAR(t->GetHeight(), 5.405, 0.001);
    EXPECT_EQ(t->GetAngle(), 15);
    EXPECT_EQ(t->GetX(), 4);
    EXPECT_EQ(t->GetMirror(), 2);
    EXPECT_EQ(t->GetColor(), 0x00FF00u);
    EXPECT_EQ(t->GetFont(), QStringLiteral("Verdana"));
}

TEST(PageCreation, CalendarAndImageFields) {
    CDesignPage page;
    // The height, 125, comes before the width, 190. Some of the values checked below are set by
    // AddCalendar and differ from the class defaults: day weight 1 instead of 0, and full weekday
    // names instead of short ones.
    auto* cal = page.AddCalendar(2026, 12, "Arial", "Georgia", 5, 125, 190, 10, 160, 1, 0x112233,
                                 0x0000FF, 0xFFFFFF);
    EXPECT_EQ(cal->GetYear(), 2026);
    EXPECT_EQ(cal->GetMonth(), 12);
    EXPECT_EQ(cal->GetWidth(), 190);
    EXPECT_EQ(cal->GetHeight(), 125);
    EXPECT_EQ(cal->GetHeadFont(), QStringLiteral("Georgia"));
    EXPECT_EQ(cal->GetLanguage(), 1);
    EXPECT_EQ(cal->GetDayWeight(), 1);
    EXPECT_EQ(cal->GetDayItalic(), 1);
    EXPECT_EQ(cal->GetShortNames(), 0);
    EXPECT_EQ(cal->GetShadow(), 0);
    EXPECT_EQ(cal->GetBackColor(), 0xFFFFFFu);
    EXPECT_EQ(cal->GetMirror(), 1);
    auto* img = page.AddImage(solid(4, 2, qRgb(1, 2, 3)), 3, 4, 45, 20, 1, 2);
    EXPECT_EQ(img->GetColor(), 0u);
    EXPECT_EQ(img->GetOpaque(), 1);
    EXPECT_EQ(img->GetPicture().size(), QSize(4, 2));
    EXPECT_EQ(page.GetAt(1), img);
}

// One sheet layout with the distances expected from one label to the next, in mm.
struct SheetCase {
    std::int32_t kind;
    double labelW, labelH, gapX, gapY;
    int rows, cols;
    double pitchX, pitchY;
};
// Readable test names in ctest's list.
void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << "kind-" << c.kind << "-pitch-" << c.pitchX << "x" << c.pitchY;
}

class LabelSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(LabelSheet, FirstItemGivesTheLabelMultiples) {
    const SheetCase& c = GetParam();
    CDesignPage page;
    auto item = CLayoutItem::Create(c.kind);
    // The cast is unchecked, so each kind added to the table has to create a CSheetItem or a class
    // derived from it.
    auto* sheet = static_cast<CSheetItem*>(item.get());
    sheet->m_para.LabelWidth = c.labelW;
    sheet->m_para.LabelHeight = c.labelH;
    sheet->m_para.GapX = c.gapX;
    sheet->m_para.GapY = c.gapY;
    sheet->m_para.Rows = c.rows;
    sheet->m_para.Columns = c.cols;
    page.AddItem(std::move(item));
    EXPECT_TRUE(page.HasAdjustmentItem());
    // Copies the multiples from the item into the page; GetLabelSheet then answers from the page.
    // The range is set to the whole sheet, from 1 to rows times columns.
    page.ApplyLabelSheet();
    int rows, cols, first, last;
    double px, py;
    page.GetLabelSheet(&rows, &cols, &px, &py, &first, &last);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(cols, c.cols);
    EXPECT_DOUBLE_EQ(px, c.pitchX);
    EXPECT_DOUBLE_EQ(py, c.pitchY);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, c.rows * c.cols);
}

// Kinds 50 and 55 add the gap to the label's own side: 85 + 10 = 95 and 54 + 0 = 54. Kinds 1000
// and 1100 use the label width on both axes and ignore the height of 41: 117 + 3 = 120 twice, then
// 120 + 0 = 120 and 120 + 5 = 125.
INSTANTIATE_TEST_SUITE_P(Sheets, LabelSheet,
                         ::testing::Values(SheetCase{50, 85, 54, 10, 0, 5, 2, 95, 54},
                                           SheetCase{55, 85, 54, 10, 0, 5, 2, 95, 54},
                                           SheetCase{1000, 117, 41, 3, 3, 2, 1, 120, 120},
                                           SheetCase{1100, 120, 41, 0, 5, 2, 1, 120, 125}));

// The sheet has to be the first item for its multiples to count. Behind a disc mark it is still
// reported by HasAdjustmentItem, but ApplyLabelSheet leaves the page alone and there is no first
// label rectangle.
TEST(LabelSheetRules, OnlyAFirstAdjustmentItemCounts) {
    CDesignPage page;
    // Values no sheet in this test would give, so an unwanted change shows.
    page.SetLabelSheet(1, 1, 7, 8, 1, 1);
    page.AddItem(std::make_unique<CDiscMark>());
    page.AddItem(std::make_unique<CSheetItem>());
    EXPECT_TRUE(page.HasAdjustmentItem());
    page.ApplyLabelSheet();
    int rows, cols, first, last;
    double px, py;
    page.GetLabelSheet(&rows, &cols, &px, &py, &first, &last);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(px, 7);
    EXPECT_EQ(page.GetFirstLabelRect(), QRectF());
    CDesignPage round;
    auto disc = std::make_unique<CDiscSheetItem>();
    // A disc needs one measure: the width 117 is added on both axes, 46.5 + 117 = 163.5 and 21.5 +
    // 117 = 138.5.
    disc->m_para.LabelWidth = 117;
    disc->m_para.Left = 46.5;
    disc->m_para.Top = 21.5;
    round.AddItem(std::move(disc));
    EXPECT_EQ(round.GetFirstLabelRect(), QRectF(QPointF(46.5, 21.5), QPointF(163.5, 138.5)));
    CDesignPage rect;
    rect.AddItem(std::make_unique<CSheetItem>());
    // The item's defaults: 15 + 85 = 100 and 13.5 + 54 = 67.5.
    EXPECT_EQ(rect.GetFirstLabelRect(), QRectF(QPointF(15, 13.5), QPointF(100, 67.5)));
}

// The multiples belong to the page, not to the sheet item. Opening a file without a sheet drops
// the item but leaves the 5 x 2 labels and the 95 mm pitch of the file before.
TEST(LabelSheetRules, MultiplesStayOverALaterOpenWithoutASheet) {
    QTemporaryDir dir;
    CDesignPage labels;
    labels.AddText("x", "Arial", 0, 5, 20, 20, 0, 0, 0);
    labels.AddItem(std::make_unique<CSheetItem>());
    ASSERT_EQ(labels.Save(dir.filePath("labels.lqd")), 0);
    CDesignPage plain;
    plain.AddText("y", "Arial", 0, 5, 20, 20, 0, 0, 0);
    ASSERT_EQ(plain.Save(dir.filePath("plain.lqd")), 0);

    CQvcomposerDoc doc;
    // Answers each message with 1, so the test runs without anyone to press a button.
    doc.SetMessageFn([](auto, auto, auto) { return 1u; });
    ASSERT_TRUE(doc.OnOpenDocument(dir.filePath("labels.lqd")));
    ASSERT_TRUE(doc.OnOpenDocument(dir.filePath("plain.lqd")));
    int rows, cols, first, last;
    double px, py;
    doc.m_page.GetLabelSheet(&rows, &cols, &px, &py, &first, &last);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(cols, 2);
    EXPECT_EQ(px, 95);
    EXPECT_EQ(last, 10);
    EXPECT_FALSE(doc.m_page.HasAdjustmentItem());
}

TEST(PageDrawing, MultiLabelFillsOnlyTheChosenRange) {
    CDesignPage page;
    auto* img = page.AddImage(solid(10, 10, qRgb(255, 0, 0)), 0, 0, 0, 10, 0, 0);
    page.AddItem(std::make_unique<CSheetItem>());
    page.ApplyLabelSheet();
    // Has to come after ApplyLabelSheet, which would set the range back to labels 1 to 10.
    page.SetLabelSheet(5, 2, 95, 54, 3, 4);
    page.SetMultiLabel(true);
    page.SetScale(1, 0, 0);
    QImage target = canvas(220, 300);
    QPainter p(&target);
    // Taken after the scale and label settings, so that the parameters are built from the finished
    // page.
    RenderParameters params = RenderParameters::ForPage(page);
    params.mode = DrawMode::RebuildAll;
    params.showItems = false;
    PageRenderer(page).Paint(p, params);
    p.end();
    const QRgb red = qRgb(255, 0, 0);
    // Labels count along the row first. Label 3 starts at (0, 54) and label 4 at (95, 54), so each
    // sample point lies 5 pixels inside a 10 x 10 copy.
    EXPECT_EQ(target.pixel(5, 59), red);    // label 3: row 2, column 1
    EXPECT_EQ(target.pixel(100, 59), red);  // label 4: row 2, column 2
    EXPECT_NE(target.pixel(5, 5), red);     // label 1
    EXPECT_NE(target.pixel(100, 5), red);   // label 2
    EXPECT_NE(target.pixel(5, 113), red);   // label 5
    // The copies on the other labels must leave the object's own position unchanged.
    EXPECT_EQ(img->GetX(), 0);
    EXPECT_EQ(img->GetY(), 0);
}

// With the origin at 25 the first picture covers pixels 25 to 34 and the second 30 to 39. Both
// hold (32, 32), where the later one is drawn on top and must also be the one found.
TEST(PageDrawing, LaterObjectWinsTheHitTest) {
    CDesignPage page;
    auto* below = page.AddImage(solid(10, 10, qRgb(255, 0, 0)), 0, 0, 0, 10, 0, 0);
    auto* above = page.AddImage(solid(10, 10, qRgb(0, 0, 255)), 5, 5, 0, 10, 0, 0);
    page.SetScale(1, 25, 25);
    QImage target = canvas(100, 100);
    QPainter p(&target);
    page.Draw(&p, 1, -1);
    p.end();
    EXPECT_EQ(page.HitTest(32, 32), above);
    EXPECT_EQ(page.HitTest(26, 26), below);
    EXPECT_EQ(page.HitTest(90, 90), nullptr);
    EXPECT_EQ(target.pixel(32, 32), qRgb(0, 0, 255));
}

// Mode 2 takes the index of the one object to rebuild and reuses the cached pictures of the
// others. An object changed without being named keeps its old look, as the first picture does here
// until a full rebuild.
TEST(PageDrawing, ModeTwoRebuildsOnlyTheIndexedObject) {
    CDesignPage page;
    auto* a = page.AddImage(solid(10, 10, qRgb(255, 0, 0)), 0, 0, 0, 10, 0, 0);
    auto* b = page.AddImage(solid(10, 10, qRgb(0, 255, 0)), 20, 0, 0, 10, 0, 0);
    page.SetScale(1, 0, 0);
    QImage target = canvas(100, 100);
    QPainter p(&target);
    page.Draw(&p, 1, -1);
    a->SetHeight(20);
    b->SetHeight(20);
    page.Draw(&p, 2, 1);
    p.end();
    EXPECT_EQ(a->GetPixelRect().height(), 10);  // cached picture reused
    EXPECT_EQ(b->GetPixelRect().height(), 20);  // rebuilt
}

// A save (which renders the preview at its own scale) or an export between two
// paints of the view must not leave the view's cached pictures at that scale.
TEST(PageDrawing, CachedPicturesFollowAScaleChangeMadeInBetween) {
    CDesignPage page;
    auto* img = page.AddImage(solid(10, 10, qRgb(255, 0, 0)), 0, 0, 0, 10, 0, 0);
    auto* text =
        page.AddText(QStringLiteral("Gruss"), QStringLiteral("Arial"), 0, 10, 0, 20, 0, 0, 0);
    auto* cal = page.AddCalendar(2026, 12, QStringLiteral("Arial"), QStringLiteral("Arial"), 0, 40,
                                 60, 0, 40, 0, 0, 0xFF, 0xFFFFFF);
    QImage target = canvas(400, 400);
    QPainter p(&target);
    page.SetScale(3, 25, 25);
    page.Draw(&p, DrawMode::RebuildAll);
    // The heights at the view's scale, to be compared after other code has drawn the same objects
    // at two other scales.
    const int imgH = img->GetPixelRect().height();
    const int textH = text->GetPixelRect().height();
    const int calH = cal->GetPixelRect().height();
    page.RenderPreview();  // draws every object at the preview's scale
    Bitmap exported;
    page.SetOutputRect(0, 0, 100, 100);
    ASSERT_TRUE(qv::testing::renderOutput(page, &exported, 50, {.keepOutside = true}));
    // Setting the view's scale again is the caller's part. The objects must then notice that their
    // cached pictures were made at another scale, even though the mode asks for cached ones.
    page.SetScale(3, 25, 25);
    page.Draw(&p, DrawMode::Cached);
    p.end();
    EXPECT_EQ(img->GetPixelRect().height(), imgH);
    EXPECT_EQ(text->GetPixelRect().height(), textH);
    EXPECT_EQ(cal->GetPixelRect().height(), calH);
    // A fixed figure, 10 mm at 3 pixels per mm, so the comparisons above cannot pass with heights
    // that were wrong from the start.
    EXPECT_EQ(imgH, 30);
}

struct PreviewCase {
    double w, h;
    QSize size;
};
// Readable test names in ctest's list.
void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.w << "x" << c.h << "mm";
}

class PagePreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PagePreview, IsOneHundredFiftyPixelsOnTheLongSide) {
    CDesignPage page;
    page.SetPageSize(GetParam().w, GetParam().h);
    page.AddText("x", "Arial", 0, 5, 10, 10, 0, 0, 0);
    page.RenderPreview();
    EXPECT_EQ(page.GetPreview().size(), GetParam().size);
    EXPECT_EQ(page.GetPreview().bitsPerPixel(), 24);
}

// The long side gets 150 pixels; the short one is scaled, cut to a whole number and raised by one:
// 150 * 210 / 297 = 106.06 gives 107. A square page is treated as upright, so its width becomes
// 150 + 1 = 151.
INSTANTIATE_TEST_SUITE_P(Sizes, PagePreview,
                         ::testing::Values(PreviewCase{210, 297, {107, 150}},
                                           PreviewCase{297, 210, {150, 107}},
                                           PreviewCase{100, 100, {151, 150}}));

// A sheet of two labels covering the whole page: the preview shows all four
// outer edges (the bottom one falls on the picture's border) and every line
// one pixel wide, the shared middle edge included.
TEST(PagePreviewLines, EdgeToEdgeSheetShowsEveryEdgeOnePixelWide) {
    CDesignPage page;
    page.SetPageSize(210, 297);
    auto sheet = std::make_unique<CSheetItem>();
    sheet->m_para.Columns = 2;
    sheet->m_para.Rows = 1;
    sheet->m_para.LabelWidth = 105;
    sheet->m_para.LabelHeight = 297;
    // Zero margins and gaps make the two 105 mm labels meet in the middle and fill the page to its
    // edges.
    sheet->m_para.Left = sheet->m_para.Top = sheet->m_para.GapX = sheet->m_para.GapY = 0;
    page.AddItem(std::move(sheet));
    page.RenderPreview();
    const QImage preview = page.GetPreview().image();
    ASSERT_EQ(preview.size(), QSize(107, 150));
    const auto dark = [&](int x, int y) { return qGray(preview.pixel(x, y)) < 128; };
    std::vector<int> columns;
    // Row 40 lies away from the horizontal edges, so the dark pixels in it belong to the vertical
    // lines.
    for (int x = 0; x < preview.width(); ++x)
        if (dark(x, 40)) columns.push_back(x);
    // At 150 / 297 pixels per mm the edges at 0, 105 and 210 mm fall on 0, 53.03 and 106.06. The
    // last is the outermost column of the 107 pixel picture, and the shared edge must not spread
    // over two columns.
    EXPECT_EQ(columns, (std::vector<int>{0, 53, 106}));
    for (const int y : {0, 149}) {
        int count = 0;
        for (int x = 0; x < preview.width(); ++x) count += dark(x, y);
        EXPECT_EQ(count, preview.width()) << "row " << y;
        // Column 20 is clear of the vertical lines, so a dark pixel in the next row inward would
        // mean a thicker edge.
        EXPECT_FALSE(dark(20, y == 0 ? 1 : 148)) << "row " << y << " is one pixel wide";
    }
}

TEST(RenderToBitmap, A4AtOneHundredFiftyDpiWithoutPrinter) {
    CQvcomposerDoc doc;
    int shown = 0;
    doc.SetMessageFn([&](auto, auto, auto) {
        ++shown;
        return 1u;
    });
    doc.m_page.AddText("x", "Arial", 0, 5, 10, 10, 0, 0, 0);
    // Without a printer the whole page becomes the output rectangle and one message is shown. The
    // rendering after it must not ask for a printer again, which the count at the end checks.
    doc.SetOutputRectFromPrinter();
    EXPECT_EQ(doc.m_page.GetOutputRect(), QRectF(0, 0, 210, 297));
    Bitmap out;
    ASSERT_TRUE(qv::testing::renderOutput(doc.m_page, &out, 150, {.keepOutside = true}));
    // Output uses 25.8 mm to the inch: 150 / 25.8 = 5.814 pixels per mm, so 210 mm gives 1220.9
    // and 297 mm gives 1726.7, both cut to whole pixels. With 25.4 the width would be 1240.
    EXPECT_EQ(out.size(), QSize(1220, 1726));
    EXPECT_EQ(out.bitsPerPixel(), 24);
    EXPECT_EQ(shown, 1);  // "no printer", once
}

TEST(RenderToBitmap, ShiftsByTheOutputRectangleAndBlanksOutsideTheLabels) {
    CDesignPage page;
    page.AddImage(solid(20, 30, qRgb(255, 0, 0)), 0, 0, 0, 297, 0, 0);  // the whole page red
    page.AddItem(std::make_unique<CSheetItem>());
    page.SetOutputRect(5, 5, 205, 292);
    Bitmap blanked;
    // At 258 dpi one mm is 10 pixels, so the 200 x 287 mm output rectangle gives 2000 x 2870.
    ASSERT_TRUE(qv::testing::renderOutput(page, &blanked, 258));  // 10 px per mm
    EXPECT_EQ(blanked.size(), QSize(2000, 2870));
    const QImage& b = blanked.image();
    const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    EXPECT_EQ(b.pixel(200, 200), red);    // in label 1: (15, 13.5) mm, shifted by 5 mm
    // The first label ends at 100 mm and the second starts at 110. Less the 5 mm shift the gap
    // covers pixels 950 to 1050, where the red picture is blanked.
    EXPECT_EQ(b.pixel(990, 200), white);  // the gap between the columns
    EXPECT_EQ(b.pixel(50, 50), white);    // above and left of the labels
    Bitmap kept;
    ASSERT_TRUE(qv::testing::renderOutput(page, &kept, 258, {.keepOutside = true}));
    EXPECT_EQ(kept.image().pixel(990, 200), red);
    EXPECT_EQ(kept.image().pixel(50, 50), red);
    Bitmap trimmed;
    ASSERT_TRUE(qv::testing::renderOutput(page, &trimmed, 258, {.trim = true}));
    // The two columns and their gap span 85 + 10 + 85 = 180 mm, or 1800 pixels, so trimming has to
    // cut the blank sides without cutting into the labels.
    EXPECT_LT(trimmed.width(), 2000);
    EXPECT_GT(trimmed.width(), 1800);
    // Rendering shifts the page's own objects by the output rectangle, so it has to put them back
    // and leave none behind.
    EXPECT_EQ(page.GetSize(), 1);
    EXPECT_EQ(page.GetAt(0)->GetX(), 0);  // moved back
}

TEST(RenderToBitmap, LinesOnTopAreDrawnOverTheBlankedArea) {
    CDesignPage page;
    auto line = std::make_unique<CDesignLine>();
    // At 5 mm the line is above the first label, whose top is at 13.5, so it lies in the blanked
    // area. After the shift it falls on row 0 of the output.
    line->SetLine(5, 5, 205, 5);
    line->SetColor(0x0000FF);
    page.Add(std::move(line));
    page.AddItem(std::make_unique<CSheetItem>());
    page.SetOutputRect(5, 5, 205, 292);
    Bitmap plain, onTop;
    ASSERT_TRUE(qv::testing::renderOutput(page, &plain, 258));
    // Lines are drawn again after the blanking, so they survive outside the labels while the rest
    // of that area stays white.
    ASSERT_TRUE(qv::testing::renderOutput(page, &onTop, 258, {.linesOnTop = true}));
    EXPECT_EQ(plain.image().pixel(50, 0), qRgb(255, 255, 255));
    EXPECT_EQ(onTop.image().pixel(50, 0), qRgb(255, 0, 0));
}

TEST(RenderToBitmap, RefusesAnEmptyOrHugeOutput) {
    CDesignPage page;  // output rectangle 5, 5, 5, 5: nothing to render
    Bitmap out;
    EXPECT_FALSE(qv::testing::renderOutput(page, &out, 300));
    // At 600 dpi this would be about 232 million pixels a side; it has to be refused before a
    // picture is allocated.
    page.SetOutputRect(0, 0, 1e7, 1e7);
    EXPECT_FALSE(qv::testing::renderOutput(page, &out, 600));
}

// The picture gets a 5 mm margin, and the page is turned to suit its shape. The wide one is
// limited by its width: 297 - 10 = 287 mm for 400 pixels makes 200 rows 143.5 mm high. The tall
// one takes the full 287 mm in height.
TEST(WizardPictures, FitPictureTurnsThePageForLandscapePictures) {
    QTemporaryDir dir;
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(dir.filePath("wide.png")));
    QImage tall(100, 200, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    ASSERT_TRUE(tall.save(dir.filePath("tall.png")));

    CDesignPage page;
    ASSERT_TRUE(page.FitPicture(dir.filePath("wide.png")));
    EXPECT_EQ(page.GetPageWidth(), 297);
    EXPECT_EQ(page.GetPageHeight(), 210);
    // The cast also checks that the object is an image; the assert stops the test before a null
    // pointer is used.
    auto* img = dynamic_cast<CDesignImage*>(page.GetAt(0));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->GetX(), 5);
    EXPECT_EQ(img->GetY(), 5);
    EXPECT_DOUBLE_EQ(img->GetHeight(), 200 * (287.0 / 400.0));
    EXPECT_EQ(page.GetLastPicture(), dir.filePath("wide.png"));

    CDesignPage portrait;
    ASSERT_TRUE(portrait.FitPicture(dir.filePath("tall.png")));
    EXPECT_EQ(portrait.GetPageWidth(), 210);
    EXPECT_DOUBLE_EQ(portrait.GetAt(0)->GetHeight(), 287);

    // After a print or export set the output rectangle (as edges), the next
    // fitted picture comes out as on a fresh page.
    CDesignPage printed;
    printed.SetOutputRect(3.2, 4.1, 206.8, 292.9);
    ASSERT_TRUE(printed.FitPicture(dir.filePath("tall.png")));
    EXPECT_EQ(printed.GetAt(0)->GetX(), 5);
    EXPECT_DOUBLE_EQ(printed.GetAt(0)->GetHeight(), 287);

    CDesignPage missing;
    missing.SetPageSize(297, 210);
    // A failed load adds no object, but the page size has already gone back to upright, so a
    // caller cannot take false to mean that nothing changed.
    EXPECT_FALSE(missing.FitPicture(dir.filePath("none.png")));
    EXPECT_EQ(missing.GetPageWidth(), 210);
    EXPECT_EQ(missing.GetSize(), 0);
}

TEST(WizardPictures, PlacePictureInLabelWithBleedAndShape) {
    QTemporaryDir dir;
    QImage pic(300, 200, QImage::Format_RGB32);
    pic.fill(Qt::green);
    ASSERT_TRUE(pic.save(dir.filePath("p.png")));
    CDesignPage none;
    // Without a sheet item there is no label to place the picture in.
    EXPECT_FALSE(none.PlacePictureInLabel(dir.filePath("p.png"), true, false, false));

    CDesignPage page;
    page.AddItem(std::make_unique<CSheetItem>());
    ASSERT_TRUE(page.PlacePictureInLabel(dir.filePath("p.png"), true, true, false));
    auto* img = dynamic_cast<CDesignImage*>(page.GetAt(0));
    ASSERT_NE(img, nullptr);
    // The picture reaches 2 mm beyond the label on each side: 15 - 2 = 13, 13.5 - 2 = 11.5 and 54
    // + 4 = 58.
    EXPECT_EQ(img->GetX(), 13);
    EXPECT_EQ(img->GetY(), 11.5);
    EXPECT_EQ(img->GetHeight(), 58);
    EXPECT_EQ(img->GetPicture().size(), QSize(200, 300));  // turned by 90 degrees
    EXPECT_FALSE(
        page.PlacePictureInLabel(dir.filePath("p.png"), false, false, true));  // no third item

    CDesignPage round;
    auto sheet = std::make_unique<CSheetItem>();
    sheet->m_para.Shape = 1;
    round.AddItem(std::move(sheet));
    ASSERT_TRUE(round.PlacePictureInLabel(dir.filePath("p.png"), false, false, false));
    // With shape 1 the label's width, 85, sets the height instead of 54, and the position starts
    // at the plain left margin.
    EXPECT_EQ(round.GetAt(0)->GetHeight(), 85);
    EXPECT_EQ(round.GetAt(0)->GetX(), 15);
}
