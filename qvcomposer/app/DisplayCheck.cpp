/*
 * Compares a screen's depth and pixel size with the program's minimums and turns the first
 * shortfall into a message number.
 */
#include "DisplayCheck.h"

#include <cmath>

#include <QScreen>

std::uint32_t CDisplayCheck::MessageFor(int bitsPerPixel, QSize screenPx) {
    if (bitsPerPixel < kMinBitsPerPixel) return kMsgColourDepth;
    if (screenPx.width() < kMinWidthPx || screenPx.height() < kMinHeightPx) return kMsgResolution;
    return 0;
}

std::uint32_t CDisplayCheck::MessageFor(const QScreen* screen) {
    if (!screen) return kMsgColourDepth;
    // Qt measures screens in device-independent pixels; the limits are device pixels.
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = screen->geometry().size();
    // Rounding matters at fractional ratios: 533 x 400 at 1.5 gives 799.5 x 600, which becomes 800
    // x 600 and passes.
    const QSize devicePx(static_cast<int>(std::lround(size.width() * ratio)),
                         static_cast<int>(std::lround(size.height() * ratio)));
    return MessageFor(screen->depth(), devicePx);
}
