// The calendar sheet driven as a user would: its three pages preset from the
// calendar, font and colour choices through stand-in choosers, live samples,
// and the values it gives back.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "editing/CalendarSample.h"
#include "editing/CalendarSheet.h"
#include "editing/Choosers.h"
#include "platformui/MessageLayer.h"

using namespace qv;

namespace {

// Replaces the font and colour pickers: each call notes the preset it was given and returns the
// prepared answer. An empty optional, the default, plays a user who cancels.
struct StandInChoosers : CChoosers {
    std::optional<FontChoice> font;
    std::optional<COLORREF> color;
    std::vector<FontChoice> fontPresets;
    std::vector<COLORREF> colorPresets;
    std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice& preset) override {
        fontPresets.push_back(preset);
        return font;
    }
    std::optional<COLORREF> ChooseColor(QWidget*, COLORREF preset) override {
        colorPresets.push_back(preset);
        return color;
    }
};

// Looks the control up inside a page because names repeat between pages: control1055 is a check
// box on page273 and a spin box on page274. An unknown page, or a control of another type, gives
// null and a failure that prints both names.
template <class T>
T* On(CCalendarSheet& sheet, const char* page, const char* name) {
    QWidget* p = sheet.findChild<QWidget*>(QString::fromLatin1(page));
    T* w = p ? p->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(w, nullptr) << page << "/" << name;
    return w;
}

void Press(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
}

// Sends key events instead of setting the text, so the field's own handling of typed characters
// takes part.
void Retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

CalendarProperties French() {
    CalendarProperties c;
    c.language = 2;
    c.year = 2027;
    c.month = 3;
    // Three decimals, to tell cutting from rounding: the field must show 190.45, where rounding
    // would give 190.46.
    c.width = 190.456;
    return c;
}

}  // namespace

TEST(CalendarSheet, OpensWithTheCalendarsOwnValuesAndOkWithoutChangesKeepsThem) {
    StandInChoosers choosers;
    CCalendarSheet sheet(French(), choosers);
    EXPECT_EQ(sheet.Pages()->count(), 3);
    EXPECT_TRUE(On<QRadioButton>(sheet, "page274", "control1071")->isChecked());  // French
    EXPECT_TRUE(On<QRadioButton>(sheet, "page274", "control1059")->isChecked());  // March
    EXPECT_EQ(On<QSpinBox>(sheet, "page274", "control1055")->value(), 2027);
    EXPECT_EQ(On<QLineEdit>(sheet, "page272", "control1044")->text(), QStringLiteral("190.45"));
    QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("control1")), Qt::LeftButton);
    // The sheet is not run with exec(), so result() is what shows that OK accepted it.
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.Result().language, 2);
    EXPECT_EQ(sheet.Result().month, 3);
}

TEST(CalendarSheet, ChosenFontsAndColoursReachSamplesAndResult) {
    StandInChoosers choosers;
    choosers.font = FontChoice{QStringLiteral("Verdana"), true, true, false};
    choosers.color = 0x00FF00;
    CCalendarSheet sheet(CalendarProperties{}, choosers);
    Press(On<QPushButton>(sheet, "page273", "control1044"));  // numbers' font
    ASSERT_EQ(choosers.fontPresets.size(), 1u);
    EXPECT_EQ(choosers.fontPresets[0].face, QStringLiteral("Arial"));
    Press(On<QPushButton>(sheet, "page273", "control1051"));  // Sunday colour
    ASSERT_EQ(choosers.colorPresets.size(), 1u);
    // A COLORREF keeps red in its lowest byte, so this preset is red; the prepared answer 0x00FF00
    // is green.
    EXPECT_EQ(choosers.colorPresets[0], 0x0000FFu);
    Press(On<QCheckBox>(sheet, "page273", "control1055"));  // short names on
    // Read before OK is pressed: the sample has to follow the check box at once.
    EXPECT_EQ(On<CCalendarSample>(sheet, "page273", "control1045")->Text(),
              QStringLiteral("Mo  Di"));
    QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("control1")), Qt::LeftButton);
    const CalendarProperties r = sheet.Result();
    EXPECT_EQ(r.dayFont, QStringLiteral("Verdana"));
    EXPECT_TRUE(r.dayBold && r.dayItalic);
    // The heading font was not touched and must keep its default, which shows that the choice for
    // the numbers did not spill over.
    EXPECT_EQ(r.headFont, QStringLiteral("Times New Roman"));
    EXPECT_EQ(r.lastColumnColor, 0x00FF00u);
    EXPECT_TRUE(r.shortNames);
}

TEST(CalendarSheet, ACancelledChoiceChangesNothing) {
    StandInChoosers choosers;  // answers nothing: cancelled
    CCalendarSheet sheet(CalendarProperties{}, choosers);
    Press(On<QPushButton>(sheet, "page273", "control1046"));
    Press(On<QPushButton>(sheet, "page273", "control1052"));
    QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("control1")), Qt::LeftButton);
    // With no answer from either chooser, the defaults have to come through OK unchanged.
    EXPECT_EQ(sheet.Result().headFont, QStringLiteral("Times New Roman"));
    EXPECT_EQ(sheet.Result().backColor, 0xFFFFFFu);
}

TEST(CalendarSheet, WidthAndHeightMustBeAboveZero) {
    std::vector<QString> shown;
    // Takes the message in place of a box that would wait for a user, and answers OK. Declared
    // after `shown`, which it captures by reference, so it is destroyed first.
    ScopedMessageHandler handler([&](const MessageRequest& r) {
        shown.push_back(r.text);
        return int(IDOK);
    });
    StandInChoosers choosers;
    CCalendarSheet sheet(CalendarProperties{}, choosers);
    Retype(On<QLineEdit>(sheet, "page272", "control1045"), QStringLiteral("0"));
    QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("control1")), Qt::LeftButton);
    // A refused OK must leave the sheet usable: the same object accepts a new height below.
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(shown.size(), 1u);
    Retype(On<QLineEdit>(sheet, "page272", "control1045"), QStringLiteral("80,5"));
    QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("control1")), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // The typed comma counts as a decimal point, so 80,5 is read as 80.5.
    EXPECT_DOUBLE_EQ(sheet.Result().height, 80.5);
}

// The limits apply both to the preset and to later changes: 1900 opens as 1970, and 2500 stops at
// 2300.
TEST(CalendarSheet, YearIsHeldBetween1970And2300) {
    StandInChoosers choosers;
    CalendarProperties c;
    c.year = 1900;
    CCalendarSheet sheet(c, choosers);
    auto* year = On<QSpinBox>(sheet, "page274", "control1055");
    EXPECT_EQ(year->value(), 1970);
    year->setValue(2500);
    EXPECT_EQ(year->value(), 2300);
}
