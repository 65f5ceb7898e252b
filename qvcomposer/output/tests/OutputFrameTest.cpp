// The output commands in the main frame: step 5's picture and e-mail, step 6's
// print bar and printing without a printer, walked with the frame's buttons.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "AppPaths.h"
#include "FrameFixture.h"
#include "OutputTestSupport.h"
#include "PrintBar.h"
#include "commands/CommandIds.h"
#include "frame/MainFrame.h"
#include "frame/PromoTexts.h"
#include "frame/StepBar.h"
#include "platformui/MessageLayer.h"
#include "view/DesignView.h"

namespace {

// The standard output of a tool, or empty when it cannot run.
QString RunTool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

class OutputFrameTest : public FrameFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFrame(fixture.Path("qvdata/drv/labels/LP4711.lqd")));
        ASSERT_EQ(frame->GetStep(), 3);
    }

    CPrintBar* Bar() {
        return dynamic_cast<CPrintBar*>(
            frame->GetStepBar(6)->findChild<QWidget*>(QStringLiteral("printBarFields")));
    }
};

// Step 5: "save as image" writes the picture; "send design by e-mail" hands a
// fresh picture to the mail program.
TEST_F(OutputFrameTest, StepFiveSavesAndMails) {
    GoTo(5);
    QFile mailer(fixture.Path("bin/qvmailer"));
    ASSERT_TRUE(mailer.open(QIODevice::WriteOnly));
    mailer.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\n");
    mailer.close();
    mailer.setPermissions(mailer.permissions() | QFileDevice::ExeOwner);
    const QString picture = fixture.Path("mine.png");
    modal = [&](QDialog& d) {
        if (d.objectName() == QLatin1String("qvcomposer-225")) {
            d.findChild<QRadioButton*>(QStringLiteral("resolution75"))->click();
            return int(QDialog::Accepted);
        }
        return qv::MessageLayer::answerFileDialog(d, picture);
    };
    Press(cmd::ID_SAVE_AS_IMAGE);
    EXPECT_EQ(QImageReader(picture).format(), QByteArray("png"));
    EXPECT_TRUE(frame->grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-step5.png")));

    Press(cmd::ID_SEND_MAIL);
    EXPECT_TRUE(QFile::exists(CAppPaths::TempPictureFile()));
    QFile args(mailer.fileName() + QStringLiteral(".args"));
    for (int i = 0; i < 100 && !args.exists(); ++i) QTest::qWait(50);
    QTest::qWait(100);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()),
              QStringLiteral("2|") + CAppPaths::TempPictureFile() + QLatin1Char('|'));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// Step 5's "save as PDF": the button asks for the file, and the file is a
// whole PDF holding the design's text as text.
TEST_F(OutputFrameTest, StepFiveSavesAsPdfWithTheTextAsText) {
    ASSERT_TRUE(frame->OpenTemplate(fixture.Path("qvdata/drv/inv_garden.lqd")));
    GoTo(5);
    const QString pdf = fixture.Path("Gartenfest.pdf");
    QString caption;
    modal = [&](QDialog& d) {
        caption = d.windowTitle();
        return qv::MessageLayer::answerFileDialog(d, pdf);
    };
    dialogs.clear();
    messages.clear();
    Press(cmd::ID_SAVE_AS_PDF);
    EXPECT_EQ(dialogs, QStringList({"qvcomposer-savepdf"}));
    EXPECT_EQ(caption, "Save as PDF");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no file " << pdf.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")) << "the file is whole";
    const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Gartenfest"))) << text.toStdString();
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))))
        << info.toStdString();

    // Cancelling the dialog writes nothing and says nothing.
    const QDir folder(QFileInfo(pdf).absolutePath());
    const QStringList before = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    modal = [](QDialog&) { return int(QDialog::Rejected); };
    Press(cmd::ID_SAVE_AS_PDF);
    EXPECT_EQ(dialogs.size(), 2);
    EXPECT_EQ(folder.entryList({QStringLiteral("*.pdf")}, QDir::Files), before);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// Step 6 on a 2 x 5 sheet: the label fields, "Arrange" followed when the step is
// entered again, mirroring shown in the view and undone when the step is left.
TEST_F(OutputFrameTest, StepSixPrintBar) {
    GoTo(6);
    CPrintBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->LabelGroup()->isVisible());
    EXPECT_EQ(bar->StartField()->value(), 1);
    EXPECT_EQ(bar->CountField()->value(), 10);
    EXPECT_TRUE(document.Page().GetMultiLabel());
    EXPECT_FALSE(frame->GetDesignView()->IsEditEnabled());
    for (int id : {cmd::ID_CALIBRATE_PRINTER, cmd::ID_ADJUST_PRINTER, cmd::ID_START_PRINTING})
        EXPECT_TRUE(frame->GetStepBar(6)->GetButton(id)->isVisible()) << id;
    EXPECT_TRUE(frame->grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-step6.png")));

    QTest::mouseClick(bar->ArrangeBox(), Qt::LeftButton);
    EXPECT_FALSE(document.Page().GetMultiLabel());
    GoTo(5);
    EXPECT_TRUE(frame->GetDesignView()->IsEditEnabled());
    GoTo(6);
    EXPECT_FALSE(document.Page().GetMultiLabel()) << "entering step 6 follows Arrange";
    bar->ArrangeBox()->click();

    QTest::mouseClick(bar->MirrorBox(), Qt::LeftButton, {},
                      QPoint(6, bar->MirrorBox()->height() / 2));
    EXPECT_TRUE(frame->GetDesignView()->GetMirror());
    GoTo(5);
    EXPECT_FALSE(frame->GetDesignView()->GetMirror());
    EXPECT_FALSE(document.Page().GetMultiLabel());
}

// No printer: the step says so in its help text and tooltips, "adjust
// printer" and "Calibrate Printer" are disabled, "continue" too (the last
// step), and "start printing" goes straight to the PDF file, which holds the
// print; the view keeps its zoom.
TEST_F(OutputFrameTest, PrintingWithoutAPrinterGivesAPdfFile) {
    GoTo(6);
    CStepBar* bar = frame->GetStepBar(6);
    EXPECT_EQ(frame->GetPromoText(), kPromoPrintWithoutPrinter);
    EXPECT_TRUE(PromoText(kPromoPrintWithoutPrinter).startsWith("No printer can be reached"));
    for (int id : {cmd::ID_ADJUST_PRINTER, cmd::ID_CALIBRATE_PRINTER}) {
        QToolButton* button = bar->GetButton(id);
        EXPECT_TRUE(button->isVisible()) << id;
        EXPECT_FALSE(button->isEnabled()) << id;
        EXPECT_TRUE(button->toolTip().startsWith("No printer can be reached"))
            << button->toolTip().toStdString();
    }
    EXPECT_TRUE(bar->GetButton(cmd::ID_START_PRINTING)->toolTip().contains("PDF"));
    EXPECT_FALSE(bar->GetButton(cmd::ID_WIZNEXT)->isEnabled());
    EXPECT_TRUE(
        frame->grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-step6-noprinter.png")));

    const double zoom = frame->GetDesignView()->GetZoom();
    const double scale = frame->GetDesignView()->GetScale();
    const QString pdf = fixture.Path("print.pdf");
    modal = [&](QDialog& d) {
        if (d.objectName() == QLatin1String("qvcomposer-printpdf"))
            return qv::MessageLayer::answerFileDialog(d, pdf);
        return int(QDialog::Accepted);
    };
    dialogs.clear();
    messages.clear();
    Press(cmd::ID_START_PRINTING);
    EXPECT_EQ(dialogs, QStringList({"qvcomposer-printpdf"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(frame->GetDesignView()->GetZoom(), zoom);
    EXPECT_DOUBLE_EQ(frame->GetDesignView()->GetScale(), scale);
    EXPECT_DOUBLE_EQ(document.Page().GetScale(), scale);

    // Back in step 5, "continue" works again.
    GoTo(5);
    EXPECT_TRUE(frame->GetStepBar(5)->GetButton(cmd::ID_WIZNEXT)->isEnabled());
}

// With a printer the step's usual help text and tooltips, and every print
// button enabled.
TEST_F(OutputFrameTest, StepSixWithAPrinter) {
    document.Model().SetPrinterInfo({[] { return true; }, {}});
    GoTo(6);
    CStepBar* bar = frame->GetStepBar(6);
    EXPECT_EQ(frame->GetPromoText(), 1105);
    for (int id : {cmd::ID_ADJUST_PRINTER, cmd::ID_CALIBRATE_PRINTER, cmd::ID_START_PRINTING})
        EXPECT_TRUE(bar->GetButton(id)->isEnabled()) << id;
    EXPECT_EQ(bar->GetButton(cmd::ID_ADJUST_PRINTER)->toolTip(), "adjust your printer");
    EXPECT_EQ(bar->GetButton(cmd::ID_START_PRINTING)->toolTip(),
              "Click here to print your layout.");
    EXPECT_FALSE(bar->GetButton(cmd::ID_WIZNEXT)->isEnabled());
    EXPECT_TRUE(
        frame->grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-step6-printer.png")));
}

}  // namespace
