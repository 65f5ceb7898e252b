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
    const QColor light = color.lighter(160);
    const QColor dark = color.darker(150);
    for (int i = 0; i < 3; ++i) {
        const QRectF sheet(3 + i * 1.5, 8 + i * 16, 12, 14);
        QPainterPath path;
        path.addRoundedRect(sheet, 2, 2);
        p.fillPath(path.translated(1, 1), dark);
        p.fillPath(path, i == 1 ? Qt::white : light);
    }
    p.setPen(QPen(dark, 1));
    p.drawLine(QPointF(4, 58), QPointF(16, 58));
    return img;
}

void DialogStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    const QImage pic = picture(color_);
    p.drawImage(0, height() - pic.height(), pic);
}

}  // namespace qv
