/*
 * Runs one modal file dialog, set up by a type number, and hands the chosen path back through the
 * same string that supplied the starting place. The caller's path is written only after a
 * confirmed, non-empty choice.
 */
#include "FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "platformui/MessageLayer.h"

namespace qvpickers {

// Keep this list in step with the switch in run(): there 16 has no case of its own, and an
// unlisted number would also get the "Save as" dialog.
bool FileDialogs::isFileType(std::uint32_t type) {
    return type == 6 || type == 7 || type == 11 || type == 15 || type == 16;
}

bool FileDialogs::run(std::uint32_t type, QString* path, const QString& initialFileName,
                      QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("qvpickers-file%1").arg(type));
    // Qt wants this option set before the dialog's other properties.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProperty("qvDefaultResult", 0);
    const QFileInfo start(*path);
    // An existing folder is opened itself; otherwise the parent is used, so /data/a.jpg starts in
    // /data. path is read here and must not be null.
    dialog.setDirectory(start.isDir() ? start.absoluteFilePath() : start.absolutePath());
    const QString slideshows = QCoreApplication::translate("FileDialogs", "Slideshows (*.qvs)");
    switch (type) {
        case 6:
            dialog.setWindowTitle(
                QCoreApplication::translate("FileDialogs", "Open picture or video"));
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setNameFilters(
                {QCoreApplication::translate("FileDialogs",
                                             "Pictures and videos (*.jpg *.jpeg *.png "
                                             "*.bmp *.gif *.tif *.tiff *.mpg *.mpeg "
                                             "*.avi *.mp4)"),
                 QCoreApplication::translate("FileDialogs", "All files (*)")});
            break;
        case 7:
            dialog.setWindowTitle(QCoreApplication::translate("FileDialogs", "Open slideshow"));
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setNameFilter(slideshows);
            break;
        case 11:
            dialog.setWindowTitle(QCoreApplication::translate("FileDialogs", "Save slideshow"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(slideshows);
            dialog.setDefaultSuffix(QStringLiteral("qvs"));
            // The old name is offered only if that file exists. A name typed without an ending
            // gets the default suffix, "trip" becoming "trip.qvs".
            if (start.isFile()) dialog.selectFile(start.fileName());
            break;
        case 15:
            dialog.setWindowTitle(QCoreApplication::translate("FileDialogs", "Choose folder"));
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            break;
        default:
            // Without a filter or default suffix the name comes back as typed.
            dialog.setWindowTitle(QCoreApplication::translate("FileDialogs", "Save as"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.selectFile(initialFileName);
            break;
    }
    if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return false;
    *path = chosen.first();
    return true;
}

}  // namespace qvpickers
