#include "platformui/DialogStrip.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace qv {

DialogStrip::DialogStrip(QColor color, QWidget* parent) : QWidget(parent), color_(color) {
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QImage DialogStrip::picture(QColor color) {
    // Three overlapping sheets, the suite's mark, in lighter and darker tones of the strip.
    QImage img(kWidth, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(color);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor dark = color.darker(170);
    // Three fanned sheets with a folded corner, white on the strip's colour.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(10, 12 + i * 17);
        p.rotate(-12 + i * 12);
        QPainterPath sheet;
        sheet.moveTo(-5, -6);
        sheet.lineTo(2, -6);
        sheet.lineTo(5, -3);
        sheet.lineTo(5, 6);
        sheet.lineTo(-5, 6);
        sheet.closeSubpath();
        p.fillPath(sheet.translated(1, 1), dark);
        p.fillPath(sheet, Qt::white);
        p.setPen(QPen(dark, 0.8));
        p.drawPath(sheet);
        p.drawLine(QPointF(2, -6), QPointF(2, -3));
        p.drawLine(QPointF(2, -3), QPointF(5, -3));
        p.restore();
    }
    return img;
}

void DialogStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    const QImage pic = picture(color_);
    p.drawImage(0, height() - pic.height(), pic);
}

}  // namespace qv
