#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "SlideshowSettings.h"

class QWidget;

namespace qv::slideshow {

// A whole show as the components run it: the show dialog over the folder,
// full screen, and after a finished show the question whether to start again.
struct ShowRequest {
    QString folder;
    QStringList patterns;
    Settings settings;
    std::function<void(const QString& path)> reportLoadError;
    std::function<bool()> askStartAgain;
};

// Runs shows until one is cancelled or the user does not want another.
// Returns how many shows ran.
int runSlideshow(const ShowRequest& request, QWidget* owner = nullptr);

// The settings dialog; the accepted settings, or nothing when cancelled.
bool askSettings(Settings* settings, bool playerIds, QWidget* owner = nullptr);

}  // namespace qv::slideshow
