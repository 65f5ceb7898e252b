// Typing into a clamped field: past the range it shows the nearer end at once;
// below a positive minimum it waits for more digits and is raised when editing ends.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platformui/ClampedSpinBox.h"

namespace {

struct TypeCase {
    const char* what;
    int min, max, start;
    const char* typed;
    // Text expected right after the last key, before the input is interpreted; valueAfterTab is
    // what remains once editing has ended.
    const char* shownWhileTyping;
    int valueAfterTab;
};

class ClampedSpinBoxTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ClampedSpinBoxTest, Typing) {
    const TypeCase& c = GetParam();
    qv::ClampedSpinBox box;
    box.setRange(c.min, c.max);
    box.setValue(c.start);
    box.show();
    box.setFocus();
    // The keys go straight to the spin box's inner line edit. Selecting everything first makes the
    // typed text replace the start value instead of being inserted into it.
    QLineEdit* edit = box.findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(box.text(), QString::fromLatin1(c.shownWhileTyping));
    box.interpretText();
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(box.value(), c.valueAfterTab);
    EXPECT_EQ(box.text(), QString::number(c.valueAfterTab));
}

// For "400" in 0 to 359, "4" and "40" fit and the last digit takes the field to 359. For "5" in 10
// to 98 the text stays "5" while typing and the value becomes 10 afterwards. The twenty-digit
// number is too large even for a 64-bit integer and must still give the upper end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampedSpinBoxTest,
    ::testing::Values(TypeCase{"HueAboveRange", 0, 359, 10, "400", "359", 359},
                      TypeCase{"NegativeIntoZeroBased", 0, 255, 10, "-5", "0", 0},
                      TypeCase{"InRange", 0, 255, 10, "128", "128", 128},
                      TypeCase{"TwoDigitsAboveAMinimum", 10, 98, 90, "40", "40", 40},
                      TypeCase{"BelowAMinimumWaits", 10, 98, 90, "5", "5", 10},
                      TypeCase{"NegativeRangeBelow", -100, 100, 30, "-150", "-100", -100},
                      TypeCase{"NegativeInRange", -100, 100, 30, "-20", "-20", -20},
                      TypeCase{"HugeNumber", 0, 100, 5, "99999999999999999999", "100", 100},
                      TypeCase{"LettersRefused", 0, 100, 5, "a7", "7", 7}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
