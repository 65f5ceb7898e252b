/*
 * Draws the guide line by scaling both end points and adding the origin. The pen stays one pixel
 * wide at any scale, and the painter's state is restored afterwards.
 */
#include "model/AuxLine.h"

#include <QPainter>

namespace qv {

void CAuxLine::Paint(QPainter* dc, const ItemPlacement& at) const {
    const double s = at.scale;
    const QPoint a(TruncPx(m_para.Left * s + at.origin.x()),
                   TruncPx(m_para.Top * s + at.origin.y()));
    const QPoint b(TruncPx(m_para.Right * s + at.origin.x()),
                   TruncPx(m_para.Bottom * s + at.origin.y()));
    dc->save();
    dc->setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
    dc->drawLine(a, b);
    dc->restore();
}

}  // namespace qv
