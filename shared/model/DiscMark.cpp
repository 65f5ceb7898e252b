/*
 * Draws a disc label as two concentric circles with a centre cross and a dashed bounding square,
 * stores its two radii, and cuts its ring out of a region. Paint and CutFrom derive their pixel
 * values with the same truncating formulas, so the cut follows the drawn outline; a change to one
 * belongs in the other too.
 */
#include "model/DiscMark.h"

#include <QPainter>
#include <QRegion>

#include "model/InfoIcon.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

CDiscMark::CDiscMark() : CLayoutItem(kDiscMark) {
    // With the default outer radius of 58 this centres the disc across a 210 mm wide page: (210 -
    // 116) / 2 = 47.
    m_dX = 47.0;
    m_dY = 16.5;
}

int CDiscMark::Write(TemplateStream& file) const {
    return WriteCommon(file) && file.writeDouble(m_dHoleRadius) && file.writeDouble(m_dOuterRadius)
               ? TemplateCode::kOk
               : TemplateCode::kWriteFailed;
}

int CDiscMark::Read(TemplateStream& file) {
    return CLayoutItem::Read(file) == TemplateCode::kOk && file.readDouble(&m_dHoleRadius) &&
                   file.readDouble(&m_dOuterRadius)
               ? TemplateCode::kOk
               : TemplateCode::kReadFailed;
}

void CDiscMark::Paint(QPainter* dc, const ItemPlacement& at) const {
    const double s = at.scale;
    const int x0 = TruncPx(m_dX * s + at.origin.x());
    const int y0 = TruncPx(m_dY * s + at.origin.y());
    const int R = TruncPx(m_dOuterRadius * s);
    const int r = TruncPx(m_dHoleRadius * s);
    // Inset of the hole's square from the disc's square. By default it is 37.5 mm, so at scale 2 k
    // is 75 and r is 41, and 75 + 41 equals R, 116.
    const int k = TruncPx((m_dOuterRadius - m_dHoleRadius) * s);
    const int c = TruncPx(10 * s);
    if (!IsDrawableShape(R, r)) return;
    dc->save();
    dc->setBrush(Qt::NoBrush);
    dc->setPen(QPen(Qt::black, 1));
    dc->drawEllipse(QRect(x0, y0, 2 * R, 2 * R));
    dc->drawEllipse(QRect(x0 + k, y0 + k, 2 * r, 2 * r));
    dc->drawLine(x0 + R - c, y0 + R, x0 + R + c, y0 + R);
    dc->drawLine(x0 + R, y0 + R - c, x0 + R, y0 + R + c);
    dc->setPen(QPen(Qt::black, 1, Qt::DashLine));
    const QPoint sq[5] = {
        {x0, y0}, {x0 + 2 * R, y0}, {x0 + 2 * R, y0 + 2 * R}, {x0, y0 + 2 * R}, {x0, y0}};
    dc->drawPolyline(sq, 5);
    if (!at.printMode) dc->drawImage(QPoint(x0, y0), InfoIcon::image());
    dc->restore();
}

// A fixed 32 pixel square at the corner where Paint puts the icon; it moves with the scale but
// does not grow with it.
QRect CDiscMark::HitRectAt(const ItemPlacement& at) const {
    return QRect(TruncPx(m_dX * at.scale + at.origin.x()), TruncPx(m_dY * at.scale + at.origin.y()),
                 32, 32);
}

// The full disc is subtracted first and the hole added back after; in the other order the hole
// would be lost with the disc.
void CDiscMark::CutFrom(QRegion* region, const ItemPlacement& at) const {
    const double s = at.scale;
    const int x0 = TruncPx(m_dX * s + at.origin.x());
    const int y0 = TruncPx(m_dY * s + at.origin.y());
    const int R = TruncPx(m_dOuterRadius * s);
    const int r = TruncPx(m_dHoleRadius * s);
    const int k = TruncPx((m_dOuterRadius - m_dHoleRadius) * s);
    if (!IsDrawableShape(R, r)) return;
    *region -= QRegion(x0, y0, 2 * R, 2 * R, QRegion::Ellipse);
    *region += QRegion(x0 + k, y0 + k, 2 * r, 2 * r, QRegion::Ellipse);
}

}  // namespace qv
