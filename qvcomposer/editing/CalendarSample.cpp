/*
 * Paints a preview text from stored settings; every setter stores its values and calls update(),
 * so the repaint follows later from the event loop.
 */
#include "editing/CalendarSample.h"

#include <QPainter>

namespace qv {

CCalendarSample::CCalendarSample(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text) {
    setMinimumSize(120, 28);
    setAccessibleDescription(text);
}

void CCalendarSample::SetText(const QString& text) {
    text_ = text;
    setAccessibleDescription(text);
    update();
}

void CCalendarSample::SetFont(const QString& face, bool bold, bool italic) {
    face_ = face;
    bold_ = bold;
    italic_ = italic;
    update();
}

void CCalendarSample::SetColors(COLORREF text, COLORREF background, bool onWhite) {
    textColor_ = text;
    background_ = background;
    onWhite_ = onWhite;
    update();
}

void CCalendarSample::SetShadow(bool shadow) {
    shadow_ = shadow;
    update();
}

void CCalendarSample::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), onWhite_ ? QColor(Qt::white) : QColor::fromRgb(toQRgb(background_)));
    p.setPen(QColor(128, 128, 128));
    // The outline drawn by drawRect reaches one pixel past the given width and height, so the
    // rectangle shrinks by one to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont font(face_);
    // A height of 34 gives 26; the floor of 1 is there because Qt rejects pixel sizes of 0 or
    // less.
    font.setPixelSize(std::max(1, height() - 8));
    font.setBold(bold_);
    font.setItalic(italic_);
    p.setFont(font);
    // Drawn before the text so that the text covers it.
    if (shadow_) {
        p.setPen(Qt::black);
        p.drawText(rect().translated(2, 2), Qt::AlignCenter, text_);
    }
    p.setPen(QColor::fromRgb(toQRgb(textColor_)));
    p.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace qv
