/*
 * Runs the print command from option checks to the finished job. Options that can be judged alone
 * are checked first, then the template is loaded, because only it tells whether labels, and with
 * them --first, --count and --merge, make sense. After that a print target is chosen, a PDF file
 * or the printing engine, and the rest works on that target alike. A merge job goes through
 * MergeJob and returns early; otherwise the label range is set on the page and PrintComposer
 * prints it once. Each failure ends the run with a status from ExitStatus.
 */
#include "PrintCommand.h"

#include <cstdint>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStringList>

#include "BatchCommands.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "OptionValues.h"
#include "Progress.h"
#include "TemplateFiles.h"
#include "interfaces/IQVPressing.h"
#include "merge/AddressList.h"
#include "merge/MergeJob.h"
#include "model/DesignPage.h"
#include "model/EnginePrintTarget.h"
#include "model/LabelRange.h"
#include "model/PdfPrintTarget.h"
#include "model/PrintComposer.h"
#include "model/TemplateCodes.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"

namespace qvbatch {

namespace {

// Gives the reason in words for the engine message, which also prints the code itself, so codes
// falling to the default can still be told apart.
QString HResultText(qv::HRESULT hr) {
    switch (hr) {
        case qv::REGDB_E_CLASSNOTREG:
            return QCoreApplication::translate("qvbatch", "the component is not registered");
        case qv::CO_E_CLASSSTRING:
            return QCoreApplication::translate("qvbatch", "the component is not registered");
        case qv::CO_E_DLLNOTFOUND:
            return QCoreApplication::translate("qvbatch", "its library cannot be loaded");
        case qv::CO_E_ERRORINDLL:
            return QCoreApplication::translate("qvbatch", "its library lacks its entry points");
        default:
            return QCoreApplication::translate("qvbatch", "it cannot be created");
    }
}

}  // namespace

// Expects a command that ParseCommand accepted without help being asked for, as it reads
// positional[0] unchecked.
int RunPrint(const ParsedCommand& command) {
    const QString in = command.positional[0];
    QString error;
    // Holds `error` by reference and reports what it contains at the time of the call, so the text
    // must be set before fail() is used.
    auto fail = [&](int status) {
        ReportError(command, error);
        return status;
    };
    int dpi = 300;  // the print bar starts at "high"
    if (command.values.contains("quality")) {
        const auto v = ParseQualityValue("quality", command.value("quality"), &error);
        if (!v) return fail(kExitUsage);
        dpi = *v;
    }
    // Left empty when the option is absent. This matters later: the defaults come from the
    // template, and only numbers the user gave are worth a notice when they do not fit.
    std::optional<int> first, count;
    if (command.values.contains("first")) {
        first = ParseIntValue("first", command.value("first"), 1, 1000000, &error);
        if (!first) return fail(kExitUsage);
    }
    if (command.values.contains("count")) {
        count = ParseIntValue("count", command.value("count"), 1, 1000000, &error);
        if (!count) return fail(kExitUsage);
    }
    const QString printerName = command.value("printer");
    // Catches "--printer=", which counts as given but would otherwise look like no choice and go
    // to the default printer.
    if (command.values.contains("printer") && printerName.isEmpty()) {
        error = QCoreApplication::translate("qvbatch", "--printer needs a printer's name");
        return fail(kExitUsage);
    }
    const QString pdfPath = command.value("pdf");
    if (command.values.contains("pdf")) {
        if (pdfPath.isEmpty() || QFileInfo(pdfPath).isDir()) {
            error = QCoreApplication::translate("qvbatch",
                                                "--pdf needs the name of the PDF file to write");
            return fail(kExitUsage);
        }
        if (command.values.contains("printer")) {
            error = QCoreApplication::translate("qvbatch",
                                                "--pdf and --printer cannot be given together");
            return fail(kExitUsage);
        }
    }
    // Reports the missing file itself, so fail() is not used and the message appears once.
    if (!InputFileExists(command, in)) return kExitUsage;

    // Two steps: loading, then printing. A merge job adds more once it knows its number of sheets.
    Progress progress(command.has("progress") || Progress::stderrIsTerminal(), 2);
    progress.step(QCoreApplication::translate("qvbatch", "loading %1").arg(in));
    qv::CDesignPage page;
    if (LoadTemplate(page, in, &error) != qv::TemplateCode::kOk) return fail(kExitBadTemplate);
    int rows = 0, cols = 0, pageFirst = 0, pageLast = 0;
    double pitchX = 0, pitchY = 0;
    page.GetLabelSheet(&rows, &cols, &pitchX, &pitchY, &pageFirst, &pageLast);
    // Rows and columns come from the file: a sheet without labels is printed
    // once, and the count is kept within int.
    const std::int64_t labelCount = std::int64_t(rows) * cols;
    // Zero stands for a sheet that cannot be arranged, whether it has no labels or more than
    // 1000000, and turns `arrange` off.
    const int highest = labelCount >= 1 && labelCount <= 1000000 ? int(labelCount) : 0;
    const bool arrange = page.HasAdjustmentItem() && highest >= 1 && !command.has("no-arrange");
    qv::AddressList list;
    if (command.has("merge")) {
        if (!arrange) {
            error = QCoreApplication::translate("qvbatch",
                                                "--merge needs a template made for a label sheet");
            return fail(kExitUsage);
        }
        if (count || command.has("no-arrange")) {
            error = QCoreApplication::translate(
                "qvbatch", "--merge fills one label per record: no --count or --no-arrange");
            return fail(kExitUsage);
        }
        // Says why on its own, like InputFileExists.
        if (!LoadAddressList(command, command.value("merge"), &list)) return kExitUsage;
    }
    if ((first || count) && !page.HasAdjustmentItem()) {
        error = QCoreApplication::translate(
            "qvbatch", "--first and --count need a template made for a label sheet");
        return fail(kExitUsage);
    }

    // The target: a PDF file, or the printing engine, which takes the system's
    // default printer when it is created; the printing system's LPDEST makes
    // the chosen one the default for this run.
    std::unique_ptr<qv::PrintTarget> target;
    qv::ComPtr<IQVPressing> engine;
    if (!pdfPath.isEmpty()) {
        target = std::make_unique<qv::PdfPrintTarget>(pdfPath);
    } else {
        if (!printerName.isEmpty()) {
            // Checked before the engine is created, so a mistyped name gets the list of printers
            // instead of a job on the default one.
            if (QPrinterInfo::printerInfo(printerName).isNull()) {
                error = QCoreApplication::translate("qvbatch",
                                                    "there is no printer named '%1' (printers: %2)")
                            .arg(printerName,
                                 QPrinterInfo::availablePrinterNames().join(QStringLiteral(", ")));
                return fail(kExitUnavailable);
            }
            qputenv("LPDEST", printerName.toLocal8Bit());
            qputenv("PRINTER", printerName.toLocal8Bit());
        }
        // The variables set above must be in place before this call, since the engine picks its
        // printer when it is created.
        const qv::HRESULT hr =
            qv::Components::create(QString::fromLatin1(IQVPressing::kIndependentProgId), engine);
        // Success without an object is treated as a failure too, because the engine is used right
        // below. The unsigned cast keeps the code to 32 bits, shown as eight hex digits with
        // leading zeros.
        if (qv::failed(hr) || !engine) {
            error = QCoreApplication::translate(
                        "qvbatch",
                        "the printing engine (%1) is not available: %2 (0x%3); printing needs an "
                        "installation with its components registered (or --pdf)")
                        .arg(QString::fromLatin1(IQVPressing::kIndependentProgId), HResultText(hr))
                        .arg(std::uint32_t(hr), 8, 16, QLatin1Char('0'));
            return fail(kExitUnavailable);
        }
        std::uint32_t installed = 0;
        engine->IsPrinterInstalled(&installed);
        if (!installed) {
            error = QCoreApplication::translate(
                "qvbatch", "no printer is installed (--pdf writes a PDF file instead)");
            return fail(kExitUnavailable);
        }
        target = std::make_unique<qv::EnginePrintTarget>(*engine.get());
    }

    if (command.has("merge")) {
        qv::PrintRequest request;
        request.dpi = dpi;
        request.mirror = command.has("mirror");
        // Records start at label 1 when --first is absent, not at the template's own first label
        // as below.
        const qv::PrintResult result = qv::MergeJob::Print(
            page, *target, request, list, first.value_or(1), [&](int sheet, int sheets) {
                // Loading and one step are already counted, so a job of 3 sheets adds 2 for a
                // total of 4. Sheets are numbered from 0 here and from 1 in the message.
                if (sheet == 0) progress.addSteps(sheets - 1);  // one step per sheet
                progress.step(QCoreApplication::translate("qvbatch", "sheet %1 of %2 at %3 dpi")
                                  .arg(sheet + 1)
                                  .arg(sheets)
                                  .arg(dpi));
            });
        if (!result.ok()) {
            error =
                result.status == qv::PrintResult::Status::RenderFailed
                    ? QCoreApplication::translate("qvbatch", "cannot render: %1").arg(result.reason)
                    : QCoreApplication::translate("qvbatch", "the print job failed: %1")
                          .arg(result.reason);
            return fail(kExitOutputFailed);
        }
        progress.finish();
        return kExitOk;
    }
    if (arrange) {
        // Missing options fall back to the template's first label and to the full sheet. With 24
        // labels, --first 20 --count 10 is cut to labels 20-24: the count 5 differs from 10, so
        // the notice below is written and printing goes on. With --first 20 alone nothing is
        // reported.
        const qv::LabelRange range =
            qv::LabelRange::Fit(first.value_or(pageFirst), count.value_or(highest), highest);
        if ((first && *first != range.first) || (count && *count != range.count))
            ReportError(command, QCoreApplication::translate(
                                     "qvbatch", "the sheet has %1 labels; printing labels %2-%3")
                                     .arg(highest)
                                     .arg(range.first)
                                     .arg(range.last()));
        page.SetLabelSheet(rows, cols, pitchX, pitchY, range.first, range.last());
    }
    // Set in both cases, so --no-arrange also overrides what the page held after loading. It must
    // happen before Print is called.
    page.SetMultiLabel(arrange);

    progress.step(
        QCoreApplication::translate("qvbatch", "rendering at %1 dpi and printing").arg(dpi));
    qv::PrintRequest request;
    request.dpi = dpi;
    request.mirror = command.has("mirror");
    const qv::PrintResult result = qv::PrintComposer::Print(page, *target, request);
    // The status separates a picture that could not be made from a job that failed; both end with
    // the same exit status.
    if (!result.ok()) {
        error = result.status == qv::PrintResult::Status::RenderFailed
                    ? QCoreApplication::translate("qvbatch", "cannot render: %1").arg(result.reason)
                    : QCoreApplication::translate("qvbatch", "the print job failed: %1")
                          .arg(result.reason);
        return fail(kExitOutputFailed);
    }
    progress.finish();
    return kExitOk;
}

}  // namespace qvbatch
