/*
 * Draws a font's name in that font, keeping name and font from show() until the next paint.
 */
#include "FontPreview.h"

#include <QFontMetrics>
#include <QPainter>

namespace qvpickers {

FontPreview::FontPreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 64);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FontPreview::show(const QString& face, bool bold, bool italic, bool underline) {
    face_ = face;
    font_ = QFont(face);
    font_.setPixelSize(kCharacterHeight);
    font_.setBold(bold);
    font_.setItalic(italic);
    font_.setUnderline(underline);
    setAccessibleDescription(face);
    update();
}

void FontPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColor(48, 52, 64));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.setFont(font_);
    p.setPen(QColor(255, 255, 0));
    const QFontMetrics m(font_);
    const int width = m.horizontalAdvance(face_);
    // drawText takes the baseline, hence the ascent added to the top margin. At 310 pixels wide a
    // name of 100 starts at 154 + 1 - 50 = 105; one wider than the field is clipped at both ends.
    p.drawText(QPoint(r.center().x() + 1 - width / 2, kTop + m.ascent()), face_);
}

}  // namespace qvpickers
