/*
 * Paints the icon with QPainter on the first request and hands the same image to later callers.
 */
#include "model/InfoIcon.h"

#include <QPainter>

namespace qv {
namespace {

QImage makeIcon() {
    QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x10, 0x3a, 0x8c), 1));
    p.setBrush(QColor(0x1f, 0x5f, 0xd6));
    // The 1-pixel pen reaches from 1 to 31, so the outline stays inside the 32-pixel image.
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(13.5, 6.5, 5, 5));                // the dot
    p.drawRoundedRect(QRectF(13.5, 13, 5, 13), 1.2, 1.2);  // the stem
    p.drawRect(QRectF(11.5, 13, 4, 2.2));                  // the serif at the top left
    p.drawRect(QRectF(11.5, 24, 9, 2.2));                  // the foot
    return icon;
}

}  // namespace

const QImage& InfoIcon::image() {
    // A function-local static is initialised once, even when several threads ask first.
    static const QImage icon = makeIcon();
    return icon;
}

}  // namespace qv
