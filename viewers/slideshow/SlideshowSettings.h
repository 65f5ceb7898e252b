#pragma once

#include <array>

#include <QString>
#include <QStringList>

namespace qv::slideshow {

// What the settings dialog stores: seconds per picture (1, 2, 4 or 8; 0 before
// any setup), the transition effect number and whether a timer advances.
struct Settings {
    int intervalSeconds = 0;
    int effect = 0;
    bool autoAdvance = false;
};

// One row of the effect list: the name shown (translated where shown) and the transition effect
// number.
struct EffectRow {
    const char* name;
    int effect;
};

inline constexpr std::array<EffectRow, 7> kEffects{{
    {QT_TRANSLATE_NOOP("SlideshowSettings", "Diashow"), 6000},
    {QT_TRANSLATE_NOOP("SlideshowSettings", "Vorhang"), 2002},
    {QT_TRANSLATE_NOOP("SlideshowSettings", "Rotationseffekt"), 4000},
    {QT_TRANSLATE_NOOP("SlideshowSettings", "Zoom von Innen"), 15000},
    {QT_TRANSLATE_NOOP("SlideshowSettings", "Rechteckeffekt"), 3001},
    {QT_TRANSLATE_NOOP("SlideshowSettings", "Zufallseffekt"), 12004},
    {QT_TRANSLATE_NOOP("SlideshowSettings", "Schiebeeffekt"), 5003},
}};

// The file patterns searched in a folder, in order. The player library stops
// after "*.psd".
QStringList pictureSuffixPatterns(bool withJpeg2000);

// Timing of a show, in milliseconds.
inline int firstPictureDelayMs(const Settings& s) {
    return s.intervalSeconds * 500;
}
inline int pictureTimeMs(const Settings& s) {
    return s.intervalSeconds * 1000;
}
inline int lastPictureHoldMs(const Settings& s) {
    return s.intervalSeconds * 500;
}

}  // namespace qv::slideshow
