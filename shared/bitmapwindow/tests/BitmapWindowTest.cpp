// The bitmap window driven as a user drives it: zoom modes and steps, moving
// the picture, the magnifying glass, drawing a selection, and painting held
// back while a caller changes the picture.
#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "TestPaths.h"
#include "bitmapwindow/BitmapWindow.h"

namespace {

using qv::Bitmap;
using qv::BitmapWindow;
using ZoomMode = BitmapWindow::ZoomMode;
using Tool = BitmapWindow::Tool;

// A picture whose left half is red and right half blue, with a white pixel at (10, 10).
Bitmap halves(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) img.setPixel(x, y, qRgb(0, 0, 255));
    // Needs a picture of at least 11 x 11 pixels.
    img.setPixel(10, 10, qRgb(255, 255, 255));
    return Bitmap(img);
}

// A window whose viewport is exactly w × h pixels, shown.
struct Shown {
    // Builds, fills and shows a window, then waits until it is exposed, so that size and layout
    // are settled before a test looks at them.
    BitmapWindow window;
    Shown(int w, int h, const Bitmap& bmp, ZoomMode mode) {
        window.resize(w, h);
        window.setBitmap(bmp);
        window.setZoomMode(mode);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Grabbing paints the viewport on the spot; tests need not wait for a pending repaint.
    QImage shot() { return window.viewport()->grab().toImage(); }
};

struct FitCase {
    // Becomes part of the test's name, for which googletest allows letters, digits and
    // underscores.
    const char* what;
    QSize picture;
    QSize window;
    ZoomMode mode;
    double percent;
    QRect placed;  // where the picture lies in the viewport
};

class ZoomModeTest : public ::testing::TestWithParam<FitCase> {};

// Covers fitZoom() by the percentage and the centring by the rectangle.
TEST_P(ZoomModeTest, ScaleAndPlace) {
    const FitCase& c = GetParam();
    Shown s(c.window.width(), c.window.height(), halves(c.picture.width(), c.picture.height()),
            c.mode);
    EXPECT_NEAR(s.window.zoomPercent(), c.percent, 0.01);
    EXPECT_EQ(s.window.pictureRect(), c.placed);
}

// In WideShrinks the width decides: 200 / 400 = 50 %, leaving 100 of 200 rows free and the picture
// 50 from the top. EffectPreview has an odd rest, 200 - 133 = 67, which integer division turns
// into 33. The last case is larger than the window, so it starts at the unscrolled corner.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomModeTest,
    ::testing::Values(
        FitCase{"WideShrinks", {400, 200}, {200, 200}, ZoomMode::Fit, 50.0, {0, 50, 200, 100}},
        FitCase{"TallShrinks", {100, 400}, {200, 200}, ZoomMode::Fit, 50.0, {75, 0, 50, 200}},
        FitCase{"SmallGrows", {50, 100}, {200, 200}, ZoomMode::Fit, 200.0, {50, 0, 100, 200}},
        FitCase{"EffectPreview", {200, 133}, {200, 200}, ZoomMode::Fit, 100.0, {0, 33, 200, 133}},
        FitCase{"OneToOneSmallCentred",
                {50, 40},
                {200, 200},
                ZoomMode::OneToOne,
                100.0,
                {75, 80, 50, 40}},
        FitCase{"OneToOneLargeAtCorner",
                {800, 600},
                {200, 200},
                ZoomMode::OneToOne,
                100.0,
                {0, 0, 800, 600}}),
    [](const auto& info) { return std::string(info.param.what); });

// Fifteen steps of 1.05 give about 207.9 %, and as many back return to 100 %, so steps leave no
// visible rounding behind.
TEST(BitmapWindowTest, ZoomStepsMultiplyAndStopAtTheLimits) {
    Shown s(200, 200, halves(100, 100), ZoomMode::OneToOne);
    s.window.setZoomFactor(1.05);
    s.window.zoomIn(15);
    EXPECT_EQ(s.window.zoomMode(), ZoomMode::Percent);
    EXPECT_NEAR(s.window.zoomPercent(), 100.0 * std::pow(1.05, 15), 1e-6);
    s.window.zoomOut(15);
    EXPECT_NEAR(s.window.zoomPercent(), 100.0, 1e-9);
    // 1.05 to the power of 1000 is huge but still finite, so it reaches the clamp instead of being
    // ignored as infinite.
    s.window.zoomIn(1000);
    EXPECT_DOUBLE_EQ(s.window.zoomPercent(), BitmapWindow::kMaxZoomPercent);
    s.window.zoomOut(1000);
    EXPECT_DOUBLE_EQ(s.window.zoomPercent(), BitmapWindow::kMinZoomPercent);
    s.window.setZoomFactor(0.5);  // not a step: ignored
    EXPECT_DOUBLE_EQ(s.window.zoomFactor(), 1.05);
}

// Uses the default step of 1.25: from 100 % up to 125 %, then down twice to 100 % and 80 %.
// Fitting 400 pixels into 200 gives 50 %.
TEST(BitmapWindowTest, KeysZoomAndFit) {
    Shown s(200, 200, halves(400, 400), ZoomMode::Fit);
    s.window.setFocus();
    QTest::keyClick(&s.window, Qt::Key_Slash);
    EXPECT_EQ(s.window.zoomMode(), ZoomMode::OneToOne);
    QTest::keyClick(&s.window, Qt::Key_Plus);
    EXPECT_NEAR(s.window.zoomPercent(), 125.0, 1e-9);
    QTest::keyClick(&s.window, Qt::Key_Minus);
    QTest::keyClick(&s.window, Qt::Key_Minus);
    EXPECT_NEAR(s.window.zoomPercent(), 80.0, 1e-9);
    QTest::keyClick(&s.window, Qt::Key_Asterisk);
    EXPECT_EQ(s.window.zoomMode(), ZoomMode::Fit);
    EXPECT_NEAR(s.window.zoomPercent(), 50.0, 1e-9);
}

TEST(BitmapWindowTest, PaintsPicturePixelsAtOneToOneAndScaledWhenFitted) {
    Shown s(200, 200, halves(100, 60), ZoomMode::OneToOne);
    QImage shot = s.shot();
    const QRect r = s.window.pictureRect();  // (50, 70) 100 × 60
    // White only if position and scale are both right to the pixel.
    EXPECT_EQ(shot.pixel(r.x() + 10, r.y() + 10), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(r.x() + 20, r.y() + 30), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(r.x() + 80, r.y() + 30), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(5, 5), s.window.background().rgb());

    // The width limits the scale to 2, so the picture covers 200 x 120 from y = 40. Column 20
    // shows picture column 10, in the red half, column 180 shows 90, in the blue half, and row 10
    // is background above the picture.
    s.window.setZoomMode(ZoomMode::Fit);  // 200 %
    shot = s.shot();
    EXPECT_EQ(shot.pixel(20, 100), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(180, 100), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(100, 10), s.window.background().rgb());
}

// The moves add up to 40 left and 30 up, and the scroll values grow by as much.
TEST(BitmapWindowTest, PanToolMovesThePicture) {
    Shown s(200, 200, halves(800, 800), ZoomMode::OneToOne);
    s.window.setTool(Tool::Pan);
    QWidget* vp = s.window.viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(vp, QPoint(80, 90));
    QTest::mouseMove(vp, QPoint(60, 70));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(60, 70));
    EXPECT_EQ(s.window.horizontalScrollBar()->value(), 40);
    EXPECT_EQ(s.window.verticalScrollBar()->value(), 30);
    EXPECT_EQ(s.window.pictureRect().topLeft(), QPoint(-40, -30));
    // Dragging beyond the edge stops there.
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(10, 10));
    // 180 pixels right and down from a scroll position of (40, 30) would go below zero; the scroll
    // bars hold it at 0.
    QTest::mouseMove(vp, QPoint(190, 190));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(190, 190));
    EXPECT_EQ(s.window.pictureRect().topLeft(), QPoint(0, 0));
}

// The picture point under the pointer is noted first and must be found in the same place after the
// zoom.
TEST(BitmapWindowTest, CtrlWheelZoomsAboutThePointer) {
    Shown s(200, 200, halves(400, 400), ZoomMode::OneToOne);
    const QPointF under = s.window.mapToPicture(QPointF(150, 60));
    QWheelEvent wheel(QPointF(150, 60), s.window.viewport()->mapToGlobal(QPointF(150, 60)),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    // Sent to the viewport as real wheel events are; the scroll area passes it on to wheelEvent().
    QApplication::sendEvent(s.window.viewport(), &wheel);
    EXPECT_NEAR(s.window.zoomPercent(), 125.0, 1e-9);
    const QPointF after = s.window.mapFromPicture(under);
    // Scroll values are whole pixels: 37.5 becomes 38, which puts the point at 149.5 instead of
    // 150.
    EXPECT_NEAR(after.x(), 150, 1.0);
    EXPECT_NEAR(after.y(), 60, 1.0);
}

TEST(BitmapWindowTest, MagnifierShowsEnlargedPixelsWhileTheButtonIsHeld) {
    // One-to-one: the white pixel at (10, 10) becomes a 3 × 3 block at 300 %.
    Shown s(200, 200, halves(100, 100), ZoomMode::OneToOne);
    s.window.setTool(Tool::Magnifier);
    s.window.setMagnifier(80, 300);
    // The middle of the white pixel, not its corner, so that the pointer is next to it after
    // rounding.
    const QPointF white = s.window.mapFromPicture(QPointF(10.5, 10.5));
    QWidget* vp = s.window.viewport();
    const QPoint at = white.toPoint();
    // Pressed without a release, so the glass is still up when the window is grabbed.
    QTest::mousePress(vp, Qt::LeftButton, {}, at);
    EXPECT_TRUE(s.window.isMagnifying());
    QImage shot = s.shot();
    int whiteCount = 0;
    // A square of 13 x 13 around the pointer, well inside the glass of radius 40 and clear of its
    // rim. All else in it is red, so the count is the area of the enlarged pixel alone: 3 x 3 = 9.
    for (int y = at.y() - 6; y <= at.y() + 6; ++y)
        for (int x = at.x() - 6; x <= at.x() + 6; ++x)
            whiteCount += shot.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_EQ(whiteCount, 9);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, at);
    EXPECT_FALSE(s.window.isMagnifying());
    shot = s.shot();
    whiteCount = 0;
    for (int y = at.y() - 6; y <= at.y() + 6; ++y)
        for (int x = at.x() - 6; x <= at.x() + 6; ++x)
            whiteCount += shot.pixel(x, y) == qRgb(255, 255, 255);
    // Without the glass the pixel has its own size again.
    EXPECT_EQ(whiteCount, 1);
}

struct SelectCase {
    const char* what;
    Tool tool;
    QPoint from, to;  // viewport, picture fitted at 50 % from (0, 50)
    QRect bounds;     // picture pixels, empty: no region
};

class SelectionTest : public ::testing::TestWithParam<SelectCase> {};

// Starts with a small region set, so that the click case has something to clear and each case
// causes exactly one signal.
TEST_P(SelectionTest, DraggingMakesTheRegion) {
    const SelectCase& c = GetParam();
    Shown s(200, 200, halves(400, 200), ZoomMode::Fit);
    s.window.setRegion(QRegion(0, 0, 5, 5));
    s.window.setTool(c.tool);
    int changes = 0;
    // Connected after the first region is set, which is thus not counted.
    QObject::connect(&s.window, &BitmapWindow::regionChanged, [&] { ++changes; });
    QWidget* vp = s.window.viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, c.from);
    QTest::mouseMove(vp, (c.from + c.to) / 2);
    QTest::mouseMove(vp, c.to);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, c.to);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(s.window.hasRegion(), !c.bounds.isEmpty());
    EXPECT_EQ(s.window.regionBounds(), c.bounds);
    if (c.tool == Tool::SelectEllipse && !c.bounds.isEmpty()) {
        // Both shapes have the same bounds; only the ellipse leaves the corner out.
        EXPECT_FALSE(s.window.region().contains(c.bounds.topLeft()));
        EXPECT_TRUE(s.window.region().contains(c.bounds.center()));
    }
}

// At 50 % with the picture 50 from the top, (20, 60) is picture (40, 20) and (120, 110) is (240,
// 120), hence 200 x 100. ClippedToPicture starts above the picture at row -60, which is cut to 0,
// and ends at column 398, so 198 columns remain. ClickClears moves by one pixel, below the drag
// threshold of 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionTest,
    ::testing::Values(
        SelectCase{"Rectangle", Tool::SelectRect, {20, 60}, {120, 110}, {40, 20, 200, 100}},
        SelectCase{"Backwards", Tool::SelectRect, {120, 110}, {20, 60}, {40, 20, 200, 100}},
        SelectCase{"Ellipse", Tool::SelectEllipse, {20, 60}, {120, 110}, {40, 20, 200, 100}},
        SelectCase{"ClippedToPicture", Tool::SelectRect, {100, 20}, {199, 199}, {200, 0, 198, 200}},
        SelectCase{"ClickClears", Tool::SelectRect, {50, 80}, {51, 80}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// At 1:1 the scaled cache is not used, so this tests the snapshot alone. Red stays after the first
// change, repaintPicture() takes a new snapshot in green, and the black fill shows only once
// automatic repainting is on again.
TEST(BitmapWindowTest, PaintingHeldBackWhileAutoPaintIsOff) {
    Shown s(100, 100, halves(100, 100), ZoomMode::OneToOne);
    s.window.setAutoPaint(false);
    s.window.bitmap().fill(qv::rgb(0, 255, 0));
    EXPECT_EQ(s.shot().pixel(20, 50), qRgb(255, 0, 0));  // the change is not shown yet
    s.window.repaintPicture();
    EXPECT_EQ(s.shot().pixel(20, 50), qRgb(0, 255, 0));
    s.window.bitmap().fill(qv::rgb(0, 0, 0));
    EXPECT_EQ(s.shot().pixel(20, 50), qRgb(0, 255, 0));
    s.window.setAutoPaint(true);
    EXPECT_EQ(s.shot().pixel(20, 50), qRgb(0, 0, 0));
}

// The fill leaves the size as it is, so the cache still matches by size and only invalidate(),
// called on switching repainting on, gets rid of it.
TEST(BitmapWindowTest, FittedCacheFollowsAnInPlaceChange) {
    Shown s(100, 100, halves(400, 400), ZoomMode::Fit);  // 25 %, scaled once
    // This first grab also fills the cache; without it nothing outdated could turn up below.
    EXPECT_EQ(s.shot().pixel(20, 50), qRgb(255, 0, 0));
    s.window.setAutoPaint(false);
    s.window.bitmap().fill(qv::rgb(0, 255, 0));
    s.window.setAutoPaint(true);
    EXPECT_EQ(s.shot().pixel(20, 50), qRgb(0, 255, 0));
}

// Without a picture the press goes to the base class and starts no drag, and setRegion() clips
// whatever it gets to nothing.
TEST(BitmapWindowTest, EmptyWindowShowsBackgroundAndIgnoresTools) {
    BitmapWindow w;
    w.resize(80, 80);
    w.setTool(Tool::SelectRect);
    w.show();
    QTest::mousePress(w.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(w.viewport(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_FALSE(w.hasRegion());
    w.setRegion(QRegion(0, 0, 10, 10));
    EXPECT_FALSE(w.hasRegion());
    EXPECT_EQ(w.viewport()->grab().toImage().pixel(40, 40), w.background().rgb());
    // Zooming works all the same: one step from 100 % gives 125 %.
    w.zoomIn();
    EXPECT_GT(w.zoomPercent(), 100.0);
}

}  // namespace

namespace {

// A small landscape: sky, sun and two hills.
Bitmap landscape(int w, int h) {
    // Sizes are fractions of w and h, so the scene looks alike at any size.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(220, 235, 250));
    p.fillRect(img.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(w * 0.75, h * 0.25), h * 0.1, h * 0.1);
    // Both hills are ellipses centred below the lower edge, so only their tops show: the first
    // rises to 1.1 - 0.5 = 0.6 of the height, the second to 0.7.
    p.setBrush(QColor(60, 140, 70));
    p.drawEllipse(QPointF(w * 0.25, h * 1.1), w * 0.5, h * 0.5);
    p.setBrush(QColor(40, 110, 60));
    p.drawEllipse(QPointF(w * 0.8, h * 1.2), w * 0.45, h * 0.5);
    return Bitmap(img);
}

// Writes an image for looking at; the only check is that saving works. The button is held during
// the grab to keep the glass in the picture.
TEST(BitmapWindowScreenshot, FittedWithSelectionAndMagnifier) {
    Shown s(320, 240, landscape(640, 400), ZoomMode::Fit);
    s.window.setFrameShape(QFrame::StyledPanel);
    s.window.setRegion(QRegion(QRect(380, 40, 200, 160), QRegion::Ellipse));
    s.window.setTool(Tool::Magnifier);
    QTest::mousePress(s.window.viewport(), Qt::LeftButton, {}, QPoint(110, 150));
    const QString dir = (qv::testing::binDir() + QStringLiteral("/../screenshots"));
    // Saving does not create a missing folder.
    QDir().mkpath(dir);
    // Grabs the whole window with its frame, where shot() takes the viewport only.
    EXPECT_TRUE(s.window.grab().save(dir + QStringLiteral("/bitmapwindow.png")));
    QTest::mouseRelease(s.window.viewport(), Qt::LeftButton, {}, QPoint(110, 150));
}

}  // namespace
