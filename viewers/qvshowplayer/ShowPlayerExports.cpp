/*
 * Exports the slideshow through two C functions that share one settings object for as long as the
 * library stays loaded. The setup call replaces those settings when its dialog is accepted, and
 * the start call copies them into the request for the show. The two calls are otherwise
 * independent.
 */
#include "qvshowplayer.h"

#include <QCoreApplication>

#include "platform/Language.h"
#include "platform/OrdinalExport.h"
#include "platformui/MessageLayer.h"
#include "slideshow/Slideshow.h"

namespace {

// Created on first use with the default values, which a show gets if no setup was accepted before
// it.
qv::slideshow::Settings& librarySettings() {
    static qv::slideshow::Settings settings;
    return settings;
}

const char* const kCaption = "qvshowplayer";

}  // namespace

extern "C" {

__attribute__((visibility("default"))) std::int32_t QVShowPlayer_SetupSlideShow(
    const char*, std::uint32_t* result) {
    qv::Language::install();  // the host's catalogue, or ours when the host has none
    // The dialog edits a local object, so cancelling leaves the stored settings as they were.
    qv::slideshow::Settings settings;
    const bool accepted = qv::slideshow::askSettings(&settings, true);
    if (accepted) {
        librarySettings() = settings;
    }
    if (result) {
        *result = accepted ? 1 : 2;
    }
    return 0;
}

__attribute__((visibility("default"))) std::int32_t QVShowPlayer_StartSlideShow(const char* path,
                                                                                std::uint32_t*) {
    // Repeated here because a host may start a show without ever calling the setup function.
    qv::Language::install();
    qv::slideshow::ShowRequest request;
    // A null path becomes an empty folder name, since the text conversion is skipped.
    request.folder = path ? QString::fromUtf8(path) : QString();
    request.patterns = qv::slideshow::pictureSuffixPatterns(false);
    request.settings = librarySettings();
    // The argument is ignored; the message is the same for whatever failed to load.
    request.reportLoadError = [](const QString&) {
        qv::MessageLayer::messageBox(
            nullptr,
            QCoreApplication::translate("ShowPlayer",
                                        "Beim Laden einer Datei ist ein Fehler aufgetreten.\n"
                                        "Der Vorgang wird abgebrochen."),
            QString::fromLatin1(kCaption), qv::MB_OK | qv::MB_ICONERROR);
    };
    // Only an explicit Yes gives true; any other answer counts as no.
    request.askStartAgain = [] {
        return qv::MessageLayer::messageBox(
                   nullptr,
                   QCoreApplication::translate("ShowPlayer",
                                               "Die Diashow ist beendet.\n"
                                               "Wollen Sie die Bilder nochmals anschauen ?"),
                   QString::fromLatin1(kCaption), qv::MB_YESNO | qv::MB_ICONQUESTION) == qv::IDYES;
    };
    qv::slideshow::runSlideshow(request);
    return 1;
}

}  // extern "C"

QV_ORDINAL_TABLE({1, "QVShowPlayer_SetupSlideShow", QV_EXPORT_FN(QVShowPlayer_SetupSlideShow)},
                 {2, "QVShowPlayer_StartSlideShow", QV_EXPORT_FN(QVShowPlayer_StartSlideShow)})
