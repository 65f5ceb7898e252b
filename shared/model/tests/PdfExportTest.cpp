// The page drawn into PDF files: text stays text, photos keep their pixels,
// and the file looks like the raster render of the same page.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "imaging/Bitmap.h"
#include "model/DesignLine.h"
#include "model/DesignPage.h"
#include "model/PageRenderer.h"
#include "model/PdfExport.h"
#include "model/PdfPrintTarget.h"
#include "model/PrintComposer.h"
#include "model/SheetItem.h"

using namespace qv;

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

Bitmap photo(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(40 + x * 200 / w, 60 + y * 180 / h, (x * y) % 200));
    return Bitmap(img, 24);
}

void card(CDesignPage& page) {
    page.SetPageSize(120, 80);
    page.AddImage(photo(640, 480), 8, 8, 0, 40, 0, 0);
    page.AddImage(photo(300, 200), 70, 40, 15, 20, 0, 1);
    page.AddText(QStringLiteral("Einladung\r\nzum Sommerfest"), QStringLiteral("DejaVu Serif"), 0,
                 14, 64, 8, 0, 0, 0x802010);
    page.AddText(QStringLiteral("Gedreht"), QStringLiteral("DejaVu Sans"), -20, 7, 10, 58, 0, 0,
                 0x103080);
    auto line = std::make_unique<CDesignLine>();
    line->SetLine(5, 70, 115, 70);
    line->SetColor(0x0000FF);
    page.Add(std::move(line));
    page.SetOutputRect(0, 0, 120, 80);
}

// The picture reduced by `factor` with smoothing, so that a pixel's shift and
// the edges' grey levels weigh little.
QImage reduced(const QImage& img, int factor) {
    return img.convertToFormat(QImage::Format_RGB32)
        .scaled(img.width() / factor, img.height() / factor, Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation);
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(PdfExport, TextIsTextPhotosKeepTheirPixelsAndItLooksLikeTheRender) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CDesignPage page;
    card(page);
    const OutputRequest request = OutputRequest::ForPage(page, 200);
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    const RenderResult written = PdfExport::Write(page, request, pdf);
    ASSERT_TRUE(written.ok()) << written.reason.toStdString();

    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Einladung"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Sommerfest"))) << text.toStdString();
    // Turned text comes out in stream order.
    const QString raw =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(raw.contains(QStringLiteral("Gedreht"))) << raw.toStdString();
    const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_TRUE(images.contains(QRegularExpression(QStringLiteral("\\b640\\s+480\\b"))))
        << images.toStdString();
    EXPECT_TRUE(images.contains(QRegularExpression(QStringLiteral("\\b300\\s+200\\b"))))
        << images.toStdString();

    const RenderResult raster = PageRenderer(page).RenderOutput(request);
    ASSERT_TRUE(raster.ok());
    const QImage& picture = raster.picture.image();
    const QString prefix = dir.filePath(QStringLiteral("card"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-scale-to-x"),
         QString::number(picture.width()), QStringLiteral("-scale-to-y"),
         QString::number(picture.height()), pdf, prefix});
    const QImage shown(prefix + QStringLiteral(".png"));
    ASSERT_EQ(shown.size(), picture.size());
    const QImage a = reduced(picture, 4), b = reduced(shown, 4);
    const double difference = meanDifference(a, b);
    EXPECT_LT(difference, 4.0) << "mean difference per channel";
    if (difference >= 4.0) {
        picture.save(dir.filePath(QStringLiteral("raster.png")));
        dir.setAutoRemove(false);
        ADD_FAILURE() << "pictures kept in " << dir.path().toStdString();
    }
}

// The print step's PDF file: drawn, with the label cells of the sheet.
TEST(PdfExport, APrintIntoAPdfFileIsDrawnWithItsLabelCells) {
    QTemporaryDir dir;
    CDesignPage page;
    page.AddItem(std::make_unique<CSheetItem>());
    page.ApplyLabelSheet();
    page.AddText(QStringLiteral("Etikett"), QStringLiteral("DejaVu Sans"), 0, 8, 20, 20, 0, 0, 0);
    page.SetLabelSheet(5, 2, 95, 54, 3, 6);
    page.SetMultiLabel(true);
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    PdfPrintTarget target(pdf);
    target.SetResolution(150);
    PrintRequest request;
    request.dpi = 150;
    ASSERT_TRUE(PrintComposer::Print(page, target, request).ok());
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral("Etikett")), 4) << text.toStdString();
}

TEST(PdfExport, AFolderThatCannotTakeTheFileGivesAReasonAndNoFile) {
    QTemporaryDir dir;
    CDesignPage page;
    card(page);
    const QString pdf = dir.filePath(QStringLiteral("no/such/card.pdf"));
    const RenderResult written = PdfExport::Write(page, OutputRequest::ForPage(page, 150), pdf);
    EXPECT_EQ(written.status, RenderResult::Status::WriteFailed);
    EXPECT_FALSE(written.reason.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
