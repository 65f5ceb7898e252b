/*
 * Runs a modal open-file dialog through MessageLayer and hands the chosen paths back as a list.
 */
#include "editing/PictureFiles.h"

#include <QFileDialog>

#include "platformui/MessageLayer.h"

namespace qv {

// An empty list means the dialog was not accepted, so callers must take it as a cancel. `many`
// only decides whether more than one existing file can be picked.
QStringList AskPictureFiles(QWidget* owner, const QString& folder, bool many) {
    MessageLayer::FileDialogRequest request;
    request.caption = QStringLiteral("load and insert image");
    request.directory = folder;
    request.filter = QStringLiteral(
        "Pictures (*.bmp *.jpg *.jpeg *.png *.gif *.tif *.tiff *.pcx *.psd *.tga *.ico *.webp "
        "*.jp2 *.j2k *.ras *.pcd *.wmf *.iff *.lbm *.mac *.img *.xwd);;All files (*)");
    request.objectName = QStringLiteral("qvcomposer-openimage");
    QFileDialog dialog(owner);
    MessageLayer::prepareFileDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(many ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (MessageLayer::runModal(dialog) != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

}  // namespace qv
