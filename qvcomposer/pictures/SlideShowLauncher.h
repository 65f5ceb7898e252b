#pragma once

#include <QString>

// The "slideshow" of the picture dialogs: the slideshow component, created by
// its ProgID when it is installed.
class CSlideShowLauncher {
public:
    static bool IsInstalled();
    // The settings dialog, then, when the user starts it, the show over `folder`.
    // False when the component cannot be created.
    static bool Run(const QString& folder);
};
