/*
 * Runs the show and the settings dialog modally and turns their results into plain return values.
 * A finished show can lead straight into another, with a fresh dialog built from the same request,
 * while a cancelled one ends the loop. Without an owner, both functions take the active window as
 * parent.
 */
#include "Slideshow.h"

#include <QApplication>

#include "SettingsDialog.h"
#include "ShowDialog.h"
#include "platformui/MessageLayer.h"

namespace qv::slideshow {

int runSlideshow(const ShowRequest& request, QWidget* owner) {
    int shows = 0;
    for (;;) {
        ShowDialog::Options options;
        options.folder = request.folder;
        options.patterns = request.patterns;
        options.settings = request.settings;
        options.reportLoadError = request.reportLoadError;
        ShowDialog dialog(std::move(options), owner ? owner : QApplication::activeWindow());
        dialog.setWindowState(Qt::WindowFullScreen);
        // Counted before it runs, so a cancelled show is included in the result.
        ++shows;
        const int result = MessageLayer::runModal(dialog);
        if (result != QDialog::Accepted || !request.askStartAgain || !request.askStartAgain()) {
            return shows;
        }
    }
}

bool askSettings(Settings* settings, bool playerIds, QWidget* owner) {
    SettingsDialog dialog(playerIds ? SettingsDialog::kPlayerIds : SettingsDialog::kComponentIds,
                          owner ? owner : QApplication::activeWindow());
    // On cancel the caller's settings stay untouched.
    if (MessageLayer::runModal(dialog) != QDialog::Accepted) {
        return false;
    }
    *settings = dialog.settings();
    return true;
}

}  // namespace qv::slideshow
