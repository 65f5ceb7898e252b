#include "PrintCommand.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <QPrinterInfo>
#include <QStringList>

#include "BatchCommands.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "OptionValues.h"
#include "Progress.h"
#include "TemplateFiles.h"
#include "imaging/Bitmap.h"
#include "interfaces/IQVPressing.h"
#include "model/DesignPage.h"
#include "model/TemplateCodes.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"

namespace qvbatch {

namespace {

// The job name of the print step; with it the engine also points out an
// uncalibrated printer.
const QString kJobName = QStringLiteral("Lumetrion Druckvorlage");

QString HResultText(qv::HRESULT hr) {
    switch (hr) {
        case qv::REGDB_E_CLASSNOTREG:
            return QStringLiteral("the component is not registered");
        case qv::CO_E_CLASSSTRING:
            return QStringLiteral("the component is not registered");
        case qv::CO_E_DLLNOTFOUND:
            return QStringLiteral("its library cannot be loaded");
        case qv::CO_E_ERRORINDLL:
            return QStringLiteral("its library lacks its entry points");
        default:
            return QStringLiteral("it cannot be created");
    }
}

bool JobFailed(IQVPressing& engine) {
    std::uint32_t state = 0;
    engine.GetErrorState(&state);
    return state == IQVPressing::kSpoolError || state == IQVPressing::kSpoolAppAbort;
}

}  // namespace

int RunPrint(const ParsedCommand& command) {
    const QString in = command.positional[0];
    QString error;
    auto fail = [&](int status) {
        ReportError(command, error);
        return status;
    };
    int dpi = 300;  // the print bar starts at "High"
    if (command.values.contains("quality")) {
        const auto v = ParseQualityValue("quality", command.value("quality"), &error);
        if (!v) return fail(kExitUsage);
        dpi = *v;
    }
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
    if (command.values.contains("printer") && printerName.isEmpty()) {
        error = QStringLiteral("--printer needs a printer's name");
        return fail(kExitUsage);
    }
    if (!InputFileExists(command, in)) return kExitUsage;

    Progress progress(command.has("progress") || Progress::stderrIsTerminal(), 4);
    progress.step(QStringLiteral("loading %1").arg(in));
    qv::CDesignPage page;
    if (LoadTemplate(page, in, &error) != qv::TemplateCode::kOk) return fail(kExitBadTemplate);
    int rows = 0, cols = 0, pageFirst = 0, pageLast = 0;
    double pitchX = 0, pitchY = 0;
    page.GetLabelSheet(&rows, &cols, &pitchX, &pitchY, &pageFirst, &pageLast);
    // Rows and columns come from the file: a sheet without labels is printed
    // once, and the count is kept within int.
    const std::int64_t labelCount = std::int64_t(rows) * cols;
    const int highest = labelCount >= 1 && labelCount <= 1000000 ? int(labelCount) : 0;
    const bool arrange = page.HasAdjustmentItem() && highest >= 1 && !command.has("no-arrange");
    if ((first || count) && !page.HasAdjustmentItem()) {
        error = QStringLiteral("--first and --count need a template made for a label sheet");
        return fail(kExitUsage);
    }

    // The engine takes the system's default printer when it is created; the
    // printing system's LPDEST makes the chosen one the default for this run.
    if (!printerName.isEmpty()) {
        if (QPrinterInfo::printerInfo(printerName).isNull()) {
            error = QStringLiteral("there is no printer named '%1' (printers: %2)")
                        .arg(printerName,
                             QPrinterInfo::availablePrinterNames().join(QStringLiteral(", ")));
            return fail(kExitUnavailable);
        }
        qputenv("LPDEST", printerName.toLocal8Bit());
        qputenv("PRINTER", printerName.toLocal8Bit());
    }
    qv::ComPtr<IQVPressing> engine;
    const qv::HRESULT hr =
        qv::Components::create(QString::fromLatin1(IQVPressing::kIndependentProgId), engine);
    if (qv::failed(hr) || !engine) {
        error = QStringLiteral(
                    "the printing engine (%1) is not available: %2 (0x%3); printing needs an "
                    "installation with its components registered")
                    .arg(QString::fromLatin1(IQVPressing::kIndependentProgId), HResultText(hr))
                    .arg(std::uint32_t(hr), 8, 16, QLatin1Char('0'));
        return fail(kExitUnavailable);
    }
    std::uint32_t installed = 0;
    engine->IsPrinterInstalled(&installed);
    if (!installed) {
        error = QStringLiteral("no printer is installed");
        return fail(kExitUnavailable);
    }

    // The printable area: the page inside the printer's margins.
    double ml = 0, mt = 0, mr = 0, mb = 0;
    engine->GetMargins(&ml, &mt, &mr, &mb);
    page.SetOutputRect(ml, mt, page.GetPageWidth() - mr, page.GetPageHeight() - mb);
    if (arrange) {
        const int n = std::clamp(first.value_or(pageFirst), 1, highest);
        int k = count.value_or(highest);
        const int wanted = k;
        k = std::min(k, highest - n + 1);  // shrinks until the range fits
        if ((first && *first != n) || (count && k != wanted))
            ReportError(command, QStringLiteral("the sheet has %1 labels; printing labels %2-%3")
                                     .arg(highest)
                                     .arg(n)
                                     .arg(n + k - 1));
        page.SetLabelSheet(rows, cols, pitchX, pitchY, n, n + k - 1);
    }
    page.SetMultiLabel(arrange);

    progress.step(QStringLiteral("rendering at %1 dpi").arg(dpi));
    qv::Bitmap picture;
    if (!page.RenderToBitmap(&picture, dpi, false, true, false)) {
        error = QStringLiteral("cannot render the printable area at %1 dpi").arg(dpi);
        return fail(kExitOutputFailed);
    }
    if (command.has("mirror")) picture.reverse();

    progress.step(QStringLiteral("printing"));
    const bool landscape = picture.width() > picture.height();
    const double paperWidth = landscape ? 297.0 : 210.0;
    const double paperHeight = landscape ? 210.0 : 297.0;
    engine->put_PageFormat(landscape ? IQVPressing::kLandscape : IQVPressing::kPortrait);
    engine->StartPrintJob(kJobName);
    double ox = 0, oy = 0;
    engine->get_dblOffsetX(&ox);
    engine->get_dblOffsetY(&oy);
    engine->StartPage();
    engine->PrintBitmap(&picture, ml - ox, mt - oy, paperWidth - ml - mr, paperHeight - mt - mb,
                        0.0, 0);
    engine->EndPage();
    const bool pageFailed = JobFailed(*engine.get());
    progress.step(QStringLiteral("sending the job"));
    engine->EndPrintJob();
    if (pageFailed || JobFailed(*engine.get())) {
        error = QStringLiteral("the print job failed");
        return fail(kExitOutputFailed);
    }
    progress.finish();
    return kExitOk;
}

}  // namespace qvbatch
