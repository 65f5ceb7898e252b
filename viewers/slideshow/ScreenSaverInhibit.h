#pragma once

#include <cstdint>

#include <QString>

namespace qv::slideshow {

// Holds the screen saver off while it lives, through the desktop's
// org.freedesktop.ScreenSaver interface on the session bus. The inhibition
// belongs to this process's bus connection, so the desktop also lifts it when
// the process ends in any way. Without a session bus or screen saver it does
// nothing.
class ScreenSaverInhibit {
public:
    explicit ScreenSaverInhibit(const QString& reason);
    ~ScreenSaverInhibit();
    ScreenSaverInhibit(const ScreenSaverInhibit&) = delete;
    ScreenSaverInhibit& operator=(const ScreenSaverInhibit&) = delete;

    bool isActive() const { return active_; }

private:
    std::uint32_t cookie_ = 0;
    bool active_ = false;
};

}  // namespace qv::slideshow
