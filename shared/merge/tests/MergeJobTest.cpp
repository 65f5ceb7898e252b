// Address labels: which record lands in which label of which sheet, and a
// merged print of 30 addresses onto a 3 x 8 sheet from label 5, read back
// from the PDF file with poppler's tools.
#include <tuple>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "merge/AddressList.h"
#include "merge/FilledTexts.h"
#include "merge/MergeJob.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/PageRenderer.h"
#include "model/PdfExport.h"
#include "model/PdfPrintTarget.h"
#include "testing/SheetBuilders.h"

namespace {

using Sheet = qv::MergeJob::Sheet;

TEST(MergePlan, RecordsFillLabelsFromTheStartOnAsManySheetsAsNeeded) {
    struct Case {
        int labels, start, records;
        std::vector<Sheet> sheets;
    };
    const Case cases[] = {
        {24, 5, 30, {{5, 24, 0}, {1, 10, 20}}},
        {24, 1, 24, {{1, 24, 0}}},
        {24, 1, 25, {{1, 24, 0}, {1, 1, 24}}},
        {24, 24, 3, {{24, 24, 0}, {1, 2, 1}}},
        {24, 99, 1, {{24, 24, 0}}},  // the start is kept on the sheet
        {24, -3, 2, {{1, 2, 0}}},
        {24, 1, 0, {}},
        {0, 1, 5, {}},
        {10, 1, 100000, {}},  // checked below by count
    };
    for (const Case& c : cases) {
        const auto sheets = qv::MergeJob::plan(c.labels, c.start, c.records);
        if (c.records == 100000) {
            ASSERT_EQ(sheets.size(), 10000u);
            EXPECT_TRUE(sheets.back() == (Sheet{1, 10, 99990}));
            continue;
        }
        EXPECT_TRUE(sheets == c.sheets) << c.labels << " " << c.start << " " << c.records;
    }
}

// The sheet of any one record is the sheet of the whole plan that holds it.
TEST(MergePlan, TheSheetOfARecordIsThePlansSheetHoldingIt) {
    const struct {
        int labels, start, records;
    } cases[] = {{24, 5, 30}, {24, 1, 24}, {24, 24, 50}, {24, 99, 3}, {1, 1, 4}, {10, -3, 21}};
    for (const auto& c : cases) {
        const auto sheets = qv::MergeJob::plan(c.labels, c.start, c.records);
        for (const Sheet& sheet : sheets)
            for (int label = sheet.firstLabel; label <= sheet.lastLabel; ++label) {
                const int record = qv::MergeJob::recordOn(sheet, label);
                EXPECT_TRUE(qv::MergeJob::sheetOf(c.labels, c.start, c.records, record) == sheet)
                    << c.labels << " " << c.start << " " << c.records << " record " << record;
            }
    }
    // Records past either end are kept within the list.
    EXPECT_TRUE(qv::MergeJob::sheetOf(24, 5, 30, 99) == (Sheet{1, 10, 20}));
    EXPECT_TRUE(qv::MergeJob::sheetOf(24, 5, 30, -1) == (Sheet{5, 24, 0}));
    EXPECT_EQ(qv::MergeJob::recordOn(Sheet{5, 24, 0}, 4), -1);
    EXPECT_EQ(qv::MergeJob::recordOn(Sheet{1, 10, 20}, 11), -1);
}

// An A4 sheet of 3 x 8 labels of 70 x 37 mm with one text «Name» in the first label.
class MergePage : public ::testing::Test {
protected:
    void SetUp() override {
        page_.SetPageSize(210.0, 297.0);
        qv::testing::AddAddressSheet(page_);
        text_ = page_.AddText(QString::fromUtf8("«Name»\r\n«Ort»"), QStringLiteral("Arial"), 0.0,
                              8.0, 5.0, 8.0, 0, 0, 0);
        list_.fields = {"Name", "Ort"};
        for (int i = 1; i <= 30; ++i)
            list_.records.push_back({QStringLiteral("Person %1").arg(i), QString()});
    }
    qv::CDesignPage page_;
    qv::CDesignText* text_ = nullptr;
    qv::AddressList list_;
};

// Dark pixels in label `n` (from 1) of a page rasterised at 4 pixels per
// millimetre (fine enough for text drawn as text, whose strokes are thin).
int InkInLabel(const QImage& page, int n) {
    const int r = (n - 1) / 3, c = (n - 1) % 3;
    const QRect cell((c * 70 + 2) * 4, int((0.5 + r * 37 + 2) * 4), 66 * 4, 33 * 4);
    int ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(page.pixel(x, y)) < 160) ++ink;
    return ink;
}

TEST_F(MergePage, EachLabelShowsItsRecordAndThePageIsGivenBack) {
    {
        qv::MergeJob job(page_, list_, 5);
        ASSERT_TRUE(job.valid()) << job.error().toStdString();
        ASSERT_EQ(job.sheets().size(), 2u);
        job.prepareSheet(0);
        EXPECT_EQ(job.recordForLabel(4), -1);
        EXPECT_EQ(job.recordForLabel(5), 0);
        EXPECT_EQ(job.recordForLabel(24), 19);
        job.prepareSheet(1);
        EXPECT_EQ(job.recordForLabel(1), 20);
        EXPECT_EQ(job.recordForLabel(10), 29);
        EXPECT_EQ(job.recordForLabel(11), -1);
        // Each label shows a stand-in of the text filled with its record,
        // without the empty «Ort» line; a label without a record shows nothing.
        const qv::CellContent content = job.cellContent();
        const auto shown = [&](int label) {
            const qv::CellObject cell = content(*text_, label);
            const auto* text = dynamic_cast<const qv::CDesignText*>(cell.object);
            return cell.object ? (text ? text->GetText() : QStringLiteral("(not a text)"))
                               : QStringLiteral("(empty)");
        };
        EXPECT_EQ(shown(1), QStringLiteral("Person 21"));
        EXPECT_EQ(shown(10), QStringLiteral("Person 30"));
        EXPECT_EQ(shown(11), QStringLiteral("(empty)"));
        // A render given the job's cell content draws each label's record into
        // it, and the page's text stays as written.
        page_.SetOutputRect(0, 0, 210, 297);
        qv::OutputRequest request = qv::OutputRequest::ForPage(page_, 103);
        request.cellContent = job.cellContent();
        const qv::RenderResult rendered = qv::PageRenderer(page_).RenderOutput(request);
        ASSERT_TRUE(rendered.ok());
        EXPECT_EQ(text_->GetText(), QString::fromUtf8("«Name»\r\n«Ort»"));
        const QImage& sheet = rendered.picture.image();
        EXPECT_GT(InkInLabel(sheet, 1), 20) << "label 1, record 21";
        EXPECT_GT(InkInLabel(sheet, 10), 20) << "label 10, record 30";
        EXPECT_LT(InkInLabel(sheet, 11), 5) << "label 11 stays empty";
    }
    EXPECT_EQ(text_->GetText(), QString::fromUtf8("«Name»\r\n«Ort»"));
    int rows, cols, first, last;
    double px, py;
    page_.GetLabelSheet(&rows, &cols, &px, &py, &first, &last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 24);
    EXPECT_FALSE(page_.GetMultiLabel());
}

// Each sheet drawn with its texts as text reads back record by record, row by
// row (three labels a row): records 1-20 in labels 5-24 of the first sheet,
// 21-30 in labels 1-10 of the second.
TEST_F(MergePage, SheetsDrawnAsTextReadBackRecordByRecord) {
    QTemporaryDir dir;
    qv::MergeJob job(page_, list_, 5);
    ASSERT_TRUE(job.valid());
    ASSERT_EQ(job.sheets().size(), 2u);
    page_.SetOutputRect(0, 0, 210, 297);
    for (const auto& [sheet, from, to] : {std::tuple{0, 1, 20}, std::tuple{1, 21, 30}}) {
        SCOPED_TRACE(sheet);
        job.prepareSheet(sheet);
        const QString pdf = dir.filePath(QStringLiteral("sheet%1.pdf").arg(sheet));
        qv::OutputRequest request = qv::OutputRequest::ForPage(page_, 100);
        request.cellContent = job.cellContent();
        ASSERT_TRUE(qv::PdfExport::Write(page_, request, pdf).ok());
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        QStringList names;
        for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
            for (const QString& cell : line.split(QStringLiteral("  "), Qt::SkipEmptyParts))
                if (cell.trimmed().startsWith(QStringLiteral("Person"))) names << cell.trimmed();
        QStringList expected;
        for (int i = from; i <= to; ++i) expected << QStringLiteral("Person %1").arg(i);
        EXPECT_EQ(names, expected);
    }
    EXPECT_EQ(text_->GetText(), QString::fromUtf8("«Name»\r\n«Ort»"));
}

// Drawn once, without label cells (labels not arranged), the page shows what
// the cell content answers for label 0: here the third record.
TEST_F(MergePage, APageDrawnOnceShowsTheContentsStandIn) {
    qv::FilledTexts filled(list_);
    filled.collect(page_);
    page_.SetMultiLabel(false);
    page_.SetOutputRect(0, 0, 210, 297);
    qv::OutputRequest request = qv::OutputRequest::ForPage(page_, 100);
    ASSERT_FALSE(request.labels);
    request.cellContent = [&filled](const qv::CDesignObject& object, int label) {
        return filled.cell(object, label, label == 0 ? 2 : -1);
    };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("once.pdf"));
    ASSERT_TRUE(qv::PdfExport::Write(page_, request, pdf).ok());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardOutput()).simplified(),
              QStringLiteral("Person 3"));
    EXPECT_EQ(text_->GetText(), QString::fromUtf8("«Name»\r\n«Ort»"));
}

TEST_F(MergePage, RefusesWhatIsNoLabelSheetOrNoList) {
    qv::AddressList empty;
    empty.fields = {"Name"};
    EXPECT_FALSE(qv::MergeJob(page_, empty, 1).valid());
    qv::CDesignPage plain;
    plain.AddText(QStringLiteral("x"), QStringLiteral("Arial"), 0, 5, 0, 0, 0, 0, 0);
    qv::MergeJob job(plain, list_, 1);
    EXPECT_FALSE(job.valid());
    EXPECT_TRUE(job.error().contains("label sheet"));
}

TEST_F(MergePage, ThirtyAddressesFromLabelFiveMakeTwoPagesOfOnePdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    qv::PdfPrintTarget target(pdf);
    target.SetResolution(100);
    qv::PrintRequest request;
    request.dpi = 100;
    std::vector<int> progress;
    const qv::PrintResult result = qv::MergeJob::Print(
        page_, target, request, list_, 5, [&](int sheet, int) { progress.push_back(sheet); });
    ASSERT_TRUE(result.ok()) << result.reason.toStdString();
    EXPECT_EQ(progress, (std::vector<int>{0, 1}));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QByteArray pages = info.readAllStandardOutput();
    EXPECT_TRUE(QString::fromUtf8(pages).simplified().contains("Pages: 2")) << pages.toStdString();

    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {"-r", "101.6", "-gray", pdf, dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(raster.waitForFinished(60000));
    const QImage first(dir.filePath(QStringLiteral("page-1.pgm")));
    const QImage second(dir.filePath(QStringLiteral("page-2.pgm")));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    for (int n = 1; n <= 24; ++n) {
        EXPECT_EQ(InkInLabel(first, n) > 20, n >= 5) << "page 1, label " << n;
        EXPECT_EQ(InkInLabel(second, n) > 20, n <= 10) << "page 2, label " << n;
    }
    first.save((qv::testing::binDir() + QStringLiteral("/../screenshots/merge-page1.png")));
}

}  // namespace
