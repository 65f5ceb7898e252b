// Design objects: fields and defaults, text lines and sizes, calendar grid,
// rendering and hit testing.
#include <gtest/gtest.h>

#include <ostream>

#include <QPainter>

#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignText.h"

using namespace qv;

namespace {

// The white ground matters: the tests take each pixel that is not white as ink.
QImage canvas(int w = 400, int h = 400) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Counts the pixels that differ from the given colour. The top byte is forced to FF on both sides,
// so a difference in alpha alone does not count.
int countNot(const QImage& img, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) | 0xFF000000u) != (rgb | 0xFF000000u);
    return n;
}

}  // namespace

// Colours here hold red in the low byte, unlike QRgb: 0x0000FF is red, as the line test below
// shows by its drawn pixel. These values are what an object has before a page or a file sets its
// fields, so changing one changes each object that relies on it.
TEST(DesignObjectDefaults, AreThoseOfTheClass) {
    CDesignText text;
    EXPECT_EQ(text.GetType(), 1);
    EXPECT_EQ(text.GetAngle(), 0.0);
    EXPECT_EQ(text.GetHeight(), 5.0);
    EXPECT_EQ(text.GetX(), 10.0);
    EXPECT_EQ(text.GetY(), 10.0);
    EXPECT_EQ(text.GetColor(), 0xFFFFFFu);
    EXPECT_EQ(text.GetOpaque(), 0);
    EXPECT_EQ(text.GetLineSpacing(), 15);
    EXPECT_EQ(text.GetOrigin(), QPoint(25, 25));
    CDesignCalendar cal;
    EXPECT_EQ(cal.GetType(), 3);
    EXPECT_EQ(cal.GetOpaque(), 100);
    EXPECT_EQ(cal.GetColor(), 0u);
    EXPECT_EQ(cal.GetDayFont(), QStringLiteral("Arial"));
    EXPECT_EQ(cal.GetHeadFont(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(cal.GetLanguage(), 1);
    EXPECT_EQ(cal.GetShortNames(), 1);
    EXPECT_EQ(cal.GetDayWeight(), 0);
    EXPECT_EQ(cal.GetHeadWeight(), 1);
    EXPECT_EQ(cal.GetLastColumnColor(), 0x0000FFu);
    EXPECT_EQ(cal.GetBackColor(), 0xFFFEFFu);
    EXPECT_EQ(cal.GetOrientation(), 1);
    EXPECT_EQ(CDesignImage().GetType(), 2);
    EXPECT_EQ(CDesignLine().GetType(), 4);
}

// The longest field is the index of the longest line, not its length. On a tie the first one
// counts: "a", "longer", "longer" gives 1.
struct SplitCase {
    const char* text;
    QStringList lines;
    int longest;
};
// Readable test names in ctest's list.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.lines.size() << "-lines-longest-" << c.longest;
}

class TextSplitting : public ::testing::TestWithParam<SplitCase> {};

// SetText does the splitting, so both results can be read without drawing.
TEST_P(TextSplitting, EndsALineAtEveryCarriageReturn) {
    CDesignText t;
    t.SetText(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(t.GetLines(), GetParam().lines);
    EXPECT_EQ(t.GetLongestLine(), GetParam().longest);
}

// An empty text still has one line, and a text that ends in a line break has an empty last line.
// Code that indexes the lines can therefore count on at least one.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextSplitting,
    ::testing::Values(SplitCase{"", {""}, 0}, SplitCase{"one", {"one"}, 0},
                      SplitCase{"ab\r\ncd", {"ab", "cd"}, 0},
                      SplitCase{"a\r\nlonger\r\nlonger", {"a", "longer", "longer"}, 1},
                      SplitCase{"end\r\n", {"end", ""}, 0},
                      // the character after CR is skipped whatever it is
                      SplitCase{"ab\rXcd", {"ab", "cd"}, 0}));

// SetHeight takes the height of the whole block and divides it by (n - 1) * 1.275 + n for n lines.
// For three lines that is 5.55, so 30 mm gives 5.405 mm. The text has to be set first, since the
// line count comes from it; for a single line the divisor is 1 and the height stays exact.
TEST(TextHeight, BlockHeightGivesTheFontHeight) {
    CDesignText t;
    t.SetText("one\r\ntwo\r\nthree");
    t.SetHeight(30.0);
    EXPECT_NEAR(t.GetHeight(), 30.0 / (2 * 1.275 + 3), 1e-12);
    EXPECT_NEAR(t.GetHeight(), 5.405, 0.001);
    CDesignText single;
    single.SetText("one");
    single.SetHeight(7.5);
    EXPECT_EQ(single.GetHeight(), 7.5);
}

TEST(TextRendering, TwoLinesAreTwoHundredTwentySevenPixelsBeforeTrimming) {
    // The static function and the drawing below must agree: a 5 mm font at 10 pixels per mm is 50
    // pixels, with the default line spacing of 15.
    EXPECT_EQ(CDesignText::BlockHeightPx(2, 50, 15), 227);
    CDesignText t;
    t.SetText("Mg\r\nMg");
    t.SetFont("DejaVu Sans");
    t.SetColor(0);
    // Undoes the division in SetHeight: the 16.375 mm block over 3.275 gives 5 mm again.
    t.SetHeight(5.0 * (2 + 1.275));  // font height 5 mm
    EXPECT_NEAR(t.GetHeight(), 5.0, 1e-12);
    t.SetScale(10.0, 25, 25);
    QImage img = canvas(600, 600);
    QPainter p(&img);
    t.Draw(&p, true);
    p.end();
    // The size before trimming is kept beside the trimmed picture, so it can still be read after
    // the draw.
    EXPECT_EQ(t.GetUntrimmedSize().height(), 227);
    // Trimmed to the ink: smaller than the block, and ink drawn on the canvas.
    EXPECT_LT(t.GetTextPicture().height(), 227);
    EXPECT_GT(t.GetTextPicture().height(), 100);
    EXPECT_GT(countNot(img, qRgb(255, 255, 255)), 100);
}

TEST(TextRendering, WhiteTextIsDrawnAndKeptWithTheStandIn) {
    CDesignText t;
    t.SetText("W");
    t.SetColor(0xFFFFFF);
    t.SetScale(10, 0, 0);
    QImage img = canvas(200, 200);
    // White ink would not show on the usual white canvas.
    img.fill(Qt::black);
    QPainter p(&img);
    t.Draw(&p, true);
    p.end();
    // Drawing changes the stored colour: 0xFFFFFF comes back as 0xFEFFFF, one step less blue. Code
    // that compares the colour with pure white after a draw will not match.
    EXPECT_EQ(t.GetColor(), 0xFEFFFFu);
    EXPECT_GT(countNot(img, qRgb(0, 0, 0)), 10);
}

TEST(TextRendering, EmptyTextDrawsNothingAndIsNeverHit) {
    CDesignText t;
    // Splits into two empty lines, so the text has lines but no ink.
    t.SetText("\r\n");
    t.SetScale(10, 0, 0);
    QImage img = canvas();
    QPainter p(&img);
    t.Draw(&p, true);
    p.end();
    EXPECT_EQ(countNot(img, qRgb(255, 255, 255)), 0);
    EXPECT_FALSE(t.HitTest(100, 100));
}

TEST(TextRendering, HitOnlyOnInk) {
    CDesignText t;
    t.SetText("I");
    t.SetFont("DejaVu Sans");
    t.SetColor(0);
    t.SetHeight(20);
    t.SetPosition(0, 0);
    t.SetScale(10, 25, 25);
    QImage img = canvas(600, 600);
    QPainter p(&img);
    t.Draw(&p, true);
    p.end();
    const QRect r = t.GetDrawnRect();
    // With an empty rectangle the loops below would not run and their checks would pass unseen.
    ASSERT_FALSE(r.isEmpty());
    int hits = 0, misses = 0;
    // QRect's bottom and right are the last pixels inside it, hence the <= in both loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // The canvas was white and holds nothing but this text, so any other colour, the
            // smoothed edges included, is ink. The hit test must agree at each pixel of the
            // rectangle.
            const bool ink = img.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_EQ(t.HitTest(x, y), ink) << x << "," << y;
            (ink ? hits : misses)++;
        }
    EXPECT_GT(hits, 0);
    EXPECT_FALSE(t.HitTest(r.left() - 1, r.top()));
}

// The swaps field tells whether the angle exchanges the width and height of the drawn picture.
struct RotationCase {
    double angle;
    bool swaps;
};
// Readable test names in ctest's list.
void PrintTo(const RotationCase& c, std::ostream* os) {
    *os << c.angle << "-degrees";
}

class ObjectRotation : public ::testing::TestWithParam<RotationCase> {};

// At 1 pixel per mm the position 10 plus the origin 25 gives 35, and the 40 x 20 picture keeps its
// size. GetPixelRect stays the unrotated rectangle, while GetDrawnRect follows the rotation around
// the same centre, 20 x 40 after a quarter turn.
TEST_P(ObjectRotation, KeepsThePictureCentredOnTheUnrotatedRectangle) {
    QImage src(40, 20, QImage::Format_RGB32);
    src.fill(qRgb(10, 20, 30));
    CDesignImage image;
    image.SetPicture(Bitmap(src, 24));
    image.SetHeight(20);
    image.SetPosition(10, 10);
    image.SetAngle(GetParam().angle);
    image.SetScale(1, 25, 25);
    QImage img = canvas();
    QPainter p(&img);
    image.Draw(&p, true);
    p.end();
    const QRect unrotated = image.GetPixelRect();
    EXPECT_EQ(unrotated, QRect(35, 35, 40, 20));
    const QRect drawn = image.GetDrawnRect();
    if (GetParam().swaps)
        EXPECT_EQ(drawn.size(), QSize(20, 40));
    else
        EXPECT_EQ(drawn.size(), QSize(40, 20));
    // QRect::center works in whole pixels and cannot hit the middle of an even size, so the
    // centres may differ by one.
    EXPECT_NEAR(drawn.center().x(), unrotated.center().x(), 1);
    EXPECT_NEAR(drawn.center().y(), unrotated.center().y(), 1);
    // The width in mm is that of the rotated picture, 20 after a quarter turn; the scale of 1 lets
    // it be compared with pixels.
    EXPECT_NEAR(image.GetWidthMm(), drawn.width(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Angles, ObjectRotation,
                         ::testing::Values(RotationCase{0, false}, RotationCase{90, true},
                                           RotationCase{180, false}, RotationCase{270, true},
                                           RotationCase{360, false}));

TEST(ImageRendering, HeightInPixelsAndWidthFromTheAspect) {
    QImage src(1600, 1200, QImage::Format_RGB32);
    src.fill(qRgb(200, 100, 50));
    CDesignImage image;
    image.SetPicture(Bitmap(src, 24));
    image.SetHeight(40);
    // 40 mm high with 1600 x 1200 pixels: 40 * 1600 / 1200 = 53.333 mm.
    EXPECT_NEAR(image.GetSourceWidthMm(), 53.333, 0.001);
    image.SetScale(3.78, 25, 25);
    QImage img = canvas(400, 400);
    QPainter p(&img);
    image.Draw(&p, true);
    p.end();
    // floor(40 * 3.78 + 0.5) = 151 pixels high, 1600 * 151 / 1200 = 201 wide
    EXPECT_EQ(image.GetPixelRect().size(), QSize(201, 151));
}

// Bit 0 of the mirror value flips left and right, bit 1 top and bottom, and 3 does both. The
// single red corner of a 4 x 2 picture lands in a different corner for each value, so no two can
// be confused.
TEST(ImageRendering, MirroringReversesThePicture) {
    QImage src(4, 2, QImage::Format_RGB32);
    src.fill(qRgb(0, 0, 255));
    src.setPixel(0, 0, qRgb(255, 0, 0));
    struct Case {
        int mirror;
        QPoint red;
    } cases[] = {{0, {0, 0}}, {1, {3, 0}}, {2, {0, 1}}, {3, {3, 1}}};
    for (const Case& c : cases) {
        CDesignImage image;
        image.SetPicture(Bitmap(src, 24));
        // Two mm at scale 1 draws the source pixel for pixel, so no smoothing blurs the red
        // corner.
        image.SetHeight(2);
        image.SetPosition(0, 0);
        image.SetMirror(c.mirror);
        image.SetScale(1, 0, 0);
        QImage img = canvas(10, 10);
        QPainter p(&img);
        image.Draw(&p, true);
        p.end();
        EXPECT_EQ(img.pixel(c.red), qRgb(255, 0, 0)) << c.mirror;
    }
}

TEST(ImageRendering, KeyColouredPixelsAreLeftOutAndClipIsKept) {
    QImage src(10, 10, QImage::Format_RGB32);
    src.fill(qRgb(0, 0, 0));
    src.setPixel(5, 5, qRgb(0xFF, 0xFE, 0xFF));  // the key colour
    CDesignImage image;
    image.SetPicture(Bitmap(src, 24));
    image.SetHeight(10);
    image.SetPosition(0, 0);
    image.SetScale(1, 0, 0);
    // Covers pixels 0 to 7, so (7, 7) is the last one drawn and (8, 8) stays white although the 10
    // x 10 picture reaches it.
    const QRect clip(0, 0, 8, 8);
    image.SetClip(clip);
    QImage img = canvas(20, 20);
    QPainter p(&img);
    image.Draw(&p, true);
    p.end();
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 255, 255));
    // A pixel left out of the drawing is no hit either, while its neighbour at (4, 5) is.
    EXPECT_FALSE(image.HitTest(5, 5));
    EXPECT_TRUE(image.HitTest(4, 5));
    EXPECT_EQ(img.pixel(7, 7), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(8, 8), qRgb(255, 255, 255));  // clipped
}

TEST(LineObject, MovesBothEndsAndIsNeverHit) {
    CDesignLine line;
    line.SetLine(10, 10, 30, 20);
    // Moves the line by the distance from its old start, (5, 2), so the end goes from (30, 20) to
    // (35, 22) and the length and slope stay.
    line.SetPosition(15, 12);  // from (10, 10)
    EXPECT_EQ(line.m_dStartX, 15);
    EXPECT_EQ(line.m_dStartY, 12);
    EXPECT_EQ(line.m_dEndX, 35);
    EXPECT_EQ(line.m_dEndY, 22);
    line.SetColor(0x0000FF);
    line.SetScale(2, 5, 5);
    QImage img = canvas(100, 100);
    QPainter p(&img);
    line.Draw(&p, true);
    p.end();
    EXPECT_EQ(img.pixel(35, 29), qRgb(255, 0, 0));  // start: 15 * 2 + 5, 12 * 2 + 5
    // Even the start pixel, which was just found drawn, gives no hit, so a line cannot be picked
    // this way.
    EXPECT_FALSE(line.HitTest(35, 29));
    EXPECT_EQ(line.GetWidthMm(), 0.0);
}

// ---------------------------------------------------------------- calendar

TEST(CalendarGrid, WeekdayOfTheFirstIsRightFrom1900To3000) {
    // Day count from 1 January 1900 (a Monday), independent of the code under test.
    long long days = 0;
    for (int year = 1900; year <= 3000; ++year) {
        // The full Gregorian rule: 1900 has 365 days, 2000 has 366.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 1; month <= 12; ++month) {
            // The running count holds the days before this month, and day 0 was a Monday, so the
            // remainder by 7 is the weekday of the first.
            const int weekdayMon0 = int(days % 7);           // 0 Monday
            const int expected = (weekdayMon0 + 1) % 7 + 1;  // 1 Sunday ... 7 Saturday
            // An assert stops at the first wrong month; a wrong rule could otherwise report up to
            // 13212 of them.
            ASSERT_EQ(CDesignCalendar::WeekdayOfFirst(year, month), expected)
                << year << "-" << month;
            days += lengths[month - 1];
        }
    }
}

// The month lengths of the grid go by division by four alone, so February 1900 has 29 days here,
// unlike in the weekday count above. A month outside 1 to 12 gives 30 days instead of failing.
TEST(CalendarGrid, FebruaryHasTwentyNineDaysInEveryFourthYear) {
    EXPECT_EQ(CDesignCalendar::DaysInMonth(1900, 2), 29);
    EXPECT_EQ(CDesignCalendar::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(CDesignCalendar::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(CDesignCalendar::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(CDesignCalendar::DaysInMonth(2023, 12), 31);
    EXPECT_EQ(CDesignCalendar::DaysInMonth(2023, 13), 30);
    EXPECT_EQ(CDesignCalendar::DaysInMonth(2023, 0), 30);
    const auto cells = CDesignCalendar::CellTexts(1900, 2, 1, true);
    // Seven cells of weekday names, three empty ones for Monday to Wednesday, then 28 days before
    // the 29th: index 38.
    EXPECT_EQ(cells[7 + 3 + 28], QStringLiteral("29"));  // 1 Feb 1900 was a Thursday
}

TEST(CalendarGrid, SundayStartHasSixLeadingCellsAndUsesAllSixWeeks) {
    // 1 December 2024 was a Sunday.
    ASSERT_EQ(CDesignCalendar::WeekdayOfFirst(2024, 12), 1);
    // The grid has 7 name cells and six weeks of 7 days, with Monday first. A Sunday start is the
    // tightest case: day 1 is at 7 + 6 = 13 and day 31 at 43, in the last row.
    const auto cells = CDesignCalendar::CellTexts(2024, 12, 0, true);
    EXPECT_EQ(cells[0], QStringLiteral("Mo"));
    EXPECT_EQ(cells[6], QStringLiteral("So"));
    for (int i = 7; i < 13; ++i) EXPECT_TRUE(cells[std::size_t(i)].isEmpty()) << i;
    EXPECT_EQ(cells[13], QStringLiteral("1"));
    EXPECT_EQ(cells[43], QStringLiteral("31"));  // in the sixth week row
    EXPECT_TRUE(cells[44].isEmpty());
}

// Languages are 0 German, 1 English and 2 French, and weekday 0 is Monday. This differs from
// WeekdayOfFirst, where 1 is Sunday, so the two numbers cannot be mixed.
TEST(CalendarGrid, WeekdayNamesInThreeLanguages) {
    const auto french = CDesignCalendar::CellTexts(2025, 1, 2, false);
    EXPECT_EQ(french[0], QStringLiteral("Lundi"));
    EXPECT_EQ(french[6], QStringLiteral("Dimanche"));
    EXPECT_EQ(CDesignCalendar::WeekdayName(2, 0, false), QStringLiteral("Mittwoch"));
    EXPECT_EQ(CDesignCalendar::WeekdayName(3, 1, true), QStringLiteral("Thu"));
    EXPECT_EQ(CDesignCalendar::WeekdayName(5, 2, true), QStringLiteral("Sam"));
}

TEST(CalendarRendering, LongNamesShrinkOnlyTheHeader) {
    CDesignCalendar cal;
    cal.SetYear(2025);
    cal.SetMonth(3);
    cal.SetShortNames(0);
    cal.SetLanguage(0);  // "Donnerstag"
    cal.SetWidth(70);
    cal.SetHeight(70);
    cal.SetScale(10, 0, 0);
    QImage img = canvas(800, 800);
    QPainter p(&img);
    cal.Draw(&p, true);
    p.end();
    // The 70 mm sheet is seven cells across and seven rows high, so a cell is 10 mm or 100 pixels
    // and the font 90. "Donnerstag" does not fit a cell at that size, so the header gets its own
    // smaller font while the day numbers keep 90.
    const int full = int(10.0 * 0.9 * 10);  // q = 10 mm, d = trunc(q * 0.9 * s)
    EXPECT_EQ(cal.GetDayFontPx(), full);
    EXPECT_LT(cal.GetHeadFontPx(), full);
    EXPECT_EQ(cal.GetSheetPicture().size(), QSize(700, 700));
}

// Calendars store white numbers as the same near-white as texts, 0xFEFFFF, once they are drawn.
TEST(CalendarRendering, WhiteNumbersAreStoredWithTheStandIn) {
    CDesignCalendar cal;
    cal.SetYear(2025);
    cal.SetMonth(5);
    cal.SetWidth(70);
    cal.SetHeight(50);
    cal.SetColor(0xFFFFFF);
    cal.SetScale(2, 0, 0);
    QImage img = canvas();
    QPainter p(&img);
    cal.Draw(&p, true);
    p.end();
    EXPECT_EQ(cal.GetColor(), 0xFEFFFFu);
}
