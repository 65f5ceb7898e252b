/*
 * Carries out the qvbatch commands: each one checks its arguments, loads a template or a list, has
 * the qv classes do the work and returns an exit status. Results such as the JSON text or the
 * count of templates go to standard output, errors to standard error through one shared function,
 * so a script can read the first undisturbed. Positional arguments are used without counting them,
 * so the parser must have made sure they are there. Helpers that report an error themselves return
 * a status or false, and their callers must not report it again.
 */
#include "BatchCommands.h"

#include <cstdint>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include "CommandLine.h"
#include "ExitStatus.h"
#include "OptionValues.h"
#include "Progress.h"
#include "TemplateFiles.h"
#include "TemplateJson.h"
#include "imaging/ImageFile.h"
#include "labelcsv/LabelCsvConverter.h"
#include "merge/AddressList.h"
#include "merge/MergeJob.h"
#include "model/DesignPage.h"
#include "model/PageRenderer.h"
#include "model/PdfExport.h"
#include "model/PictureExport.h"
#include "model/TemplateCodes.h"

namespace qvbatch {

namespace {

// Written by length and unconverted, so the bytes arrive exactly as they were built, and flushed
// before returning.
void WriteOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool IsPdfName(const QString& path) {
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

int CheckPictureName(const ParsedCommand& command, const QString& path) {
    // Format 0 stands for an unknown ending. Callers use the returned status as a condition, which
    // works because kExitOk is 0.
    if (qv::PictureExport::FormatOfName(path) != 0) return kExitOk;
    ReportError(command, QCoreApplication::translate(
                             "qvbatch",
                             "cannot tell the picture type of '%1': its name must end in one of %2")
                             .arg(path, qv::PictureExport::KnownExtensions()));
    return kExitUsage;
}

// The options of the batch export: the comment where the main program writes
// one, the JPEG quality factor and the JPEG 2000 quality of a percent.
qv::SaveOptions ExportOptions(int format, int qualityPercent) {
    qv::ExportOptions choice;
    // A negative percentage means that none was given; 0 is a real value and takes this branch.
    if (qualityPercent >= 0) {
        choice.jpegQualityFactor = qv::PictureExport::QualityFactorOfPercent(qualityPercent);
        choice.jpeg2000.mode = qv::Jpeg2000Options::Quality;
        choice.jpeg2000.quality = qualityPercent;
    } else {
        // Without a percentage, the JPEG 2000 settings come from the defaults of SaveOptions, not
        // from those of ExportOptions. The JPEG factor keeps the default of ExportOptions.
        choice.jpeg2000 = qv::SaveOptions().jpeg2000;
    }
    return qv::PictureExport::SaveOptionsFor(format, choice, true);
}

int SavePicture(const ParsedCommand& command, const QString& path, const qv::Bitmap& picture,
                int qualityPercent) {
    // The name decides the format again here, so it should have passed CheckPictureName before.
    const int format = qv::PictureExport::FormatOfName(path);
    const qv::ImageStatus status =
        qv::PictureExport::Save(picture, path, format, ExportOptions(format, qualityPercent));
    if (status.ok()) return kExitOk;
    ReportError(command, QCoreApplication::translate("qvbatch", "cannot write '%1': %2 (%3)")
                             .arg(path, status.reason)
                             .arg(status.code));
    return kExitOutputFailed;
}

}  // namespace

void ReportError(const ParsedCommand& command, const QString& text) {
    // Gives lines such as "qvbatch: info: cannot find ...". Both texts go into one arg call, so a
    // "%1" inside a file name in the text is not taken for a placeholder.
    const QByteArray line = QStringLiteral("qvbatch: %1: %2\n")
                                .arg(QString::fromUtf8(command.spec->name), text)
                                .toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
}

bool InputFileExists(const ParsedCommand& command, const QString& path) {
    const QFileInfo info(path);
    // Anything that exists and is not a folder passes, so a pipe or a device can be an input as
    // well.
    if (info.exists() && !info.isDir()) return true;
    ReportError(
        command,
        info.isDir()
            ? QCoreApplication::translate("qvbatch", "'%1' is a folder, not a file").arg(path)
            : QCoreApplication::translate("qvbatch", "cannot find '%1': no such file").arg(path));
    return false;
}

// Loads the records for a merge. Every false has already been reported here, so the caller only
// has to return its status.
bool LoadAddressList(const ParsedCommand& command, const QString& path, qv::AddressList* list) {
    if (!InputFileExists(command, path)) return false;
    QString error;
    if (!qv::AddressList::load(path, list, &error)) {
        ReportError(command, error);
        return false;
    }
    // Problem records are reported one by one but do not stop the command; only a list without a
    // single usable record does.
    for (const QString& problem : list->problems)
        ReportError(command, QCoreApplication::translate("qvbatch", "skipped: %1").arg(problem));
    if (list->size() == 0) {
        ReportError(command,
                    QCoreApplication::translate("qvbatch", "the address list '%1' has no record")
                        .arg(path));
        return false;
    }
    return true;
}

namespace {

// OUT with the sheet's number before its extension: labels.png -> labels-2.png.
QString NumberedName(const QString& path, int number) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // Cuts off the extension and its dot: from "labels.png" the last 3 + 1 characters. QFileInfo
    // looks at the file name alone, so a dot in a folder's name does not count: "v1.2/labels"
    // becomes "v1.2/labels-2".
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return stem + QStringLiteral("-%1").arg(number) +
           (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
}

}  // namespace

int RunInfo(const ParsedCommand& command) {
    const QString path = command.positional[0];
    if (!InputFileExists(command, path)) return kExitUsage;
    qv::CDesignPage page;
    QString error;
    // Only the pictures' sizes are printed: their pixels are not decoded.
    if (LoadTemplate(page, path, &error, qv::PictureLoad::SizesOnly) != qv::TemplateCode::kOk) {
        ReportError(command, error);
        return kExitBadTemplate;
    }
    // The output rectangle render takes by default.
    page.SetOutputRect(0.0, 0.0, page.GetPageWidth(), page.GetPageHeight());
    const QJsonDocument json(TemplateToJson(page, ReadFormatVersion(path)));
    // Qt ends indented JSON with a line break but not compact JSON, so only the compact form gets
    // one added.
    if (command.has("compact"))
        WriteOut(json.toJson(QJsonDocument::Compact) + '\n');
    else
        WriteOut(json.toJson(QJsonDocument::Indented));
    return kExitOk;
}

// Renders a template to a picture, a PDF, or one picture for each sheet of a merge. Options and
// file names are checked before the template is loaded, so a typing mistake costs no time; what
// depends on the template, such as the size of the label sheet, is checked after loading.
int RunRender(const ParsedCommand& command) {
    const QString in = command.positional[0], out = command.positional[1];
    QString error;
    // A quality of -1 means "not given" and reaches ExportOptions unchanged.
    int dpi = 150, quality = -1;
    std::optional<QRectF> area;
    std::optional<std::pair<int, int>> labels;
    // Takes error by reference, so it reports the text as it is at the time of the call; error
    // must be set before each use.
    auto fail = [&](int status) {
        ReportError(command, error);
        return status;
    };
    if (command.values.contains("dpi")) {
        const auto v = ParseIntValue("dpi", command.value("dpi"), 1, 4800, &error);
        if (!v) return fail(kExitUsage);
        dpi = *v;
    }
    if (command.values.contains("quality")) {
        const auto v = ParseIntValue("quality", command.value("quality"), 0, 100, &error);
        if (!v) return fail(kExitUsage);
        quality = *v;
    }
    if (command.values.contains("out-rect")) {
        area = ParseRectValue("out-rect", command.value("out-rect"), &error);
        if (!area) return fail(kExitUsage);
    }
    if (command.values.contains("multi-label")) {
        labels = ParseRangeValue("multi-label", command.value("multi-label"), &error);
        if (!labels) return fail(kExitUsage);
    }
    const bool pdf = IsPdfName(out);
    // A PDF name is let through here because it is no picture format.
    if (!pdf)
        if (const int status = CheckPictureName(command, out)) return status;
    if (!InputFileExists(command, in)) return kExitUsage;

    // The three steps are loading, rendering and writing; a merge adds more once it knows its
    // sheets.
    Progress progress(command.has("progress") || Progress::stderrIsTerminal(), 3);
    progress.step(QCoreApplication::translate("qvbatch", "loading %1").arg(in));
    qv::CDesignPage page;
    if (LoadTemplate(page, in, &error) != qv::TemplateCode::kOk) return fail(kExitBadTemplate);
    if (area)
        page.SetOutputRect(area->left(), area->top(), area->right(), area->bottom());
    else
        page.SetOutputRect(0.0, 0.0, page.GetPageWidth(), page.GetPageHeight());
    if (labels) {
        int rows = 0, cols = 0, first = 0, last = 0;
        double pitchX = 0, pitchY = 0;
        // Read so that rows, columns and pitches can be put back unchanged below; only the first
        // and last label are replaced.
        page.GetLabelSheet(&rows, &cols, &pitchX, &pitchY, &first, &last);
        if (!page.HasAdjustmentItem()) {
            error = QCoreApplication::translate(
                "qvbatch", "--multi-label needs a template made for a label sheet");
            return fail(kExitUsage);
        }
        // The product is formed in 64 bits, as two large int values could overflow. On a sheet of
        // 8 rows and 3 columns, labels 20-25 are refused because 25 is more than 24. Only the
        // upper end is compared, so this relies on ParseRangeValue returning the range in order.
        if (labels->second > std::int64_t(rows) * cols) {
            error = QCoreApplication::translate("qvbatch",
                                                "labels %1-%2 do not fit the sheet of %3 labels")
                        .arg(labels->first)
                        .arg(labels->second)
                        .arg(std::int64_t(rows) * cols);
            return fail(kExitUsage);
        }
        // Done before the merge branch, so a merge job is built from a page that already has the
        // chosen range.
        page.SetLabelSheet(rows, cols, pitchX, pitchY, labels->first, labels->second);
        page.SetMultiLabel(true);
    }

    if (command.has("merge")) {
        if (!page.HasAdjustmentItem()) {
            error = QCoreApplication::translate("qvbatch",
                                                "--merge needs a template made for a label sheet");
            return fail(kExitUsage);
        }
        qv::AddressList list;
        if (!LoadAddressList(command, command.value("merge"), &list)) return kExitUsage;
        // The merge starts at the first label of the range, so a partly used sheet can be filled
        // up: with --multi-label 5-24 it begins at label 5. Without the option it begins at label
        // 1.
        qv::MergeJob job(page, list, labels ? labels->first : 1);
        if (!job.valid()) {
            error = job.error();
            return fail(kExitUsage);
        }
        const int sheets = int(job.sheets().size());
        // Loading is one step and each sheet takes two, 1 + 2 * sheets in all, of which 3 are
        // already counted. Four sheets need 9 steps, so 6 are added; a single sheet adds none.
        progress.addSteps(2 * sheets - 2);
        for (int i = 0; i < sheets; ++i) {
            // Must come first in each round: the request and its cell content are fetched
            // afterwards and belong to this sheet.
            job.prepareSheet(i);
            progress.step(
                QCoreApplication::translate("qvbatch", "rendering sheet %1 of %2 at %3 dpi")
                    .arg(i + 1)
                    .arg(sheets)
                    .arg(dpi));
            qv::OutputRequest request = qv::OutputRequest::ForPage(page, dpi);
            request.trim = command.has("trim");
            request.keepOutside = command.has("keep-outside");
            request.linesOnTop = command.has("lines-on-top");
            request.cellContent = job.cellContent();
            const qv::RenderResult rendered = qv::PageRenderer(page).RenderOutput(request);
            if (!rendered.ok()) {
                error =
                    QCoreApplication::translate("qvbatch", "cannot render sheet %1 at %2 dpi: %3")
                        .arg(i + 1)
                        .arg(dpi)
                        .arg(rendered.reason);
                return fail(kExitOutputFailed);
            }
            const qv::Bitmap& sheet = rendered.picture;
            // Numbers start at 1 and are used even for a single sheet: labels.png is then written
            // as labels-1.png, and no file of the plain name appears.
            const QString name = NumberedName(out, i + 1);
            progress.step(QCoreApplication::translate("qvbatch", "writing %1").arg(name));
            // Stops at the first sheet that cannot be written; the files of earlier sheets stay.
            if (const int status = SavePicture(command, name, sheet, quality)) return status;
        }
        progress.finish();
        return kExitOk;
    }

    progress.step(QCoreApplication::translate("qvbatch", "rendering at %1 dpi").arg(dpi));
    qv::OutputRequest request = qv::OutputRequest::ForPage(page, dpi);
    request.trim = command.has("trim");
    request.keepOutside = command.has("keep-outside");
    request.linesOnTop = command.has("lines-on-top");
    if (pdf) {
        // Drawn rather than rendered: the file is written as the page is drawn.
        const qv::RenderResult written = qv::PdfExport::Write(page, request, out);
        if (!written.ok()) {
            error = QCoreApplication::translate("qvbatch", "cannot make %1: %2")
                        .arg(out, written.reason);
            return fail(kExitOutputFailed);
        }
        progress.finish();
        return kExitOk;
    }
    qv::RenderResult rendered = qv::PageRenderer(page).RenderOutput(request);
    if (!rendered.ok()) {
        // The message names the rectangle and the resolution because together they set the pixel
        // count, which grows with the square of the dpi: 210 x 297 mm at 4800 dpi would be about
        // 39685 x 56126 pixels, over two thousand million.
        const QRectF r = page.GetOutputRect();
        error = QCoreApplication::translate(
                    "qvbatch",
                    "cannot render %1 x %2 mm at %3 dpi: the picture would be empty or larger "
                    "than %4 pixels")
                    .arg(r.width())
                    .arg(r.height())
                    .arg(dpi)
                    .arg(qv::Bitmap::kMaxPixels);
        return fail(kExitOutputFailed);
    }
    const qv::Bitmap& picture = rendered.picture;
    progress.step(QCoreApplication::translate("qvbatch", "writing %1").arg(out));
    if (const int status = SavePicture(command, out, picture, quality)) return status;
    progress.finish();
    return kExitOk;
}

int RunPreview(const ParsedCommand& command) {
    const QString in = command.positional[0], out = command.positional[1];
    if (const int status = CheckPictureName(command, out)) return status;
    if (!InputFileExists(command, in)) return kExitUsage;
    qv::CDesignPage page;
    QString error;
    // The whole template is loaded although only its preview is wanted, so a file with a damaged
    // design is refused even if its preview could be read.
    if (LoadTemplate(page, in, &error) != qv::TemplateCode::kOk) {
        ReportError(command, error);
        return kExitBadTemplate;
    }
    qv::Bitmap preview;
    if (!ReadPreview(in, &preview) || !preview.isAllocated()) {
        ReportError(command, QCoreApplication::translate(
                                 "qvbatch", "the template '%1' holds no readable preview picture")
                                 .arg(in));
        return kExitBadTemplate;
    }
    // -1 means no quality percentage, so the default settings are used.
    return SavePicture(command, out, preview, -1);
}

int RunCsv(const ParsedCommand& command) {
    const QString in = command.positional[0], outDir = command.positional[1];
    if (!InputFileExists(command, in)) return kExitUsage;
    // Also succeeds if the folder is already there. It comes before the conversion, which writes
    // its templates into it.
    if (!QDir().mkpath(outDir)) {
        ReportError(
            command,
            QCoreApplication::translate("qvbatch", "cannot create the folder '%1'").arg(outDir));
        return kExitOutputFailed;
    }
    qv::CDesignPage page;
    // The converter works on this page, which must outlive it. Without the utf8 option the list is
    // read as Windows-1252.
    qv::LabelCsvConverter converter(
        page, command.has("utf8") ? qv::CsvEncoding::Utf8 : qv::CsvEncoding::Windows1252);
    const qv::CsvConversionReport report = converter.convertFile(in, outDir);
    // Reported whatever the outcome. Skipped entries alone do not make the command fail: with the
    // outcome Done it still returns kExitOk.
    for (const QString& reason : report.skipped)
        ReportError(command, QCoreApplication::translate("qvbatch", "skipped: %1").arg(reason));
    switch (report.outcome) {
        // Counts as a usage error, with the same status as a missing input file.
        case qv::CsvConversionReport::Outcome::CannotOpen:
            ReportError(
                command,
                QCoreApplication::translate("qvbatch", "cannot open the list '%1'").arg(in));
            return kExitUsage;
        // Some templates may already be in the folder by now; the message gives their number, and
        // nothing is removed.
        case qv::CsvConversionReport::Outcome::SaveFailed:
            ReportError(command,
                        QCoreApplication::translate(
                            "qvbatch", "cannot save the template '%1': %2 (%3); %4 written before")
                            .arg(report.failedFile)
                            .arg(report.saveResult)
                            .arg(TemplateCodeMeaning(report.saveResult))
                            .arg(report.count));
            return kExitOutputFailed;
        case qv::CsvConversionReport::Outcome::Done:
            break;
    }
    // Only a finished conversion gets here, so standard output holds either the bare number on one
    // line or nothing.
    WriteOut(QByteArray::number(report.count) + '\n');
    return kExitOk;
}

}  // namespace qvbatch
