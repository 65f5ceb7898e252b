/*
 * Checks that CanvasPool hands the memory of a released large canvas to the next request of the
 * same size, but not while another image still uses it. QImage copies share pixels, so the inner
 * braces matter: they end a canvas's life, and only then can its memory come back.
 */
#include "imaging/CanvasPool.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using qv::CanvasPool;

// 3000 x 2000 RGB32: 24 MB, past the pool's threshold.
constexpr int kWidth = 3000, kHeight = 2000;

TEST(CanvasPool, ALargeCanvasReusesTheMemoryOfTheLastOneReleased) {
    const uchar* first = nullptr;
    {
        QImage canvas = CanvasPool::take(kWidth, kHeight, QImage::Format_RGB32);
        ASSERT_FALSE(canvas.isNull());
        EXPECT_EQ(canvas.size(), QSize(kWidth, kHeight));
        EXPECT_EQ(canvas.bytesPerLine(), kWidth * 4);
        canvas.fill(Qt::red);
        first = canvas.constBits();
    }
    QImage again = CanvasPool::take(kWidth, kHeight, QImage::Format_RGB32);
    // constBits, unlike bits, doesn't detach the image, so comparing addresses causes no copy
    // itself.
    EXPECT_EQ(again.constBits(), first);
    again.fill(Qt::blue);  // writable in place, no copy
    EXPECT_EQ(again.constBits(), first);
    EXPECT_EQ(again.pixel(kWidth - 1, kHeight - 1), qRgb(0, 0, 255));
}

// A canvas whose copies live on keeps its memory: the next one gets other memory.
TEST(CanvasPool, MemoryStillInUseIsNeverHandedOut) {
    QImage kept;
    {
        QImage canvas = CanvasPool::take(kWidth, kHeight, QImage::Format_RGB32);
        canvas.fill(Qt::green);
        // This assignment shares the pixels without copying them, so they stay in use after canvas
        // is gone.
        kept = canvas;
    }
    const QImage other = CanvasPool::take(kWidth, kHeight, QImage::Format_RGB32);
    ASSERT_FALSE(other.isNull());
    EXPECT_NE(other.constBits(), kept.constBits());
    EXPECT_EQ(kept.pixel(10, 10), qRgb(0, 255, 0));
}

TEST(CanvasPool, OtherSizesAndSmallPicturesAreOrdinaryPictures) {
    { const QImage canvas = CanvasPool::take(kWidth, kHeight, QImage::Format_RGB32); }
    const QImage wider = CanvasPool::take(kWidth + 100, kHeight, QImage::Format_RGB32);
    EXPECT_EQ(wider.size(), QSize(kWidth + 100, kHeight));
    const QImage small = CanvasPool::take(100, 50, QImage::Format_ARGB32);
    EXPECT_EQ(small.size(), QSize(100, 50));
    EXPECT_EQ(small.format(), QImage::Format_ARGB32);
    // An empty size yields a null image.
    EXPECT_TRUE(CanvasPool::take(0, 10, QImage::Format_RGB32).isNull());
}

}  // namespace
