#pragma once

#include <cstdint>

#include <QColor>
#include <QRgb>

namespace qv {

// A colour as the suite stores it everywhere: 0x00BBGGRR (red in the low byte).
using COLORREF = std::uint32_t;

constexpr COLORREF rgb(int r, int g, int b) {
    return static_cast<COLORREF>(r & 0xFF) | (static_cast<COLORREF>(g & 0xFF) << 8) |
           (static_cast<COLORREF>(b & 0xFF) << 16);
}
constexpr int redOf(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Qt keeps 0xAARRGGBB; these convert, dropping or setting an opaque alpha.
constexpr QRgb toQRgb(COLORREF c) {
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}
constexpr COLORREF fromQRgb(QRgb c) {
    return rgb(qRed(c), qGreen(c), qBlue(c));
}
inline QColor toQColor(COLORREF c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline COLORREF fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

// The transparency key of every rendered object picture.
inline constexpr COLORREF kObjectKeyColor = 0xFFFEFF;
// The key of text pictures printed by the printing engine (yellow).
inline constexpr COLORREF kPrintTextKeyColor = 0x00FFFF;

}  // namespace qv
