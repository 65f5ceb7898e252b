/*
 * Tests the expand component through its registered library, as a host would load it. Each test
 * starts with a fresh component from the fixture, points it at a local picture and compares the
 * result with an untouched original. Since Expand returns S_OK even when it refuses, the tests
 * judge by size, depth and pixels.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "IExpandBMP.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "imaging/Bitmap.h"
#include "platform/Components.h"

namespace {

QString screenshot(const char* name) {
    // The pictures go to a folder beside the binaries, which is made when it is missing.
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(QString::fromLatin1(name));
}

using qv::rgb;

// A small picture whose pixels all differ.
qv::Bitmap pattern(int w, int h, int bits = 24) {
    qv::Bitmap b;
    b.create(w, h, 24);
    // Red and green alone tell the pixels apart as long as x * 2 and y * 3 fit a byte; the largest
    // use, 100 x 50, reaches 198 and 147.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rgb(x * 2, y * 3, (x + y) & 0xFF));
    // Reduced only after drawing, so the colours of a low-depth pattern are those the reduction
    // left.
    if (bits != 24) b.changeColorResolution(bits);
    return b;
}

class ExpandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to come first, because create() looks the component up by its program
        // id.
        ASSERT_TRUE(inst.registerComponent(qv::testing::TempInstallation::built("qvborderer.so")));
        ASSERT_EQ(qv::Components::create(QString::fromLatin1(IExpandBMP::kProgId), expander),
                  qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
    }
    // Releases the component while the installation it was loaded from still exists.
    void TearDown() override { expander = {}; }

    // The picture at (left, top) of the result is the original, pixel for pixel.
    static void expectInside(const qv::Bitmap& result, const qv::Bitmap& original, int left,
                             int top) {
        // ASSERT_EQ leaves only this helper at the first differing pixel; the calling test goes
        // on.
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x)
                ASSERT_EQ(result.pixel(left + x, top + y), original.pixel(x, y)) << x << "," << y;
    }

    qv::testing::TempInstallation inst;
    qv::ComPtr<IExpandBMP> expander;
};

TEST_F(ExpandTest, MarginsGiveTheNewSizeWithThePictureAtItsPlace) {
    struct Case {
        std::uint32_t left, right, top, bottom;
        QSize size;
    };
    // Sizes are margin + picture + margin: the second case gives 10 + 100 + 20 = 130 by 5 + 50 + 0
    // = 55.
    const Case cases[] = {
        {0, 0, 0, 0, {100, 50}},
        {10, 20, 5, 0, {130, 55}},
        {0, 7, 0, 3, {107, 53}},
        {1, 1, 1, 1, {102, 52}},
    };
    const qv::Bitmap original = pattern(100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.left << " " << c.right << " " << c.top << " " << c.bottom);
        // A new copy for each case, because Expand changes the picture in place and would
        // otherwise add margin to margin.
        qv::Bitmap picture = original;
        ASSERT_EQ(expander->SetData(&picture), qv::S_OK);
        ASSERT_EQ(expander->Expand(c.left, c.right, c.top, c.bottom, 1, rgb(250, 10, 20)),
                  qv::S_OK);
        EXPECT_EQ(picture.size(), c.size);
        EXPECT_EQ(picture.bitsPerPixel(), 32);
        expectInside(picture, original, int(c.left), int(c.top));
        // Every margin pixel has the colour.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                // With left 10 and top 5 the rectangle holds columns 10 to 109 and rows 5 to 54,
                // both ends included.
                const bool inside = QRect(int(c.left), int(c.top), 100, 50).contains(x, y);
                if (!inside) {
                    ASSERT_EQ(picture.pixel(x, y), rgb(250, 10, 20)) << x << "," << y;
                }
            }
    }
}

TEST_F(ExpandTest, OtherTypesShowTheStretchedPictureInTheMargins) {
    const qv::Bitmap original = pattern(40, 20);
    // 2 is the named stretch type; 0 and 7 have no name and must take the same branch.
    for (std::uint32_t type : {2u, 0u, 7u}) {
        SCOPED_TRACE(type);
        qv::Bitmap picture = original;
        expander->SetData(&picture);
        expander->Expand(10, 30, 6, 4, type, rgb(1, 2, 3));
        ASSERT_EQ(picture.size(), QSize(80, 30));
        // Stretched from the original straight to the full new size, 10 + 40 + 30 by 6 + 20 + 4,
        // as the component does it.
        const qv::Bitmap stretched = original.resized(80, 30, qv::kSizeNormal);
        // All five points lie in the margins, outside columns 10 to 49 and rows 6 to 25, where the
        // original covers the stretched picture.
        for (QPoint p :
             {QPoint(0, 0), QPoint(79, 29), QPoint(5, 15), QPoint(60, 2), QPoint(70, 27)})
            EXPECT_EQ(picture.pixel(p.x(), p.y()), stretched.pixel(p.x(), p.y()))
                << p.x() << "," << p.y();
        expectInside(picture, original, 10, 6);
    }
}

TEST_F(ExpandTest, LowDepthPicturesComeOutInTrueColour) {
    const qv::Bitmap original = pattern(16, 8, 8);
    qv::Bitmap picture = original;
    expander->SetData(&picture);
    expander->Expand(2, 2, 2, 2, 1, rgb(0, 0, 0));
    EXPECT_EQ(picture.bitsPerPixel(), 32);
    // Compared with the reduced 8-bit picture, so the step to 32 bits must keep its palette
    // colours exactly.
    expectInside(picture, original, 2, 2);
}

TEST_F(ExpandTest, SizesBeyondTheLimitsLeaveThePictureUnchanged) {
    struct Case {
        const char* name;
        std::uint32_t left, right, top, bottom;
    };
    // The wrapping height would come back to 50 in 32 bits, the old height. The last case asks for
    // 20100 x 20050, or 403005000 pixels.
    const Case cases[] = {
        // 0x80000000 + 0x80000000 + 100 wraps round to 100 in 32 bits.
        {"wrapping width", 0x80000000u, 0x80000000u, 0, 0},
        {"wrapping height", 0, 0, 0xFFFFFFFFu, 1},
        {"huge margin", 0xFFFFFFFFu, 0, 0, 0},
        {"wider than a picture may be", 65535, 0, 0, 0},
        {"too many pixels", 20000, 0, 20000, 0},
    };
    const qv::Bitmap original = pattern(100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::Bitmap picture = original;
        expander->SetData(&picture);
        EXPECT_EQ(expander->Expand(c.left, c.right, c.top, c.bottom, 1, 0), qv::S_OK);
        EXPECT_EQ(picture.size(), QSize(100, 50));
        // A successful Expand would have left 32 bits, so 24 shows that the picture was not
        // replaced.
        EXPECT_EQ(picture.bitsPerPixel(), 24);
        EXPECT_EQ(picture.image(), original.image());
    }
}

TEST_F(ExpandTest, NothingHappensBeforeSetDataOrOnAnEmptyPicture) {
    // The component is fresh from SetUp and has no target yet.
    EXPECT_EQ(expander->Expand(5, 5, 5, 5, 1, 0), qv::S_OK);
    // 0x1234 is no function's address; it does no harm because the value is ignored.
    EXPECT_EQ(expander->SetProgressCallBack(0x1234), qv::S_OK);
    qv::Bitmap empty;
    expander->SetData(&empty);
    EXPECT_EQ(expander->Expand(5, 5, 5, 5, 1, 0), qv::S_OK);
    EXPECT_FALSE(empty.isAllocated());
    // Clears the target again, which must bring back the state before SetData.
    expander->SetData(nullptr);
    EXPECT_EQ(expander->Expand(5, 5, 5, 5, 1, 0), qv::S_OK);
}

// A picture for a person to look at: both types side by side.
TEST_F(ExpandTest, PicturesOfBothTypes) {
    qv::Bitmap photo;
    photo.create(120, 80, 24);
    // A chequerboard with squares of 20 pixels, whose stretching is easy to see in the margins.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            photo.setPixel(x, y, (x / 20 + y / 20) % 2 ? rgb(40, 120, 200) : rgb(240, 200, 60));
    qv::Bitmap colour = photo, stretched = photo;
    expander->SetData(&colour);
    expander->Expand(20, 20, 15, 15, 1, rgb(255, 255, 255));
    expander->SetData(&stretched);
    expander->Expand(20, 20, 15, 15, 2, 0);
    // Each result is 120 + 40 by 80 + 30, that is 160 x 110. Two of them with gaps of 10 need 350
    // x 130, and the second starts at 10 + 160 + 10 = 180.
    QImage sheet(2 * 160 + 30, 110 + 20, QImage::Format_RGB32);
    sheet.fill(qRgb(200, 200, 200));
    {
        // The painter's own block ends it before the sheet is saved.
        QPainter p(&sheet);
        p.drawImage(10, 10, colour.image());
        p.drawImage(180, 10, stretched.image());
    }
    EXPECT_TRUE(sheet.save(screenshot("expand-types.png")));
}

}  // namespace
