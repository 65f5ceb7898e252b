// Dialog units follow the font: a horizontal unit is a quarter of the average
// character width, a vertical unit an eighth of the line height.
#include <gtest/gtest.h>

#include <cmath>

#include <QFontMetricsF>

#include "platformui/DialogUnits.h"

namespace {

TEST(DialogUnitsTest, UnitsFollowTheFont) {
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    QFont large = small;
    large.setPixelSize(22);
    const qv::DialogUnits a(small);
    const qv::DialogUnits b(large);
    const QFontMetricsF m(small);
    EXPECT_EQ(a.y(8), int(std::lround(m.height())));
    EXPECT_NEAR(b.x(400), 2 * a.x(400), 8);
    EXPECT_NEAR(b.y(400), 2 * a.y(400), 8);
    EXPECT_EQ(a.size(50, 14), QSize(a.x(50), a.y(14)));
    EXPECT_EQ(a.rect(347, 216, 50, 14), QRect(a.x(347), a.y(216), a.x(50), a.y(14)));
    EXPECT_EQ(a.x(0), 0);
}

}  // namespace
