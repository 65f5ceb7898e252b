/*
 * Turns the print step's buttons into jobs for one of two targets, the printing engine or a PDF
 * file. Both routes meet in Print, which takes quality and mirroring from the bar, offers the job
 * to the merge print if one is set, and otherwise composes the document's page. The outcome then
 * goes through Report, which shows the message and gives the bool that travels back to the caller.
 * Adjusting and calibrating skip that path and call the engine directly, behind the same readiness
 * check.
 */
#include "PrintStep.h"

#include <QCoreApplication>
#include <QDir>
#include <QSpinBox>

#include "PrintBar.h"
#include "interfaces/IQVPressing.h"
#include "model/EnginePrintTarget.h"
#include "model/PdfPrintTarget.h"
#include "model/PrintComposer.h"
#include "model/QvcomposerDoc.h"
#include "pictures/OutputMessage.h"
#include "platformui/MessageLayer.h"
#include "platformui/WaitCursor.h"

namespace {

// Only marked for translation here; the lookup happens in Report, each time a box is shown.
const char* const kCaption = QT_TRANSLATE_NOOP("CPrintStep", "print");

}  // namespace

CPrintStep::CPrintStep(qv::CQvcomposerDoc& document, CPrintBar& bar, QWidget* window, Hooks hooks)
    : m_doc(document), m_bar(bar), m_pWindow(window), m_hooks(std::move(hooks)) {}

bool CPrintStep::StartPrinting() {
    // Without a printer the print goes into a PDF file, as the step's help
    // text and the button's tooltip say.
    if (!HasPrinter()) return PrintToPdf();
    // An installed printer that is not ready is an error and does not fall back to the PDF file.
    // The second test also protects the dereference below.
    if (!m_doc.PrinterReady() || !m_doc.GetPressing()) {
        COutputMessage::Warning(COutputMessage::kPrintingError, m_pWindow);
        return false;
    }
    qv::EnginePrintTarget target(*m_doc.GetPressing());
    qv::WaitCursor wait;
    return Print(target, true);
}

bool CPrintStep::HasPrinter() const {
    return m_doc.PrinterInstalled();
}

bool CPrintStep::PrintToPdf() {
    qv::MessageLayer::FileDialogRequest request;
    request.caption = QCoreApplication::translate("CPrintStep", "Save the print as a PDF file");
    request.directory = QDir::homePath();
    request.fileName = QStringLiteral("lumetrion.pdf");
    request.filter = QCoreApplication::translate("CPrintStep", "PDF file (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    request.objectName = QString::fromLatin1(kPdfDialogName);
    const QString path = qv::MessageLayer::getSaveFileName(m_pWindow, request);
    // An empty path means Cancel: leave before a target exists, without a message.
    if (path.isEmpty()) return false;
    qv::PdfPrintTarget target(path);
    qv::WaitCursor wait;
    // Without a printer the whole page is printable.
    return Print(target, false);
}

bool CPrintStep::Print(qv::PrintTarget& target, bool toPrinter) {
    qv::PrintRequest request;
    request.dpi = m_bar.QualityDpi();
    request.mirror = m_bar.Mirroring();
    std::optional<qv::PrintResult> merged;
    // Calling an empty std::function would throw, hence the test. A result from the merge print is
    // final even when it reports a failure or a cancel; the page itself is printed only if no
    // function is set or it returns nothing.
    if (m_mergePrint) merged = m_mergePrint(target, request, m_bar.StartField()->value());
    const qv::PrintResult result =
        merged ? *merged : qv::PrintComposer::Print(m_doc.m_page, target, request);
    return Report(result, toPrinter);
}

// Only Printed gives true. The toPrinter flag just selects the message for a failed start or job.
bool CPrintStep::Report(const qv::PrintResult& result, bool toPrinter) {
    switch (result.status) {
        case qv::PrintResult::Status::Printed:
            return true;
        case qv::PrintResult::Status::Cancelled:
            return false;  // the user's own choice
        case qv::PrintResult::Status::RenderFailed:
            qv::MessageLayer::messageBox(
                m_pWindow,
                QCoreApplication::translate(
                    "CPrintStep",
                    "The page cannot be printed: %1.\nPlease choose a lower print "
                    "quality.")
                    .arg(result.reason),
                QCoreApplication::translate("CPrintStep", kCaption),
                qv::MB_OK | qv::MB_ICONWARNING);
            return false;
        case qv::PrintResult::Status::StartFailed:
        case qv::PrintResult::Status::JobFailed:
            if (toPrinter)
                COutputMessage::Warning(COutputMessage::kPrintingError, m_pWindow);
            else
                qv::MessageLayer::messageBox(
                    m_pWindow,
                    QCoreApplication::translate("CPrintStep",
                                                "The PDF file could not be written: %1")
                        .arg(result.reason),
                    QCoreApplication::translate("CPrintStep", kCaption),
                    qv::MB_OK | qv::MB_ICONWARNING);
            return false;
    }
    // The switch has no default, so a status without a case ends here and counts as not printed.
    return false;
}

void CPrintStep::AdjustPrinter() {
    if (!m_doc.PrinterReady() || !m_doc.GetPressing()) {
        COutputMessage::Warning(COutputMessage::kPrintingError, m_pWindow);
        return;
    }
    std::uint32_t result = 0;
    m_doc.GetPressing()->SetupPrinter(&result);
    // The margins are read again when the next job is composed.
}

void CPrintStep::CalibratePrinter() {
    if (!m_doc.PrinterReady() || !m_doc.GetPressing()) {
        COutputMessage::Warning(COutputMessage::kPrintingError, m_pWindow);
        return;
    }
    IQVPressing& engine = *m_doc.GetPressing();
    // A page wider than high is calibrated in landscape.
    const qv::CDesignPage& page = m_doc.m_page;
    // The comparison is strict: 297 x 210 gives landscape, while a square page stays portrait.
    const std::int16_t wanted = page.GetPageWidth() > page.GetPageHeight() ? IQVPressing::kLandscape
                                                                           : IQVPressing::kPortrait;
    std::int16_t current = 0;
    engine.get_PageFormat(&current);
    // Must come before the calibration, which would otherwise run in the engine's previous
    // orientation. The format is not put back afterwards.
    if (current != wanted) engine.put_PageFormat(wanted);
    engine.CalibPrinter();
}
