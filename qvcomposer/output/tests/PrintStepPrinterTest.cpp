// The print step on the printing system's PDF queue (label "printer": needs the
// CUPS service of scripts/services/cups.sh): the job through the printing
// engine with its calibration.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "CalibrationFile.h"
#include "PrintBar.h"
#include "PrintStep.h"
#include "model/QvcomposerDoc.h"
#include "platformui/MessageLayer.h"
#include "testing/PdfQueueJobs.h"
#include "testing/PdfQueueOutput.h"
#include "testing/SheetBuilders.h"
#include "testing/TempInstallation.h"

namespace {

// Each test inks in a colour of its own, and other printer tests use red or
// black: tests that run side by side never take each other's jobs.
using Ink = bool (*)(QRgb);
bool IsBlue(QRgb p) {
    return qBlue(p) > 180 && qRed(p) < 100 && qGreen(p) < 100;
}
bool IsGreen(QRgb p) {
    return qGreen(p) > 120 && qRed(p) < 90 && qBlue(p) < 90;
}

// The bounding box of the inked pixels, in millimetres of the page at `dpi`.
QRectF InkBox(const QImage& page, int dpi, Ink ink) {
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (ink(page.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    const double mm = 25.4 / dpi;
    return QRectF(left * mm, top * mm, (right - left + 1) * mm, (bottom - top + 1) * mm);
}

// Waits for a new job file with the ink on its page; its first page at `dpi`.
QImage WaitForJob(const QSet<QString>& before, int dpi, Ink ink) {
    const QImage page = qv::testing::WaitForPdfQueueJob(before, dpi, ink);
    if (page.isNull())
        ADD_FAILURE() << "no job with the design in "
                      << qv::testing::PdfQueueOutputFolder().toStdString();
    return page;
}

class PrintStepPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = qgetenv("LPDEST");
        qputenv("LPDEST", "PDF");
        for (const char* lib : {"qvsettings.so", "qvnotices.so", "qvpress.so"})
            ASSERT_TRUE(inst_.registerComponent(
                qv::testing::TempInstallation::built(QString::fromLatin1(lib))))
                << lib;
        Calibrate(0.0, 0.0);
    }
    void TearDown() override { qputenv("LPDEST", previous_); }

    // The calibration of the PDF queue in both orientations (so the engine
    // does not ask about an uncalibrated printer).
    void Calibrate(double x, double y) {
        ASSERT_TRUE(
            qvpress::CalibrationFile::save(qvpress::CalibrationFile::path(inst_.programDir()),
                                           {{"PDF", 1, x, y}, {"PDF", 2, x, y}}));
    }

    // Prints the document's page with the bar as set; the job's page at 50 dpi.
    QImage Print(qv::CQvcomposerDoc& doc, CPrintBar& bar, Ink ink) {
        QStringList messages;
        qv::ScopedMessageHandler handler(
            [&](const qv::MessageRequest& r) {
                messages << r.text;
                return r.defaultAnswer();
            },
            [&](QDialog& d) {
                messages << d.objectName();
                return int(QDialog::Rejected);
            });
        CPrintStep step(doc, bar, nullptr, {});
        const QSet<QString> before = qv::testing::PdfQueueJobFiles();
        EXPECT_TRUE(step.StartPrinting()) << messages.join('|').toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        return WaitForJob(before, 50, ink);
    }

    qv::testing::TempInstallation inst_;
    QByteArray previous_;
};

qv::Bitmap Solid(QColor color, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return qv::Bitmap(image, 24);
}

// A 2 x 5 sheet with start 3 and 5 labels inks cells 3-7 only.
TEST_F(PrintStepPrinterTest, LabelRangeOnPaper) {
    qv::CQvcomposerDoc doc;
    qv::testing::AddCardSheet(doc.m_page);
    doc.m_page.AddImage(Solid(Qt::blue, 40, 40), 10, 10, 0, 39.4, 0, 0);
    CPrintBar bar;
    bar.Enter(doc.m_page, {});
    bar.StartField()->setValue(3);
    bar.CountField()->setValue(5);
    bar.QualityBox()->setCurrentIndex(0);
    const QImage page = Print(doc, bar, IsBlue);
    ASSERT_FALSE(page.isNull());
    for (int cell = 1; cell <= 10; ++cell) {
        const int c = (cell - 1) % 2, r = (cell - 1) / 2;
        const QRgb p =
            page.pixel(int((30.0 + 105 * c) * 50 / 25.4), int((30.0 + 59.4 * r) * 50 / 25.4));
        EXPECT_EQ(IsBlue(p), cell >= 3 && cell <= 7) << "cell " << cell;
    }
}

// A block of 40 x 20 mm at (20, 30) prints at its size and place; mirrored it
// moves to the right edge; the calibration offsets move the ink; a wide page
// prints as a landscape job.
TEST_F(PrintStepPrinterTest, PlaceMirrorCalibrationAndLandscape) {
    qv::CQvcomposerDoc doc;
    const qv::Bitmap block = Solid(QColor(0, 160, 0), 200, 100);
    doc.m_page.AddImage(block, 20, 30, 0, 20, 0, 0);
    CPrintBar bar;
    bar.QualityBox()->setCurrentIndex(0);
    bar.Enter(doc.m_page, {});

    const QRectF plain = InkBox(Print(doc, bar, IsGreen), 50, IsGreen);
    EXPECT_NEAR(plain.left(), 20.0, 1.0);
    EXPECT_NEAR(plain.top(), 30.0, 1.0);
    EXPECT_NEAR(plain.width(), 40.0, 1.0);
    EXPECT_NEAR(plain.height(), 20.0, 1.0);

    bar.MirrorBox()->setChecked(true);
    const QRectF mirrored = InkBox(Print(doc, bar, IsGreen), 50, IsGreen);
    EXPECT_NEAR(mirrored.right(), 190.0, 1.0);
    bar.MirrorBox()->setChecked(false);

    Calibrate(5.0, 10.0);
    qv::CQvcomposerDoc calibrated;  // the engine reads the calibration when created
    calibrated.m_page.AddImage(block, 20, 30, 0, 20, 0, 0);
    const QRectF moved = InkBox(Print(calibrated, bar, IsGreen), 50, IsGreen);
    EXPECT_NEAR(moved.left() - plain.left(), 5.0, 1.0);
    EXPECT_NEAR(moved.top() - plain.top(), 10.0, 1.0);

    Calibrate(0.0, 0.0);
    qv::CQvcomposerDoc wide;
    wide.m_page.SetPageSize(297.0, 210.0);
    wide.m_page.AddImage(block, 20, 30, 0, 20, 0, 0);
    const QImage landscape = Print(wide, bar, IsGreen);
    ASSERT_FALSE(landscape.isNull());
    // The paper comes out upright with the page turned a quarter counter-clockwise:
    // the page's top-left corner is near the paper's bottom-left.
    EXPECT_LT(landscape.width(), landscape.height());
    const QRectF turned = InkBox(landscape, 50, IsGreen);
    EXPECT_NEAR(turned.width(), 20.0, 1.0);
    EXPECT_NEAR(turned.height(), 40.0, 1.0);
    EXPECT_GT(turned.top(), 200.0);
}

}  // namespace
