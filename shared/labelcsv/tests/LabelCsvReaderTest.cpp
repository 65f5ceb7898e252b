#include "labelcsv/LabelCsvReader.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// A product line of 21 fields whose first field is `code` and last `last`.
QByteArray line21(const QByteArray& code, const QByteArray& last = "G") {
    // The first field, f2 to f20 (nineteen fields) and the last make 21. Because the middle fields
    // are numbered, a case can change one exact place, as lone_cr_separates_fields does with
    // ";f5;".
    QByteArray l = code;
    for (int i = 2; i <= 20; ++i) l += ";f" + QByteArray::number(i);
    return l + ";" + last;
}

// The part of a line the cases compare. The field count with the first and last field shows
// whether a line was cut at the right places, without listing all 21.
struct ReadLine {
    int lineNumber;
    int fieldCount;
    QByteArray first;
    QByteArray last;
};

// The name becomes part of the GoogleTest test name, so it may hold only letters, digits and
// underscores. An empty `expected` means that next() must fail at once.
struct ReaderCase {
    const char* name;
    QByteArray data;
    std::vector<ReadLine> expected;
};

// Test names and failure messages show the case by name.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

// The header has to be skipped before the first next(), or it would come out as a product. first()
// and last() need at least one field in each line handed out.
std::vector<ReadLine> readAll(const QByteArray& data) {
    qv::LabelCsvReader reader(data);
    reader.skipHeader();
    std::vector<ReadLine> out;
    qv::CsvLine line;
    // The same CsvLine is passed each time, so next() must replace the old fields. In
    // short_line_kept_apart the line after F1 must count 3 fields, not 21 + 3.
    while (reader.next(&line))
        out.push_back(
            {line.lineNumber, int(line.fields.size()), line.fields.first(), line.fields.last()});
    return out;
}

class LabelCsvReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(LabelCsvReaderTest, SplitsLinesAndFields) {
    const ReaderCase& c = GetParam();
    const auto got = readAll(c.data);
    // ASSERT, because the loop indexes both lists with the same counter.
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].lineNumber, c.expected[i].lineNumber);
        EXPECT_EQ(got[i].fieldCount, c.expected[i].fieldCount);
        EXPECT_EQ(got[i].first, c.expected[i].first);
        EXPECT_EQ(got[i].last, c.expected[i].last);
    }
}

const QByteArray kHeader = line21("code", "text3");

INSTANTIATE_TEST_SUITE_P(
    Lists, LabelCsvReaderTest,
    ::testing::Values(
        ReaderCase{"empty", "", {}}, ReaderCase{"header_only", kHeader + "\r\n", {}},
        ReaderCase{"header_without_line_end", kHeader, {}},
        ReaderCase{"crlf_lines",
                   kHeader + "\r\n" + line21("A1") + "\r\n" + line21("A2") + "\r\n",
                   {{2, 21, "A1", "G"}, {3, 21, "A2", "G"}}},
        // Each LF-only line is a line of its own; none swallows the next.
        ReaderCase{"lf_only_lines",
                   kHeader + "\n" + line21("B1") + "\n" + line21("B2") + "\n" + line21("B3") + "\n",
                   {{2, 21, "B1", "G"}, {3, 21, "B2", "G"}, {4, 21, "B3", "G"}}},
        ReaderCase{"last_line_without_line_end",
                   kHeader + "\r\n" + line21("C1") + "\r\n" + line21("C2", "end"),
                   {{2, 21, "C1", "G"}, {3, 21, "C2", "end"}}},
        ReaderCase{"last_line_ends_in_cr",
                   kHeader + "\r\n" + line21("C3", "x") + "\r",
                   {{2, 21, "C3", "x"}}},
        ReaderCase{"fields_beyond_21_ignored",
                   kHeader + "\r\n" + line21("D1") + ";extra;more\r\n" + line21("D2") + "\r\n",
                   {{2, 21, "D1", "G"}, {3, 21, "D2", "G"}}},
        // After the 21st field ends at a lone CR, the rest of the line is skipped.
        ReaderCase{"rest_after_lone_cr_skipped",
                   kHeader + "\n" + line21("D3") + "\rjunk;junk\n" + line21("D4") + "\n",
                   {{2, 21, "D3", "G"}, {3, 21, "D4", "G"}}},
        ReaderCase{"lone_cr_separates_fields",
                   kHeader + "\n" + line21("E1").replace(";f5;", ";f5\r") + "\n",
                   {{2, 21, "E1", "G"}}},
        ReaderCase{"short_line_kept_apart",
                   kHeader + "\r\n" + line21("F1") + "\r\nF2;b;c\r\n" + line21("F3") + "\r\n",
                   {{2, 21, "F1", "G"}, {3, 3, "F2", "c"}, {4, 21, "F3", "G"}}},
        ReaderCase{"short_last_line",
                   kHeader + "\n" + line21("F4") + "\nF5;b",
                   {{2, 21, "F4", "G"}, {3, 2, "F5", "b"}}},
        ReaderCase{"blank_lines_passed_over",
                   kHeader + "\n\n\r\n" + line21("G1") + "\n\n",
                   {{4, 21, "G1", "G"}}},
        ReaderCase{"empty_fields", kHeader + "\n;;;;;;;;;;;;;;;;;;;;\n", {{2, 21, "", ""}}},
        ReaderCase{"header_short_still_one_line",
                   "h;h\r\n" + line21("H1") + "\r\n",
                   {{2, 21, "H1", "G"}}}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// 0xdf and 0xfc are ß and ü in Latin-1 and must stay single bytes, since the reader does no
// decoding.
TEST(LabelCsvReader, FieldsHoldRawBytes) {
    const QByteArray data = "h\r\n" +
                            line21("wei\xdf",
                                   "Gl\xfc"
                                   "ckwunschkarten") +
                            "\r\n";
    qv::LabelCsvReader reader(data);
    reader.skipHeader();
    qv::CsvLine line;
    ASSERT_TRUE(reader.next(&line));
    EXPECT_EQ(line.fields[0], QByteArray("wei\xdf"));
    // The literal is split after \xfc because a hex escape takes in all hex digits that follow,
    // and the next letter, "c", is one.
    EXPECT_EQ(line.fields[20], QByteArray("Gl\xfc"
                                          "ckwunschkarten"));
    // The line end after the last product does not produce one more, empty line.
    EXPECT_FALSE(reader.next(&line));
}

}  // namespace
