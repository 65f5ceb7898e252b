/*
 * Outlines a guide rectangle and cuts its area out of a region, both scaled and shifted by the
 * placement.
 */
#include "model/AuxRect.h"

#include <QPainter>
#include <QRegion>

namespace qv {

void CAuxRect::Paint(QPainter* dc, const ItemPlacement& at) const {
    const double s = at.scale;
    const int l = TruncPx(m_para.Left * s + at.origin.x());
    const int t = TruncPx(m_para.Top * s + at.origin.y());
    const int r = TruncPx(m_para.Right * s + at.origin.x());
    const int b = TruncPx(m_para.Bottom * s + at.origin.y());
    const QPoint pts[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    dc->save();
    dc->setPen(QPen(Qt::black, 1));
    dc->drawPolyline(pts, 5);
    dc->restore();
}

// The size comes from LabelWidth and LabelHeight, not from Right and Bottom. The 2 is added after
// scaling, so it is in pixels: 70 at scale 4 cuts 282.
void CAuxRect::CutFrom(QRegion* region, const ItemPlacement& at) const {
    const double s = at.scale;
    const int x = TruncPx(m_para.Left * s + at.origin.x());
    const int y = TruncPx(m_para.Top * s + at.origin.y());
    const int w = TruncPx(m_para.LabelWidth * s + 2);
    const int h = TruncPx(m_para.LabelHeight * s + 2);
    if (IsDrawableShape(w, h)) *region -= QRegion(x, y, w, h);
}

}  // namespace qv
