// The page drawn into PDF files: text stays text, photos keep their pixels,
// and the file looks like the raster render of the same page.
#include <set>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "imaging/Bitmap.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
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

// The PDF rasterised to the raster render's pixel size.
QImage rasterised(const QString& pdf, QSize size, const QString& prefix) {
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-scale-to-x"),
         QString::number(size.width()), QStringLiteral("-scale-to-y"),
         QString::number(size.height()), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int darkPixels(const QImage& img) {
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
    return dark;
}

// Width and height of the first page in points, from pdfinfo.
QSizeF pageSizePoints(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// What `pdfimages -list` reports of each image drawn: its size and object.
struct PdfImage {
    QSize size;
    int object = 0;
};

std::vector<PdfImage> imagesOf(const QString& pdf) {
    std::vector<PdfImage> images;
    const QStringList lines =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() > 10 && f[2] == QLatin1String("image"))
            images.push_back({QSize(f[3].toInt(), f[4].toInt()), f[10].toInt()});
    }
    return images;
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

// A bold text in a family without a bold face (Z003) is thickened by our own
// drawing; in the PDF it stays text, as heavy as in the picture.
TEST(PdfExport, ThickenedBoldStaysTextAsHeavyAsInThePicture) {
    QTemporaryDir dir;
    CDesignPage page;
    page.SetPageSize(120, 40);
    CDesignText* text = page.AddText(QStringLiteral("Sommerfest"), QStringLiteral("Z003"), 0, 16, 8,
                                     8, 0, 0, 0x000000);
    text->SetBold(true);
    page.SetOutputRect(0, 0, 120, 40);
    const OutputRequest request = OutputRequest::ForPage(page, 200);
    const QString pdf = dir.filePath(QStringLiteral("bold.pdf"));
    ASSERT_TRUE(PdfExport::Write(page, request, pdf).ok());

    const QString found = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(found.count(QStringLiteral("Sommerfest")), 1) << found.toStdString();
    const RenderResult raster = PageRenderer(page).RenderOutput(request);
    ASSERT_TRUE(raster.ok());
    const QImage picture = raster.picture.image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = rasterised(pdf, picture.size(), dir.filePath(QStringLiteral("bold")));
    ASSERT_EQ(shown.size(), picture.size());
    const int inkPicture = darkPixels(picture), inkPdf = darkPixels(shown);
    ASSERT_GT(inkPicture, 1000);
    EXPECT_NEAR(double(inkPdf) / inkPicture, 1.0, 0.08) << inkPdf << " against " << inkPicture;
}

// The key colour (0xFFFEFF) is transparent in a photo on screen and in the
// picture export; the PDF shows what lies under it too, mirrored or not.
TEST(PdfExport, KeyColourPixelsOfPhotosShowWhatLiesUnder) {
    QImage under(120, 80, QImage::Format_RGB32);
    under.fill(qRgb(20, 40, 200));
    QImage keyed(120, 80, QImage::Format_RGB32);
    keyed.fill(qRgb(200, 30, 30));
    for (int y = 20; y < 60; ++y)
        for (int x = 10; x < 50; ++x) keyed.setPixel(x, y, qRgb(255, 254, 255));
    for (int mirror : {0, 1, 2}) {
        SCOPED_TRACE(mirror);
        QTemporaryDir dir;
        CDesignPage page;
        page.SetPageSize(60, 40);
        page.AddImage(Bitmap(under, 24), 0, 0, 0, 40, 0, 0);
        page.AddImage(Bitmap(keyed, 24), 0, 0, 0, 40, 0, mirror);
        page.SetOutputRect(0, 0, 60, 40);
        const OutputRequest request = OutputRequest::ForPage(page, 150);
        const QString pdf = dir.filePath(QStringLiteral("keyed.pdf"));
        ASSERT_TRUE(PdfExport::Write(page, request, pdf).ok());
        const RenderResult raster = PageRenderer(page).RenderOutput(request);
        ASSERT_TRUE(raster.ok());
        const QImage& picture = raster.picture.image();
        const QImage shown = rasterised(pdf, picture.size(), dir.filePath(QStringLiteral("k")));
        ASSERT_EQ(shown.size(), picture.size());
        // The key square's centre (x 30 of 120, y 40 of 80), where the mirror puts it.
        const double fx = (mirror & 1) ? 0.75 : 0.25;
        const QPoint centre(int(fx * picture.width()), picture.height() / 2);
        const QRgb inRaster = picture.pixel(centre), inPdf = shown.pixel(centre);
        EXPECT_GT(qBlue(inRaster), 150) << "the raster shows the photo under the key colour";
        EXPECT_GT(qBlue(inPdf), 150) << "the PDF shows the photo under the key colour";
        EXPECT_LT(qRed(inPdf), 80);
        EXPECT_LT(meanDifference(reduced(picture, 4), reduced(shown, 4)), 6.0);
    }
}

// Trim cuts the white borders off the PDF's page as off the exported picture.
TEST(PdfExport, TrimCutsTheWhiteBordersAsThePictureExportDoes) {
    QTemporaryDir dir;
    CDesignPage page;
    page.SetPageSize(210, 297);
    page.AddImage(photo(400, 300), 50, 80, 0, 60, 0, 0);
    page.SetOutputRect(0, 0, 210, 297);
    OutputRequest request = OutputRequest::ForPage(page, 150);
    request.trim = true;
    const QString pdf = dir.filePath(QStringLiteral("trimmed.pdf"));
    ASSERT_TRUE(PdfExport::Write(page, request, pdf).ok());
    const RenderResult raster = PageRenderer(page).RenderOutput(request);
    ASSERT_TRUE(raster.ok());
    // The trimmed picture's size in millimetres at 150 / 25.8 pixels per millimetre.
    const double pxPerMm = 150 / 25.8;
    const QSizeF trimmedMm(raster.picture.width() / pxPerMm, raster.picture.height() / pxPerMm);
    const QSizeF pageMm = pageSizePoints(pdf) * (25.4 / 72);
    EXPECT_NEAR(pageMm.width(), trimmedMm.width(), 0.5);
    EXPECT_NEAR(pageMm.height(), trimmedMm.height(), 0.5);
    EXPECT_NEAR(pageMm.width(), 80, 1.0);  // the photo's 60 mm height at 4:3
    // And what is left is the photo, not white.
    const QImage shown = rasterised(pdf, QSize(80, 60), dir.filePath(QStringLiteral("t")));
    const QRgb corner = shown.pixel(2, 2);
    EXPECT_LT(qGray(corner), 200);
}

// A photo with far more pixels than a print needs is embedded at 300 dpi on
// paper; one just above keeps its own pixels; a sheet embeds it once.
TEST(PdfExport, PhotosFarAboveThreeHundredDpiAreEmbeddedAtIt) {
    QTemporaryDir dir;
    CDesignPage page;
    page.AddItem(std::make_unique<CSheetItem>());
    page.ApplyLabelSheet();
    // 25.8 mm make an inch: 51.6 mm high is 2 inches, 600 pixels at 300 dpi.
    page.AddImage(photo(2400, 1800), 17, 15.5, 0, 51.6, 0, 0);
    page.AddImage(photo(300, 200), 17, 70, 0, 15, 0, 0);  // 344 dpi: kept
    page.SetMultiLabel(true);
    page.SetLabelSheet(5, 2, 95, 54, 1, 4);
    page.SetOutputRect(0, 0, 210, 297);
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(PdfExport::Write(page, OutputRequest::ForPage(page, 150), pdf).ok());
    const std::vector<PdfImage> images = imagesOf(pdf);
    int reduced = 0, kept = 0;
    std::set<int> objects;
    for (const PdfImage& image : images) {
        reduced += image.size == QSize(800, 600);
        kept += image.size == QSize(300, 200);
        objects.insert(image.object);
    }
    EXPECT_EQ(reduced, 4);
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(int(images.size()), 8);
    EXPECT_EQ(objects.size(), 2u) << "each picture is embedded once for all its labels";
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
