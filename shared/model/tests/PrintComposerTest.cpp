// The print composition, on a recording target and into a PDF file.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "imaging/Bitmap.h"
#include "model/DesignPage.h"
#include "model/LabelRange.h"
#include "model/PdfPrintTarget.h"
#include "model/PrintComposer.h"
#include "model/PrintTarget.h"
#include "testing/SheetBuilders.h"

namespace {

using qv::LabelRange;
using qv::PrintComposer;
using qv::PrintResult;

// Answers with set margins, paper and offsets and keeps what it was given.
class RecordingTarget : public qv::PrintTarget {
public:
    // One value serves all four sides, in millimetres. The default of 5 leaves 210 - 10 = 200 by
    // 297 - 10 = 287 of an A4 page, the box size expected below.
    double margin = 5.0;
    // Always the upright size; PaperSize turns it when landscape is set.
    QSizeF paper{210.0, 297.0};
    // Where the printer's own origin lies on the paper. The composer subtracts it from the margins
    // to place the box.
    QPointF offsets{4.2, 4.2};
    bool failEnd = false;
    // Only reported through Cancelled(); the other calls go on answering as usual.
    bool cancelled = false;

    // From here on the members record what the composer did, though landscape also feeds back into
    // PaperSize.
    bool landscape = false;
    int marginReads = 0;
    QString jobName;
    QImage picture;
    QRectF box;
    bool ended = false;

    void Margins(double* l, double* t, double* r, double* b) override {
        ++marginReads;
        *l = *t = *r = *b = margin;
    }
    void SetLandscape(bool on) override { landscape = on; }
    // The answer depends on an earlier SetLandscape call, so 210 x 297 becomes 297 x 210 only
    // after the composer has chosen landscape.
    QSizeF PaperSize() override { return landscape ? paper.transposed() : paper; }
    bool StartJob(const QString& name) override {
        jobName = name;
        return true;
    }
    QPointF Offsets() override { return offsets; }
    // Only the latest page is kept, so a second job on the same target replaces the picture and
    // box of the first.
    bool PrintPage(const qv::Bitmap& p, const QRectF& b) override {
        picture = p.image();
        box = b;
        return true;
    }
    bool EndJob() override {
        // Set before the result is decided, so it tells that the job was closed even when closing
        // it fails.
        ended = true;
        return !failEnd;
    }
    bool Cancelled() const override { return cancelled; }
    QString Reason() const override { return failEnd ? QStringLiteral("refused") : QString(); }
};

qv::Bitmap Solid(QColor color) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(color);
    return qv::Bitmap(image, 24);
}

// Fraction of the picture's pixels that are red, in a cell of a cols x rows grid.
bool CellIsRed(const QImage& picture, int cols, int rows, int cell) {
    // Cells count from 1, row by row. In a grid of 2 columns, cell 4 is column 1, row 1, both
    // counted from 0.
    const int c = (cell - 1) % cols, r = (cell - 1) / cols;
    // Samples the middle of the cell: column 1 of 2 is at width * 3 / 4. Multiplying first
    // matters, as 3 / 4 alone is 0 in integers.
    const int x = picture.width() * (2 * c + 1) / (2 * cols);
    const int y = picture.height() * (2 * r + 1) / (2 * rows);
    const QColor p = picture.pixelColor(x, y);
    // The thresholds allow for slight colour changes from scaling. White also has a high red
    // value, so the green check is what rejects it.
    return p.red() > 200 && p.green() < 60;
}

TEST(LabelRangeTest, TheRangeStaysWhole) {
    // Each row gives start, count and highest label, then the expected first label and count.
    // Start is brought into 1 to highest, then the count is cut to what is left: 8 with 5 of 10
    // keeps 10 - 8 + 1 = 3. A count of 0 or less becomes 1, and even a sheet with 0 labels yields
    // one.
    const struct {
        int start, count, highest, first, n;
    } cases[] = {
        {1, 10, 10, 1, 10}, {4, 10, 10, 4, 7},  {4, 7, 10, 4, 7},
        {0, 5, 10, 1, 5},   {11, 3, 10, 10, 1}, {3, 0, 10, 3, 1},
        {3, -4, 10, 3, 1},  {8, 5, 10, 8, 3},   {1, 1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        const LabelRange range = LabelRange::Fit(c.start, c.count, c.highest);
        EXPECT_EQ(range.first, c.first) << c.start << "+" << c.count;
        EXPECT_EQ(range.count, c.n) << c.start << "+" << c.count;
        // A range is never empty, so callers can loop from first to last without a special case.
        EXPECT_LE(range.first, range.last());
    }
}

TEST(PrintComposerTest, QualityNamesGiveTheirResolution) {
    EXPECT_EQ(PrintComposer::QualityDpi(QStringLiteral("low")), 150);
    EXPECT_EQ(PrintComposer::QualityDpi(QStringLiteral("normal")), 200);
    EXPECT_EQ(PrintComposer::QualityDpi(QStringLiteral("high")), 300);
    EXPECT_EQ(PrintComposer::QualityDpi(QStringLiteral("excellent")), 400);
    // Letter case doesn't matter. The next line shows that an unknown name falls back to 300, the
    // same as "high".
    EXPECT_EQ(PrintComposer::QualityDpi(QStringLiteral("High")), 300);
    EXPECT_EQ(PrintComposer::QualityDpi(QStringLiteral("whatever")), 300);
}

// Each quality renders at its resolution; the margins are read for the job;
// the box is the design's own size at the margins less the printer's origin.
TEST(PrintComposerTest, PortraitPageAtEachQuality) {
    for (const QString& quality : PrintComposer::QualityNames()) {
        SCOPED_TRACE(quality.toStdString());
        qv::CDesignPage page;
        page.AddImage(Solid(Qt::red), 20, 20, 0, 20, 0, 0);
        // Stands for a zoomed and scrolled view. Printing works on this same page object, so it
        // has to put both values back, as the end of the loop checks.
        page.SetScale(2.5, 25, 25);
        RecordingTarget target;
        qv::PrintRequest request;
        request.dpi = PrintComposer::QualityDpi(quality);
        const PrintResult result = PrintComposer::Print(page, target, request);
        ASSERT_TRUE(result.ok()) << result.reason.toStdString();
        EXPECT_EQ(target.marginReads, 1);
        EXPECT_EQ(target.jobName, QStringLiteral("Lumetrion Druckvorlage"));
        EXPECT_FALSE(result.landscape);
        // The width inside the margins is 210 - 2 * 5 = 200 mm, at 25.8 mm to the inch and rounded
        // down: at 300 dpi, 300 * 200 / 25.8 = 2325 pixels.
        EXPECT_EQ(result.picture.width(), int(request.dpi * 200.0 / 25.8));
        // The margin of 5 less the printer's offset of 4.2.
        EXPECT_NEAR(result.box.left(), 0.8, 1e-9);
        EXPECT_NEAR(result.box.top(), 0.8, 1e-9);
        EXPECT_NEAR(result.box.width(), 200.0, 1e-9);
        EXPECT_NEAR(result.box.height(), 287.0, 1e-9);
        EXPECT_TRUE(target.ended);
        // The view's scale comes back.
        EXPECT_DOUBLE_EQ(page.GetScale(), 2.5);
        EXPECT_EQ(page.GetOrigin(), QPoint(25, 25));
    }
}

// A small card prints at its own size, not stretched to the paper; a wide
// page prints in landscape; mirroring reverses the picture.
TEST(PrintComposerTest, OwnSizeLandscapeAndMirror) {
    qv::CDesignPage card;
    card.SetPageSize(85.0, 55.0);
    card.AddImage(Solid(Qt::red), 0, 0, 0, 55, 0, 0);  // a square at the left
    RecordingTarget target;
    // Without margins and offsets the picture covers the whole card, so a pixel near its edge is a
    // point near the card's edge.
    target.margin = 0.0;
    target.offsets = {0.0, 0.0};
    qv::PrintRequest request;
    request.dpi = 150;
    PrintResult result = PrintComposer::Print(card, target, request);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.landscape);
    EXPECT_TRUE(target.landscape);
    EXPECT_NEAR(result.box.width(), 85.0, 1e-9);
    EXPECT_NEAR(result.box.height(), 55.0, 1e-9);
    EXPECT_EQ(target.picture.pixelColor(5, 5), QColor(Qt::red));
    // The square covers 55 of the card's 85 mm, so the right end stays white. That asymmetry is
    // what makes mirroring visible below.
    EXPECT_EQ(target.picture.pixelColor(target.picture.width() - 5, 5), QColor(Qt::white));

    request.mirror = true;
    result = PrintComposer::Print(card, target, request);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(target.picture.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(target.picture.pixelColor(target.picture.width() - 5, 5), QColor(Qt::red));
}

// A 2 x 5 sheet, start 3 and 5 labels: cells 3-7 carry the design, the others
// stay blank.
TEST(PrintComposerTest, LabelRangeInksOnlyItsCells) {
    qv::CDesignPage page;
    qv::testing::AddCardSheet(page);
    page.AddImage(Solid(Qt::red), 0, 0, 0, 59.4, 0, 0);
    int rows = 0, cols = 0, first = 0, last = 0;
    double px = 0, py = 0;
    page.GetLabelSheet(&rows, &cols, &px, &py, &first, &last);
    ASSERT_EQ(rows * cols, 10);
    // Gives first 3 and last 3 + 5 - 1 = 7. SetLabelSheet takes the last label, not the count, and
    // the rest of the layout goes back as it was read.
    const LabelRange range = LabelRange::Fit(3, 5, rows * cols);
    page.SetLabelSheet(rows, cols, px, py, range.first, range.last());
    page.SetMultiLabel(true);
    RecordingTarget target;
    // With no margin the picture spans the full page, so the grid in CellIsRed lines up with the
    // sheet's cells. The offsets keep their default, as only the picture is checked.
    target.margin = 0.0;
    qv::PrintRequest request;
    request.dpi = 75;
    ASSERT_TRUE(PrintComposer::Print(page, target, request).ok());
    for (int cell = 1; cell <= 10; ++cell)
        EXPECT_EQ(CellIsRed(target.picture, 2, 5, cell), cell >= 3 && cell <= 7) << cell;
}

TEST(PrintComposerTest, AFailedOrCancelledJobIsNotPrinted) {
    qv::CDesignPage page;
    page.AddImage(Solid(Qt::red), 20, 20, 0, 20, 0, 0);
    RecordingTarget target;
    target.failEnd = true;
    PrintResult result = PrintComposer::Print(page, target, {});
    EXPECT_EQ(result.status, PrintResult::Status::JobFailed);
    EXPECT_EQ(result.reason, QStringLiteral("refused"));
    // failEnd is still true, so this also settles the precedence: a cancelled job is reported as
    // cancelled and not as failed.
    target.cancelled = true;
    EXPECT_EQ(PrintComposer::Print(page, target, {}).status, PrintResult::Status::Cancelled);
    // Margins wider than the page leave nothing to render.
    target.failEnd = false;
    // Two margins of 200 exceed the page's 210 width. cancelled is still true, so a failed render
    // has to be reported ahead of the cancellation.
    target.margin = 200.0;
    EXPECT_EQ(PrintComposer::Print(page, target, {}).status, PrintResult::Status::RenderFailed);
}

// Into a PDF file: A4 portrait (or landscape), the design at its place.
TEST(PrintComposerTest, WritesAPdfFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qv::CDesignPage page;
    page.AddImage(Solid(Qt::red), 105, 0, 0, 40, 0, 0);  // top right quarter
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    qv::PdfPrintTarget target(path);
    target.SetResolution(150);
    qv::PrintRequest request;
    request.dpi = 150;
    const PrintResult result = PrintComposer::Print(page, target, request);
    ASSERT_TRUE(result.ok()) << result.reason.toStdString();
    QProcess process;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile pdftoppm adds no page number, so the picture is named exactly prefix plus
    // ".png".
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-singlefile"),
                   QStringLiteral("-png"), path, prefix});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QImage shown(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(shown.isNull());
    EXPECT_NEAR(shown.width(), 248, 2);  // A4 at 30 dpi
    EXPECT_NEAR(shown.height(), 351, 2);
    // The block runs from 105 to 145 mm, and 125 is its middle: 248 * 125 / 210 = pixel 147. Ten
    // pixels down at 30 dpi is about 8.5 mm, well inside its height of 40.
    const QColor inBlock = shown.pixelColor(shown.width() * 125 / 210, 10);
    EXPECT_GT(inBlock.red(), 200);
    EXPECT_LT(inBlock.green(), 60);
    EXPECT_GT(shown.pixelColor(shown.width() / 4, 10).green(), 240);  // white

    // A folder that cannot take the file: a reason, no file.
    qv::PdfPrintTarget bad(dir.filePath(QStringLiteral("no/such/job.pdf")));
    const PrintResult failed = PrintComposer::Print(page, bad, request);
    // The failure must show when the job starts, before a page is sent.
    EXPECT_EQ(failed.status, PrintResult::Status::StartFailed);
    EXPECT_FALSE(failed.reason.isEmpty());
}

}  // namespace
