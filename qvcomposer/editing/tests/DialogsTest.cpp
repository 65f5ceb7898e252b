// The editing dialogs driven as a user would: typing into their fields,
// pressing their buttons, and reading the result they give back.
#include <gtest/gtest.h>

#include <vector>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editing/ImagePropertiesDialog.h"
#include "editing/NumberEdit.h"
#include "editing/TextEntryDialog.h"
#include "editing/TextPropertiesDialog.h"
#include "platformui/MessageLayer.h"

using namespace qv;

namespace {

// Catches messages so that no test waits for a user; each is answered with OK. `shown` comes
// before `handler` because members are built in order and destroyed in reverse, and the handler
// writes to it. The lambda captures `this`, so the struct must stay where it was built.
struct Messages {
    std::vector<QString> shown;
    ScopedMessageHandler handler{[this](const MessageRequest& r) {
        shown.push_back(r.text);
        return int(IDOK);
    }};
};

// The search covers nested children too; a missing name or another type yields null and a failure
// naming the control.
template <class T>
T* Child(QWidget& parent, const char* name) {
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void Press(QWidget& dialog, const char* name) {
    QTest::mouseClick(Child<QPushButton>(dialog, name), Qt::LeftButton);
}

// Selecting everything lets one Backspace empty the field whatever it held; an empty `text` then
// sends no keys and leaves it empty.
void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

}  // namespace

// One row of the typing table: the field holds `start`, the caret stands at `caret` (negative for
// the end), `keys` are typed, and `result` must be left. `minus` says whether a minus sign is
// allowed.
struct TypingCase {
    const char* name;
    const char* start;
    int caret;
    const char* keys;
    bool minus;
    const char* result;
};

class NumberTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(NumberTyping, FollowsTheRules) {
    const TypingCase& c = GetParam();
    CNumberEdit edit;
    edit.SetAllowMinus(c.minus);
    edit.setText(QString::fromLatin1(c.start));
    // Has to follow setText, which puts the cursor at the end by itself. In MinusGoesInFront,
    // caret 2 in "12" is behind both digits, yet the minus must land at position 0.
    edit.setCursorPosition(c.caret < 0 ? int(edit.text().size()) : c.caret);
    QTest::keyClicks(&edit, QString::fromLatin1(c.keys));
    EXPECT_EQ(edit.text(), QString::fromLatin1(c.result));
}

// In OnlyOnePoint, 1.2.3,4 keeps its first point; the second point and the comma, which counts as
// a point too, are dropped, leaving 1.234. The row names become part of the test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, NumberTyping,
    ::testing::Values(TypingCase{"Digits", "", -1, "123", false, "123"},
                      TypingCase{"LettersIgnored", "", -1, "1a2b", false, "12"},
                      TypingCase{"CommaIsAPoint", "", -1, "12,5", false, "12.5"},
                      TypingCase{"OnlyOnePoint", "", -1, "1.2.3,4", false, "1.234"},
                      TypingCase{"MinusIntoEmpty", "", -1, "-5", true, "-5"},
                      TypingCase{"MinusGoesInFront", "12", 2, "-", true, "-12"},
                      TypingCase{"SecondMinusIgnored", "-12", -1, "-", true, "-12"},
                      TypingCase{"MinusNotAllowed", "12", -1, "-", false, "12"},
                      TypingCase{"PointAfterMinusRefused", "-", -1, ".", true, "-"},
                      TypingCase{"SpacesIgnored", "1", -1, " 2", false, "12"}),
    [](const ::testing::TestParamInfo<TypingCase>& i) { return std::string(i.param.name); });

TEST(NumberTyping, BackspaceAndArrowsWork) {
    CNumberEdit edit;
    edit.setText(QStringLiteral("123"));
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Left);
    // The caret went from 3 to 2, so Backspace takes the 2 and leaves 13.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("13"));
}

TEST(TextEntryDialog, RefreshShowsTheTextAndOkGivesItWithFileLineBreaks) {
    std::vector<QString> refreshed;
    CTextEntryDialog dialog(QStringLiteral("New Text"),
                            [&](const QString& t) { refreshed.push_back(t); });
    auto* edit = Child<QPlainTextEdit>(dialog, "control1174");
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("New Text"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Happy"));
    // Return adds a bare newline to the edit; it must come out as CR LF, both in the callback and
    // from Text().
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("Birthday"));
    Press(dialog, "control3");
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0], QStringLiteral("Happy\r\nBirthday"));
    // Refresh must not finish the dialog as OK: result() is 0 until it is accepted.
    EXPECT_TRUE(dialog.isVisible() || dialog.result() == 0);
    Press(dialog, "control1");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), QStringLiteral("Happy\r\nBirthday"));
}

TEST(TextEntryDialog, ATextTheFileCannotStoreIsRefusedWhenTyped) {
    Messages messages;
    std::vector<QString> refreshed;
    CTextEntryDialog dialog(QString(), [&](const QString& t) { refreshed.push_back(t); });
    dialog.Edit()->setPlainText(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f \xe2\x98\x83"));
    Press(dialog, "control3");
    Press(dialog, "control1");
    EXPECT_TRUE(refreshed.empty());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Refresh and OK each run the check, so the one text brings two messages, no callback and no
    // acceptance.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].contains(QString::fromUtf8("\xe2\x98\x83")));
    // Too long for the file: 2500 line breaks are 5000 bytes.
    dialog.Edit()->setPlainText(QString(2500, QLatin1Char('\n')));
    Press(dialog, "control1");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages.shown.size(), 3u);
}

TEST(TextPropertiesDialog, ShowsFlooredValuesAndReadsCommasAndClamps) {
    Messages messages;
    TextProperties shown;
    // Shown as 12.34: the third decimal is cut, not rounded to 12.35.
    shown.x = 12.349;
    shown.y = 3;
    shown.angle = 90;
    shown.fontSize = 7.5;
    shown.lineDistance = 15;
    shown.text = QStringLiteral("one\r\ntwo");
    shown.align = 6;
    shown.mirrorVertical = true;
    CTextPropertiesDialog dialog(shown);
    EXPECT_EQ(Child<QLineEdit>(dialog, "control1010")->text(), QStringLiteral("12.34"));
    EXPECT_TRUE(Child<QRadioButton>(dialog, "control1014")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "control1019")->isChecked());
    Retype(Child<QLineEdit>(dialog, "control1010"), QStringLiteral("20,5"));
    Retype(Child<QLineEdit>(dialog, "control1016"), QStringLiteral("5000"));
    Retype(Child<QLineEdit>(dialog, "control1017"), QStringLiteral("-500"));
    QTest::mouseClick(Child<QRadioButton>(dialog, "control1015"), Qt::LeftButton);
    Press(dialog, "control1");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const TextProperties r = dialog.Result();
    EXPECT_DOUBLE_EQ(r.x, 20.5);
    // Numbers out of range are pulled to the nearest limit without a message: 5000 becomes 1000
    // for the font size, and -500 becomes -100 for the line distance.
    EXPECT_DOUBLE_EQ(r.fontSize, 1000.0);
    EXPECT_EQ(r.lineDistance, -100);
    // Choosing control1015 replaces align 6, shown by control1014, with 2; the mirror flag is
    // independent of it.
    EXPECT_EQ(r.align, 2);
    EXPECT_EQ(r.text, QStringLiteral("one\r\ntwo"));
    EXPECT_TRUE(r.mirrorVertical);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(TextPropertiesDialog, AMissingNumberKeepsTheDialogOpen) {
    Messages messages;
    CTextPropertiesDialog dialog(TextProperties{});
    // An emptied field is not read as 0: OK is refused with one message.
    Retype(Child<QLineEdit>(dialog, "control1011"), QString());
    Press(dialog, "control1");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], QStringLiteral("Please enter a number."));
}

TEST(ImagePropertiesDialog, HeightAndWidthFollowEachOtherInProportion) {
    ImageProperties shown;
    shown.height = 50;
    shown.pictureWidth = 1600;
    shown.pictureHeight = 1200;
    CImagePropertiesDialog dialog(shown, {});
    // The picture is 1600 by 1200, so width is height times 4/3: 50 gives 66.666, cut to 66.66,
    // and 40 gives 53.33. The other way round, 80 times 3/4 is 60.00.
    EXPECT_EQ(dialog.WidthEdit()->text(), QStringLiteral("66.66"));
    Retype(dialog.HeightEdit(), QStringLiteral("40"));
    EXPECT_EQ(dialog.WidthEdit()->text(), QStringLiteral("53.33"));
    Retype(dialog.WidthEdit(), QStringLiteral("80"));
    EXPECT_EQ(dialog.HeightEdit()->text(), QStringLiteral("60.00"));
    Press(dialog, "control1");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Result().height, 60.0);
    EXPECT_TRUE(dialog.Result().newPicture.isEmpty());
}

TEST(ImagePropertiesDialog, HeightMustBeAboveZero) {
    Messages messages;
    CImagePropertiesDialog dialog(ImageProperties{}, {});
    Retype(dialog.HeightEdit(), QStringLiteral("0"));
    Press(dialog, "control1");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(ImagePropertiesDialog, LoadImageClosesAsOkWithTheChosenFile) {
    ImageProperties shown;
    shown.x = 7;
    CImagePropertiesDialog dialog(shown, [] { return QStringLiteral("/pictures/new.png"); });
    Retype(Child<QLineEdit>(dialog, "control1012"), QStringLiteral("-45"));
    // Picking a file ends the dialog by itself, with no press of OK, and the fields go into the
    // result as they stand: the typed -45 arrives with the new path, and the untouched x stays 7.
    Press(dialog, "control1019");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result().newPicture, QStringLiteral("/pictures/new.png"));
    EXPECT_DOUBLE_EQ(dialog.Result().angle, -45.0);
    EXPECT_DOUBLE_EQ(dialog.Result().x, 7.0);
}

TEST(ImagePropertiesDialog, NoFileChosenKeepsTheDialogOpen) {
    // An empty path from the picker counts as no choice, so the dialog must not be accepted.
    CImagePropertiesDialog dialog(ImageProperties{}, [] { return QString(); });
    Press(dialog, "control1019");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}
