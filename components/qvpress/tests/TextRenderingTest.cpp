/*
 * Checks the text helpers: line splitting, colour conversion, rendering text to a picture, turning
 * and flipping it, and the string table. The picture tests share one convention, a key colour that
 * stands for background: a picture is drawn or filled on opaque RGB, and turnAndFlip makes the key
 * pixels transparent. So transparency is tested after that call, while plain colours can be tested
 * on the rendered picture itself.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "Strings.h"
#include "TextRendering.h"

using namespace qvpress;

TEST(TextLines, SplitAtCarriageReturnSkippingTheNextCharacter) {
    struct Case {
        QString text;
        QStringList lines;
    };
    // A carriage return ends the line and swallows the next character whatever it is, so "a\rXb"
    // loses its X. A line feed alone does not split, a trailing break leaves an empty last line,
    // and empty text still gives one line.
    const Case cases[] = {
        {QStringLiteral("one"), {QStringLiteral("one")}},
        {QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\n\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("a\rXb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\nb"), {QStringLiteral("a\nb")}},
        {QStringLiteral("end\r\n"), {QStringLiteral("end"), QString()}},
        {QString(), {QString()}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextLines, ColoursAreBlueGreenRed) {
    // The lowest byte is red and the third is blue, so 0x0000FFFF has red and green full and comes
    // out yellow.
    EXPECT_EQ(toQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x0000FFFF), QColor(255, 255, 0));
}

TEST(TextPicture, KeyColouredTextLeavesNothingAndOtherTextIsKept) {
    // The text colour is the key colour itself, so the letters must vanish together with the
    // background.
    const QImage hidden =
        turnAndFlip(renderTextPicture({QStringLiteral("Key")}, QStringLiteral("Arial"), 40,
                                      0x0000FFFF, nullptr),
                    0, 0);
    for (int y = 0; y < hidden.height(); ++y)
        for (int x = 0; x < hidden.width(); ++x) ASSERT_EQ(qAlpha(hidden.pixel(x, y)), 0);

    const QImage shown = renderTextPicture({QStringLiteral("Key"), QStringLiteral("Line two")},
                                           QStringLiteral("Arial"), 40, 0x000000FF, nullptr);
    ASSERT_FALSE(shown.isNull());
    // Trimmed to the text: the corner rows and columns hold text pixels.
    bool redInFirstRow = false;
    for (int x = 0; x < shown.width(); ++x) redInFirstRow |= shown.pixel(x, 0) == qRgb(255, 0, 0);
    EXPECT_TRUE(redInFirstRow);
    EXPECT_GT(shown.height(), 60);  // two lines
}

TEST(TextPicture, TurningGrowsThePictureAndFlipsMirror) {
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(kTextKey);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    const QImage turned = turnAndFlip(picture, 9000, 0);
    EXPECT_EQ(turned.size(), QSize(10, 40));
    // 9000 is a quarter turn: the 40 x 10 picture becomes 10 x 40, and the pixel at (0, 0) lands
    // at x = 10 - 1 - 0 = 9.
    EXPECT_EQ(qAlpha(turned.pixel(9, 0)), 255);  // top-left goes top-right when turned clockwise
    const QImage both = turnAndFlip(picture, 0, 3);
    // Flip value 3 mirrors both ways, so (0, 0) moves to (40 - 1, 10 - 1) = (39, 9).
    EXPECT_EQ(qAlpha(both.pixel(39, 9)), 255);
    EXPECT_EQ(qAlpha(both.pixel(0, 0)), 0);
}

TEST(Texts, StringTableKeepsTheTextsAsTheyAre) {
    EXPECT_EQ(text(102), QStringLiteral("The printer has not been calibrated yet."));
    // The lone line feed and the doubled word belong to the expected text; tidying them here
    // breaks the comparison.
    EXPECT_EQ(text(306), QStringLiteral("Step 4: Look at the sheet in landscape orientation\r\n"
                                        "and fold in in the center from \nbottom to top."));
    EXPECT_EQ(text(309), QStringLiteral("Do you want to reset the calibration ?"));
    EXPECT_TRUE(text(999).isEmpty());
}
