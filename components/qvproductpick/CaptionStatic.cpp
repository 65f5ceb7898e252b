/*
 * Draws one line of text centred on a filled field, shortened with an ellipsis when it is too
 * wide. The setters store their value and schedule a repaint, and paintEvent works from the stored
 * text, font and colours alone.
 */
#include "CaptionStatic.h"

#include <QPainter>

namespace qvproductpick {

CaptionStatic::CaptionStatic(QWidget* parent) : QWidget(parent), font_(face_) {
    font_.setPixelSize(8);
    font_.setBold(false);
}

void CaptionStatic::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    setAccessibleDescription(text);
    update();
}

void CaptionStatic::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void CaptionStatic::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void CaptionStatic::setFontHeight(int pixels) {
    font_ = QFont(face_);
    font_.setPixelSize(pixels);
    font_.setBold(true);
    update();
}

void CaptionStatic::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    p.setFont(font_);
    p.setPen(textColor_);
    // Centred horizontally; the baseline at half the height plus half the font height.
    const QFontMetrics m(font_);
    // Keeping 8 pixels free leaves at least about 4 on either side of the longest text.
    const QString shown = m.elidedText(text_, Qt::ElideRight, width() - 8);
    const int x = (width() - m.horizontalAdvance(shown)) / 2;
    // With a height of 30 and a 12 pixel font the baseline is 15 + 6 = 21. The pixel size must be
    // set for this, as pixelSize() gives -1 for a font sized in points.
    const int baseline = height() / 2 + font_.pixelSize() / 2;
    p.drawText(x, baseline, shown);
}

}  // namespace qvproductpick
