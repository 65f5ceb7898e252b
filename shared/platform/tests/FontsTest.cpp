// The designs name Windows faces; the installation must give fonts that
// measure like them, on every machine alike.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

TEST(Fonts, FacesOfTheDesignsResolveToTheInstalledSubstitutes) {
    struct Case {
        const char* face;
        const char* family;
    } cases[] = {{"Arial", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Verdana", "DejaVu Sans"},
                 {"MS Sans Serif", "DejaVu Sans"},
                 {"Tahoma", "DejaVu Sans"}};
    for (const Case& c : cases) {
        QFont font(QString::fromLatin1(c.face));
        font.setPixelSize(20);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family)) << c.face;
    }
}

TEST(Fonts, ArialMeasuresLikeArial) {
    // Liberation Sans shares Arial's advance widths: the letters of "lumetrion"
    // advance 8423 of 2048 units per em in both, 411.3 px at 100 px.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(100);
    EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(QStringLiteral("lumetrion")), 411.3, 0.5);
}
