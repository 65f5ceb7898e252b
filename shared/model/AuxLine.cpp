#include "model/AuxLine.h"

#include <QPainter>

namespace qv {

void CAuxLine::Draw(QPainter* dc) {
    const double s = m_dScale;
    const QPoint a(TruncPx(m_para.Left * s + m_ptOrigin.x()),
                   TruncPx(m_para.Top * s + m_ptOrigin.y()));
    const QPoint b(TruncPx(m_para.Right * s + m_ptOrigin.x()),
                   TruncPx(m_para.Bottom * s + m_ptOrigin.y()));
    dc->save();
    dc->setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
    dc->drawLine(a, b);
    dc->restore();
}

}  // namespace qv
