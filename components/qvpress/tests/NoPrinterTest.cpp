// Without any printer queue (the printing system cannot be reached) the engine
// is inert: it reports no printer and changes nothing.
#include "PressFixture.h"
#include "imaging/Bitmap.h"

namespace {

// The printing system is pointed at a socket that does not exist before
// anything in this program asks it (libcups keeps the server it first used).
const bool kNoPrintingSystem = qputenv("CUPS_SERVER", "/nonexistent/qvpress-test.sock");

}  // namespace

TEST_F(PressTest, WithoutAPrinterTheEngineIsInert) {
    ASSERT_TRUE(kNoPrintingSystem);
    std::uint32_t installed = 99;
    engine->IsPrinterInstalled(&installed);
    EXPECT_EQ(installed, 0u);
    std::uint32_t result = 0;
    engine->SetupPrinter(&result);
    EXPECT_EQ(result, IQVPressing::kSetupCancelled);

    // Members leave their out-parameters alone and show nothing.
    double l = -7, t = -7, r = -7, b = -7;
    engine->SetMargins(5, 5, 5, 5);
    engine->GetMargins(&l, &t, &r, &b);
    EXPECT_EQ(l, -7);
    std::int16_t format = -7;
    engine->put_PageFormat(2);
    engine->get_PageFormat(&format);
    EXPECT_EQ(format, -7);
    std::uint32_t dc = 7, state = 7, w = 7, h = 7;
    engine->GetPrinterDC(&dc);
    engine->GetErrorState(&state);
    engine->GetPhysicalPageSize(&w, &h);
    EXPECT_EQ(dc, 7u);
    EXPECT_EQ(state, 7u);
    EXPECT_EQ(w, 7u);
    double pw = -7, ph = -7, ox = -7;
    engine->GetPageSize(&pw, &ph);
    engine->get_dblOffsetX(&ox);
    EXPECT_EQ(pw, -7);
    EXPECT_EQ(ox, -7);

    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    const qv::Bitmap picture(image);
    EXPECT_EQ(engine->StartPrintJob(QStringLiteral("Lumetrion Druckvorlage")), qv::S_OK);
    engine->StartPage();
    engine->PrintBitmap(&picture, 10, 10, 10, 10, 0, 0);
    engine->PrintText(QStringLiteral("x"), QStringLiteral("Arial"), 0, 3, 10, 10, 0);
    engine->PrintLine(0, 0, 10, 10);
    engine->EndPage();
    engine->EndPrintJob();
    engine->CalibPrinter();
    engine->SetupPage();
    EXPECT_EQ(notCalibratedAsked, 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    std::uint32_t job = 5;
    QString queueName;
    diagnostics->GetLastJob(&job, &queueName);
    EXPECT_EQ(job, 0u);
}
