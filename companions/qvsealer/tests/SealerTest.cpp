/*
 * Checks that sealing twice with one password restores a picture, that a password differing only
 * in case does not, and that the last progress report is exactly 100.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "SealerCipher.h"

namespace {

QImage sample(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 7, y * 5, (x + y) * 3));
    return image;
}

TEST(SealerCipher, SealingTwiceGivesThePictureBackAndHidesItBetween) {
    // Sizes around the cipher's block of 64 KiB of colour bytes.
    for (QSize size : {QSize(1, 1), QSize(3, 7), QSize(200, 110), QSize(257, 255)}) {
        // 200 x 110 gives 66000 colour bytes, 464 more than one block of 65536; 257 x 255 gives
        // 196605, three short of three blocks.
        SCOPED_TRACE(size.width());
        const QImage original = sample(size.width(), size.height());
        QImage picture = original;
        double last = -1;
        ASSERT_TRUE(qv::sealer::applyCipher(picture, "geheim", [&](double p) { last = p; }));
        EXPECT_EQ(last, 100.0);
        // A single pixel has just three colour bytes, which a key stream could leave unchanged by
        // chance.
        if (size.width() > 1) {
            EXPECT_NE(picture, original);
        }
        QImage wrong = picture;
        qv::sealer::applyCipher(wrong, "Geheim");
        if (size.width() > 1) {
            EXPECT_NE(wrong, original);
        }
        ASSERT_TRUE(qv::sealer::applyCipher(picture, "geheim"));
        EXPECT_EQ(picture, original);
    }
}

}  // namespace
