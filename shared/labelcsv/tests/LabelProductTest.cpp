/*
 * Checks how one CSV line of a product list becomes a label product. A helper builds a complete
 * line of 21 fields, each test replaces just the fields it is about, and fromLine() does the
 * conversion. The result holds an item, or a problem text with the line number, or neither when
 * the line is passed over. The rules for numbers, orientation and product codes are also tested
 * directly, without a line around them.
 */
#include "labelcsv/LabelProduct.h"

#include <climits>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "model/LayoutItem.h"

namespace {

// A complete product line; `set` replaces fields by their 1-based number.
qv::CsvLine productLine(const std::map<int, QByteArray>& set = {}, int lineNumber = 7) {
    // These values make a line that converts without a problem, so a refusal in a test comes from
    // the fields that test replaced.
    QList<QByteArray> f = {
        "1234", "Testkarten", "85 x 54 mm", "weiss", "210",  "297", "2",
        "5",    "85",         "54",         "15",    "13,5", "10",  "0",
        "0",    "Querformat", "0",          "0",     "T1",   "T2",  "Visitenkarten"};
    // Field numbers count from 1 and the list from 0, so {5, "211,5"} goes to f[4]. The number is
    // not checked here and has to lie in 1 to 21.
    for (const auto& [i, v] : set) f[i - 1] = v;
    return {lineNumber, f};
}

// Lines made here carry the default line number 7, which the refusal tests expect as "Zeile 7" in
// the problem text.
qv::LabelProduct convert(const std::map<int, QByteArray>& set,
                         qv::CsvEncoding encoding = qv::CsvEncoding::Windows1252) {
    return qv::LabelProduct::fromLine(productLine(set), encoding);
}

// Reading stops at the first character that no longer fits a number: "1,5,5" becomes "1.5.5" and
// gives 1.5, and "12abc" gives 12. Text without a number gives 0, not an error.
TEST(LabelProductNumbers, DecimalsAsAtofAfterCommaToPoint) {
    const std::pair<const char*, double> cases[] = {
        {"85,5", 85.5}, {"85.5", 85.5},   {" 12", 12.0},  {"12abc", 12.0}, {"", 0.0},
        {"abc", 0.0},   {"-3,25", -3.25}, {"1e2", 100.0}, {"+7", 7.0},     {"1,5,5", 1.5},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(qv::LabelProduct::toDouble(text), value) << text;
}

// No comma is converted here, so "2,9" stops at the comma and gives 2. Values outside the range of
// int end at its limits and do not wrap around.
TEST(LabelProductNumbers, IntegersAsAtoiSaturating) {
    const std::pair<const char*, int> cases[] = {
        {"2", 2},
        {" 7x", 7},
        {"", 0},
        {"-1", -1},
        {"2,9", 2},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(qv::LabelProduct::toInt(text), value) << text;
}

// The whole text has to match apart from case. A blank at the end already makes it a different
// word, so "hochformat " is not portrait.
TEST(LabelProductNumbers, PortraitOnlyForHochformatInAnyCase) {
    for (const char* yes : {"hochformat", "HOCHFORMAT", "HochFormat"})
        EXPECT_TRUE(qv::LabelProduct::isPortrait(yes)) << yes;
    for (const char* no : {"querformat", "hochformat ", "", "hoch"})
        EXPECT_FALSE(qv::LabelProduct::isPortrait(no)) << no;
}

// A single dot is allowed wherever it stands, but two dots in a row are refused even in the
// middle, as in "x..y". Both kinds of slash and control characters, 0x7f among them, are refused
// as well.
TEST(LabelProductCodes, OnlyNamesInsideTheOutputFolder) {
    for (const char* ok : {"1234", "1234H", "a.b", ".", "ABCDEFGHIJKL"})
        EXPECT_TRUE(qv::LabelProduct::isSafeProductCode(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"../x", "a/b", "/abs", "a\\b", "..", "x..y", "a\tb", "a\nb", "\x7f"})
        EXPECT_FALSE(qv::LabelProduct::isSafeProductCode(QString::fromLatin1(bad))) << bad;
}

// Each replaced number differs from the default and from the other replacements, so two swapped
// fields or a field left at its default would fail a check. Field 18 is set to 41 to show that it
// does not reach LabelHeight when the shape is 0.
TEST(LabelProduct, RectangularLineFillsTheBlockField_by_field) {
    const auto p = convert({{5, "211,5"},
                            {6, "296"},
                            {7, "3"},
                            {8, "8"},
                            {9, "70"},
                            {10, "36,5"},
                            {11, "4,25"},
                            {12, "6"},
                            {13, "2,5"},
                            {14, "1,5"},
                            {15, "9,75"},
                            {18, "41"}});
    // ASSERT ends the test here, because the lines below dereference the item.
    ASSERT_TRUE(p.item);
    EXPECT_TRUE(p.problem.isEmpty());
    EXPECT_EQ(p.item->Kind(), qv::CLayoutItem::kSheetItemText);
    const qv::KeldorPara& k = p.item->m_para;
    EXPECT_EQ(k.Shape, 0);
    EXPECT_EQ(k.productCode(), QStringLiteral("1234"));
    EXPECT_EQ(k.productDescription(), QStringLiteral("Testkarten"));
    EXPECT_EQ(k.productSizeText(), QStringLiteral("85 x 54 mm"));
    EXPECT_EQ(k.colorText(), QStringLiteral("weiss"));
    EXPECT_DOUBLE_EQ(k.SheetWidth, 211.5);
    EXPECT_DOUBLE_EQ(k.SheetHeight, 296.0);
    EXPECT_EQ(k.Columns, 3);
    EXPECT_EQ(k.Rows, 8);
    EXPECT_DOUBLE_EQ(k.LabelWidth, 70.0);
    EXPECT_DOUBLE_EQ(k.LabelHeight, 36.5);  // field 10 for rectangular labels
    // The line has one value for both side margins and one for top and bottom: field 11 fills Left
    // and Right, field 12 fills Top and Bottom.
    EXPECT_DOUBLE_EQ(k.Left, 4.25);
    EXPECT_DOUBLE_EQ(k.Right, 4.25);
    EXPECT_DOUBLE_EQ(k.Top, 6.0);
    EXPECT_DOUBLE_EQ(k.Bottom, 6.0);
    EXPECT_DOUBLE_EQ(k.GapX, 2.5);
    EXPECT_DOUBLE_EQ(k.GapY, 1.5);
    EXPECT_DOUBLE_EQ(k.Extra, 9.75);
    // The default line says "Querformat", which gives 2; "hochformat" gives 1, as the round label
    // test shows.
    EXPECT_EQ(k.Orientation, 2);
    EXPECT_EQ(p.item->m_strText1, QStringLiteral("T1"));
    EXPECT_EQ(p.item->m_strText2, QStringLiteral("T2"));
    EXPECT_EQ(p.item->m_strText3, QStringLiteral("Visitenkarten"));
}

// With shape 1 the height comes from field 18, so 41 is expected and the 54 in field 10 has no
// effect. Code that reads LabelHeight must therefore look at Shape first.
TEST(LabelProduct, ShapeOneGivesRoundLabelsWithTheHoleAsLabelHeight) {
    const auto p = convert({{9, "117"}, {10, "54"}, {16, "hochformat"}, {17, "1"}, {18, "41"}});
    ASSERT_TRUE(p.item);
    EXPECT_EQ(p.item->Kind(), qv::CLayoutItem::kDiscSheetItemText);
    EXPECT_EQ(p.item->m_para.Shape, 1);
    EXPECT_DOUBLE_EQ(p.item->m_para.LabelWidth, 117.0);
    EXPECT_DOUBLE_EQ(p.item->m_para.LabelHeight, 41.0);
    EXPECT_EQ(p.item->m_para.Orientation, 1);
}

// Only the value 1 in field 17 switches to a disc. A 2 is kept in Shape, but the item stays a
// sheet text and takes its height from field 10, here 54 and not 41.
TEST(LabelProduct, OtherShapesStayRectangular) {
    const auto p = convert({{17, "2"}, {18, "41"}});
    ASSERT_TRUE(p.item);
    EXPECT_EQ(p.item->Kind(), qv::CLayoutItem::kSheetItemText);
    EXPECT_EQ(p.item->m_para.Shape, 2);
    EXPECT_DOUBLE_EQ(p.item->m_para.LabelHeight, 54.0);
}

// Each text loses what does not fit beside its closing zero: 12 characters of the code become 9,
// and 70 of the description become 63. The 32 characters of the colour are the edge case, just one
// too many, and become 31.
TEST(LabelProduct, LongTextsAreCutToTheirRoomWithTheNulKept) {
    const auto p = convert({{1, "ABCDEFGHIJKL"},
                            {2, QByteArray(70, 'd')},
                            {3, QByteArray(40, 's')},
                            {4, QByteArray(32, 'c')}});
    ASSERT_TRUE(p.item);
    EXPECT_EQ(p.productCode, QStringLiteral("ABCDEFGHIJKL"));  // the file name keeps the whole code
    const qv::KeldorPara& k = p.item->m_para;
    EXPECT_EQ(k.productCode(), QStringLiteral("ABCDEFGHI"));
    EXPECT_EQ(k.productDescription(), QString(63, u'd'));
    EXPECT_EQ(k.productSizeText(), QString(31, u's'));
    EXPECT_EQ(k.colorText(), QString(31, u'c'));
    // The last element has to stay zero even when the text was cut, or a reader that looks for the
    // end would run into the next field.
    EXPECT_EQ(k.ProductCode.back(), 0);
    EXPECT_EQ(k.ProductDescription.back(), 0);
}

TEST(LabelProduct, EncodingsGiveTheSameWindows1252Bytes) {
    // The literal is split after \xfc because a hex escape takes in every hex digit that follows,
    // and the "c" of "ckwunsch" is one.
    const auto fromAnsi = convert({{4, "wei\xdf"},
                                   {21,
                                    "Gl\xfc"
                                    "ckwunschkarten"}});
    const auto fromUtf8 = convert({{4, "wei\xc3\x9f"},
                                   {21,
                                    "Gl\xc3\xbc"
                                    "ckwunschkarten"}},
                                  qv::CsvEncoding::Utf8);
    ASSERT_TRUE(fromAnsi.item);
    ASSERT_TRUE(fromUtf8.item);
    // The whole block is compared, so the two UTF-8 bytes of the sharp s must have become the
    // single byte 0xdf. It stands at index 3, behind "wei".
    EXPECT_EQ(fromAnsi.item->m_para.toBytes(), fromUtf8.item->m_para.toBytes());
    EXPECT_EQ(fromAnsi.item->m_para.ColorText[3], '\xdf');
    EXPECT_EQ(fromUtf8.item->m_strText3, QStringLiteral("Glückwunschkarten"));
    EXPECT_EQ(fromAnsi.item->m_strText3, fromUtf8.item->m_strText3);
}

// No item and no problem together mean that the line was left out on purpose, which sets it apart
// from a refused line.
TEST(LabelProduct, EmptyDescriptionIsPassedOverSilently) {
    const auto p = convert({{2, ""}});
    EXPECT_FALSE(p.item);
    EXPECT_TRUE(p.problem.isEmpty());
}

// One line that must be refused: the fields to replace, the encoding to read them in, and a part
// of the expected reason.
struct Refusal {
    // Also becomes the end of the test's name, so it may hold only letters, digits and underscores
    // and must be unique in the list.
    const char* name;
    std::map<int, QByteArray> set;
    qv::CsvEncoding encoding;
    const char* reasonPart;
};

// Test names and failure messages show the case by name.
void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

class LabelProductRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(LabelProductRefusal, GivesNoItemAndAReasonWithTheLineNumber) {
    const auto p = convert(GetParam().set, GetParam().encoding);
    EXPECT_FALSE(p.item);
    EXPECT_TRUE(p.problem.startsWith(QStringLiteral("Zeile 7"))) << p.problem.toStdString();
    EXPECT_TRUE(p.problem.contains(QString::fromUtf8(GetParam().reasonPart)))
        << p.problem.toStdString();
}

const auto kAnsi = qv::CsvEncoding::Windows1252;
// Several cases are well-formed input refused for its value: "1e9" and "nan" can be read as
// numbers, 260 bytes are one more than the 259 in the case name, and the check mark is valid UTF-8
// but has no Windows-1252 byte. The hole case sets field 17 to 1 as well, since field 18 gives the
// size only for that shape.
INSTANTIATE_TEST_SUITE_P(
    Lines, LabelProductRefusal,
    ::testing::Values(
        Refusal{"parent_folder", {{1, "../1234"}}, kAnsi, "benennt keine Datei im Zielordner"},
        Refusal{"sub_folder", {{1, "sub/1234"}}, kAnsi, "\"sub/1234\""},
        Refusal{"backslash", {{1, "..\\1234"}}, kAnsi, "Produktcode"},
        Refusal{
            "no_windows_1252_form", {{19, "Haken \xe2\x9c\x93"}}, qv::CsvEncoding::Utf8, "Feld 19"},
        Refusal{"text_beyond_259_bytes", {{20, QByteArray(260, 't')}}, kAnsi, "Feld 20"},
        Refusal{"huge_length", {{9, "1e9"}}, kAnsi, "Feld 9"},
        Refusal{"not_a_number", {{6, "nan"}}, kAnsi, "Feld 6"},
        Refusal{"huge_hole", {{17, "1"}, {18, "-1e300"}}, kAnsi, "Feld 18"},
        Refusal{"negative_columns", {{7, "-1"}}, kAnsi, "Feld 7"},
        Refusal{"too_many_rows", {{8, "1001"}}, kAnsi, "Feld 8"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The message is compared as a whole, with the line number taken from the CsvLine, here 12, and
// the count of fields found against the 21 needed.
TEST(LabelProduct, ShortLineIsReportedWithItsFieldCount) {
    const qv::CsvLine line{12, {"a", "b", "c"}};
    const auto p = qv::LabelProduct::fromLine(line, kAnsi);
    EXPECT_FALSE(p.item);
    EXPECT_EQ(p.problem,
              QStringLiteral("Zeile 12: nur 3 von 21 Feldern, die Zeile wird übersprungen."));
}

}  // namespace
