// The print step without a printer: the messages first, then the job can go
// into a PDF file.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testing/TempInstallation.h"

#include "PrintBar.h"
#include "PrintStep.h"
#include "model/QvcomposerDoc.h"
#include "platformui/MessageLayer.h"
#include "testing/PdfQueueJobs.h"
#include "testing/SheetBuilders.h"

namespace {

class PrintStepTest : public ::testing::Test {
protected:
    // A registry of its own: no component of this machine answers.
    qv::testing::TempInstallation inst_;

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        doc_.SetPrinterInfo({[] { return false; }, {}});
        doc_.SetMessageFn(
            [this](qv::CQvcomposerDoc::MessageKind, const QString&, std::uint32_t id) {
                log_ << QString::number(id);
                return 1u;
            });
    }

    // Answers message boxes with `answer` and the PDF dialog with `pdf` (empty: Cancel).
    qv::ScopedMessageHandler Answer(int answer, const QString& pdf) {
        return qv::ScopedMessageHandler(
            [this, answer](const qv::MessageRequest& r) {
                log_ << r.text.section(QLatin1Char('\n'), 0, 0);
                return answer;
            },
            [this, pdf](QDialog& d) {
                log_ << d.objectName();
                auto* files = qobject_cast<QFileDialog*>(&d);
                if (!files || pdf.isEmpty()) return int(QDialog::Rejected);
                files->selectFile(pdf);
                return int(QDialog::Accepted);
            });
    }

    QTemporaryDir dir_;
    qv::CQvcomposerDoc doc_;
    CPrintBar bar_;
    QStringList log_;
};

// Without a printer "start printing" goes straight to the PDF file dialog,
// with no message in the way.
TEST_F(PrintStepTest, NoPrinterGoesStraightToAPdfFile) {
    CPrintStep step(doc_, bar_, nullptr, {});
    EXPECT_FALSE(step.HasPrinter());
    {
        auto answer = Answer(qv::IDOK, {});
        EXPECT_FALSE(step.StartPrinting());  // the file dialog cancelled
        EXPECT_FALSE(step.StartPrinting());
    }
    const QString dialog = QString::fromLatin1(CPrintStep::kPdfDialogName);
    EXPECT_EQ(log_, QStringList({dialog, dialog}));
}

// The printer's own commands, reached without a printer all the same (their
// buttons are disabled): 9135 once per run, then 9113 in a warning box.
TEST_F(PrintStepTest, PrinterCommandsWithoutAPrinterWarn) {
    CPrintStep step(doc_, bar_, nullptr, {});
    QList<unsigned> icons;
    {
        const qv::ScopedMessageHandler handler(
            [&](const qv::MessageRequest& r) {
                log_ << r.text.section(QLatin1Char('\n'), 0, 0);
                icons << (r.style & 0xF0u);  // the icon bits
                return qv::IDOK;
            },
            [](QDialog&) { return int(QDialog::Rejected); });
        step.AdjustPrinter();
        step.CalibratePrinter();
    }
    EXPECT_EQ(log_, QStringList({"9135", "Printing error.", "Printing error."}));
    EXPECT_EQ(icons, QList<unsigned>({unsigned(qv::MB_ICONWARNING), unsigned(qv::MB_ICONWARNING)}));
}

// A 2 x 5 sheet, start 3 and 5 labels, into a PDF file: cells 3-7 are inked,
// the others blank.
TEST_F(PrintStepTest, ThePdfFileHoldsTheChosenLabels) {
    qv::testing::AddCardSheet(doc_.m_page);
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    doc_.m_page.AddImage(qv::Bitmap(red, 24), 10, 10, 0, 39.4, 0, 0);
    bar_.Enter(doc_.m_page, {});
    bar_.StartField()->setValue(3);
    bar_.CountField()->setValue(5);
    bar_.QualityBox()->setCurrentIndex(0);  // low
    CPrintStep step(doc_, bar_, nullptr, {});
    const QString pdf = dir_.filePath(QStringLiteral("labels.pdf"));
    {
        auto answer = Answer(qv::IDYES, pdf);
        ASSERT_TRUE(step.StartPrinting());
    }
    EXPECT_TRUE(log_.contains(QString::fromLatin1(CPrintStep::kPdfDialogName)));
    const QImage page = qv::testing::RasterisePdf(pdf, 30);
    ASSERT_FALSE(page.isNull());
    for (int cell = 1; cell <= 10; ++cell) {
        const int c = (cell - 1) % 2, r = (cell - 1) / 2;
        // The middle of the red square in that cell (25 + 105 c, 25 + 59.4 r mm).
        const QColor p =
            page.pixelColor(int((30.0 + 105 * c) * 30 / 25.4), int((30.0 + 59.4 * r) * 30 / 25.4));
        const bool inked = p.red() > 200 && p.green() < 80;
        EXPECT_EQ(inked, cell >= 3 && cell <= 7) << "cell " << cell;
    }
}

}  // namespace
