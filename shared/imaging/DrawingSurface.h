#pragma once

#include <memory>

#include <QPainter>
#include <QPolygon>
#include <QString>

#include "imaging/Color.h"

namespace qv {

class Bitmap;

// Text alignment flags as the callers pass them (reference point of drawText).
inline constexpr int kTextAlignLeft = 0;
inline constexpr int kTextAlignRight = 2;
inline constexpr int kTextAlignCenter = 6;
inline constexpr int kTextAlignTop = 0;
inline constexpr int kTextAlignBottom = 8;
inline constexpr int kTextAlignBaseline = 24;

// Pen styles of setPen().
inline constexpr int kPenSolid = 0;
inline constexpr int kPenDash = 1;
inline constexpr int kPenDot = 2;
inline constexpr int kPenNull = 5;

// A drawing surface on a bitmap: a QPainter plus the device-context habits the
// drawing code relies on (current font, text colour, transparent or opaque text
// background, text alignment, pen and brush in 0x00BBGGRR). Ends the painter when
// it goes out of scope. Inactive (isActive() false) on an empty or low-depth bitmap.
class DrawingSurface {
public:
    explicit DrawingSurface(Bitmap& bitmap);
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;
    DrawingSurface(DrawingSurface&&) noexcept;
    DrawingSurface& operator=(DrawingSurface&&) = delete;

    bool isActive() const;
    // The painter itself for anything the helpers do not cover.
    QPainter& painter();

    // Text edges are hard by default: pictures painted through a key-colour region
    // would otherwise keep a fringe of edge pixels blended with the key colour.
    // Applies to the fonts set afterwards.
    void setAntialiasedText(bool on) { antialiasedText_ = on; }
    // A font whose character height (em height without internal leading) is
    // pixelHeight pixels, as a negative height selects it; weight 400 normal, 700 bold.
    void setFont(const QString& face, int pixelHeight, int weight = 400, bool italic = false,
                 bool underline = false, bool strikeOut = false);
    QFont font() const;
    // Width (advance) and height (ascent + descent) of a line in the current font.
    QSize textExtent(const QString& text) const;
    int ascent() const;

    void setTextColor(COLORREF color) { textColor_ = color; }
    void setBackgroundColor(COLORREF color) { backgroundColor_ = color; }
    void setTransparentBackground(bool transparent) { transparentBackground_ = transparent; }
    void setTextAlign(int flags) { textAlign_ = flags; }
    // Draws one line with its reference point at (x, y) as the alignment says.
    void drawText(int x, int y, const QString& text);

    // width 0 draws one pixel wide; style kPen*.
    void setPen(COLORREF color, int width = 1, int style = kPenSolid);
    void setBrush(COLORREF color);
    void setNullBrush();
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void drawLine(QPoint from, QPoint to);
    void drawRectangle(const QRect& rect);  // outline with the pen, inside with the brush
    void drawEllipse(const QRect& rect);
    void drawPolygon(const QPolygon& polygon);
    void drawPolyline(const QPolygon& polygon);
    void fillRect(const QRect& rect, COLORREF color);

private:
    std::unique_ptr<QPainter> painter_;
    COLORREF textColor_ = 0;
    COLORREF backgroundColor_ = 0xFFFFFF;
    bool transparentBackground_ = false;
    int textAlign_ = kTextAlignLeft;
    bool antialiasedText_ = false;
    QPoint current_;
};

}  // namespace qv
