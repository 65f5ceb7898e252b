// The page view's numbers as tables, and the view itself on a shown window.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ComposerDocument.h"
#include "TestPaths.h"
#include "model/DesignText.h"
#include "model/SheetItem.h"
#include "view/DesignView.h"
#include "view/PageGeometry.h"
#include "view/RulerBar.h"

namespace {

// Checks the page view from its arithmetic upwards: first the functions of PageGeometry for page
// size, scale, ruler steps, ticks and status text, then a CDesignView on a shown window. The
// fixture joins a document, two rulers and the view at a fixed 96 dpi and zoom 1.0, so that
// expected pixels can be written as constants. The rendering tests change the page through the
// document, choose a draw mode, call Refresh and read the bitmap back; a render of the whole page
// is the reference for a render of one object. Mouse, wheel and leave events check what reaches
// the rulers, the status sink and the scroll bars.
struct ZoomCase {
    double zoom;
    QSize page;  // A4 at 96 dpi
};

class PagePixels : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(PagePixels, A4At96Dpi) {
    const ZoomCase c = GetParam();
    // Fractions are cut off, not rounded: 210 mm is 210 / 25.4 * 96 = 793.7 pixels and gives 793.
    // The zoom is applied before the cut, so 2.0 gives 1587 (from 1587.4) and not twice 793. The
    // viewport is left empty because a fixed zoom doesn't depend on it.
    EXPECT_EQ(PageGeometry::PagePixels(210, 297, c.zoom, 96, 96, {}), c.page);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PagePixels,
                         ::testing::Values(ZoomCase{2.0, {1587, 2245}}, ZoomCase{1.5, {1190, 1683}},
                                           ZoomCase{1.0, {793, 1122}}, ZoomCase{0.75, {595, 841}},
                                           ZoomCase{0.5, {396, 561}}));

TEST(PageGeometry, AllFitsTheViewportLessTheMargins) {
    // 600 × 500 viewport: 550 × 450 for the page; A4 is limited by the height.
    EXPECT_EQ(PageGeometry::PagePixels(210, 297, -1, 96, 96, {600, 500}), QSize(318, 450));
    // Landscape in a wide viewport: limited by the width.
    EXPECT_EQ(PageGeometry::PagePixels(297, 210, -1, 96, 96, {400, 900}), QSize(350, 247));
}

// A zero or NaN side gives a 1 × 1 page, so that a bitmap of that size can still be made.
// Oversized pages are held by two limits, one on the side and one on the pixel count.
TEST(PageGeometry, DamagedPageSizesAreClamped) {
    EXPECT_EQ(PageGeometry::PagePixels(0, 297, 1, 96, 96, {}), QSize(1, 1));
    EXPECT_EQ(PageGeometry::PagePixels(std::nan(""), 297, 1, 96, 96, {}), QSize(1, 1));
    const QSize huge = PageGeometry::PagePixels(1e7, 1e7, 2, 96, 96, {});
    EXPECT_LE(huge.width(), PageGeometry::kMaxSide);
    // The product is taken in double because two large int sides could overflow before the
    // comparison.
    EXPECT_LE(double(huge.width()) * huge.height(), PageGeometry::kMaxPixels);
    // A long strip hits the side limit in one direction only; the other side must still not fall
    // to zero.
    const QSize strip = PageGeometry::PagePixels(1e6, 10, 1, 96, 96, {});
    EXPECT_EQ(strip.width(), PageGeometry::kMaxSide);
    EXPECT_GE(strip.height(), 1);
}

// Cutting off fractions makes the two ratios differ slightly: 793 / 210 = 3.776 against 1122 / 297
// = 3.778, so the width decides. One more pixel of width gives 794 / 210 = 3.781, and the height
// decides instead.
TEST(PageGeometry, ScaleIsTheSmallerRatio) {
    EXPECT_DOUBLE_EQ(PageGeometry::Scale({793, 1122}, 210, 297), 793 / 210.0);
    EXPECT_DOUBLE_EQ(PageGeometry::Scale({794, 1122}, 210, 297), 1122 / 297.0);
    EXPECT_DOUBLE_EQ(PageGeometry::Scale({700, 1122}, 210, 297), 700 / 210.0);
}

struct RulerCase {
    double ppu;
    double step;
};

class RulerSteps : public ::testing::TestWithParam<RulerCase> {};

TEST_P(RulerSteps, StepCoversFivePixels) {
    // The step is the smallest power of ten, in millimetres, that spans at least five pixels. At
    // 1683 / 297 = 5.67 pixels per millimetre 1 mm is enough; at 3.78 it isn't, so the step
    // becomes 10. At 0.4 even 10 mm is only 4 pixels, hence 100, and at 600 a step of 0.01 still
    // covers 6.
    EXPECT_DOUBLE_EQ(PageGeometry::RulerStep(GetParam().ppu), GetParam().step);
}

// 200 %, 150 %, 100 %, 75 %, 50 % of A4 at 96 dpi, and a fitted page.
INSTANTIATE_TEST_SUITE_P(Zooms, RulerSteps,
                         ::testing::Values(RulerCase{2245 / 297.0, 1}, RulerCase{1683 / 297.0, 1},
                                           RulerCase{1122 / 297.0, 10}, RulerCase{841 / 297.0, 10},
                                           RulerCase{561 / 297.0, 10}, RulerCase{0.4, 100},
                                           RulerCase{600, 0.01}));

TEST(PageGeometry, TicksAndLabels) {
    // The kind follows from how many steps the value is from zero: 2 on multiples of ten steps, 1
    // on the odd multiples of five, 0 elsewhere. With step 10, 50 is five steps and gives 1; with
    // step 1, 20 is twenty steps and gives 2.
    EXPECT_EQ(PageGeometry::TickKind(100, 10), 2);
    EXPECT_EQ(PageGeometry::TickKind(50, 10), 1);
    EXPECT_EQ(PageGeometry::TickKind(30, 10), 0);
    EXPECT_EQ(PageGeometry::TickKind(20, 1), 2);
    EXPECT_EQ(PageGeometry::TickKind(15, 1), 1);
    EXPECT_EQ(PageGeometry::TickLabel(100), "100");
    EXPECT_EQ(PageGeometry::TickLabel(2.5), "2.5");
    EXPECT_EQ(PageGeometry::TickLabel(0.1), "0.1");
    EXPECT_EQ(PageGeometry::StatusText(12.345, 5.6), "X=12.35 Y=5.60");
    EXPECT_EQ(PageGeometry::StatusText(-1, 0), "X=-1.00 Y=0.00");
}

// A page view of an A4 document at 96 dpi, shown.
class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first callback says that there is a printer, the second hands out its margins in
        // millimetres through the pointers. The four values differ, so a mix-up of sides shows in
        // the printable area.
        document.Model().SetPrinterInfo({[] { return true; },
                                         [](double* l, double* t, double* r, double* b) {
                                             *l = 5;
                                             *t = 6;
                                             *r = 7;
                                             *b = 8;
                                         }});
        view = std::make_unique<CDesignView>(document);
        // A fixed dpi keeps the expected pixel numbers independent of the screen the test runs on.
        view->SetScreenDpi(96, 96);
        view->SetRulers(&rulerH, &rulerV);
        view->resize(600, 500);
        view->show();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->SetZoom(1.0);
    }
    // QImage::pixel returns alpha in the top byte; masking it leaves 0xRRGGBB for the comparisons.
    QRgb at(int x, int y) const { return view->GetPageBitmap().pixel(x, y) & 0xFFFFFF; }

    // Members are destroyed in reverse order, so the view goes first, while the document and the
    // rulers it was given still exist.
    CComposerDocument document;
    CRulerBar rulerH{Qt::Horizontal};
    CRulerBar rulerV{Qt::Vertical};
    std::unique_ptr<CDesignView> view;
};

TEST_F(PageViewTest, RendersPaperBorderShadowAndPrintableLine) {
    // The bitmap holds the page and a margin of 25 pixels on each side: 793 + 50 = 843 and 1122 +
    // 50 = 1172.
    EXPECT_EQ(view->GetPageBitmap().size(), QSize(843, 1172));
    EXPECT_EQ(view->GetPageRect(), QRect(25, 25, 793, 1122));
    EXPECT_EQ(at(5, 5), 0xC7C5C6u);                // grey margin (0xC6C5C7 as BGR)
    EXPECT_EQ(at(400, 400), 0xFFFFFFu);            // paper
    EXPECT_EQ(at(24, 400), 0x000000u);             // border one pixel outside
    EXPECT_EQ(at(400, 25 + 1122 + 3), 0x000000u);  // shadow below
    // The scale is about 3.78 pixels per millimetre here, so the 5 mm margin lies at column 25 +
    // 18 = 43 and the 6 mm margin at row 25 + 22 = 47.
    const double s = view->GetScale();
    EXPECT_EQ(at(25 + int(5 * s), 400), 0xC0C0C0u);  // printable area, left edge
    EXPECT_EQ(at(400, 25 + int(6 * s)), 0xC0C0C0u);
    // QRect::right() is the last column inside the rectangle: 25 + 793 - 26 = 792.
    EXPECT_EQ(view->GetPrintableRect().right(), 25 + 793 - int(7 * s));
}

TEST_F(PageViewTest, CoordinatesRoundTripAndFollowTheScroll) {
    // Wider than the viewport: the bitmap starts at the left edge.
    EXPECT_EQ(view->GetDestRect().topLeft(), QPoint(0, 0));
    EXPECT_EQ(view->ClientToPagePixel({25, 25}), QPoint(0, 0));
    // Client (125, 225) less the 25 pixel margin is page pixel (100, 200); divided by the scale
    // that is about 26.5 mm across.
    const QPointF mm = view->ClientToMillimetre({125, 225});
    EXPECT_NEAR(mm.x(), 100 / view->GetScale(), 1e-9);
    // BitmapToClient lands one pixel up and left of the bitmap point, so it isn't the exact
    // inverse of ClientToPagePixel.
    EXPECT_EQ(view->BitmapToClient({25, 25}), QPoint(24, 24));
    const QPoint back = view->MillimetreToClient(mm);
    // The way back ends in whole pixels, so one pixel of difference is allowed.
    EXPECT_LE(std::abs(back.x() - 125), 1);
    EXPECT_LE(std::abs(back.y() - 225), 1);
    // Scrolling moves the bitmap up under the viewport: client row 25 now shows bitmap row 125,
    // which is page row 100.
    view->verticalScrollBar()->setValue(100);
    EXPECT_EQ(view->ClientToPagePixel({25, 25}), QPoint(0, 100));
    EXPECT_EQ(view->BitmapToClient({25, 125}), QPoint(24, 24));
    // Smaller than the viewport: centred with integer halves.
    view->SetZoom(0.5);
    const QSize bmp = view->GetPageBitmap().size();
    EXPECT_EQ(view->GetDestRect().left(), (view->viewport()->width() - bmp.width()) / 2);
}

TEST_F(PageViewTest, RulersShowTheVisibleMillimetres) {
    // The ruler starts at the viewport's edge, not at the paper's, so it begins 25 pixels before
    // zero, at about -6.6 mm.
    EXPECT_NEAR(rulerH.GetFrom(), -25 / view->GetScale(), 1e-9);
    EXPECT_DOUBLE_EQ(rulerH.GetStep(), 10);
    view->SetZoom(2.0);
    EXPECT_DOUBLE_EQ(rulerV.GetStep(), 1);
    QTest::mouseMove(view->viewport(), {125, 225});
    ASSERT_TRUE(rulerH.GetMarker().has_value());
    // The marker is in millimetres of the page at the current zoom: client x 125 is page pixel
    // 100, about 13.2 mm at zoom 2.0.
    EXPECT_NEAR(*rulerH.GetMarker(), 100 / view->GetScale(), 1e-9);
}

// The pointer's position shows only while the pointer is over the page: off
// the page, out of the view or with editing off the zoom bar and the rulers
// show none.
TEST_F(PageViewTest, PointerPositionShowsOnlyOverThePage) {
    // The start value is neither empty nor begins with "X=", so a sink that is never called fails
    // the first check.
    QString status = QStringLiteral("unset");
    view->SetStatusSink([&](const QString& text) { status = text; });
    // (Each position differs from the last: the same one makes no event.)
    QTest::mouseMove(view->viewport(), {121, 221});
    EXPECT_TRUE(status.startsWith(QStringLiteral("X="))) << status.toStdString();
    EXPECT_TRUE(rulerH.GetMarker().has_value());
    QTest::mouseMove(view->viewport(), {5, 5});  // the grey margin above the page's corner
    EXPECT_TRUE(status.isEmpty()) << status.toStdString();
    EXPECT_FALSE(rulerH.GetMarker().has_value());
    EXPECT_FALSE(rulerV.GetMarker().has_value());

    QTest::mouseMove(view->viewport(), {123, 223});
    EXPECT_FALSE(status.isEmpty());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view.get(), &leave);
    EXPECT_TRUE(status.isEmpty());
    EXPECT_FALSE(rulerV.GetMarker().has_value());

    QTest::mouseMove(view->viewport(), {130, 230});
    EXPECT_FALSE(status.isEmpty());
    // Switching editing off must clear the text at once, and the later move over the page must not
    // bring it back.
    view->SetEditEnabled(false);  // the print step
    EXPECT_TRUE(status.isEmpty());
    QTest::mouseMove(view->viewport(), {140, 240});
    EXPECT_TRUE(status.isEmpty());
}

TEST_F(PageViewTest, MirroredDisplayKeepsUnmirroredCoordinates) {
    document.Page().AddText("L", "Arial", 0, 20, 10, 10, 0, 0, 0);
    view->SetDrawMode(qv::DrawMode::RebuildAll);
    view->Refresh(false);
    const QImage plain = view->GetPageBitmap();
    view->SetMirror(true);
    view->Refresh(false);
    // The bitmap is flipped as a whole, with margin, border and shadow, while the mapping from
    // client to page below stays as it was.
    EXPECT_EQ(view->GetPageBitmap(), plain.mirrored(true, false));
    EXPECT_EQ(view->ClientToPagePixel({25, 25}), QPoint(0, 0));
}

TEST_F(PageViewTest, AllRendersOnlyWhenTheViewportChanges) {
    view->SetZoom(-1);
    // A cacheKey identifies the contents of a QImage, so an unchanged key means that the repaints
    // drew from the bitmap already there.
    const qint64 first = view->GetPageBitmap().cacheKey();
    view->repaint();
    view->repaint();
    EXPECT_EQ(view->GetPageBitmap().cacheKey(), first);
    view->resize(700, 520);
    QCoreApplication::processEvents();
    EXPECT_NE(view->GetPageBitmap().cacheKey(), first);
    // A4 is limited by the height here, so page and margins fill the viewport's height up to the
    // pixel lost in cutting off fractions.
    EXPECT_NEAR(view->GetPageBitmap().height(), view->viewport()->height(), 1);
}

TEST_F(PageViewTest, WheelScrollsByLines) {
    QScrollBar* v = view->verticalScrollBar();
    EXPECT_EQ(v->pageStep(), view->viewport()->height());
    v->setValue(0);
    // An angle delta of 120 is one notch of a usual wheel; negative turns it towards the user and
    // scrolls down.
    QWheelEvent down({100, 100}, view->mapToGlobal(QPoint(100, 100)), {}, {0, -120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &down);
    EXPECT_EQ(v->value(), QApplication::wheelScrollLines() * v->singleStep());
    // The same vertical turn with Ctrl held moves the horizontal scroll bar.
    QWheelEvent sideways({100, 100}, view->mapToGlobal(QPoint(100, 100)), {}, {0, -120},
                         Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &sideways);
    EXPECT_GT(view->horizontalScrollBar()->value(), 0);
}

TEST_F(PageViewTest, LabelSheetIsWashedOutOutsideTheLabels) {
    // No printer is reported here; the fixture's left margin of 5 mm falls on the very column that
    // is sampled outside the labels.
    document.Model().SetPrinterInfo({[] { return false; }, {}});
    auto sheet = std::make_unique<qv::CSheetItem>();
    document.Page().AddItem(std::move(sheet));
    document.Page().ApplyLabelSheet();
    QImage dark(10, 10, QImage::Format_RGB32);
    dark.fill(qRgb(0x40, 0x40, 0x40));
    auto* image = document.Page().AddImage(qv::Bitmap(dark, 24), 0, 0, 0, 297, 0, 0);
    ASSERT_NE(image, nullptr);
    view->SetDrawMode(qv::DrawMode::RebuildAll);
    view->Refresh(false);
    const double s = view->GetScale();
    // Inside the first label (15, 13.5)-(100, 67.5): the picture as drawn;
    // in the left margin of the sheet: lightened 70 % toward white.
    const QRgb inside = at(25 + int(50 * s), 25 + int(40 * s));
    const QRgb outside = at(25 + int(5 * s), 25 + int(40 * s));
    EXPECT_NE(inside, outside);
    EXPECT_GE(qRed(outside), qRed(inside));
    // Lightening 0x40 = 64 by 70 % gives 64 + 0.7 * 191 = 198, well above 0xB0 = 176; the bound
    // leaves room for rounding.
    EXPECT_GE(qRed(outside), 0xB0);
}

// A change of one object draws only the pixels it covered and covers now; the
// bitmap must come out as a full render of the changed page would, for every
// kind of change an edit makes.
TEST_F(PageViewTest, ChangingOneObjectLeavesTheBitmapOfAFullRender) {
    qv::CDesignPage& page = document.Page();
    page.AddItem(std::make_unique<qv::CSheetItem>());
    page.ApplyLabelSheet();
    QImage photo(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) photo.setPixel(x, y, qRgb(x * 4, y * 5, 90));
    page.AddImage(qv::Bitmap(photo, 24), 2, 3, 0, 40, 0, 0);  // over the printable edge
    page.AddText(QStringLiteral("Einladung"), QStringLiteral("DejaVu Serif"), 0, 12, 30, 40, 0, 0,
                 0x202080);
    page.AddText(QStringLiteral("zum Fest"), QStringLiteral("DejaVu Sans"), 0, 8, 40, 50, 0, 0,
                 0x208020);
    const struct Change {
        const char* what;
        std::function<int(qv::CDesignPage&)> apply;  // the changed object's index
    } changes[] = {
        {"moved over another",
         [](qv::CDesignPage& p) {
             p.GetAt(1)->SetPosition(40, 47);
             return 1;
         }},
        {"moved partly off the printable area",
         [](qv::CDesignPage& p) {
             p.GetAt(0)->SetPosition(-10, 200);
             return 0;
         }},
        {"text grown",
         [](qv::CDesignPage& p) {
             // The cast is unchecked: index 2 must hold a text each time this runs, also in the
             // second pass, after the order has been changed.
             static_cast<qv::CDesignText*>(p.GetAt(2))->SetText(QStringLiteral("zum grossen Fest"));
             return 2;
         }},
        {"turned",
         [](qv::CDesignPage& p) {
             p.GetAt(2)->SetAngle(90);
             return 2;
         }},
        {"mirrored",
         [](qv::CDesignPage& p) {
             p.GetAt(0)->SetMirror(1);
             return 0;
         }},
        {"sent to the back under another",
         [](qv::CDesignPage& p) {
             // The removed object is handed straight to InsertAt, so it is moved, not copied. The
             // index returned is its new place.
             p.InsertAt(0, p.RemoveAt(2));
             return 0;
         }},
        {"added",
         [](qv::CDesignPage& p) {
             p.AddText(QStringLiteral("neu"), QStringLiteral("DejaVu Sans"), 0, 10, 100, 80, 0, 0,
                       0);
             return p.GetSize() - 1;
         }},
    };
    // The page isn't reset between the passes, so the multi-label pass starts from the objects as
    // the first pass left them.
    for (const bool multiLabel : {false, true}) {
        page.SetMultiLabel(multiLabel);
        // A full render comes first because drawing one object relies on the rest of the bitmap
        // being up to date.
        view->SetDrawMode(qv::DrawMode::RebuildAll);
        view->Refresh(false);
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(change.what) + (multiLabel ? ", multi-label" : ""));
            // The edit is made while the argument is evaluated, so the page has already changed
            // when the view learns the index.
            view->SetDrawMode(qv::DrawMode::RebuildOne, change.apply(page));
            view->Refresh(false);
            // copy() makes a deep copy that the full render below can't touch. That render is both
            // the reference and the starting point for the next change.
            const QImage changed = view->GetPageBitmap().copy();
            view->SetDrawMode(qv::DrawMode::RebuildAll);
            view->Refresh(false);
            ASSERT_EQ(changed.size(), view->GetPageBitmap().size());
            EXPECT_TRUE(changed == view->GetPageBitmap());
        }
    }
}

// The design's text is smooth on screen at 100 % and 200 %: its edges carry
// grey levels. The views are kept as screenshots.
TEST_F(PageViewTest, TextIsSmoothAtOneAndTwoTimes) {
    document.Page().AddText(QStringLiteral("Einladung"), QStringLiteral("DejaVu Serif"), 0, 18, 20,
                            30, 0, 0, 0x4a18c9);
    const QString dir = (qv::testing::binDir() + QStringLiteral("/../screenshots"));
    QDir().mkpath(dir);
    for (const double zoom : {1.0, 2.0}) {
        view->SetZoom(zoom);
        const QImage& page = view->GetPageBitmap();
        const double s = view->GetScale();
        // At zoom 1.0 this is a box of 377 × 98 pixels at (100, 130) around the word; it grows
        // with the scale, so both zooms examine the same part of the page.
        const QRect text(25 + int(20 * s), 25 + int(28 * s), int(100 * s), int(26 * s));
        int ink = 0, edges = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x) {
                const int g = qGreen(page.pixel(x, y));  // the ink has little green
                ink += g < 250;
                // The ink's green is 0x18 = 24 and the paper's is 255, so values between 60 and
                // 200 are blends of the two. Text without smoothing would have none, and the count
                // would be 0.
                edges += g > 60 && g < 200;
            }
        EXPECT_GT(ink, 100) << zoom;
        // The share grows with the text: 1200 ink pixels need more than 100 edge pixels.
        EXPECT_GT(edges, ink / 12) << zoom;
        view->viewport()->repaint();
        EXPECT_TRUE(view->grab().save(dir + QStringLiteral("/design-%1.png").arg(int(zoom * 100))));
    }
}

}  // namespace
