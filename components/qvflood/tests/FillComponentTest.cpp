/*
 * Drives the built fill library through its IFill interface, against a real window, and reads the
 * result back from the window's picture. The fixture registers the library in a temporary
 * installation, creates the component by its program id and shows a window with a test picture,
 * keeping a separate copy of that picture. A test calls SetData itself before it expects a fill to
 * change anything, then compares with the kept copy, with FillPainter's own result or with single
 * pixels. Colouring depends on a second component, so one of its two tests skips itself according
 * to whether that library is built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <memory>

#include "FillPainter.h"
#include "IFill.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "bitmapwindow/BitmapWindow.h"
#include "imaging/Bitmap.h"
#include "interfaces/IImageEffect.h"
#include "platform/Components.h"

namespace {

QString screenshot(const char* name) {
    // The folder is created first because QImage::save does not create missing folders.
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(QString::fromLatin1(name));
}

using qv::rgb;

// A checkerboard of 16-pixel squares with a gradient in each kind, so shifted or untouched pixels
// can be told apart. The channels stay in range for the sizes used here: at 160 × 120 red reaches
// 40 + 159 = 199 and green falls to 180 - 59 = 121.
qv::Bitmap photo(int w, int h) {
    qv::Bitmap b;
    b.create(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y,
                       (x / 16 + y / 16) % 2 ? rgb(40 + x, 90, 160) : rgb(230, 180 - y / 2, 60));
    return b;
}

class FillComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to come before the creation by program id, which finds the library
        // through it. SetData is left to the tests, as one of them needs a component without a
        // window.
        ASSERT_TRUE(inst.registerComponent(qv::testing::TempInstallation::built("qvflood.so")));
        ASSERT_EQ(qv::Components::create(QString::fromLatin1(IFill::kProgId), fill), qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
        window = std::make_unique<qv::BitmapWindow>();
        window->resize(200, 160);
        window->setBitmap(photo(160, 120));
        window->show();
        QApplication::processEvents();
        original = window->bitmap().copy();
    }
    void TearDown() override {
        // The component is released while the window it may still refer to exists, and before
        // inst, declared first, is destroyed last.
        fill = {};
        window.reset();
    }

    qv::testing::TempInstallation inst;
    qv::ComPtr<IFill> fill;
    std::unique_ptr<qv::BitmapWindow> window;
    qv::Bitmap original;
};

TEST_F(FillComponentTest, EveryMethodBeforeSetDataDoesNothing) {
    EXPECT_EQ(fill->FillSolid(0xFF, 0, 0, 0), qv::S_OK);
    // Colouring answers S_OK here even without the effect component, so the missing window has to
    // be noticed before that component is asked for.
    EXPECT_EQ(fill->FillSolid(0xFF, 0, 0, 1), qv::S_OK);
    const qv::Bitmap tile = photo(8, 8);
    EXPECT_EQ(fill->FillWithBitmap(&tile, 0, 0, 0), qv::S_OK);
    EXPECT_EQ(fill->FillGradient(0, 0xFFFFFF, 0, 0, 10, 10, 0, 0, 1, 10), qv::S_OK);
    // The number is no callable address; the call passes only because the value is stored and not
    // called.
    EXPECT_EQ(fill->SetProgressCallback(0x1234), qv::S_OK);
    EXPECT_EQ(window->bitmap().image(), original.image());
}

TEST_F(FillComponentTest, FillsChangeTheWindowsPictureAndPaintingComesBack) {
    ASSERT_EQ(fill->SetData(window.get()), qv::S_OK);
    ASSERT_EQ(fill->FillSolid(rgb(255, 255, 255), 50, 0, 0), qv::S_OK);
    qv::Bitmap expected = original.copy();
    qvflood::FillPainter::fillSolid(expected, rgb(255, 255, 255), 50);
    EXPECT_EQ(window->bitmap().image(), expected.image());
    EXPECT_TRUE(window->autoPaint());
    // The window shows the new picture.
    const QImage shown = window->viewport()->grab().toImage();
    // The point is mapped from picture to window coordinates, so the check does not depend on
    // where the window draws the picture. (8, 8) is the middle of the first square, away from its
    // edges.
    const QPointF centre = window->mapFromPicture(QPointF(8, 8));
    EXPECT_EQ(shown.pixel(centre.toPoint()), qv::toQRgb(expected.pixel(8, 8)));
}

TEST_F(FillComponentTest, GradientFromBottomToTopUsesSignedCoordinates) {
    fill->SetData(window.get());
    // (80, 110) -> (80, 10): the difference is negative, never 4 billion.
    ASSERT_EQ(fill->FillGradient(rgb(255, 0, 0), rgb(0, 0, 255), 80, 110, 80, 10, 0, 0, 1, 256),
              qv::S_OK);
    // The line only gives the direction: the gradient spans the whole picture, so colour 1 is on
    // row 119 and colour 2 on row 0, although the line ends at rows 110 and 10.
    EXPECT_EQ(window->bitmap().pixel(10, 119), rgb(255, 0, 0));
    EXPECT_EQ(window->bitmap().pixel(10, 0), rgb(0, 0, 255));
    // Coordinates left of the picture arrive as large unsigned numbers.
    fill->FillGradient(rgb(0, 255, 0), rgb(0, 0, 0), static_cast<std::uint32_t>(-40), 0, 60, 0, 0,
                       0, 1, 256);
    // Read as unsigned, -40 would be 4294967256, the line would run right to left, and column 0
    // would get colour 2 instead of colour 1.
    EXPECT_EQ(window->bitmap().pixel(0, 50), rgb(0, 255, 0));
}

TEST_F(FillComponentTest, LinearGradientKeepsToTheSelectionRegion) {
    fill->SetData(window.get());
    // The gradient uses the bounds of the ellipse, not its outline: columns 20 to 79 and rows 30
    // to 69. The pixels checked below are the first and last columns of those bounds, and one
    // outside them.
    window->setRegion(QRegion(QRect(20, 30, 60, 40), QRegion::Ellipse));
    fill->FillGradient(rgb(0, 0, 0), rgb(255, 255, 0), 0, 0, 10, 0, 0, 0, 1, 256);
    EXPECT_EQ(window->bitmap().pixel(5, 5), rgb(255, 255, 255));
    EXPECT_EQ(window->bitmap().pixel(20, 50), rgb(0, 0, 0));
    EXPECT_EQ(window->bitmap().pixel(79, 50), rgb(255, 255, 0));
}

TEST_F(FillComponentTest, PatternFillTilesAndEmptyPatternsChangeNothing) {
    fill->SetData(window.get());
    qv::Bitmap empty;
    // FillPainter reports an empty pattern as a failure, but the component still answers S_OK, so
    // only the unchanged picture shows that nothing was filled.
    EXPECT_EQ(fill->FillWithBitmap(&empty, 0, 0, 0), qv::S_OK);
    EXPECT_EQ(fill->FillWithBitmap(nullptr, 0, 0, 0), qv::S_OK);
    EXPECT_EQ(window->bitmap().image(), original.image());
    EXPECT_TRUE(window->autoPaint());
    const qv::Bitmap tile = photo(30, 30);
    const QImage before = tile.image();
    fill->FillWithBitmap(&tile, 0, 0, 0);
    // 95 and 65 both leave 5 when divided by the tile side of 30.
    EXPECT_EQ(window->bitmap().pixel(95, 65), tile.pixel(5, 5));
    EXPECT_EQ(tile.image(), before);  // the caller's pattern is not changed
}

TEST_F(FillComponentTest, ColouringWithoutTheEffectComponentReportsItAndKeepsThePicture) {
    if (QFileInfo::exists(qv::testing::TempInstallation::built("qvimagefx.so")))
        GTEST_SKIP() << "the effect component is built; its own test covers colouring";
    fill->SetData(window.get());
    // SetData has to come first, or the call would answer S_OK as it does without a window. The
    // exact code is left open, because it comes from the failed creation.
    EXPECT_NE(fill->FillSolid(rgb(255, 0, 0), 0, 0, 1), qv::S_OK);
    EXPECT_EQ(window->bitmap().image(), original.image());
    EXPECT_TRUE(window->autoPaint());
}

TEST_F(FillComponentTest, ColouringThroughTheEffectComponent) {
    const QString library = qv::testing::TempInstallation::built("qvimagefx.so");
    if (!QFileInfo::exists(library)) GTEST_SKIP() << "the effect component is not built here";
    // Registered after Fill was created, so this also requires the effect component to be looked
    // up no earlier than the colouring call.
    ASSERT_TRUE(inst.registerComponent(library));
    fill->SetData(window.get());
    ASSERT_EQ(fill->FillSolid(rgb(255, 0, 0), 0, 0, 1), qv::S_OK);
    EXPECT_NE(window->bitmap().image(), original.image());
    EXPECT_TRUE(window->autoPaint());
}

TEST_F(FillComponentTest, AWindowThatWentAwayIsNotTouched) {
    fill->SetData(window.get());
    // Destroys the window while the component still has it from SetData. The fills must notice
    // this and act as if no window had been set; TearDown's second reset then has nothing to
    // delete.
    window.reset();
    EXPECT_EQ(fill->FillSolid(0, 0, 0, 0), qv::S_OK);
    EXPECT_EQ(fill->FillGradient(0, 0xFFFFFF, 0, 0, 10, 10, 0, 0, 1, 10), qv::S_OK);
}

// Pictures of every fill for a person to look at.
TEST_F(FillComponentTest, PicturesOfEveryFill) {
    fill->SetData(window.get());
    struct Shot {
        const char* name;
        std::function<void()> run;
    };
    const qv::Bitmap tile = photo(24, 24);
    const std::vector<Shot> shots = {
        {"solid 40%", [&] { fill->FillSolid(rgb(30, 60, 200), 40, 0, 0); }},
        {"pattern 50%", [&] { fill->FillWithBitmap(&tile, 50, 0, 0); }},
        {"linear 20%",
         [&] {
             // The line rises at about 37 degrees, which falls in the sector from 22.5 to 67.5 and
             // so gives the bottom-left to top-right diagonal.
             fill->FillGradient(rgb(255, 220, 0), rgb(120, 0, 60), 0, 120, 160, 0, 20, 0, 1, 32);
         }},
        {"rectangle",
         [&] {
             fill->FillGradient(rgb(255, 255, 255), rgb(0, 80, 0), 20, 10, 140, 110, 0, 0, 2, 24);
         }},
        {"angle 30%",
         [&] {
             fill->FillGradient(rgb(250, 250, 250), rgb(160, 0, 0), 10, 10, 150, 110, 30, 0, 3, 24);
         }},
    };
    // One cell is 170 wide: a 160-pixel picture and a gap of 10. Five shots give 860, and the
    // height of 130 leaves 5 above and below the 120 rows.
    QImage sheet(shots.size() * 170 + 10, 130, QImage::Format_RGB32);
    sheet.fill(qRgb(220, 220, 220));
    QPainter p(&sheet);
    int i = 0;
    for (const Shot& s : shots) {
        // Starting again from the original keeps one fill from being blended over the one before.
        window->setBitmap(original);
        s.run();
        p.drawImage(10 + 170 * i++, 5, window->bitmap().image());
    }
    // The painter has to finish before the sheet it draws on is saved.
    p.end();
    EXPECT_TRUE(sheet.save(screenshot("fill-kinds.png")));
}

}  // namespace
