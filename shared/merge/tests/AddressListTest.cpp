// Address lists as people export them: CSV with any of the usual delimiters,
// UTF-8 or Windows-1252, byte-order marks, quoted delimiters and line breaks,
// short rows; vCard 2.1 to 4.0.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "merge/AddressList.h"
#include "merge/CsvAddressReader.h"
#include "merge/VCardReader.h"

namespace {

// One CSV input with everything the reader should make of it, problem messages included.
struct CsvCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    QByteArray data;
    QStringList fields;
    std::vector<QStringList> records;
    QStringList problems;
    const char* encoding;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CsvCase. A failure then shows the case's name instead of a dump of its bytes.
void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvAddresses : public ::testing::TestWithParam<CsvCase> {};

// The problems are compared word for word and in order, so rewording a message in the reader means
// changing the cases too.
TEST_P(CsvAddresses, ReadAsWritten) {
    const CsvCase& c = GetParam();
    const qv::AddressList list = qv::CsvAddressReader::read(c.data);
    EXPECT_EQ(list.fields, c.fields);
    EXPECT_EQ(list.records, c.records);
    EXPECT_EQ(list.problems, c.problems);
    EXPECT_EQ(list.encoding, QString::fromLatin1(c.encoding));
}

// The header shared by the cases with four columns; the others write out their own names.
const QStringList kFields{"Name", "Strasse", "PLZ", "Ort"};

INSTANTIATE_TEST_SUITE_P(
    Lists, CsvAddresses,
    ::testing::Values(
        CsvCase{"semicolons_crlf",
                "Name;Strasse;PLZ;Ort\r\nAnna;Weg 1;12345;Berlin\r\n",
                kFields,
                {{"Anna", "Weg 1", "12345", "Berlin"}},
                {},
                "UTF-8"},
        CsvCase{"commas_lf_no_last_line_end",
                "Name,Strasse,PLZ,Ort\nAnna,Weg 1,12345,Berlin\nBen,Gasse 2,54321,Bonn",
                kFields,
                {{"Anna", "Weg 1", "12345", "Berlin"}, {"Ben", "Gasse 2", "54321", "Bonn"}},
                {},
                "UTF-8"},
        CsvCase{"tabs",
                "Name\tStrasse\tPLZ\tOrt\nAnna\tWeg 1\t12345\tBerlin\n",
                kFields,
                {{"Anna", "Weg 1", "12345", "Berlin"}},
                {},
                "UTF-8"},
        CsvCase{"bars",
                "Name|Strasse|PLZ|Ort\nAnna|Weg 1|12345|Berlin\n",
                kFields,
                {{"Anna", "Weg 1", "12345", "Berlin"}},
                {},
                "UTF-8"},
        CsvCase{"quoted_delimiter_and_quote",
                "Name;Strasse;PLZ;Ort\n\"Müller; Anna\";\"Weg \"\"Alt\"\" 1\";12345;Berlin\n",
                kFields,
                {{"Müller; Anna", "Weg \"Alt\" 1", "12345", "Berlin"}},
                {},
                "UTF-8"},
        CsvCase{
            "embedded_line_break_counts_lines",
            "Name;Strasse;PLZ;Ort\r\nAnna;\"Hof 3\r\nHaus B\";12345;Berlin\r\nkurz;1\r\n"
            "Ben;Gasse 2;54321;Bonn\r\n",
            kFields,
            {{"Anna", "Hof 3\r\nHaus B", "12345", "Berlin"}, {"Ben", "Gasse 2", "54321", "Bonn"}},
            {"line 4: 2 of 4 fields; the record is skipped"},
            "UTF-8"},
        CsvCase{"utf8_bom",
                "\xEF\xBB\xBFName;Ort\nJürgen;Köln\n",
                {"Name", "Ort"},
                {{"Jürgen", "Köln"}},
                {},
                "UTF-8"},
        CsvCase{"windows_1252",
                "Name;Ort\nJ\xFCrgen;K\xF6ln \x80\n",
                {"Name", "Ort"},
                {{"Jürgen", "Köln €"}},
                {},
                "Windows-1252"},
        CsvCase{"utf16_bom",
                QByteArray("\xFF\xFEN\0;\0O\0\n\0a\0;\0b\0\n\0", 18),
                {"N", "O"},
                {{"a", "b"}},
                {},
                "UTF-16"},
        CsvCase{"short_long_and_open_rows_skipped_later_rows_intact",
                "Name;Ort\nAnna\nBen;Bonn;Rhein\nCarla;Celle;;\n\nDora;\"Dor\n",
                {"Name", "Ort"},
                {{"Carla", "Celle"}},
                {"line 2: 1 of 2 fields; the record is skipped",
                 "line 3: 3 of 2 fields; the record is skipped",
                 "line 6: a quote is not closed; the record is skipped"},
                "UTF-8"},
        CsvCase{"blanks_around_unquoted_values",
                "Name ; Ort\n  Anna ;\" Berlin \"\n",
                {"Name", "Ort"},
                {{"Anna", " Berlin "}},
                {},
                "UTF-8"},
        CsvCase{"one_column_and_empty_names",
                "Name\nAnna\n\nBen\n",
                {"Name"},
                {{"Anna"}, {"Ben"}},
                {},
                "UTF-8"},
        CsvCase{"empty_header_name",
                "Name;;Ort\na;b;c\n",
                {"Name", "Feld 2", "Ort"},
                {{"a", "b", "c"}},
                {},
                "UTF-8"},
        CsvCase{"nothing", "", {}, {}, {}, "UTF-8"}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST(CsvAddressesDelimiter, TheMostFrequentOutsideQuotesWins) {
    // The two semicolons stand inside quotes and do not count, which leaves two commas against
    // none.
    EXPECT_EQ(qv::CsvAddressReader::read("\"a;b;c\",x,y\n1,2,3\n").delimiter, QChar(u','));
    // Two semicolons against one comma.
    EXPECT_EQ(qv::CsvAddressReader::read("a;b,c;d\n").delimiter, QChar(u';'));
    EXPECT_EQ(qv::CsvAddressReader::read("a,b;c\n").delimiter, QChar(u';'));  // a tie
}

TEST(VCardAddresses, VersionsFoldingEscapesAndQuotedPrintable) {
    const QByteArray cards =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna M\r\n üller\r\nN:Müller;Anna;;Dr.;\r\n"
        "ORG:Beispiel GmbH\\, Berlin;Vertrieb\r\nitem1.ADR;TYPE=WORK:;Haus B;Hof 3\\nEingang 2;"
        "Berlin;;12345;Deutschland\r\nADR;TYPE=HOME:;;Zweite 9;Ulm;;89000;\r\n"
        "TEL;TYPE=CELL:+49 170 1234567\r\nEMAIL:anna@example.org\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgens;Ben=\n"
        "edikt\nADR;HOME;ENCODING=QUOTED-PRINTABLE:;;Stra=C3=9Fe 5;K=C3=B6ln;;50667;\nEND:VCARD\n"
        "BEGIN:VCARD\nVERSION:4.0\nFN:Nie Beendet\n";
    // The byte-order mark, the blanks, the line break and the lower case must all be accepted
    // together.
    ASSERT_TRUE(qv::VCardReader::looksLikeVCard("\xEF\xBB\xBF  \r\nbegin:vcard\r\n"));
    const qv::AddressList list = qv::VCardReader::read(cards);
    // Stops the test if records are missing, since the checks below read records 0 and 1. The
    // unfinished third card must not count.
    ASSERT_EQ(list.size(), 2);
    // The blank that begins the folded line is removed, so the family name comes out in one piece.
    EXPECT_EQ(list.value(0, "Name"), "Anna Müller");
    EXPECT_EQ(list.value(0, "Nachname"), "Müller");
    EXPECT_EQ(list.value(0, "Titel"), "Dr.");
    // The escaped comma loses its backslash, and the unit after the semicolon is left out.
    EXPECT_EQ(list.value(0, "Firma"), "Beispiel GmbH, Berlin");
    EXPECT_EQ(list.value(0, "Zusatz"), "Haus B");
    // The doubled backslash in the literal puts the two characters "\n" into the card, which the
    // reader turns into a real line break.
    EXPECT_EQ(list.value(0, "Strasse"), "Hof 3\nEingang 2");
    EXPECT_EQ(list.value(0, "PLZ"), "12345");
    EXPECT_EQ(list.value(0, "Ort"), "Berlin");  // the first address
    EXPECT_EQ(list.value(0, "Land"), "Deutschland");
    EXPECT_EQ(list.value(0, "Telefon"), "+49 170 1234567");
    EXPECT_EQ(list.value(0, "E-Mail"), "anna@example.org");
    // The given name is broken by a soft "=" at the line end and must be joined before decoding. N
    // has the family name first, the made-up name has it last.
    EXPECT_EQ(list.value(1, "Name"), "Benedikt Jürgens");  // made from N
    // This ADR names no charset, so the bytes C3 9F are read as "ß" because UTF-8 is tried by
    // default.
    EXPECT_EQ(list.value(1, "Strasse"), "Straße 5");
    EXPECT_EQ(list.value(1, "Ort"), "Köln");
    EXPECT_EQ(list.problems, QStringList{"line 18: a card is not ended; it is skipped"});
}

TEST(AddressListFile, ChoosesTheReaderAndRefusesWhatIsNoList) {
    QTemporaryDir dir;
    // The file is closed when f goes out of scope, so its data is on disk before load() opens it.
    // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
    const auto write = [&](const char* name, const QByteArray& data) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    };
    qv::AddressList list;
    QString error;
    // The name ends in .txt, so the reader has to be chosen by the content.
    ASSERT_TRUE(
        qv::AddressList::load(write("a.txt", "BEGIN:VCARD\nFN:A\nEND:VCARD\n"), &list, &error));
    EXPECT_EQ(list.value(0, "Name"), "A");
    ASSERT_TRUE(qv::AddressList::load(write("b.csv", "Name;Ort\nB;C\n"), &list, &error));
    // The card loaded before had no town, so "C" also shows that the second load replaced the
    // list's first record.
    EXPECT_EQ(list.value(0, "Ort"), "C");
    // An empty file can be opened but has no header, so it is refused for another reason than the
    // missing one below.
    EXPECT_FALSE(qv::AddressList::load(write("empty.csv", ""), &list, &error));
    EXPECT_TRUE(error.contains("no field names")) << error.toStdString();
    EXPECT_FALSE(qv::AddressList::load(dir.filePath("missing.csv"), &list, &error));
    EXPECT_TRUE(error.contains("cannot open")) << error.toStdString();
    // A directory must be refused as well; the wording of the error is left open here.
    EXPECT_FALSE(qv::AddressList::load(dir.path(), &list, &error));
}

}  // namespace
