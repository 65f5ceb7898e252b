// The engine printing through a real CUPS queue (cups-pdf): every job ends as a
// PDF file, rasterised here to measure where the ink landed.
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cups/cups.h>

#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QThread>

#include "CalibrationFile.h"
#include "CupsQueue.h"
#include "PressFixture.h"
#include "imaging/Bitmap.h"

namespace {

// Turns millimetres into pixels for the search areas below. It has to match the default dpi of
// printPage and pxToMm, or the areas would cover the wrong part of the page.
constexpr int kDpi = 300;
// About 6 pixels at 300 dpi, which leaves room for rounding to device pixels and for softened
// edges.
constexpr double kTolMm = 0.5;

// The default black lies below the threshold of inkBounds, so the whole picture counts as ink.
qv::Bitmap solid(int w, int h, QRgb color = qRgb(0, 0, 0)) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return qv::Bitmap(image);
}

// Where the printable area starts on the paper of each test queue (mm).
double queueOffsetMm(const QString& queue) {
    // 12 points are 12 * 25.4 / 72 = 4.23 mm.
    return queue == QLatin1String("PDF-margins") ? 12 * 25.4 / 72 : 0.0;
}

// Runs each TEST_P once per queue name. The parameter reaches the engine through queue(), which
// SetUp reads before it creates the engine.
class QueueTest : public PressTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString queue() const override { return QString::fromLatin1(GetParam()); }

    // Saves a list with a single record for the queue under test. An engine that already exists
    // keeps the list it has read, so createEngine() must follow.
    void writeCalibration(int orientation, double v1, double v2) {
        qvpress::CalibrationList list{{queue().toLatin1(), std::uint8_t(orientation), v1, v2}};
        ASSERT_TRUE(qvpress::CalibrationFile::save(
            qvpress::CalibrationFile::path(inst->programDir()), list));
    }
};

}  // namespace

TEST_P(QueueTest, DeviceValuesComeFromThePrinter) {
    std::uint32_t installed = 0;
    engine->IsPrinterInstalled(&installed);
    EXPECT_EQ(installed, 1u);
    const double offset = queueOffsetMm(queue());
    double ox = -1, oy = -1;
    engine->get_dblOffsetX(&ox);
    engine->get_dblOffsetY(&oy);
    EXPECT_NEAR(ox, offset, 0.01);
    EXPECT_NEAR(oy, offset, 0.01);
    double w = 0, h = 0;
    engine->GetPageSize(&w, &h);
    // The page size is the whole A4 sheet on both queues; the unprintable margin is not taken off.
    EXPECT_DOUBLE_EQ(w, 210.0);
    EXPECT_DOUBLE_EQ(h, 297.0);
    std::uint32_t pw = 0, ph = 0;
    engine->GetPhysicalPageSize(&pw, &ph);
    // 210 / 25.4 * 300 = 2480.3 and 297 / 25.4 * 300 = 3507.9. A sheet of 595 x 842 whole points
    // gives 2479.2 and 3508.3, still within one pixel.
    EXPECT_NEAR(pw, 2480, 1);  // A4 at the queue's 300 dpi (the driver rounds it to whole points)
    EXPECT_NEAR(ph, 3508, 1);
    double l = -1, t = -1, r = -1, b = -1;
    engine->GetMargins(&l, &t, &r, &b);  // the physical offsets, in whole millimetres
    // On the queue with margins 4.23 becomes 4; on the other one the margin is 0.
    EXPECT_EQ(l, std::trunc(offset));
    EXPECT_EQ(t, std::trunc(offset));
    std::int16_t format = 0;
    engine->get_PageFormat(&format);
    EXPECT_EQ(format, 1);
    std::uint32_t dc = 0;
    engine->GetPrinterDC(&dc);
    EXPECT_NE(dc, 0u);
}

TEST_P(QueueTest, SquareLandsWhereItWasPut) {
    const qv::Bitmap square = solid(100, 100);
    const QImage page =
        printPage([&](IQVPressing& e) { e.PrintBitmap(&square, 20, 30, 50, 50, 0, 0); });
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBounds(page);
    // PrintBitmap counts from the start of the printable area, not from the paper's edge. With
    // margins the square at (20, 30) therefore begins at 24.23 and 34.23 mm on the paper.
    const double offset = queueOffsetMm(queue());
    EXPECT_NEAR(pxToMm(ink.left()), offset + 20, kTolMm);
    EXPECT_NEAR(pxToMm(ink.top()), offset + 30, kTolMm);
    EXPECT_NEAR(pxToMm(ink.width()), 50, kTolMm);
    EXPECT_NEAR(pxToMm(ink.height()), 50, kTolMm);
    // A fresh installation has no calibration record, so the job asks once, and the fixture's
    // "Yes" lets it print.
    EXPECT_EQ(notCalibratedAsked, 1);
}

TEST_P(QueueTest, CalibrationRecordShiftsEverything) {
    writeCalibration(1, 1.5, -2.0);
    createEngine();  // the list is read when the engine is made
    double cx = 0, cy = 0;
    diagnostics->GetCalibration(&cx, &cy);
    EXPECT_EQ(cx, 1.5);
    EXPECT_EQ(cy, -2.0);
    const qv::Bitmap square = solid(100, 100);
    const QImage page =
        printPage([&](IQVPressing& e) { e.PrintBitmap(&square, 20, 30, 50, 50, 0, 0); });
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBounds(page);
    const double offset = queueOffsetMm(queue());
    // The two values are added to x and y in millimetres. Without margins the square moves from
    // (20, 30) to (21.5, 28), three and four times the tolerance, so an ignored record or a
    // swapped sign would show.
    EXPECT_NEAR(pxToMm(ink.left()), offset + 20 + 1.5, kTolMm);
    EXPECT_NEAR(pxToMm(ink.top()), offset + 30 - 2.0, kTolMm);
    EXPECT_EQ(notCalibratedAsked, 0);  // calibrated: no question
}

// A landscape job: the page is turned a quarter counter-clockwise on the upright
// paper, so landscape (x, y) lands at paper (y, 297 - x); the landscape record
// of the calibration file applies, the portrait one does not.
TEST_P(QueueTest, LandscapeJobUsesTheLandscapeCalibration) {
    // The portrait record is a decoy: its 9 mm would push the square far outside the tolerance if
    // it were applied to the landscape job.
    qvpress::CalibrationList list{{queue().toLatin1(), 1, 9, 9}, {queue().toLatin1(), 2, 1.0, 2.0}};
    ASSERT_TRUE(
        qvpress::CalibrationFile::save(qvpress::CalibrationFile::path(inst->programDir()), list));
    createEngine();
    // The list is in memory by now; the switch to landscape makes the engine use the record with
    // orientation 2.
    engine->put_PageFormat(2);
    const qv::Bitmap square = solid(100, 100);
    const QImage page =
        printPage([&](IQVPressing& e) { e.PrintBitmap(&square, 20, 30, 50, 50, 0, 0); });
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(notCalibratedAsked, 0);
    const QRect ink = inkBounds(page);
    const double offset = queueOffsetMm(queue());
    // Landscape y runs along the paper's x axis, so the second calibration value, 2.0, moves the
    // left edge here: 30 + 2 = 32 mm without margins.
    EXPECT_NEAR(pxToMm(ink.left()), offset + 30 + 2.0, kTolMm);
    // Landscape x runs up the paper, so the square's left side becomes its lower edge: 297 - (20 +
    // 1) = 276 mm without margins. bottom() is the last inked row, and the + 1 moves on to the
    // edge below it.
    EXPECT_NEAR(pxToMm(ink.bottom() + 1), 297 - (offset + 20 + 1.0), kTolMm);
    EXPECT_NEAR(pxToMm(ink.width()), 50, kTolMm);
    EXPECT_NEAR(pxToMm(ink.height()), 50, kTolMm);
}

// The names are spelled out because gtest accepts just letters, digits and underscores in them,
// and "PDF-margins" has a hyphen.
INSTANTIATE_TEST_SUITE_P(Queues, QueueTest, ::testing::Values("PDF", "PDF-margins"),
                         [](const auto& info) {
                             return std::string(std::string(info.param) == "PDF" ? "EdgeToEdge"
                                                                                 : "WithMargins");
                         });

// ---- pictures ----

TEST_F(PressTest, WidePictureFitsTheBoxWithItsAspectAtTheTopLeft) {
    // 300 x 100 pixels in a box of 50 x 50 mm scale by 50 / 300, which gives 50 x 16.7 mm. The
    // rest of the box stays empty below the picture; centred, its top would be at 46.7 mm instead
    // of 30.
    const qv::Bitmap wide = solid(300, 100);
    const QImage page =
        printPage([&](IQVPressing& e) { e.PrintBitmap(&wide, 20, 30, 50, 50, 0, 0); });
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBounds(page);
    EXPECT_NEAR(pxToMm(ink.left()), 20, kTolMm);
    EXPECT_NEAR(pxToMm(ink.top()), 30, kTolMm);
    EXPECT_NEAR(pxToMm(ink.width()), 50, kTolMm);
    EXPECT_NEAR(pxToMm(ink.height()), 50.0 / 3, kTolMm);
}

TEST_F(PressTest, FlipThreeMirrorsBothWays) {
    // Black in the top-left quarter only.
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the pixels are complete before
    // the Bitmap is made from the image.
    QPainter(&image).fillRect(0, 0, 100, 100, Qt::black);
    const qv::Bitmap picture(image);
    // Flip is a pair of bits: 1 mirrors left to right, 2 top to bottom. The black quarter is 25 mm
    // wide in the 50 mm box, so it starts at 20 or 20 + 25 = 45 mm across and at 30 or 30 + 25 =
    // 55 mm down.
    for (const auto& [flip, expectLeft, expectTop] :
         {std::tuple{0u, 20.0, 30.0}, std::tuple{1u, 45.0, 30.0}, std::tuple{2u, 20.0, 55.0},
          std::tuple{3u, 45.0, 55.0}}) {
        SCOPED_TRACE(flip);
        // The copy f is needed because a structured binding cannot be captured by a lambda before
        // C++20.
        const QImage page = printPage(
            [&, f = flip](IQVPressing& e) { e.PrintBitmap(&picture, 20, 30, 50, 50, 0, f); });
        ASSERT_FALSE(page.isNull());
        const QRect ink = inkBounds(page);
        EXPECT_NEAR(pxToMm(ink.left()), expectLeft, kTolMm);
        EXPECT_NEAR(pxToMm(ink.top()), expectTop, kTolMm);
        EXPECT_NEAR(pxToMm(ink.width()), 25, kTolMm);
        EXPECT_NEAR(pxToMm(ink.height()), 25, kTolMm);
    }
}

TEST_F(PressTest, TurnedPictureIsPrintedTurned) {
    const qv::Bitmap wide = solid(300, 100);
    const QImage page =
        printPage([&](IQVPressing& e) { e.PrintBitmap(&wide, 20, 30, 60, 60, 90, 0); });
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBounds(page);
    EXPECT_NEAR(pxToMm(ink.height()), 60, kTolMm);  // now 100 × 300: the height fills the box
    // The scale is 60 mm / 300 pixels = 0.2 mm per pixel, so the 100 pixels across become 20 mm.
    // Unturned, the picture would be 60 mm wide and 20 mm high.
    EXPECT_NEAR(pxToMm(ink.width()), 20, kTolMm);
}

TEST_F(PressTest, TallPictureGoesInFourBandsWithoutSeamOrGap) {
    // Horizontal stripes 10 rows high, alternating black and dark grey, so that a
    // lost or doubled band boundary shows as a white row or a broken pattern.
    QImage image(120, 2001, QImage::Format_RGB32);
    // The 2001 rows do not divide evenly by four, so the bands cannot all take the same whole
    // number of rows and the odd one must not get lost.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (y / 10) % 2 ? qRgb(60, 60, 60) : qRgb(0, 0, 0));
    const qv::Bitmap tall(image);
    const QImage page =
        printPage([&](IQVPressing& e) { e.PrintBitmap(&tall, 20, 20, 60, 200, 0, 0); });
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBounds(page, QRect(), 100);
    // 200 mm at 300 dpi is 2362 device pixels: more than 1000, so four bands.
    EXPECT_NEAR(pxToMm(ink.top()), 20, kTolMm);
    // The height limits the scale: 200 / 2001 is about 0.1 mm per pixel, which makes the picture
    // only 12 mm wide in its 60 mm box.
    EXPECT_NEAR(pxToMm(ink.height()), 200, kTolMm);
    int lightRows = 0;
    // One column through the middle is enough, since each band spans the full width. Both stripe
    // greys, 0 and 60, stay under 100, while a white row reaches 255 and is counted.
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        if (qGray(page.pixel(ink.center().x(), y)) > 100) ++lightRows;
    EXPECT_EQ(lightRows, 0) << "a seam or gap between the bands";
}

// ---- text ----

TEST_F(PressTest, TextInTheKeyColourDoesNotPrint) {
    const QImage page = printPage([](IQVPressing& e) {
        e.PrintText2(QStringLiteral("HIDDEN"), QStringLiteral("Arial"), 0, 10, 20, 30, 0, 0,
                     0x00FFFF);
        e.PrintText2(QStringLiteral("SHOWN"), QStringLiteral("Arial"), 0, 10, 20, 100, 0, 0,
                     0x000000);
    });
    ASSERT_FALSE(page.isNull());
    // The area ends at 80 mm (944 pixels), between the hidden line at 30 mm and the shown one at
    // 100 mm. The threshold of 250 also catches faint grey traces that the default 128 would pass
    // over.
    const QRect hidden = inkBounds(page, QRect(0, 0, page.width(), 80 * kDpi / 25.4), 250);
    EXPECT_TRUE(hidden.isNull()) << "key-coloured text left marks";
    // The upper part was found empty, so the bounds of the whole page are those of the second
    // line. It also proves that text set in this way prints at all, without which the first check
    // would mean nothing.
    const QRect shown = inkBounds(page);
    ASSERT_FALSE(shown.isNull());
    EXPECT_NEAR(pxToMm(shown.left()), 20, 1.0);
    EXPECT_NEAR(pxToMm(shown.top()), 100, 1.0);
    EXPECT_NEAR(pxToMm(shown.height()), 7.2, 1.0);  // capitals: about 0.72 of the character height
}

TEST_F(PressTest, TextIsAlignedAtItsReferencePoint) {
    const QImage page = printPage([](IQVPressing& e) {
        e.PrintText(QStringLiteral("MMMM"), QStringLiteral("Arial"), 0, 10, 20, 30,
                    0);  // left, top
        e.PrintText(QStringLiteral("MMMM"), QStringLiteral("Arial"), 30, 10, 105, 100,
                    0);  // centre, baseline
        e.PrintText(QStringLiteral("MMMMMM"), QStringLiteral("Arial"), 0, 10, 150, 250,
                    90);  // turned, reads upwards
    });
    ASSERT_FALSE(page.isNull());
    // inkBounds returns one box around everything dark, so each line is searched in a strip of its
    // own: 0 to 70 mm, 70 to 150 mm and 180 to 260 mm. A text moved to another height needs its
    // strip moved too.
    const QRect first = inkBounds(page, QRect(0, 0, page.width(), 70 * kDpi / 25.4));
    EXPECT_NEAR(pxToMm(first.left()), 20, 1.0);
    // The reference point is the top of the character cell. Capitals start a little below it, so
    // the ink begins after 30 mm but before 33 mm.
    EXPECT_GT(pxToMm(first.top()), 30);
    EXPECT_LT(pxToMm(first.top()), 33);
    const QRect second =
        inkBounds(page, QRect(0, 70 * kDpi / 25.4, page.width(), 80 * kDpi / 25.4));
    // Alignment 30 takes x as the middle of the line; with alignment 0 the text would begin at 105
    // mm instead.
    EXPECT_NEAR(pxToMm(second.center().x()), 105, 1.0);
    EXPECT_NEAR(pxToMm(second.bottom()), 100, 0.5);  // capitals sit on the baseline
    // Turned a quarter counter-clockwise about its reference point: the line runs
    // up from (150, 250) and its glyphs hang to the right of it.
    const QRect turned =
        inkBounds(page, QRect(0, 180 * kDpi / 25.4, page.width(), 80 * kDpi / 25.4));
    ASSERT_FALSE(turned.isNull());
    // Six capitals in a row are far wider than high, so a box more than three times as high as
    // wide can only come from the turned line.
    EXPECT_GT(turned.height(), 3 * turned.width());
    EXPECT_NEAR(pxToMm(turned.bottom()), 250, 1.0);
    EXPECT_GT(pxToMm(turned.left()), 150);
    // The 10 mm character height reaches from 150 to 160 mm, with half a millimetre to spare.
    EXPECT_LT(pxToMm(turned.right()), 160.5);
}

// ---- values ----

TEST_F(PressTest, MarginsAreTruncated) {
    engine->SetMargins(4.99, 5, 5, 5);
    double l = 0, t = 0, r = 0, b = 0;
    engine->GetMargins(&l, &t, &r, &b);
    EXPECT_EQ(l, 4);
    EXPECT_EQ(t, 5);
    EXPECT_EQ(r, 5);
    EXPECT_EQ(b, 5);
    // 7.5 becomes 7, so nothing is rounded up, and 0.009 becomes 0. The 300 exceeds the sheet's
    // 297 mm and still comes back unchanged: margins are not limited to the paper.
    engine->SetMargins(12.345, 0.009, 7.5, 300);
    engine->GetMargins(&l, &t, &r, &b);
    EXPECT_EQ(l, 12);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(b, 300);
}

TEST_F(PressTest, PageFormatSetsTheOrientationAndThreeOnlyReapplies) {
    engine->put_PageFormat(2);
    std::int16_t format = 0;
    engine->get_PageFormat(&format);
    EXPECT_EQ(format, 2);
    double w = 0, h = 0;
    engine->GetPageSize(&w, &h);
    std::uint32_t pw = 0, ph = 0;
    engine->GetPhysicalPageSize(&pw, &ph);
    // Portrait gives 2480 x 3508, so a width above the height shows that the device page was
    // turned, not just the number stored.
    EXPECT_GT(pw, ph);

    // Values that this queue does not report itself, so that it can be seen below whether they
    // were replaced.
    engine->put_dblOffsetX(99);
    engine->put_dblOffsetY(98);
    double ox = 0;
    engine->get_dblOffsetX(&ox);
    EXPECT_EQ(ox, 99);
    // Format 3 is not an orientation of its own: the engine stays at 2 but reads the offsets from
    // the printer again, which drops the 99 set above.
    engine->put_PageFormat(3);
    engine->get_PageFormat(&format);
    EXPECT_EQ(format, 2);
    engine->get_dblOffsetX(&ox);
    EXPECT_EQ(ox, 0);  // re-applied from the printer
    engine->put_PageFormat(1);
    engine->get_PageFormat(&format);
    EXPECT_EQ(format, 1);
}

TEST_F(PressTest, PageFormatThreePicksUpANewCalibration) {
    const QString file = qvpress::CalibrationFile::path(inst->programDir());
    ASSERT_TRUE(qvpress::CalibrationFile::save(file, {{"PDF", 1, 2.5, 3.5}}));
    double cx = 0, cy = 0;
    diagnostics->GetCalibration(&cx, &cy);
    EXPECT_EQ(cx, 0);  // the list was read when the engine was made
    // A record saved behind a running engine has no effect on it, not even through format 3. That
    // is why the tests that need a record from the start call createEngine() after saving.
    engine->put_PageFormat(3);
    diagnostics->GetCalibration(&cx, &cy);
    EXPECT_EQ(cx, 0);  // re-apply uses the list in memory
}

// ---- the calibration question ----

TEST_F(PressTest, EveryJobOfAnUncalibratedPrinterAsksAndTheOrderNever) {
    // The question belongs to the job, not to the engine: a "Yes" given for the first job is not
    // remembered for the second.
    for (int i = 0; i < 2; ++i) {
        engine->StartPrintJob(QStringLiteral("Lumetrion Druckvorlage"));
        engine->EndPrintJob();
    }
    EXPECT_EQ(notCalibratedAsked, 2);
    // Just the title differs from the jobs above, so it is the title that spares the order the
    // question.
    engine->StartPrintJob(QStringLiteral("Lumetrion Bestellung"));
    engine->EndPrintJob();
    EXPECT_EQ(notCalibratedAsked, 2);
}

// "Do you still want to print ?" Yes prints, uncalibrated and without a
// calibration dialog in the way (the step has its own button for that).
TEST_F(PressTest, AnsweringYesPrintsTheJob) {
    // The number of the button to press; the fixture hands the dialog's result back to the engine.
    answerNotCalibrated = 1;
    // 100 dpi will do, because the test asks whether there is ink and not where it is.
    const QImage page = printPage([](IQVPressing& e) { e.PrintLine(20, 20, 120, 20); }, 100);
    EXPECT_EQ(notCalibratedAsked, 1);
    ASSERT_FALSE(page.isNull());
    EXPECT_FALSE(inkBounds(page).isNull()) << "the line was not printed";
}

// No prints nothing: no job reaches the queue, no progress window shows, and
// the caller reads a cancelled job from the error state.
TEST_F(PressTest, AnsweringNoPrintsNothing) {
    answerNotCalibrated = 2;
    engine->StartPrintJob(QStringLiteral("Lumetrion Druckvorlage"));
    EXPECT_EQ(notCalibratedAsked, 1);
    std::uint32_t state = 0;
    engine->GetErrorState(&state);
    // The state is set as soon as StartPrintJob returns, so a caller can find out before it paints
    // a page.
    EXPECT_EQ(state, IQVPressing::kSpoolAppAbort);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("qvpress-1000") && w->isVisible());
    // A caller that does not check the state goes on like this. The page calls must do nothing and
    // must leave the abort state as it is.
    engine->StartPage();
    engine->PrintLine(20, 20, 120, 20);
    engine->EndPage();
    engine->GetErrorState(&state);
    EXPECT_EQ(state, IQVPressing::kSpoolAppAbort);
    engine->EndPrintJob();
    // 0 stands for no job, so the variable starts at 99 to show that GetLastJob really wrote to
    // it.
    std::uint32_t job = 99;
    QString queueName;
    diagnostics->GetLastJob(&job, &queueName);
    EXPECT_EQ(job, 0u) << "a job declined at the question reached the printer";
    // The next job asks again and, answered Yes, prints.
    answerNotCalibrated = 1;
    // There is no ClearError() in between: the new job must not inherit the abort of the declined
    // one.
    EXPECT_FALSE(printPage([](IQVPressing& e) { e.PrintLine(20, 20, 120, 20); }, 100).isNull());
    EXPECT_EQ(notCalibratedAsked, 2);
}

// Cancel in the calibration dialog prints nothing: no sheet, no job.
TEST_F(PressTest, CancelInTheCalibrationDialogPrintsNothing) {
    int calibrationDialogs = 0;
    onDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("qvpress-209"));
        ++calibrationDialogs;
        return press(dialog, 2);  // Cancel
    });
    engine->CalibPrinter();
    EXPECT_EQ(calibrationDialogs, 1);
    EXPECT_EQ(notCalibratedAsked, 0);
    std::uint32_t job = 99;
    QString queueName;
    diagnostics->GetLastJob(&job, &queueName);
    EXPECT_EQ(job, 0u);
    // The installation starts without this file, so its presence would mean that Cancel had saved
    // something.
    EXPECT_FALSE(QFile::exists(qvpress::CalibrationFile::path(inst->programDir())));
}

// ---- progress window and cancelling ----

TEST_F(PressTest, CancelPrintingAbandonsTheJob) {
    engine->StartPrintJob(QStringLiteral("Lumetrion Druckvorlage"));
    engine->StartPage();
    engine->PrintLine(10, 10, 100, 10);
    QDialog* window = nullptr;
    // The progress window stays open while the job runs and does not pass through the dialog
    // handler, which would fail this test because no onDialog is set. It is therefore looked up by
    // its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qvpress-1000") && w->isVisible())
            window = qobject_cast<QDialog*>(w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("control207"))->text(),
              QStringLiteral("#1"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("control208"))->text(),
              QStringLiteral("#1"));
    window->grab().save(screenshotDir() + QStringLiteral("/qvpress-progress.png"));
    // The click marks the job as aborted but does not close it. The caller still goes through
    // EndPage and EndPrintJob, where the abandoned job is dropped instead of being sent.
    click(*window, 203);
    engine->PrintLine(10, 20, 100, 20);
    engine->EndPage();
    std::uint32_t state = 0;
    engine->GetErrorState(&state);
    EXPECT_EQ(state, IQVPressing::kSpoolAppAbort);
    engine->EndPrintJob();
    std::uint32_t job = 99;
    QString queueName;
    diagnostics->GetLastJob(&job, &queueName);
    EXPECT_EQ(job, 0u) << "a cancelled job reached the printer";
    engine->ClearError();
    engine->GetErrorState(&state);
    EXPECT_EQ(state, 0u);
}

// ---- calibration dialog ----

TEST_F(PressTest, CalibrationValuesAccumulate) {
    const QString file = qvpress::CalibrationFile::path(inst->programDir());
    // The foreign record comes first, so the test also shows that the engine looks up its own
    // printer's name and that saving leaves the other entry untouched and in place.
    ASSERT_TRUE(qvpress::CalibrationFile::save(file, {{"Other", 1, 7, 7}, {"PDF", 1, 1.0, 2.0}}));
    QString shown;
    onDialog([&](QDialog& dialog) {
        // Read before anything is typed, so this is the text for the stored values 1.0 and 2.0.
        shown = dialog.findChild<QLabel*>(QStringLiteral("control218"))->text();
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("control221"))->text(),
                  QStringLiteral("PDF"));
        dialog.findChild<QLineEdit*>(QStringLiteral("control214"))->setText(QStringLiteral("1.5"));
        dialog.findChild<QLineEdit*>(QStringLiteral("control216"))->setText(QStringLiteral("-0.5"));
        dialog.grab().save(screenshotDir() + QStringLiteral("/qvpress-calibration.png"));
        return press(dialog, 1);
    });
    engine->CalibPrinter();
    EXPECT_EQ(shown, QStringLiteral("The printer is calibrated with\nValue1=1.0 and Value2=2.0"));
    const qvpress::CalibrationList list = qvpress::CalibrationFile::load(file);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (qvpress::CalibrationRecord{"Other", 1, 7, 7}));
    // The typed values are corrections to the stored ones: 1.0 + 1.5 = 2.5 and 2.0 - 0.5 = 1.5.
    EXPECT_EQ(list[1], (qvpress::CalibrationRecord{"PDF", 1, 2.5, 1.5}));
    double cx = 0, cy = 0;
    // Values entered in the dialog reach the running engine at once, without createEngine(),
    // unlike a file saved from outside.
    diagnostics->GetCalibration(&cx, &cy);
    EXPECT_EQ(cx, 2.5);
    EXPECT_EQ(cy, 1.5);
}

TEST_F(PressTest, SpinButtonsStepTheValues) {
    onDialog([&](QDialog& dialog) {
        auto* spin = dialog.findChild<QWidget*>(QStringLiteral("control215"));
        spin->findChild<QAbstractButton*>(QStringLiteral("up"))->click();
        spin->findChild<QAbstractButton*>(QStringLiteral("up"))->click();
        dialog.findChild<QWidget*>(QStringLiteral("control217"))
            ->findChild<QAbstractButton*>(QStringLiteral("down"))
            ->click();
        // Two clicks up give 2 and one click down gives -1: the steps are whole ones counted from
        // zero, and negative values are allowed.
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("control214"))->text(),
                  QStringLiteral("2"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("control216"))->text(),
                  QStringLiteral("-1"));
        return press(dialog, 2);
    });
    engine->CalibPrinter();
    EXPECT_FALSE(QFile::exists(
        qvpress::CalibrationFile::path(inst->programDir())));  // cancelled: nothing written
}

TEST_F(PressTest, ResetCalibrationDeletesTheFileAndTheEngineForgetsIt) {
    const QString file = qvpress::CalibrationFile::path(inst->programDir());
    ASSERT_TRUE(qvpress::CalibrationFile::save(file, {{"PDF", 1, 3, 4}}));
    // The engine must have read 3 and 4 before the reset, or the zeros checked at the end would
    // prove nothing.
    createEngine();
    onDialog([&](QDialog& dialog) { return press(dialog, 219); });
    engine->CalibPrinter();
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_FALSE(messages.isEmpty());
    // The confirmation is a message box, not a dialog, so the fixture gives it the request's
    // default answer; the file is gone, so that answer confirms the reset.
    EXPECT_EQ(messages.last(),
              QStringLiteral("Printercalibration\tDo you want to reset the calibration ?"));
    double cx = 9, cy = 9;
    diagnostics->GetCalibration(&cx, &cy);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    // The next job asks again.
    engine->StartPrintJob(QStringLiteral("Lumetrion Druckvorlage"));
    engine->EndPrintJob();
    EXPECT_EQ(notCalibratedAsked, 1);
}

TEST_F(PressTest, OrientationComesBackWhenTheDialogGoes) {
    onDialog([&](QDialog& dialog) {
        // click() rather than press(), because the dialog stays open here and its result is not
        // set until Cancel.
        click(dialog, 212);  // Landscape
        return press(dialog, 2);
    });
    engine->CalibPrinter();
    std::int16_t format = 0;
    engine->get_PageFormat(&format);
    EXPECT_EQ(format, 1);
}

// ---- handing jobs to the queue ----

namespace {

// A PDF of a few hundred kilobytes (a noisy picture does not compress).
QString bigPdf(const QString& dir) {
    const QString path = dir + QStringLiteral("/big.pdf");
    QPdfWriter writer(path);
    QImage noise(600, 600, QImage::Format_RGB32);
    // The fixed seed makes the noise, and with it the size of the PDF, the same in each run.
    quint32 seed = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits fill the three colour channels; the low bits of such a generator
            // repeat after a short period and would compress better.
            noise.setPixel(x, y, seed >> 8);
        }
    QPainter painter(&writer);
    painter.drawImage(QRect(0, 0, 4000, 4000), noise);
    // Ends the PDF document; the caller needs the complete file, and the writer closes it on
    // return.
    painter.end();
    return path;
}

// Polls up to 100 times with pauses of 100 ms, about 10 s, for a final state. A job that is not
// listed or does not finish comes back as pending, which the caller's comparison then rejects.
ipp_jstate_t jobState(const char* queue, int id) {
    for (int i = 0; i < 100; ++i) {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
        ipp_jstate_t state = IPP_JSTATE_PENDING;
        bool found = false;
        for (int j = 0; j < n; ++j)
            if (jobs[j].id == id) {
                state = jobs[j].state;
                found = true;
            }
        cupsFreeJobs(n, jobs);
        if (found && state >= IPP_JSTATE_CANCELED) return state;
        QThread::msleep(100);
    }
    return IPP_JSTATE_PENDING;
}

}  // namespace

TEST(CupsQueue, AJobCancelledWhileBeingSentIsWithdrawn) {
    QTemporaryDir dir;
    const QString pdf = bigPdf(dir.path());
    // More than 196608 bytes, so that the transfer is still under way when the callback is asked
    // for the second time.
    ASSERT_GT(QFileInfo(pdf).size(), 3 * 64 * 1024);
    int asked = 0;
    // The callback says whether to go on: the first call returns true (1 < 2), the second false (2
    // < 2). The job thus exists at the queue before it is cancelled.
    const qvpress::CupsQueue::Submission sent = qvpress::CupsQueue::submitPdf(
        QStringLiteral("PDF"), pdf, QStringLiteral("Lumetrion printjob"), {{"media", "A4"}},
        [&] { return ++asked < 2; });
    EXPECT_TRUE(sent.cancelled);
    // The id is reported for a cancelled job too, and it is needed to ask the queue what became of
    // it.
    ASSERT_GT(sent.jobId, 0);
    EXPECT_EQ(jobState("PDF", sent.jobId), IPP_JSTATE_CANCELED);
}
