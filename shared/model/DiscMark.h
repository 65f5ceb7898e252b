#pragma once

#include "model/LayoutItem.h"

namespace qv {

// The outline of one disc label with its centre hole (kind 20); (m_dX, m_dY)
// is the top-left corner of the disc's square.
class CDiscMark : public CLayoutItem {
public:
    CDiscMark();

    int Write(TemplateStream& file) const override;
    int Read(TemplateStream& file) override;
    void Paint(QPainter* dc, const ItemPlacement& at) const override;
    void CutFrom(QRegion* region, const ItemPlacement& at) const override;
    double GetCenterX() const override { return m_dX + m_dOuterRadius; }
    double GetCenterY() const override { return m_dY + m_dOuterRadius; }
    double GetWidthMm() const override { return 2 * m_dOuterRadius; }
    double GetHeightMm() const override { return 2 * m_dOuterRadius; }
    QRect HitRectAt(const ItemPlacement& at) const override;
    bool HitTest(int x, int y) const override { return m_rcPixel.contains(x, y); }

    double m_dHoleRadius = 20.5;
    double m_dOuterRadius = 58.0;
};

}  // namespace qv
