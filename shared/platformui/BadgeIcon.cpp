/*
 * Paints round badge pictures with a caller's symbol on top and combines two of them, coloured and
 * grey, into an icon.
 */
#include "BadgeIcon.h"

#include <QLinearGradient>
#include <QPainter>

namespace qv {

QPixmap BadgeIcon::paint(const QColor& fill, double penWidth, const Symbol& symbol) {
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, kSize);
    g.setColorAt(0, fill.lighter(135));
    g.setColorAt(1, fill.darker(115));
    p.setPen(QPen(fill.darker(150), 1.5));
    p.setBrush(g);
    // The inset keeps the outline within the picture: half of the 1.5 pen reaches out to 0.75
    // pixels from the edge.
    p.drawEllipse(QRectF(1.5, 1.5, kSize - 3, kSize - 3));
    p.setPen(QPen(Qt::white, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The painter still has the white pen and no brush here, so the symbol draws in outline unless
    // it changes them.
    symbol(p);
    return pm;
}

QIcon BadgeIcon::make(const QColor& fill, double penWidth, const Symbol& symbol) {
    QIcon icon;
    icon.addPixmap(paint(fill, penWidth, symbol), QIcon::Normal);
    icon.addPixmap(paint(QColor(0xA8, 0xA8, 0xA8), penWidth, symbol), QIcon::Disabled);
    return icon;
}

}  // namespace qv
