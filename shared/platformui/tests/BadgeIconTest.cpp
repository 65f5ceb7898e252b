// The bars' round badges: the disc in its colour or grey, the white symbol
// with the pen width its caller asked for, transparent outside the disc.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platformui/BadgeIcon.h"

namespace {

constexpr double kC = qv::BadgeIcon::kSize / 2.0;

// A vertical stroke down the middle of the centre column.
void Stroke(QPainter& p) {
    p.drawLine(QPointF(kC + 0.5, kC - 8), QPointF(kC + 0.5, kC + 8));
}

int WhiteColumns(const QImage& image, int y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == QColor(Qt::white)) ++count;
    return count;
}

TEST(BadgeIcon, DiscInItsColourWithTheSymbolInWhite) {
    const QImage badge = qv::BadgeIcon::paint(QColor(0x2E, 0x9A, 0x4A), 2.2, Stroke)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(badge.size(), QSize(32, 32));
    EXPECT_EQ(badge.pixelColor(0, 0).alpha(), 0);  // outside the disc
    const QColor disc = badge.pixelColor(8, 16);
    EXPECT_EQ(disc.alpha(), 255);
    EXPECT_GT(disc.green(), disc.red() + 40);  // green, lighter or darker
    EXPECT_EQ(badge.pixelColor(16, 16), QColor(Qt::white));
    EXPECT_EQ(badge.pixelColor(16, 3).alpha(), 255);  // the stroke ends inside the disc
    EXPECT_NE(badge.pixelColor(16, 3), QColor(Qt::white));
}

TEST(BadgeIcon, PenWidthIsTheCallers) {
    const auto white = [](double pen) {
        const QImage image = qv::BadgeIcon::paint(Qt::blue, pen, Stroke).toImage();
        return WhiteColumns(image, 16);
    };
    EXPECT_GE(white(2.2), 1);
    EXPECT_GT(white(3.2), white(2.2));
}

TEST(BadgeIcon, DisabledStateIsGrey) {
    const QIcon icon = qv::BadgeIcon::make(QColor(0xC0, 0x3A, 0x2B), 3.2, Stroke);
    const QImage normal = icon.pixmap(32, 32, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(32, 32, QIcon::Disabled).toImage();
    const QColor red = normal.pixelColor(8, 16);
    const QColor grey = disabled.pixelColor(8, 16);
    EXPECT_GT(red.red(), red.blue() + 60);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_EQ(disabled.pixelColor(16, 16), QColor(Qt::white));
}

}  // namespace
