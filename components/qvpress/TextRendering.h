#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

class QFontMetricsF;
class QPaintDevice;
class QPainter;
class QPointF;

namespace qvpress {

// Text alignment values the callers pass (the printer's text-alignment flags).
inline constexpr std::uint32_t kAlignRight = 2;
inline constexpr std::uint32_t kAlignCenter = 6;
inline constexpr std::uint32_t kAlignBottom = 8;
inline constexpr std::uint32_t kAlignBaseline = 24;

// The key colour of text pictures: pixels of it are not printed.
inline constexpr QRgb kTextKey = 0xFFFFFF00;  // RGB(255,255,0)

// Lines of a text: split at each carriage return, the character after it skipped.
QStringList splitLines(const QString& text);
// A 0x00BBGGRR colour.
QColor toQColor(std::uint32_t colorRef);
// The printer font: character height in device pixels, upright, normal weight.
QFont printerFont(const QString& family, int pixelHeight);
// Draws one line at the reference point `at`, aligned by `flags` and turned
// counter-clockwise by angleDegrees about that point.
void drawAlignedText(QPainter& painter, const QFontMetricsF& metrics, const QString& line,
                     const QPointF& at, std::uint32_t flags, double angleDegrees);
// The text picture: the lines in `color` on the key colour, borders of key
// colour trimmed away.
QImage renderTextPicture(const QStringList& lines, const QString& family, int lineHeight,
                         std::uint32_t color, QPaintDevice* measureDevice);
// The picture with the key colour made transparent, turned clockwise by
// hundredthsOfDegree (growing to hold the whole) and mirrored by the flip bits.
QImage turnAndFlip(const QImage& picture, int hundredthsOfDegree, std::uint32_t flipBits);

}  // namespace qvpress
