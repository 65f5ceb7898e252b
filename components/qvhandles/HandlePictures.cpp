/*
 * Paints the two handle images in memory and hands out references to them. Both makers start from
 * a transparent image and share drawBall; each accessor keeps its result in a function-local
 * static, so the painting runs on the first call and the reference stays valid afterwards.
 */
#include "HandlePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace qvhandles {

namespace {

void drawBall(QPainter& p, const QRectF& box) {
    QRadialGradient shine(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                          box.width() * 0.7);
    shine.setColorAt(0.0, QColor(255, 255, 255));
    shine.setColorAt(0.25, QColor(255, 240, 60));
    shine.setColorAt(1.0, QColor(200, 170, 0));
    p.setBrush(shine);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawEllipse(box);
}

QImage makeHandle() {
    QImage image(11, 11, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The box starts at 0.5 because the 1 pixel pen reaches half a pixel past it: 0.5 to 10.5
    // becomes 0 to 11, exactly the image.
    drawBall(p, QRectF(0.5, 0.5, 10, 10));
    return image;
}

QImage makeRotation() {
    QImage image(17, 17, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBall(p, QRectF(3.5, 0.5, 10, 10));
    // Two curved arrows below the ball, turning either way.
    const QPen red(QColor(220, 0, 0), 1.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(red);
    // drawBall leaves its gradient brush set, and drawPath would fill the open arc with it.
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(2, 11);
    arc.quadTo(8.5, 17, 15, 11);
    p.drawPath(arc);
    p.setBrush(QColor(220, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(0.5, 9.5), QPointF(4.5, 11), QPointF(1.5, 14)}));
    p.drawPolygon(QPolygonF({QPointF(16.5, 9.5), QPointF(12.5, 11), QPointF(15.5, 14)}));
    return image;
}

}  // namespace

const QImage& handlePicture() {
    static const QImage picture = makeHandle();
    return picture;
}

const QImage& rotationPicture() {
    static const QImage picture = makeRotation();
    return picture;
}

}  // namespace qvhandles
