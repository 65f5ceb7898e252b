/*
 * Runs the list conversion end to end and compares what it leaves behind: the message texts, the
 * files in the output folder and the state of the page it worked on. A test points the conversion
 * at a CSV list from the fixtures folder or one it writes itself, then lists the output folder or
 * loads a template into a second page, so that the values checked come from the file on disk. The
 * German message texts are compared literally, so a change of wording fails here. The page handed
 * to the conversion is also its working space, and several tests check when it is emptied and when
 * it is left alone.
 */
#include "labelcsv/LabelCsvConverter.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "labelcsv/ConvertCsv.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"
#include "platformui/MessageLayer.h"

namespace {

// The lists are read from the source tree, not from a copy beside the test program. Latin-1 is
// enough because the names passed in are plain ASCII.
QString fixture(const char* name) {
    return (qv::testing::sourceDir() + QStringLiteral("/shared/labelcsv/tests/fixtures/")) +
           QString::fromLatin1(name);
}

// Runs the tool's conversion without its dialog and records its message boxes.
class ConvertCsvTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body. The output folder lies one level
    // below the temporary folder, so a template that escaped through "../" would land in dir_,
    // where CodesLeavingTheOutputFolderAreRefused looks for it.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        out_ = dir_.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(out_));
    }

    // Returns the message texts in the order they were shown. The handler is in place only for the
    // length of the call, checks caption and style of each message and answers OK, so no box waits
    // for a user.
    QStringList run(const QString& csv) {
        QStringList messages;
        qv::ScopedMessageHandler handler([&](const qv::MessageRequest& r) {
            EXPECT_EQ(r.caption, QStringLiteral("qvcomposer"));
            EXPECT_EQ(r.style, unsigned(qv::MB_OK | qv::MB_ICONWARNING));
            messages << r.text;
            return int(qv::IDOK);
        });
        qv::ConvertCsvFile(page_, csv, out_, nullptr);
        return messages;
    }

    // Folders and hidden files are listed too, so leftovers of a save would show up and not only
    // finished templates. Sorting by name lets the tests compare whole lists.
    QStringList written() const {
        return QDir(out_).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                    QDir::Name);
    }

    // The template as a fresh page loads it.
    std::unique_ptr<qv::CDesignPage> load(const QString& name) {
        auto page = std::make_unique<qv::CDesignPage>();
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. The page is
        // returned even after a failed load, so callers check its content before using it.
        EXPECT_EQ(page->Load(QDir(out_).filePath(name)), qv::TemplateCode::kOk)
            << name.toStdString();
        return page;
    }

    // Gives null when the first item is not a sheet item, hence the ASSERT_TRUE before each use.
    // Disc sheets pass the cast as well, so tests that care about the difference compare Kind().
    // The pointer leads into the page, which has to outlive it.
    static const qv::CSheetItemText* sheet(const qv::CDesignPage& page) {
        return dynamic_cast<const qv::CSheetItemText*>(page.GetItem(0));
    }

    QTemporaryDir dir_;
    QString out_;
    // The page the conversion works on. Template contents are checked through load() instead,
    // since the conversion empties this page.
    qv::CDesignPage page_;
};

// A list without products is no error: the usual closing message appears with a count of 0.
TEST_F(ConvertCsvTest, HeaderOnlyMakesNoTemplate) {
    EXPECT_EQ(run(fixture("header-only.csv")),
              QStringList{QStringLiteral("Es wurden 0 Vorlagen erstellt")});
    EXPECT_TRUE(written().isEmpty());
}

// The file name keeps all twelve characters of ABCDEFGHIJKL, while the code stored inside that
// template is cut to nine, as FieldRulesReachTheFile shows.
TEST_F(ConvertCsvTest, EachProductGivesATemplateNamedAfterItsWholeCode) {
    EXPECT_EQ(run(fixture("products-crlf.csv")),
              QStringList{QStringLiteral("Es wurden 6 Vorlagen erstellt")});
    // 1204 has no description and is passed over.
    EXPECT_EQ(written(), (QStringList{"1201.lqd", "1202.lqd", "1203.lqd", "1205.lqd", "4101.lqd",
                                      "ABCDEFGHIJKL.lqd"}));
}

TEST_F(ConvertCsvTest, TemplateHoldsTheSheetItemAndAnEmptyArialText) {
    run(fixture("products-crlf.csv"));
    const auto page = load(QStringLiteral("1205.lqd"));
    // ASSERT, because the next line reaches for element 0.
    ASSERT_EQ(page->GetSize(), 1);
    const auto* text = dynamic_cast<const qv::CDesignText*>(page->GetAt(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), QString());
    EXPECT_EQ(text->GetFont(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(text->GetHeight(), 0.5);
    EXPECT_DOUBLE_EQ(text->GetAngle(), 0.0);
    EXPECT_DOUBLE_EQ(text->GetX(), 0.0);
    EXPECT_DOUBLE_EQ(text->GetY(), 0.0);
    EXPECT_EQ(text->GetColor(), 0u);
    EXPECT_EQ(text->GetMirror(), 0);
    // The product's item, then the empty texture every load appends.
    ASSERT_EQ(page->GetItemCount(), 2);
    EXPECT_EQ(page->GetItem(1)->Kind(), qv::CLayoutItem::kBkTexture);
    const auto* item = sheet(*page);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Kind(), qv::CLayoutItem::kSheetItemText);
    EXPECT_EQ(item->m_para.productDescription(), QStringLiteral("Letzte Zeile"));
    EXPECT_EQ(item->m_para.productSizeText(), QStringLiteral("85 × 54 mm"));
    EXPECT_EQ(item->m_para.colorText(), QStringLiteral("weiß"));
    EXPECT_EQ(item->m_para.Columns, 3);
    EXPECT_EQ(item->m_para.Rows, 8);
    EXPECT_DOUBLE_EQ(item->m_para.Extra, 2.25);
    EXPECT_DOUBLE_EQ(item->m_para.GapX, 2.5);
    EXPECT_DOUBLE_EQ(item->m_para.GapY, 1.5);
    EXPECT_EQ(item->m_strText1, QStringLiteral("Eins"));
    EXPECT_EQ(item->m_strText2, QStringLiteral("Zwei"));
    EXPECT_EQ(item->m_strText3, QStringLiteral("Adressetiketten"));
    // A landscape A4 page, 297 wide and 210 high; 4101 and 1203 in the next test give the upright
    // one.
    EXPECT_DOUBLE_EQ(page->GetPageWidth(), 297.0);
    EXPECT_DOUBLE_EQ(page->GetPageHeight(), 210.0);
}

// Each block loads its own page and drops it at the end, so no item pointer is carried over to the
// next template.
TEST_F(ConvertCsvTest, FieldRulesReachTheFile) {
    run(fixture("products-crlf.csv"));
    {
        const auto page = load(QStringLiteral("4101.lqd"));
        const auto* item = sheet(*page);
        ASSERT_TRUE(item);
        // For a disc the width field holds the diameter and the height field the hole, so 117 and
        // 41 describe a ring and not a rectangle.
        EXPECT_EQ(item->Kind(), qv::CLayoutItem::kDiscSheetItemText);
        EXPECT_DOUBLE_EQ(item->m_para.LabelWidth, 117.0);
        EXPECT_DOUBLE_EQ(item->m_para.LabelHeight, 41.0);  // field 18, not field 10
        EXPECT_DOUBLE_EQ(page->GetPageWidth(), 210.0);     // "hochformat"
    }
    {
        const auto page = load(QStringLiteral("ABCDEFGHIJKL.lqd"));
        ASSERT_TRUE(sheet(*page));
        // Only nine of the twelve characters fit the stored code, so the file name is the one
        // place where the whole code survives.
        EXPECT_EQ(sheet(*page)->m_para.productCode(), QStringLiteral("ABCDEFGHI"));
    }
    // A decimal comma and a decimal point have to give the same width, 85.5.
    for (const char* name : {"1201.lqd", "1202.lqd"}) {  // "85,5" and "85.5"
        const auto page = load(QString::fromLatin1(name));
        ASSERT_TRUE(sheet(*page));
        EXPECT_DOUBLE_EQ(sheet(*page)->m_para.LabelWidth, 85.5) << name;
    }
    {
        // Together with the lower-case word in 4101 this shows that the letter case of the
        // orientation does not matter.
        const auto page = load(QStringLiteral("1203.lqd"));  // "HOCHFORMAT"
        ASSERT_TRUE(sheet(*page));
        EXPECT_EQ(sheet(*page)->m_para.Orientation, 1);
        EXPECT_DOUBLE_EQ(page->GetPageWidth(), 210.0);
        EXPECT_DOUBLE_EQ(page->GetPageHeight(), 297.0);
    }
}

// The text put on the page first must be gone afterwards, and so must the content of the last
// template. Compare MissingListIsReported, where the page is kept.
TEST_F(ConvertCsvTest, PageIsLeftEmpty) {
    page_.AddText(QStringLiteral("before"), QStringLiteral("Arial"), 0, 5, 10, 10, 0, 0, 0);
    run(fixture("lf-only-lines.csv"));
    EXPECT_EQ(page_.GetSize(), 0);
    EXPECT_EQ(page_.GetItemCount(), 0);
}

// One list and the templates it must give. The names stand in sorted order, as written() returns
// them, and their number is also the count expected in the message.
struct LineEndCase {
    const char* fixture;
    QStringList files;
};

// Test names and failure messages show the case by name.
void PrintTo(const LineEndCase& c, std::ostream* os) {
    *os << c.fixture;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one ConvertCsvTest already has.
class ConvertCsvLineEnds : public ConvertCsvTest,
                           public ::testing::WithParamInterface<LineEndCase> {};

// A line ending in LF alone does not swallow the next; a last line without
// its line end is converted.
TEST_P(ConvertCsvLineEnds, EveryProductLineIsConverted) {
    const auto& c = GetParam();
    // The count comes from the expected names: three files ask for "Es wurden 3 Vorlagen
    // erstellt".
    EXPECT_EQ(run(fixture(c.fixture)),
              QStringList{QStringLiteral("Es wurden %1 Vorlagen erstellt").arg(c.files.size())});
    EXPECT_EQ(written(), c.files);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ConvertCsvLineEnds,
    ::testing::Values(LineEndCase{"lf-only-lines.csv", {"2001.lqd", "2002.lqd", "2003.lqd"}},
                      LineEndCase{"last-line-without-line-end.csv", {"3001.lqd", "3002.lqd"}}));

TEST_F(ConvertCsvTest, ShortLineIsReportedAndSkipped) {
    EXPECT_EQ(
        run(fixture("short-line-between-products.csv")),
        (QStringList{QStringLiteral("Zeile 3: nur 3 von 21 Feldern, die Zeile wird übersprungen."),
                     QStringLiteral("Es wurden 2 Vorlagen erstellt")}));
    EXPECT_EQ(written(), (QStringList{"4001.lqd", "4003.lqd"}));
}

TEST_F(ConvertCsvTest, CodesLeavingTheOutputFolderAreRefused) {
    const QStringList messages = run(fixture("code-leaving-output-folder.csv"));
    ASSERT_EQ(messages.size(), 2);
    const QStringList problems = messages[0].split(u'\n');
    ASSERT_EQ(problems.size(), 4);
    // Only the start of each problem is compared, leaving the rest of the wording free. The last
    // code holds no path separator, yet its two dots are enough to have it refused.
    const char* expected[] = {
        "Zeile 2: Der Produktcode \"../5001\"", "Zeile 3: Der Produktcode \"sub/5002\"",
        "Zeile 4: Der Produktcode \"..\\5003\"", "Zeile 6: Der Produktcode \"50..05\""};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(problems[i].startsWith(QString::fromLatin1(expected[i])))
            << problems[i].toStdString();
    EXPECT_EQ(messages[1], QStringLiteral("Es wurden 1 Vorlagen erstellt"));
    EXPECT_EQ(written(), QStringList{"5004.lqd"});
    // Nothing beside the output folder either.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"out"});
}

// When the list cannot be opened the page is not touched: the text added here is still on it after
// both runs, and no count message follows.
TEST_F(ConvertCsvTest, MissingListIsReported) {
    page_.AddText(QStringLiteral("kept"), QStringLiteral("Arial"), 0, 5, 10, 10, 0, 0, 0);
    EXPECT_EQ(run(dir_.filePath(QStringLiteral("missing.csv"))),
              QStringList{QStringLiteral("Datei kann nicht geöffnet werden!")});
    EXPECT_EQ(run(dir_.path()),
              QStringList{QStringLiteral("Datei kann nicht geöffnet werden!")});  // a folder
    EXPECT_EQ(page_.GetSize(), 1);
    EXPECT_TRUE(written().isEmpty());
}

// The list holds 2001, 2002 and 2003. The first is saved and stays, the second meets the folder
// made here, and the conversion ends there: no 2003, no closing count, only the result code. The
// 2002.lqd in the listing is that folder. The page is emptied after a failure too.
TEST_F(ConvertCsvTest, FailedSaveStopsAndKeepsTheTemplatesWritten) {
    // Something that is not a file already holds the second template's name.
    ASSERT_TRUE(QDir(out_).mkdir(QStringLiteral("2002.lqd")));
    EXPECT_EQ(run(fixture("lf-only-lines.csv")), QStringList{QStringLiteral("Result : -100")});
    EXPECT_EQ(written(), (QStringList{"2001.lqd", "2002.lqd"}));
    EXPECT_TRUE(QFileInfo(QDir(out_).filePath(QStringLiteral("2002.lqd"))).isDir());
    EXPECT_EQ(page_.GetSize(), 0);
    EXPECT_EQ(page_.GetItemCount(), 0);
}

// Here even the first save fails, so nothing is written and the result message is the only one.
TEST_F(ConvertCsvTest, ReadOnlyOutputFolderShowsResultMinus100) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    ASSERT_TRUE(QFile::setPermissions(out_, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QStringList messages = run(fixture("lf-only-lines.csv"));
    // Write permission is given back before the checks, so that the temporary folder can be
    // removed even if something was left inside.
    QFile::setPermissions(out_,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Result : -100")});
    EXPECT_TRUE(written().isEmpty());
}

// Installs its own handler because run() always passes out_. An empty folder name ends the
// conversion silently, without even a count of 0.
TEST_F(ConvertCsvTest, EmptyOutputFolderDoesNothing) {
    QStringList messages;
    qv::ScopedMessageHandler handler([&](const qv::MessageRequest& r) {
        messages << r.text;
        return int(qv::IDOK);
    });
    qv::ConvertCsvFile(page_, fixture("lf-only-lines.csv"), QString(), nullptr);
    EXPECT_TRUE(messages.isEmpty());
}

// Calls the converter directly and without a handler: what ConvertCsvFile shows as text arrives
// here as data. This is the list of ShortLineIsReportedAndSkipped, with the same two templates and
// one skipped line.
TEST_F(ConvertCsvTest, ConverterReportsWithoutMessages) {
    qv::LabelCsvConverter converter(page_);
    const auto report = converter.convertFile(fixture("short-line-between-products.csv"), out_);
    EXPECT_EQ(report.outcome, qv::CsvConversionReport::Outcome::Done);
    EXPECT_EQ(report.count, 2);
    EXPECT_EQ(report.skipped.size(), 1);
}

// The message names 20 skipped lines and sums up the others: 25 short lines give 20 + 1 = 21 text
// lines, the last one speaking of the remaining 5.
TEST_F(ConvertCsvTest, ManySkippedLinesAreSummed_up) {
    // The first line is passed over as the header, so without it only 24 lines would count as
    // skipped.
    QByteArray csv = "header\n";
    for (int i = 0; i < 25; ++i) csv += "short;line\n";
    QFile file(dir_.filePath(QStringLiteral("many.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(csv);
    file.close();
    const QStringList messages = run(file.fileName());
    ASSERT_EQ(messages.size(), 2);
    const QStringList lines = messages[0].split(u'\n');
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines.last(), QStringLiteral("... und 5 weitere Zeilen."));
}

}  // namespace
