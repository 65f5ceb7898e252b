/*
 * Exports the picture viewer through two C functions: the first stores a path, the second shows
 * the viewer for it. The path stays stored between calls, so it must be set before the viewer is
 * shown.
 */
#include "ViewerDialog.h"
#include "platform/Language.h"
#include "platform/OrdinalExport.h"
#include "qvfullview.h"

extern "C" {

__attribute__((visibility("default"))) std::int32_t QVFullView_SetBMPFileName(const char* path) {
    qv::fullview::setPicturePath(path ? QString::fromUtf8(path) : QString());
    return 1;
}

__attribute__((visibility("default"))) std::int32_t QVFullView_DisplayDlg() {
    qv::Language::install();  // the host's catalogue, or ours when the host has none
    qv::fullview::displayViewer();
    return 1;
}

}  // extern "C"

QV_ORDINAL_TABLE({1, "QVFullView_SetBMPFileName", QV_EXPORT_FN(QVFullView_SetBMPFileName)},
                 {2, "QVFullView_DisplayDlg", QV_EXPORT_FN(QVFullView_DisplayDlg)})
