#include "model/DesignLine.h"

#include <QPainter>

#include "model/PixelMath.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

int CDesignLine::Read(TemplateStream& f) {
    if (!ReadCommon(f)) return TemplateCode::kWriteFailed;
    return f.readDouble(&m_dStartX) && f.readDouble(&m_dStartY) && f.readDouble(&m_dEndX) &&
                   f.readDouble(&m_dEndY)
               ? TemplateCode::kOk
               : TemplateCode::kReadFailed;
}

int CDesignLine::Write(TemplateStream& f) const {
    return WriteCommon(f) && f.writeDouble(m_dStartX) && f.writeDouble(m_dStartY) &&
                   f.writeDouble(m_dEndX) && f.writeDouble(m_dEndY)
               ? TemplateCode::kOk
               : TemplateCode::kWriteFailed;
}

void CDesignLine::SetLine(double startX, double startY, double endX, double endY) {
    m_dStartX = startX;
    m_dStartY = startY;
    m_dEndX = endX;
    m_dEndY = endY;
}

void CDesignLine::SetPosition(double x, double y) {
    const double dx = x - m_dX, dy = y - m_dY;
    m_dStartX += dx;
    m_dEndX += dx;
    m_dStartY += dy;
    m_dEndY += dy;
    CDesignObject::SetPosition(x, y);
}

void CDesignLine::Draw(QPainter* dc, bool) {
    const double s = m_dScale;
    const QPoint a(TruncPx(m_dStartX * s + m_ptOrigin.x()),
                   TruncPx(m_dStartY * s + m_ptOrigin.y()));
    const QPoint b(TruncPx(m_dEndX * s + m_ptOrigin.x()), TruncPx(m_dEndY * s + m_ptOrigin.y()));
    dc->save();
    dc->setPen(QPen(QColor(RgbFromColorRef(m_crColor)), 1));
    dc->drawLine(a, b);
    dc->restore();
}

}  // namespace qv
