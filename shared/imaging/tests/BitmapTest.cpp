/*
 * Pins down how Bitmap creates, fills, turns, resizes, blends, trims and recolours pictures, and
 * how they travel through a DIB block and the clipboard. Tests build small pictures, either plain
 * fills or patternBitmap from the test support, run an operation and then compare sizes, status
 * codes and single pixels. Steps that later checks rely on use ASSERT_, so a failed one ends the
 * test before any pixels are read. Colours passed to the class are 0xBBGGRR, while the QImage
 * underneath reports 0xRRGGBB. The clipboard test needs a running QGuiApplication.
 */
#include "imaging/Bitmap.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "ImagingTestSupport.h"

namespace {

using qv::Bitmap;
using qv::COLORREF;

TEST(Bitmap, CreateKeepsEveryDepth) {
    for (const int bpp : {1, 4, 8, 24, 32}) {
        Bitmap bitmap;
        ASSERT_TRUE(bitmap.create(30, 20, bpp).ok()) << bpp;
        EXPECT_TRUE(bitmap.isAllocated());
        EXPECT_EQ(bitmap.width(), 30);
        EXPECT_EQ(bitmap.height(), 20);
        EXPECT_EQ(bitmap.bitsPerPixel(), bpp);
        EXPECT_EQ(bitmap.pixel(3, 3), 0u) << "fresh pictures are black";
        bitmap.free();
        EXPECT_FALSE(bitmap.isAllocated());
        EXPECT_EQ(bitmap.bitsPerPixel(), 0);
    }
}

TEST(Bitmap, CreateRefusesBadDepthsAndSizes) {
    struct Case {
        int w, h, bpp, code;
    };
    // A bad depth gives Failure, a bad size TooLarge, even when a side is zero or negative. Both
    // big squares overflow a 32-bit int: 100000 x 100000 would wrap to the positive 1410065408 and
    // 65535 x 65535 to -131071, so a check of the product's sign alone would let the first one
    // through.
    const Case cases[] = {{10, 10, 16, qv::ImageStatus::Failure},
                          {10, 10, 0, qv::ImageStatus::Failure},
                          {0, 10, 24, qv::ImageStatus::TooLarge},
                          {10, -1, 24, qv::ImageStatus::TooLarge},
                          {100000, 100000, 24, qv::ImageStatus::TooLarge},
                          {65535, 65535, 24, qv::ImageStatus::TooLarge}};
    for (const Case& c : cases) {
        Bitmap bitmap;
        const qv::ImageStatus status = bitmap.create(c.w, c.h, c.bpp);
        EXPECT_EQ(status.code, c.code) << c.w << "x" << c.h << "@" << c.bpp;
        EXPECT_FALSE(status.reason.isEmpty());
        EXPECT_FALSE(bitmap.isAllocated());
    }
}

TEST(Bitmap, FillUsesBgrColours) {
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.create(4, 4, 24).ok());
    bitmap.fill(0xC6C5C7);
    EXPECT_EQ(bitmap.pixel(0, 0), 0xC6C5C7u);
    // The mask drops the alpha byte that QImage::pixel returns in the top eight bits. Blue C6 and
    // red C7 differ, so swapped channels would show.
    EXPECT_EQ(bitmap.image().pixel(0, 0) & 0xFFFFFF, 0xC7C5C6u) << "QImage holds 0xRRGGBB";
    EXPECT_EQ(qv::rgb(1, 2, 3), 0x030201u);
}

TEST(Bitmap, CopiesAreIndependent) {
    Bitmap a;
    ASSERT_TRUE(a.create(5, 5, 24).ok());
    a.fill(0x0000FF);
    Bitmap b = a.copy();
    // Filling the copy must not reach a; if both still shared pixels, a would turn green as well.
    b.fill(0x00FF00);
    EXPECT_EQ(a.pixel(1, 1), 0x0000FFu);
    EXPECT_EQ(b.pixel(1, 1), 0x00FF00u);
}

TEST(Bitmap, ReverseAndFlipAreExact) {
    // Both sides are odd, so the middle column 6 and the middle row 3 map onto themselves while
    // column 0 trades with 12 and row 0 with 6. An off-by-one in either mirror shows at once.
    const Bitmap original = qv::testing::patternBitmap(13, 7);
    Bitmap reversed = original;
    reversed.reverse();
    Bitmap flipped = original;
    flipped.flip();
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) {
            ASSERT_EQ(reversed.pixel(x, y), original.pixel(12 - x, y));
            ASSERT_EQ(flipped.pixel(x, y), original.pixel(x, 6 - y));
        }
}

TEST(Bitmap, ResizeWithAndWithoutResampling) {
    for (const int flags : {qv::kSizeNormal, qv::kSizeResample}) {
        Bitmap bitmap;
        ASSERT_TRUE(bitmap.create(10, 10, 24).ok());
        // On a plain fill any interpolation must give the same colour back. The check of the last
        // pixel (24, 6) therefore catches sampling that reaches past the source's edge.
        bitmap.fill(0x123456);
        ASSERT_TRUE(bitmap.resize(25, 7, flags).ok());
        EXPECT_EQ(bitmap.size(), QSize(25, 7));
        EXPECT_EQ(bitmap.pixel(24, 6), 0x123456u);
        EXPECT_EQ(bitmap.bitsPerPixel(), 24);
    }
    // An indexed picture must stay indexed: a resize that goes through RGB has to convert back to
    // 8 bits.
    Bitmap indexed = qv::testing::patternBitmap(8, 8, 8);
    ASSERT_TRUE(indexed.resize(16, 16).ok());
    EXPECT_EQ(indexed.bitsPerPixel(), 8);
    EXPECT_EQ(indexed.image().format(), QImage::Format_Indexed8);
}

// The angle is in hundredths of a degree, positive for clockwise. The expected size is the
// bounding box of the turned picture with each side rounded up: 1700 on 2480 x 3508 is 17°, so the
// width is 2480·0.9563 + 3508·0.2924, about 3397.3, which becomes 3398.
struct RotateCase {
    int hundredths;
    int width, height;
    QSize expected;
};

class BitmapRotate : public ::testing::TestWithParam<RotateCase> {};

TEST_P(BitmapRotate, ResizeEnlargesToTheTurnedBoundingBoxAndFillsCorners) {
    const RotateCase c = GetParam();
    for (const bool resample : {false, true}) {
        Bitmap bitmap;
        ASSERT_TRUE(bitmap.create(c.width, c.height, 24).ok());
        bitmap.fill(0x0000FF);
        ASSERT_TRUE(bitmap.rotate(c.hundredths, true, 0xFFFEFF, resample).ok());
        EXPECT_EQ(bitmap.size(), c.expected) << c.hundredths;
        // rotatedSize predicts the size without turning any pixels, so it has to round exactly as
        // rotate does.
        EXPECT_EQ(bitmap.size(), Bitmap::rotatedSize(c.width, c.height, c.hundredths));
        // Multiples of 90° cover their bounding box completely, so only other angles leave corners
        // to fill.
        if (c.hundredths % 9000 != 0) {
            EXPECT_EQ(bitmap.pixel(0, 0), 0xFFFEFFu) << "new corners take the fill colour";
            EXPECT_EQ(bitmap.pixel(bitmap.width() - 1, bitmap.height() - 1), 0xFFFEFFu);
        }
        EXPECT_EQ(bitmap.pixel(bitmap.width() / 2, bitmap.height() / 2), 0x0000FFu);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, BitmapRotate,
    ::testing::Values(RotateCase{9000, 100, 50, {50, 100}}, RotateCase{-9000, 100, 50, {50, 100}},
                      RotateCase{18000, 100, 50, {100, 50}}, RotateCase{27000, 100, 50, {50, 100}},
                      // 100·cos45 + 50·sin45 = 106.07; 45° of a square: 141.42
                      RotateCase{4500, 100, 50, {107, 107}}, RotateCase{4500, 100, 100, {142, 142}},
                      // 1.5°: 100·0.99966 + 50·0.02618 = 101.27; 100·0.02618 + 50·0.99966 = 52.60
                      RotateCase{150, 100, 50, {102, 53}},
                      RotateCase{1700, 2480, 3508, {3398, 4080}}));

TEST(Bitmap, QuarterTurnIsClockwiseAndExact) {
    // The sides differ, so a missing swap of width and height fails on the size. A turn the wrong
    // way would also give 4 x 9 and is caught only by the pixel comparison.
    const Bitmap original = qv::testing::patternBitmap(9, 4);
    Bitmap turned = original;
    ASSERT_TRUE(turned.rotate(9000, true, 0).ok());
    ASSERT_EQ(turned.size(), QSize(4, 9));
    // Clockwise on screen: the left column becomes the top row, read right to left.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) ASSERT_EQ(turned.pixel(3 - y, x), original.pixel(x, y));
}

TEST(Bitmap, RotateWithoutResizeKeepsTheSize) {
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.create(60, 30, 24).ok());
    bitmap.fill(0xFFFFFF);
    ASSERT_TRUE(bitmap.rotate(3000, false, 0x000000).ok());
    EXPECT_EQ(bitmap.size(), QSize(60, 30));
    // The corner lies 30 left of and 15 above the centre. Turned back by 30° it lands about 33.5
    // to the left, past the half width of 30, so no source pixel covers it and it takes the fill
    // colour.
    EXPECT_EQ(bitmap.pixel(0, 0), 0u);
    EXPECT_EQ(bitmap.pixel(30, 15), 0xFFFFFFu);
}

TEST(Bitmap, ClockwiseTurnMovesTheTopRightCornerDown) {
    // A red mark at the top-right of a wide picture ends up at the right, lower half, after 30°.
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.create(200, 40, 24).ok());
    bitmap.fill(0xFFFFFF);
    for (int y = 0; y < 10; ++y)
        for (int x = 190; x < 200; ++x) bitmap.setPixel(x, y, 0x0000FF);
    ASSERT_TRUE(bitmap.rotate(3000, true, 0xFFFFFF).ok());
    // The average row of the pure red pixels locates the mark; pixels blended with white are not
    // counted. The mark starts 95 right of and 15 above the centre, so a clockwise turn puts it
    // about 95·0.5 − 15·0.87 = 34 rows below, while the opposite turn would put it about 60 above.
    int sumY = 0, n = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) == 0x0000FFu) {
                sumY += y;
                ++n;
            }
    // Guards the division by n below as well as the mark's survival.
    ASSERT_GT(n, 0);
    EXPECT_GT(sumY / n, bitmap.height() / 2);
}

TEST(Bitmap, ColorResolutionChanges) {
    Bitmap bitmap = qv::testing::patternBitmap(20, 20);
    const QVector<QRgb> palette = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)};
    Bitmap eight = bitmap;
    ASSERT_TRUE(eight.changeColorResolution(8, palette).ok());
    EXPECT_EQ(eight.bitsPerPixel(), 8);
    // The given palette is kept as it is, with three entries, and is not padded to the 256 that 8
    // bits could index.
    EXPECT_EQ(eight.image().colorTable(), palette);
    Bitmap four = bitmap;
    ASSERT_TRUE(four.changeColorResolution(4).ok());
    EXPECT_EQ(four.bitsPerPixel(), 4);
    EXPECT_LE(four.image().colorCount(), 16);
    Bitmap one = bitmap;
    ASSERT_TRUE(one.changeColorResolution(1).ok());
    EXPECT_LE(one.image().colorCount(), 2);
    ASSERT_TRUE(one.changeColorResolution(32).ok());
    EXPECT_EQ(one.bitsPerPixel(), 32);
    // 17 colours are one more than 4 bits can index, and 12 is not a supported depth.
    EXPECT_FALSE(bitmap.changeColorResolution(4, QVector<QRgb>(17, 0)).ok());
    EXPECT_FALSE(bitmap.changeColorResolution(12).ok());
}

TEST(Bitmap, CombineFlagsOfTheFillBlend) {
    // Transparency 50: g = 127. F white, picture black: F×(255−g)/255 + picture×g/255 = 128.
    Bitmap picture;
    ASSERT_TRUE(picture.create(8, 8, 24).ok());
    picture.fill(0x000000);
    Bitmap fill;
    ASSERT_TRUE(fill.create(8, 8, 24).ok());
    fill.fill(0xFFFFFF);
    Bitmap grey;
    ASSERT_TRUE(grey.create(8, 8, 24).ok());
    grey.fill(qv::rgb(127, 127, 127));
    const QRect all(0, 0, 8, 8);
    // The white target is scaled by the inverse of the grey: 255·(255 − 127)/255 = 128. The three
    // calls depend on their order, since the last one adds the results of the first two: 0 + 128.
    ASSERT_TRUE(fill.combine(all, grey, {0, 0}, 1537).ok());
    EXPECT_EQ(fill.pixel(0, 0), qv::rgb(128, 128, 128));
    ASSERT_TRUE(picture.combine(all, grey, {0, 0}, 1536).ok());
    EXPECT_EQ(picture.pixel(0, 0), 0u);
    ASSERT_TRUE(picture.combine(all, fill, {0, 0}, 768).ok());
    EXPECT_EQ(picture.pixel(7, 7), qv::rgb(128, 128, 128));
}

TEST(Bitmap, CombineCopyPlacesTheSourceInTheRectangleOnly) {
    Bitmap target;
    ASSERT_TRUE(target.create(20, 20, 24).ok());
    target.fill(0xFFFFFF);
    const Bitmap pattern = qv::testing::patternBitmap(6, 6);
    // The rectangle covers columns 15 to 20, but the target ends at 19, so the source's last
    // column is cut off. Target (19, 7) is thus source (4, 5), and row 8 is the first one below
    // the rectangle.
    ASSERT_TRUE(target.combine(QRect(15, 2, 6, 6), pattern, {0, 0}, qv::kCombineCopy).ok());
    EXPECT_EQ(target.pixel(15, 2), pattern.pixel(0, 0));
    EXPECT_EQ(target.pixel(19, 7), pattern.pixel(4, 5));
    EXPECT_EQ(target.pixel(14, 2), 0xFFFFFFu);
    EXPECT_EQ(target.pixel(15, 8), 0xFFFFFFu);
    // Add saturates.
    Bitmap a;
    ASSERT_TRUE(a.create(2, 2, 24).ok());
    a.fill(qv::rgb(200, 10, 0));
    // The source is a separate copy, so the target's writes can't change what is still to be read.
    // Red gives 200 + 200 = 400, held at 255, and green 10 + 10 = 20.
    ASSERT_TRUE(a.combine(QRect(0, 0, 2, 2), a.copy(), {0, 0}, qv::kCombineAdd).ok());
    EXPECT_EQ(a.pixel(0, 0), qv::rgb(255, 20, 0));
}

TEST(Bitmap, AutotrimRemovesExactlyTheUniformBorder) {
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.create(50, 40, 24).ok());
    bitmap.fill(qv::kObjectKeyColor);
    // The content spans columns 5 to 40 and rows 7 to 29, hence 36 x 23 after the trim.
    for (int y = 7; y < 30; ++y)
        for (int x = 5; x < 41; ++x) bitmap.setPixel(x, y, (x + y) % 2 ? 0x000000 : 0x0000FF);
    ASSERT_TRUE(bitmap.autotrim(0).ok());
    EXPECT_EQ(bitmap.size(), QSize(36, 23));
    EXPECT_NE(bitmap.pixel(0, 0), qv::kObjectKeyColor);

    // With a threshold, near colours count as the border.
    Bitmap noisy;
    ASSERT_TRUE(noisy.create(30, 30, 24).ok());
    noisy.fill(0xFFFFFF);
    // Each channel is 5 away from white. At threshold 0 this pixel counts as content, and the box
    // from (1, 1) to (15, 15) is 15 x 15. At threshold 10 it belongs to the border and only the
    // black pixel is left.
    noisy.setPixel(1, 1, qv::rgb(250, 250, 250));
    noisy.setPixel(15, 15, 0);
    Bitmap strict = noisy;
    ASSERT_TRUE(strict.autotrim(0).ok());
    EXPECT_EQ(strict.size(), QSize(15, 15));
    ASSERT_TRUE(noisy.autotrim(10).ok());
    EXPECT_EQ(noisy.size(), QSize(1, 1));

    Bitmap plain;
    ASSERT_TRUE(plain.create(9, 9, 24).ok());
    ASSERT_TRUE(plain.autotrim(0).ok());
    EXPECT_EQ(plain.size(), QSize(9, 9)) << "a picture of one colour keeps its size";
}

TEST(Bitmap, ChangeIntensityLightensTowardsWhite) {
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.create(3, 3, 24).ok());
    bitmap.fill(qv::rgb(0, 100, 255));
    // The value is in thousandths of the way to white: 0 becomes 178.5, rounded to 179, 100
    // becomes 100 + 155·0.7 = 208.5, rounded to 209, and 255 stays. Negative values go towards
    // black, which −1000 reaches.
    ASSERT_TRUE(bitmap.changeIntensity(700).ok());
    EXPECT_EQ(bitmap.pixel(1, 1), qv::rgb(179, 209, 255));
    ASSERT_TRUE(bitmap.changeIntensity(-1000).ok());
    EXPECT_EQ(bitmap.pixel(1, 1), 0u);
}

TEST(Bitmap, DibRoundTripAtEveryDepth) {
    for (const int bpp : {1, 4, 8, 24, 32}) {
        const Bitmap original = qv::testing::patternBitmap(37, 11, bpp);
        qv::GlobalMemory dib(original.toDib());
        ASSERT_TRUE(dib) << bpp;
        {
            qv::GlobalLockGuard lock(dib.get());
            const std::uint8_t* p = lock.data();
            EXPECT_EQ(p[14] | (p[15] << 8), bpp);
            // DIB rows are padded to whole 32-bit words: 37 pixels at 24 bits are 111 bytes,
            // stored as 112, and at 1 bit they take 8. The block holds a 40-byte header, a full
            // palette of 4-byte entries for depths up to 8, then the 11 rows.
            const std::size_t rowBytes = ((37 * bpp + 31) / 32) * 4;
            const std::size_t colours = bpp <= 8 ? (1u << bpp) : 0;
            EXPECT_EQ(lock.size(), 40 + colours * 4 + rowBytes * 11);
        }
        Bitmap back;
        ASSERT_TRUE(back.fromDib(dib.get()).ok()) << bpp;
        EXPECT_EQ(back.bitsPerPixel(), bpp);
        EXPECT_EQ(qv::testing::maxDifference(back.image(), original.image()), 0) << bpp;
    }
}

TEST(Bitmap, DibReaderRefusesDamagedBlocks) {
    const Bitmap original = qv::testing::patternBitmap(8, 8, 8);
    qv::GlobalMemory dib(original.toDib());
    QByteArray good;
    {
        qv::GlobalLockGuard lock(dib.get());
        good = QByteArray(reinterpret_cast<const char*>(lock.data()),
                          static_cast<qsizetype>(lock.size()));
    }
    // Works on a fresh copy of the good block and writes the value low byte first, as DIB fields
    // are stored, so each patched case has just one field wrong.
    const auto patched = [&](int at, std::uint32_t value, int bytes) {
        QByteArray d = good;
        for (int i = 0; i < bytes; ++i) d[at + i] = static_cast<char>(value >> (8 * i));
        return d;
    };
    // The offsets are those of the DIB header: 0 its size, 4 width, 8 height, 12 planes, 14 bit
    // count, 16 compression. A negative height means rows stored top down, and INT_MIN has no
    // positive counterpart in 32 bits, so it can't simply be negated.
    const QByteArray cases[] = {
        QByteArray(),
        good.left(39),
        good.left(good.size() - 1),  // pixels cut short
        patched(0, 0xFFFFFFF0u, 4),  // header size past the block
        patched(4, 0, 4),            // no width
        patched(4, 100000, 4),       // width past the data
        patched(8, 0x80000000u, 4),  // height INT_MIN
        patched(4, 0x7FFFFFFF, 4),   // huge declared width
        patched(12, 3, 2),           // planes
        patched(14, 7, 2),           // bit count
        patched(16, 1, 4),           // RLE is not for this reader
    };
    for (const QByteArray& d : cases) {
        Bitmap bitmap;
        const qv::ImageStatus status =
            bitmap.fromDibBytes(reinterpret_cast<const std::uint8_t*>(d.constData()),
                                static_cast<std::size_t>(d.size()));
        EXPECT_FALSE(status.ok());
        EXPECT_FALSE(bitmap.isAllocated());
    }
    Bitmap none;
    EXPECT_FALSE(none.fromDib(nullptr).ok());
    EXPECT_EQ(Bitmap().toDib(), nullptr);
}

TEST(Bitmap, ClipboardRoundTrip) {
    ASSERT_NE(qGuiApp, nullptr);
    // The clipboard outlives a single test, so it is emptied first; otherwise earlier contents
    // could make the "not ready" checks fail.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Bitmap::isClipboardReady());
    Bitmap empty;
    EXPECT_FALSE(empty.copyFromClipboard().ok());
    const Bitmap original = qv::testing::patternBitmap(16, 9);
    ASSERT_TRUE(original.copyToClipboard().ok());
    ASSERT_TRUE(Bitmap::isClipboardReady());
    Bitmap pasted;
    ASSERT_TRUE(pasted.copyFromClipboard().ok());
    EXPECT_EQ(qv::testing::maxDifference(pasted.image(), original.image()), 0);
}

}  // namespace
