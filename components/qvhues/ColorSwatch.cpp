/*
 * Paints one colour as a framed rectangle and offers its red, green and blue values as a tooltip;
 * setColor stores the colour and schedules the repaint.
 */
#include "ColorSwatch.h"

#include <QPainter>

namespace qvhues {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
    setMinimumSize(48, 32);
}

void ColorSwatch::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    setToolTip(QStringLiteral("%1, %2, %3").arg(color.red()).arg(color.green()).arg(color.blue()));
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, color_);
    p.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the given width and height, hence the -1.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect inner = r.adjusted(1, 1, -2, -2);
    p.setPen(QColor(192, 192, 192));
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    // Drawn after the light lines, so the dark ones own the two shared corners.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());
}

}  // namespace qvhues
