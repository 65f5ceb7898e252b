// qvbatch print on the printing system's PDF queue (label "printer": needs the
// CUPS service of scripts/services/cups.sh).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "QvbatchTestSupport.h"
#include "model/DesignPage.h"
#include "model/SheetItem.h"
#include "model/TemplateCodes.h"
#include "testing/PdfQueueJobs.h"
#include "testing/PdfQueueOutput.h"
#include "testing/TempInstallation.h"

namespace {

using qvbatch::testing::ProcessResult;
using qvbatch::testing::RunQvbatch;
using qvbatch::testing::SolidPicture;

constexpr qv::COLORREF kRed = 0x0000FF;

// A page with a red block of 40 x 20 mm near its left edge.
QString SaveBlockPage(const QString& path, double width, double height) {
    qv::CDesignPage page;
    page.SetPageSize(width, height);
    page.AddImage(SolidPicture(200, 100, kRed), 20.0, 30.0, 0.0, 20.0, 0, 0);
    EXPECT_EQ(page.Save(path), qv::TemplateCode::kOk);
    return path;
}

// The folder the PDF queue writes its jobs into (cups-pdf's "Out").
QString PdfOutputFolder() {
    return qv::testing::PdfQueueOutputFolder();
}

// Middle of the reddish pixels as fractions of the page's width and height.
QPointF RedCentre(const QImage& page) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    return n ? QPointF(sx / n / page.width(), sy / n / page.height()) : QPointF(-1, -1);
}

// Waits for a job of this test: a file that was not there `before`, whose size
// has settled and whose page shows red (other jobs of the same printing system
// may end up in the same folder meanwhile). Answers its first page, rasterised
// at 30 dpi, and removes the file.
QImage WaitForRedJob(const QSet<QString>& before) {
    const QImage page = qv::testing::WaitForPdfQueueJob(
        before, 30, [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100; });
    if (page.isNull())
        ADD_FAILURE() << "no job with the design in " << PdfOutputFolder().toStdString();
    return page;
}

// The jobs the printing system lists as completed on `queue`.
QStringList CompletedJobs(const QString& queue) {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"),
                 {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue});
    if (!lpstat.waitForFinished(30000)) return {};
    QStringList ids;
    for (const QByteArray& line : lpstat.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) ids << QString::fromLocal8Bit(line.split(' ').first());
    return ids;
}

class QvbatchPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        inst_ = std::make_unique<qv::testing::TempInstallation>();
        for (const char* lib : {"qvsettings.so", "qvpress.so"})
            ASSERT_TRUE(inst_->registerComponent(
                qv::testing::TempInstallation::built(QString::fromLatin1(lib))))
                << lib;
    }

    QTemporaryDir dir_;
    std::unique_ptr<qv::testing::TempInstallation> inst_;
};

TEST_F(QvbatchPrinterTest, AnUnknownPrinterGivesStatusThree) {
    const QString file = SaveBlockPage(dir_.filePath(QStringLiteral("p.lqd")), 210, 297);
    const ProcessResult run = RunQvbatch({"print", file, "--printer", "no-such-queue"});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains("there is no printer named 'no-such-queue'"))
        << run.err.toStdString();
}

// The page prints on A4 in the orientation of its picture, mirrored when asked;
// a label range past the sheet is shortened.
TEST_F(QvbatchPrinterTest, PrintsOnThePdfQueue) {
    const struct {
        double width, height;
        bool mirror;
        bool landscape;
    } cases[] = {{210, 297, false, false}, {297, 210, false, true}, {210, 297, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.height << (c.mirror ? " mirrored" : ""));
        const QString file =
            SaveBlockPage(dir_.filePath(QStringLiteral("p.lqd")), c.width, c.height);
        QStringList args{"print", file, "--printer", "PDF", "--quality", "low"};
        if (c.mirror) args << "--mirror";
        const QSet<QString> before = qv::testing::PdfQueueJobFiles();
        const ProcessResult run = RunQvbatch(args);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QImage page = WaitForRedJob(before);
        ASSERT_FALSE(page.isNull());
        // The paper comes out upright, A4 at 30 dpi: about 248 x 351 pixels.
        EXPECT_LT(page.width(), page.height());
        const QPointF centre = RedCentre(page);
        ASSERT_GT(centre.x(), 0.0) << "nothing red on the page";
        if (c.landscape) {
            // Turned a quarter counter-clockwise: the page's left edge is the paper's bottom.
            EXPECT_GT(centre.y(), 0.6) << centre.x() << ", " << centre.y();
            EXPECT_LT(centre.x(), 0.4) << centre.x() << ", " << centre.y();
        } else {
            // Near the top; near the left edge, or the right one when mirrored.
            EXPECT_LT(centre.y(), 0.4) << centre.x() << ", " << centre.y();
            if (c.mirror)
                EXPECT_GT(centre.x(), 0.6) << centre.x();
            else
                EXPECT_LT(centre.x(), 0.4) << centre.x();
        }
    }

    // --printer chooses the queue: the job ends on PDF-margins.
    {
        const QString file = SaveBlockPage(dir_.filePath(QStringLiteral("m.lqd")), 210, 297);
        const QStringList jobsBefore = CompletedJobs(QStringLiteral("PDF-margins"));
        const QSet<QString> before = qv::testing::PdfQueueJobFiles();
        const ProcessResult run =
            RunQvbatch({"print", file, "--printer", "PDF-margins", "--quality", "low"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_FALSE(WaitForRedJob(before).isNull());
        QStringList added = CompletedJobs(QStringLiteral("PDF-margins"));
        for (const QString& id : jobsBefore) added.removeAll(id);
        EXPECT_FALSE(added.isEmpty()) << "no job completed on PDF-margins";
    }

    // Labels 4 to 13 of a sheet of 10: shortened to 4-10, and said so. (In the
    // same test: jobs of this program running side by side could not be told apart.)
    {
        qv::CDesignPage page;
        auto sheet = std::make_unique<qv::CSheetItem>();
        sheet->m_para.Columns = 2;
        sheet->m_para.Rows = 5;
        page.AddItem(std::move(sheet));
        page.AddImage(SolidPicture(100, 100, kRed), 20.0, 20.0, 0.0, 30.0, 0, 0);
        const QString file = dir_.filePath(QStringLiteral("sheet.lqd"));
        ASSERT_EQ(page.Save(file), qv::TemplateCode::kOk);
        const QSet<QString> before = qv::testing::PdfQueueJobFiles();
        const ProcessResult run = RunQvbatch({"print", file, "--printer", "PDF", "--quality", "low",
                                              "--first", "4", "--count", "10"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("the sheet has 10 labels; printing labels 4-10"))
            << run.err.toStdString();
        const QImage printed = WaitForRedJob(before);
        ASSERT_FALSE(printed.isNull());
        // The design in labels 4-10 (rows 2 to 5): its middle lies about two
        // thirds down the page; the whole sheet would put it near the half.
        EXPECT_GT(RedCentre(printed).y(), 0.6) << RedCentre(printed).y();

        // --no-arrange: the design once, in the first label near the top.
        const QSet<QString> beforeSingle = qv::testing::PdfQueueJobFiles();
        const ProcessResult single =
            RunQvbatch({"print", file, "--printer", "PDF", "--quality", "low", "--no-arrange"});
        ASSERT_EQ(single.status, 0) << single.err.toStdString();
        const QImage once = WaitForRedJob(beforeSingle);
        ASSERT_FALSE(once.isNull());
        EXPECT_LT(RedCentre(once).y(), 0.25) << RedCentre(once).y();
    }
}

}  // namespace
