#pragma once

#include <optional>

#include <QString>

namespace qv {

class CDesignObject;
class CDesignText;

// Small rules the editing commands share: how each kind of object takes a new
// size, how typed texts and numbers are read, and their sane ranges.
namespace edits {

// Typed font sizes (mm) and line distances (%) are held in these ranges; large
// type for posters still fits. The bar's spin buttons keep to 1-30 mm.
inline constexpr double kMinFontMm = 0.5;
inline constexpr double kMaxFontMm = 1000.0;
inline constexpr int kMinLineDistance = -100;
inline constexpr int kMaxLineDistance = 1000;
// Heights and widths of pictures and calendars (mm): above zero, at most this.
inline constexpr double kMaxSizeMm = 10000.0;

// Height of a text block of `lines` lines whose font is `fontMm` high.
double TextBlockHeight(int lines, double fontMm, int lineDistance);
// Makes the text's font `fontMm` high, keeping its lines and line distance.
void SetTextFontHeight(CDesignText& text, double fontMm);

// Resizes an object as a corner drag does: the height by `heightRatio`; a
// text through its font height, a picture keeping its proportions, a calendar
// also its width by `widthRatio`.
void ResizeByRatio(CDesignObject& object, double heightRatio, double widthRatio);

// The text with every line break as the file stores it ("\r\n").
QString ToFileLineBreaks(const QString& text);
// The text with "\n" line breaks, for an edit.
QString ToEditLineBreaks(const QString& text);
// Empty when the text can be stored in a template file; otherwise why not.
QString TextRefusal(const QString& fileText);

// A decimal number as typed: a comma counts as the decimal point; spaces
// around it are ignored. Nothing for anything else (or not finite).
std::optional<double> ParseNumber(const QString& typed);
QString FormatNumber(double value);  // "%.2f"
// Floored to hundredths, as the dialogs show lengths and angles.
double FloorHundredths(double value);

}  // namespace edits
}  // namespace qv
