#pragma once

#include <cstdint>

#include <QSize>

class QScreen;

// The program needs a screen of at least 800 x 600 pixels with at least 16
// bits per pixel. The check names the message to show when the screen falls
// short; the colour depth is checked first.
class CDisplayCheck {
public:
    static constexpr std::uint32_t kMsgColourDepth = 9115;
    static constexpr std::uint32_t kMsgResolution = 9102;
    static constexpr int kMinBitsPerPixel = 16;
    static constexpr int kMinWidthPx = 800;
    static constexpr int kMinHeightPx = 600;

    // 0 when the display is good enough, otherwise the message number.
    static std::uint32_t MessageFor(int bitsPerPixel, QSize screenPx);
    // The same for a screen: its depth and its size in device pixels. No
    // screen at all counts as too low a colour depth.
    static std::uint32_t MessageFor(const QScreen* screen);
};
