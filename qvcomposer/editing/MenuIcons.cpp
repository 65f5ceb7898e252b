/*
 * Paints the menu and button pictures with vector calls on a transparent pixmap. Icon asks Draw
 * for two sizes, and Draw scales the painter so that the shapes can be given on one 16 x 16 grid.
 * The switch then picks the shape. Cases may change pen, brush or transform without restoring
 * them, because the painter serves a single pixmap. A kind without a case would come out as an
 * empty picture.
 */
#include "editing/MenuIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qv {

namespace {
const QColor kInk(40, 60, 90);
const QColor kAccent(0, 84, 166);

// Draws a shaft and two barbs of length 4, which start at the tip, point back along the shaft and
// are turned 35 degrees to either side. For the tip (8, 12) and back (8, 6.5) a barb ends at (8,
// 8) before it is turned. The two points must differ, since the code divides by their distance.
void Arrow(QPainter& p, QPointF tip, QPointF back) {
    const QLineF l(back, tip);
    QLineF a = l;
    a.setLength(4);
    QLineF left(tip, tip + (back - tip) / l.length() * 4);
    left.setAngle(left.angle() + 35);
    QLineF right(tip, tip + (back - tip) / l.length() * 4);
    right.setAngle(right.angle() - 35);
    p.drawLine(l);
    p.drawLine(left);
    p.drawLine(right);
}
}  // namespace

QIcon CMenuIcons::Icon(Kind kind) {
    QIcon icon;
    for (int size : {16, 32}) icon.addPixmap(Draw(kind, size));
    return icon;
}

QPixmap CMenuIcons::Draw(Kind kind, int size) {
    QPixmap pm(size, size);
    // A new pixmap has undefined content, so it has to be cleared before painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The factor is 1 for 16 pixels and 2 for 32. Pen widths grow with it: 1.4 becomes 2.8 pixels.
    p.scale(size / 16.0, size / 16.0);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (kind) {
        case Rotate: {
            QPainterPath arc;
            // Angles run counter-clockwise from three o'clock, so the sweep of -270 goes clockwise
            // from 120 to 210 degrees and leaves a gap at the left. Without arcMoveTo, arcTo would
            // first draw a line from (0, 0). The triangle below covers the start of the arc.
            arc.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 120);
            arc.arcTo(QRectF(2.5, 2.5, 11, 11), 120, -270);
            p.drawPath(arc);
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF({QPointF(1, 4), QPointF(6, 2.5), QPointF(4.5, 7)}));
            break;
        }
        // The two triangles mirror each other about x = 8: 7 pairs with 9, and 1.5 with 14.5.
        // MirrorV does the same about y = 8.
        case MirrorH:
            p.setBrush(kAccent);
            p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(7, 13), QPointF(1.5, 13)}));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(9, 13), QPointF(14.5, 13)}));
            break;
        case MirrorV:
            p.setBrush(kAccent);
            p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(13, 7), QPointF(13, 1.5)}));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(13, 9), QPointF(13, 14.5)}));
            break;
        case AlignLeft:
        case AlignCentre:
        case AlignRight: {
            const int widths[4] = {12, 8, 12, 6};
            for (int i = 0; i < 4; ++i) {
                const double w = widths[i];
                // The lines keep between 2 and 14. The second one, 8 wide, starts at 2 for left, 6
                // for right and 4 for centre.
                const double x = kind == AlignLeft ? 2 : kind == AlignRight ? 14 - w : 8 - w / 2;
                p.drawLine(QPointF(x, 3.5 + i * 3), QPointF(x + w, 3.5 + i * 3));
            }
            break;
        }
        case Edit:
            p.drawLine(QPointF(3, 13), QPointF(12, 4));
            p.drawLine(QPointF(5, 14), QPointF(14, 5));
            p.drawLine(QPointF(3, 13), QPointF(2, 15));
            p.drawLine(QPointF(12, 4), QPointF(14, 5));
            break;
        case Field: {
            // `dir` turns the point: -1 from x = 4.5 reaches 1.5, and 1 from 11.5 reaches 14.5, so
            // the pairs are symmetric about x = 8.
            const auto chevron = [&p](double x, double dir) {
                p.drawPolyline(
                    QPolygonF({QPointF(x, 4.5), QPointF(x + 3 * dir, 8), QPointF(x, 11.5)}));
            };
            chevron(4.5, -1);
            chevron(7.5, -1);
            p.setPen(QPen(kAccent, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            chevron(8.5, 1);
            chevron(11.5, 1);
            break;
        }
        case Delete:
            p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        case Properties:
            p.drawRect(QRectF(2.5, 2.5, 11, 11));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(5, 5.5 + i * 2.5), QPointF(11, 5.5 + i * 2.5));
            break;
        case ToBack:
        case ToFront: {
            // The squares overlap, and the one painted last lies on top, so `back` must be drawn
            // first. The accent colour marks the upper square for ToFront and the lower one for
            // ToBack.
            const QRectF back(5.5, 5.5, 8, 8), front(2.5, 2.5, 8, 8);
            p.setBrush(Qt::white);
            if (kind == ToFront) {
                p.drawRect(back);
                p.setBrush(kAccent);
                p.drawRect(front);
            } else {
                p.setBrush(kAccent);
                p.drawRect(back);
                p.setBrush(Qt::white);
                p.drawRect(front);
            }
            break;
        }
        case Copy:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 5.5, 8, 9));
            // The white fill lets this sheet cover part of the one drawn before it.
            p.drawRect(QRectF(2.5, 1.5, 8, 9));
            break;
        case Paste:
            p.setBrush(QColor(230, 200, 140));
            p.drawRect(QRectF(2.5, 2.5, 11, 12));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 1.5, 5, 3));
            Arrow(p, QPointF(8, 12), QPointF(8, 6.5));
            break;
        case NewText:
        case Font: {
            QFont f(QStringLiteral("Times New Roman"));
            // The pixel size counts in grid units and is scaled with the rest, so 14 comes out as
            // 28 in the larger picture.
            f.setPixelSize(kind == Font ? 14 : 12);
            f.setBold(true);
            p.setFont(f);
            // The "T" is centred in a box only 12 wide, which leaves room at the right for the
            // plus sign centred on (12.5, 11.5).
            p.drawText(QRectF(0, 0, kind == Font ? 16 : 12, 16), Qt::AlignCenter,
                       kind == Font ? QStringLiteral("A") : QStringLiteral("T"));
            if (kind == NewText) {
                p.setPen(QPen(QColor(20, 140, 40), 2));
                p.drawLine(QPointF(12.5, 8), QPointF(12.5, 15));
                p.drawLine(QPointF(9, 11.5), QPointF(16, 11.5));
            }
            break;
        }
        case Colour: {
            const QColor colours[4] = {QColor(220, 40, 40), QColor(40, 160, 60),
                                       QColor(40, 90, 210), QColor(240, 200, 40)};
            for (int i = 0; i < 4; ++i) {
                p.setBrush(colours[i]);
                // i % 2 gives the column and the integer division i / 2 the row: circle 3 starts
                // at (8.5, 8.5).
                p.drawEllipse(QRectF(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6));
            }
            break;
        }
        case Picture:
            p.setBrush(QColor(200, 230, 250));
            p.drawRect(QRectF(1.5, 2.5, 13, 11));
            p.setBrush(QColor(60, 150, 70));
            p.drawPolygon(QPolygonF(
                {QPointF(2, 13), QPointF(7, 7), QPointF(10, 10), QPointF(12, 8), QPointF(14, 13)}));
            p.setBrush(QColor(240, 200, 40));
            p.drawEllipse(QRectF(10, 4, 3, 3));
            break;
        case Undo:
        case Redo: {
            if (kind == Redo) {
                // Redo is the undo picture mirrored, with x becoming 16 - x: the arrow corner at 2
                // lands on 14. The translation has to be called before the flip; the other way
                // round the picture would fall outside the pixmap.
                p.translate(16, 0);
                p.scale(-1, 1);
            }
            QPainterPath arc;
            arc.moveTo(4, 7);
            arc.cubicTo(QPointF(9, 2), QPointF(16, 6), QPointF(11, 13));
            p.drawPath(arc);
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF({QPointF(2, 4), QPointF(2.5, 10), QPointF(7.5, 8)}));
            break;
        }
    }
    return pm;
}

}  // namespace qv
