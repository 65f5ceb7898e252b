// The page renderer reads the page and never changes it: whatever it draws, at
// whatever scale, the saved design and the view's geometry stay as they were.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/PageRenderer.h"
#include "model/PdfPrintTarget.h"
#include "model/PrintComposer.h"
#include "model/SheetItem.h"
#include "model/SheetItemText.h"

using namespace qv;

namespace {

Bitmap gradient(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90));
    return Bitmap(img, 24);
}

// A label sheet with a turned photo, white and dark text, a calendar and a
// line whose ends sit on fractions that do not survive a shift and a shift back.
void busyPage(CDesignPage& page) {
    page.AddItem(std::make_unique<CSheetItem>());
    page.ApplyLabelSheet();
    page.AddImage(gradient(64, 48), 17.3, 15.7, 12.5, 40.1, 0, 1);
    page.AddText(QStringLiteral("Einladung\r\nzum Fest"), QStringLiteral("DejaVu Serif"), -6, 14,
                 58.1, 22.9, 0, 0, 0x202080);
    page.AddText(QStringLiteral("weiss"), QStringLiteral("DejaVu Sans"), 0, 8, 20.3, 40.7, 0, 0,
                 0xFFFFFF);
    page.AddCalendar(2027, 2, QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans"), 3, 30,
                     40, 110.1, 140.3, 0, 0, 0xFF, 0xFFFFFF);
    auto line = std::make_unique<CDesignLine>();
    line->SetLine(10.1, 50.3, 190.7, 50.3);
    line->SetColor(0x0000FF);
    page.Add(std::move(line));
    page.SetOutputRect(3.3, 4.7, 206.1, 291.9);
    page.SetMultiLabel(true);
    page.SetScale(2.5, 25, 25);
}

struct ViewGeometry {
    std::vector<QRect> rects;
    double scale;
    QPoint origin;
    bool operator==(const ViewGeometry&) const = default;
};

ViewGeometry geometryOf(const CDesignPage& page) {
    ViewGeometry g{{}, page.GetScale(), page.GetOrigin()};
    for (int i = 0; i < page.GetSize(); ++i) g.rects.push_back(page.GetAt(i)->GetPixelRect());
    return g;
}

// Renders of every kind: the view at another zoom, an export, a print into a
// PDF file, the stored preview.
void renderEverything(const CDesignPage& page, const QString& folder) {
    QImage view(900, 1200, QImage::Format_RGB32);
    view.fill(Qt::white);
    QPainter dc(&view);
    RenderParameters params = RenderParameters::ForPage(page);
    params.scale = 3.7;
    params.origin = QPoint(10, 10);
    params.mode = DrawMode::RebuildAll;
    params.clip = QRect(30, 30, 700, 1000);
    PageRenderer(page).Paint(dc, params);
    dc.end();
    OutputRequest request = OutputRequest::ForPage(page, 150);
    request.linesOnTop = true;
    request.mirror = true;
    ASSERT_TRUE(PageRenderer(page).RenderOutput(request).ok());
    PdfPrintTarget pdf(folder + QStringLiteral("/print.pdf"));
    pdf.SetResolution(100);
    PrintRequest print;
    print.dpi = 100;
    ASSERT_TRUE(PrintComposer::Print(page, pdf, print).ok());
    EXPECT_TRUE(PageRenderer(page).RenderPreview().isAllocated());
}

TEST(PageRenderer, RendersOfEveryKindLeaveTheSavedPageByteIdentical) {
    QTemporaryDir dir;
    CDesignPage page;
    busyPage(page);
    // The view's own draw first: its geometry is what hit tests use.
    QImage screen(700, 900, QImage::Format_RGB32);
    QPainter dc(&screen);
    page.Draw(&dc, DrawMode::RebuildAll);
    dc.end();
    const QByteArray before = qv::testing::saveToBytes(page);
    const ViewGeometry geometry = geometryOf(page);
    ASSERT_FALSE(geometry.rects[1].isEmpty());

    renderEverything(page, dir.path());
    renderEverything(page, dir.path());  // twice: nothing builds up

    EXPECT_EQ(qv::testing::saveToBytes(page), before);
    EXPECT_EQ(geometryOf(page), geometry);
    EXPECT_EQ(page.GetOutputRect(), QRectF(QPointF(3.3, 4.7), QPointF(206.1, 291.9)));
}

TEST(PageRenderer, FailureIsAResultWithAReason) {
    CDesignPage page;
    OutputRequest request;
    request.area = QRectF(0, 0, 0, 10);
    RenderResult result = PageRenderer(page).RenderOutput(request);
    EXPECT_EQ(result.status, RenderResult::Status::Empty);
    EXPECT_TRUE(result.reason.contains(QStringLiteral("empty"))) << result.reason.toStdString();
    request.area = QRectF(0, 0, 1e7, 1e7);
    result = PageRenderer(page).RenderOutput(request);
    EXPECT_EQ(result.status, RenderResult::Status::TooLarge);
    EXPECT_FALSE(result.picture.isAllocated());
    EXPECT_FALSE(result.reason.isEmpty());
}

// One render's parameters reach only that render: the page view's cached
// pictures and hit tests keep the view's scale through an export in between.
TEST(PageRenderer, AnExportInBetweenKeepsTheViewsHitTests) {
    CDesignPage page;
    auto* image = page.AddImage(gradient(20, 20), 10, 10, 0, 20, 0, 0);
    page.SetScale(2, 25, 25);
    QImage screen(600, 800, QImage::Format_RGB32);
    QPainter dc(&screen);
    page.Draw(&dc, DrawMode::RebuildAll);
    ASSERT_EQ(page.HitTest(25 + 25, 25 + 25), image);
    page.SetOutputRect(5, 5, 100, 100);
    ASSERT_TRUE(PageRenderer(page).RenderOutput(OutputRequest::ForPage(page, 600)).ok());
    EXPECT_EQ(page.HitTest(25 + 25, 25 + 25), image);
    EXPECT_EQ(image->GetPixelRect(), QRect(45, 45, 40, 40));
    EXPECT_EQ(page.HitTest(25 + 95, 25 + 95), nullptr);
}

// Text is drawn anti-aliased straight onto the page: glyph edges carry grey
// levels; the glyph region (hit tests, the tracker's outline) is the ink as
// before, about the size of the old two-level glyphs.
TEST(PageRenderer, TextAtThreeHundredDpiHasSmoothEdgesAndHitsOnItsInk) {
    CDesignPage page;
    auto* text = page.AddText(QStringLiteral("Einladung"), QStringLiteral("DejaVu Serif"), 0, 8, 5,
                              5, 0, 0, 0);
    page.SetOutputRect(0, 0, 80, 20);
    const RenderResult out = PageRenderer(page).RenderOutput(OutputRequest::ForPage(page, 300));
    ASSERT_TRUE(out.ok());
    const QImage& img = out.picture.image();
    int ink = 0, grey = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int v = qGray(img.pixel(x, y));
            ink += v < 255;
            grey += v > 40 && v < 215;
        }
    EXPECT_GT(ink, 1000);
    EXPECT_GT(grey, ink / 10) << "glyph edges are two-level: " << grey << " of " << ink;

    // The view at the same scale: the hit region is exactly the inked pixels.
    const double scale = 300 / 25.8;
    page.SetScale(scale, 0, 0);
    QImage canvas(img.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter dc(&canvas);
    page.Draw(&dc, DrawMode::RebuildAll);
    dc.end();
    const QRect drawn = text->GetDrawnRect();
    int hits = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x) {
            const bool inked = canvas.pixel(x, y) != qRgb(255, 255, 255);
            ASSERT_EQ(text->HitTest(x, y), inked) << x << "," << y;
            hits += inked;
        }
    // Today's glyphs of two levels at the same size cover about as much.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(int(8 * scale));
    font.setStyleStrategy(QFont::NoAntialias);
    QImage hard(drawn.width() + 40, drawn.height() + 40, QImage::Format_RGB32);
    hard.fill(Qt::white);
    QPainter hp(&hard);
    hp.setFont(font);
    hp.setPen(Qt::black);
    hp.drawText(QPoint(20, 20 + QFontMetrics(font).ascent()), QStringLiteral("Einladung"));
    hp.end();
    const QRect hardInk = TrimBorders(hard, qRgb(255, 255, 255)).rect();
    int hardHits = 0;
    for (int y = 0; y < hard.height(); ++y)
        for (int x = 0; x < hard.width(); ++x) hardHits += hard.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_NEAR(drawn.width(), hardInk.width(), 3);
    EXPECT_NEAR(drawn.height(), hardInk.height(), 3);
    EXPECT_GT(hits, hardHits * 0.9);
    EXPECT_LT(hits, hardHits * 1.6);
}

// Per-label content decides what each label of the sheet shows, past the
// page's own label range: the object, a stand-in (whose out-of-date picture
// is built again, not taken over from the object it copies) or nothing. What
// the object covers is what the stand-ins cover where they stand, so the
// view's partial re-render reaches a stand-in wider than its object.
TEST(PageRenderer, PerLabelContentDecidesWhatEachLabelShowsAndCovers) {
    CDesignPage page;
    auto sheet = std::make_unique<CSheetItemText>();
    KeldorPara& k = sheet->m_para;
    k.Columns = 3;
    k.Rows = 2;
    k.LabelWidth = 70.0;
    k.LabelHeight = 37.0;
    k.Left = k.Top = k.GapX = k.GapY = 0.0;
    k.Orientation = 1;
    page.SetPageSize(210.0, 74.0);
    page.AddItem(std::move(sheet));
    page.ApplyLabelSheet();
    auto* text =
        page.AddText(QStringLiteral("x"), QStringLiteral("DejaVu Sans"), 0, 8, 5, 8, 0, 0, 0);
    int rows, cols, first, last;
    double pitchX, pitchY;
    page.GetLabelSheet(&rows, &cols, &pitchX, &pitchY, &first, &last);
    page.SetLabelSheet(rows, cols, pitchX, pitchY, 1, 1);  // the page's range: label 1 only
    page.SetMultiLabel(true);
    const double scale = 4.0;
    page.SetScale(scale, 0, 0);
    const auto paint = [&](const RenderParameters& params) {
        QImage img(int(210 * scale), int(74 * scale), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter dc(&img);
        PageRenderer(page).Paint(dc, params);
        return img;
    };
    const auto inkIn = [&](const QImage& img, int label) {
        const int r = (label - 1) / 3, c = (label - 1) % 3;
        return int(TrimBorders(img.copy(QRect(int(c * 70 * scale), int(r * 37 * scale),
                                              int(70 * scale), int(37 * scale))),
                               qRgb(255, 255, 255))
                       .rect()
                       .width());
    };
    RenderParameters params = RenderParameters::ForPage(page);
    params.showItems = false;
    params.mode = DrawMode::RebuildAll;
    const QImage plain = paint(params);  // builds the object's own picture
    const int own = inkIn(plain, 1);
    ASSERT_GT(own, 0);
    EXPECT_EQ(inkIn(plain, 2), 0) << "outside the page's range";
    const QRect ownRect = PageRenderer(page).PaintedRect(*text, params);

    // A copy of the object carries its picture: only `fresh` says it is stale.
    CDesignText standIn(*text);
    standIn.SetText(QStringLiteral("longer text"));
    bool made = true;
    params.mode = DrawMode::Cached;
    params.cellContent = [&](const CDesignObject& object, int label) -> CellObject {
        if (label == 1 || label == 4) return {&object, false};
        if (label != 2) return {};
        const CellObject shown{&standIn, made};
        made = false;
        return shown;
    };
    const QRect covered = PageRenderer(page).PaintedRect(*text, params);
    const QImage filled = paint(params);
    EXPECT_EQ(inkIn(filled, 1), own);
    EXPECT_GT(inkIn(filled, 2), own * 4) << "the stand-in's own picture";
    EXPECT_EQ(inkIn(filled, 3), 0) << "nothing";
    EXPECT_EQ(inkIn(filled, 4), own) << "past the page's range";
    EXPECT_TRUE(covered.contains(ownRect));
    EXPECT_GT(covered.right(), int(70 * scale) + own * 4) << "reaches the stand-in";
    EXPECT_LT(covered.right(), int(140 * scale)) << "nothing in label 3";
    EXPECT_GT(covered.bottom(), int(37 * scale)) << "reaches label 4";
    EXPECT_EQ(text->GetText(), QStringLiteral("x"));
}

}  // namespace
