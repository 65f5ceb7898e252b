/*
 * Draws text, lines, shapes and fills into a bitmap's pixels through a QPainter that the
 * constructor opens and the destructor ends. Pen, brush and font live in the painter itself; text
 * colours, alignment and the current point are kept beside it and take effect when drawText or
 * lineTo runs. If the painter could not be opened, the drawing calls test isActive and do nothing.
 */
#include "imaging/DrawingSurface.h"

#include <algorithm>

#include <QFontMetrics>

#include "imaging/Bitmap.h"

namespace qv {

// The painter draws straight into the bitmap's own image, so the bitmap must outlive this surface.
// On any other pixel format painter_ stays null and the surface is inactive.
DrawingSurface::DrawingSurface(Bitmap& bitmap) {
    if (!bitmap.isAllocated() || bitmap.image_.format() != QImage::Format_RGB32) return;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&bitmap.image_)) {
        painter_.reset();
        return;
    }
    painter_->setPen(QPen(Qt::black, 0));
    painter_->setBrush(Qt::white);
}

DrawingSurface::~DrawingSurface() {
    if (painter_ && painter_->isActive()) painter_->end();
}

// The painter changes owner without being ended. The moved-from surface is left with a null
// painter_, so its destructor has nothing to end.
DrawingSurface::DrawingSurface(DrawingSurface&& other) noexcept
    : painter_(std::move(other.painter_)),
      textColor_(other.textColor_),
      backgroundColor_(other.backgroundColor_),
      transparentBackground_(other.transparentBackground_),
      textAlign_(other.textAlign_),
      antialiasedText_(other.antialiasedText_),
      current_(other.current_) {}

bool DrawingSurface::isActive() const {
    return painter_ && painter_->isActive();
}

QPainter& DrawingSurface::painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>();  // inactive: calls on it do nothing
    return *painter_;
}

void DrawingSurface::setFont(const QString& face, int pixelHeight, int weight, bool italic,
                             bool underline, bool strikeOut) {
    if (!isActive()) return;
    QFont font(face);
    font.setPixelSize(std::max(1, pixelHeight));
    // Weight 0 counts as normal (400); the rest is held to 1..1000, the range Qt accepts.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight == 0 ? 400 : weight, 1, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setStyleStrategy(antialiasedText_ ? QFont::PreferAntialias : QFont::NoAntialias);
    painter_->setFont(font);
}

QFont DrawingSurface::font() const {
    return painter_ ? painter_->font() : QFont();
}

QSize DrawingSurface::textExtent(const QString& text) const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int DrawingSurface::ascent() const {
    return QFontMetrics(font()).ascent();
}

void DrawingSurface::drawText(int x, int y, const QString& text) {
    if (!isActive()) return;
    const QFontMetrics metrics(painter_->font());
    const int width = metrics.horizontalAdvance(text);
    int left = x;
    // The centre flag (6) contains the right flag's bit (2), so the whole mask is compared first,
    // or centred text would end up right-aligned. With x 100 and a 40 pixel wide text, centred
    // starts at 80 and right-aligned at 60.
    if ((textAlign_ & kTextAlignCenter) == kTextAlignCenter)
        left = x - width / 2;
    else if (textAlign_ & kTextAlignRight)
        left = x - width;
    int baseline = y + metrics.ascent();
    // Baseline (24) likewise contains the bottom bit (8) and must be tested first. With y 50,
    // ascent 12 and descent 4 the baseline is 62 for top, 50 for baseline and 46 for bottom.
    if ((textAlign_ & kTextAlignBaseline) == kTextAlignBaseline)
        baseline = y;
    else if (textAlign_ & kTextAlignBottom)
        baseline = y - metrics.descent();
    if (!transparentBackground_)
        painter_->fillRect(QRect(left, baseline - metrics.ascent(), width, metrics.height()),
                           toQColor(backgroundColor_));
    // QPainter draws text in the pen's colour, so the shape pen is put back afterwards.
    const QPen saved = painter_->pen();
    painter_->setPen(toQColor(textColor_));
    painter_->drawText(QPoint(left, baseline), text);
    painter_->setPen(saved);
}

void DrawingSurface::setPen(COLORREF color, int width, int style) {
    if (!isActive()) return;
    if (style == kPenNull) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    const Qt::PenStyle qtStyle = style == kPenDash  ? Qt::DashLine
                                 : style == kPenDot ? Qt::DotLine
                                                    : Qt::SolidLine;
    QPen pen(toQColor(color), width <= 1 ? 0 : width, qtStyle);
    painter_->setPen(pen);
}

void DrawingSurface::setBrush(COLORREF color) {
    if (isActive()) painter_->setBrush(toQColor(color));
}

void DrawingSurface::setNullBrush() {
    if (isActive()) painter_->setBrush(Qt::NoBrush);
}

void DrawingSurface::moveTo(int x, int y) {
    current_ = QPoint(x, y);
}

void DrawingSurface::lineTo(int x, int y) {
    // The current point moves on even when the surface is inactive and nothing is drawn.
    drawLine(current_, QPoint(x, y));
    current_ = QPoint(x, y);
}

void DrawingSurface::drawLine(QPoint from, QPoint to) {
    if (isActive()) painter_->drawLine(from, to);
}

void DrawingSurface::drawRectangle(const QRect& rect) {
    // With a one-pixel pen QPainter outlines one pixel beyond the rectangle's width and height.
    // Taking one off each keeps a 10 pixel wide rectangle at 0 within columns 0 to 9.
    if (isActive()) painter_->drawRect(rect.normalized().adjusted(0, 0, -1, -1));
}

void DrawingSurface::drawEllipse(const QRect& rect) {
    if (isActive()) painter_->drawEllipse(rect.normalized().adjusted(0, 0, -1, -1));
}

void DrawingSurface::drawPolygon(const QPolygon& polygon) {
    if (isActive()) painter_->drawPolygon(polygon);
}

void DrawingSurface::drawPolyline(const QPolygon& polygon) {
    if (isActive()) painter_->drawPolyline(polygon);
}

void DrawingSurface::fillRect(const QRect& rect, COLORREF color) {
    if (isActive()) painter_->fillRect(rect, toQColor(color));
}

}  // namespace qv
