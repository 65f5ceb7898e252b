/*
 * Runs the export dialogs, then renders the page and writes the file, stopping with false at the
 * first step that is cancelled or fails. The two picture exports share Render and Write, which
 * report their own failures; the PDF export goes straight to the model library and needs no
 * resolution dialog. The area drawn is the output rectangle already set on the page, which nothing
 * here changes.
 */
#include "PictureExporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ResolutionDialog.h"
#include "imaging/Bitmap.h"
#include "model/DesignPage.h"
#include "model/PageRenderer.h"
#include "model/PdfExport.h"
#include "model/PictureExport.h"
#include "pictures/ImageFileDialog.h"
#include "platform/FileNames.h"
#include "platformui/MessageLayer.h"
#include "platformui/WaitCursor.h"

namespace {

// Kept as source text and translated in Tell whenever a message is shown.
const char* const kCaption = QT_TRANSLATE_NOOP("CPictureExporter", "Save Image");

void Tell(QWidget* parent, const QString& text) {
    qv::MessageLayer::messageBox(parent, text,
                                 QCoreApplication::translate("CPictureExporter", kCaption),
                                 qv::MB_OK | qv::MB_ICONWARNING);
}

bool Render(const qv::CDesignPage& page, const ResolutionChoice& choice, qv::Bitmap* picture,
            QWidget* parent) {
    // The request takes its area from the page at the chosen resolution; trimming is the user's
    // second choice in the same dialog.
    qv::OutputRequest request = qv::OutputRequest::ForPage(page, choice.dpi);
    request.trim = choice.autotrim;
    qv::RenderResult rendered = qv::PageRenderer(page).RenderOutput(request);
    // `*picture` is filled only on success, so after false the caller must not write it.
    if (rendered.ok()) {
        *picture = std::move(rendered.picture);
        return true;
    }
    const QRectF area = page.GetOutputRect();
    Tell(parent, QCoreApplication::translate(
                     "CPictureExporter",
                     "The design (%1 x %2 mm) cannot be made into a picture at %3 DPI: "
                     "it would be empty or too large. Please choose a lower resolution.")
                     .arg(area.width(), 0, 'f', 1)
                     .arg(area.height(), 0, 'f', 1)
                     .arg(choice.dpi));
    return false;
}

bool Write(const qv::Bitmap& picture, const QString& path, int format,
           const qv::SaveOptions& options, QWidget* parent) {
    const qv::ImageStatus status = qv::PictureExport::Save(picture, path, format, options);
    if (status.ok()) return true;
    // The two-argument arg() fills both places in one pass, so a file name that itself contains %2
    // is not mistaken for a placeholder.
    Tell(parent, QCoreApplication::translate("CPictureExporter",
                                             "The picture could not be saved as\n%1\n\n%2")
                     .arg(path, status.reason));
    return false;
}

}  // namespace

QString CPictureExporter::PictureFolder(const QString& programDir) {
    const QString folder =
        qv::FileNames::resolveNoCase(qv::FileNames::join(programDir, QStringLiteral("userdata")));
    // When the folder is missing, or the name belongs to a plain file, the dialog opens in the
    // program folder instead.
    return QFileInfo(folder).isDir() ? folder : programDir;
}

bool CPictureExporter::SaveAsImage(qv::CDesignPage& page, const QString& programDir,
                                   QWidget* parent) {
    const std::optional<ResolutionChoice> resolution = CResolutionDialog::Ask(parent);
    if (!resolution) return false;
    std::optional<ImageFileChoice> file;
    {
        // The inner block destroys the dialog before the rendering starts; only its answer is
        // kept.
        CImageFileDialog dialog(CImageFileDialog::kSave, programDir, parent);
        dialog.setDirectory(PictureFolder(programDir));
        file = dialog.Run();
    }
    if (!file) return false;
    // The chosen name, file type and options together decide the final path and format. A refusal
    // is handled before rendering, so it costs no waiting and touches no file. first() needs a
    // non-empty list, so an accepted dialog has to deliver at least one file.
    const qv::ExportTarget target =
        qv::PictureExport::TargetFor(file->files.first(), file->typeIndex, file->options);
    if (target.refused) {
        Tell(parent, target.reason);
        return false;
    }
    // Set only after the last question to the user; the cursor object lasts until the function
    // returns.
    qv::WaitCursor wait;
    qv::Bitmap picture;
    if (!Render(page, *resolution, &picture, parent)) return false;
    // The options chosen in the file dialog go into the save options here, whereas SaveAsJpeg has
    // no such dialog and passes empty ones.
    return Write(picture, target.path, target.format,
                 qv::PictureExport::SaveOptionsFor(target.format, file->options, true), parent);
}

bool CPictureExporter::SaveAsPdf(const qv::CDesignPage& page, const QString& programDir,
                                 QWidget* parent) {
    qv::MessageLayer::FileDialogRequest request;
    request.caption = QCoreApplication::translate("CPictureExporter", "Save as PDF");
    request.directory = PictureFolder(programDir);
    request.fileName = QStringLiteral("lumetrion.pdf");
    request.filter = QCoreApplication::translate("CPictureExporter", "PDF file (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    request.objectName = QStringLiteral("qvcomposer-savepdf");
    const QString path = qv::MessageLayer::getSaveFileName(parent, request);
    // An empty path means the user cancelled, which is no failure and gets no message.
    if (path.isEmpty()) return false;
    qv::WaitCursor wait;
    // The 300 is fixed because this export has no resolution dialog.
    const qv::RenderResult written =
        qv::PdfExport::Write(page, qv::OutputRequest::ForPage(page, 300), path);
    if (written.ok()) return true;
    Tell(parent, QCoreApplication::translate("CPictureExporter",
                                             "The design could not be saved as\n%1\n\n%2")
                     .arg(path, written.reason));
    return false;
}

bool CPictureExporter::SaveAsJpeg(qv::CDesignPage& page, const QString& path, QWidget* parent) {
    const std::optional<ResolutionChoice> resolution = CResolutionDialog::Ask(parent);
    if (!resolution) return false;
    qv::WaitCursor wait;
    // Creates missing parent folders and does nothing when they exist. The result is not looked
    // at, since without the folder the write below fails and is reported there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    qv::Bitmap picture;
    if (!Render(page, *resolution, &picture, parent)) return false;
    return Write(picture, path, qv::kFormatJpeg,
                 qv::PictureExport::SaveOptionsFor(qv::kFormatJpeg, {}, false), parent);
}
