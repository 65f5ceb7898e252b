#pragma once

#include "model/DesignObject.h"

namespace qv {

// A thin line from a start to an end point in millimetres (tag 4); created
// only by loading a template. It has no picture and is never hit.
class CDesignLine : public CDesignObject {
public:
    CDesignLine() : CDesignObject(kLine) {}

    int Read(TemplateStream& file) override;
    int Write(TemplateStream& file) const override;
    void PaintAt(QPainter* dc, const DrawnPicture& picture,
                 const ObjectPlacement& at) const override;
    QRect PaintedRect(const DrawnPicture& picture, const ObjectPlacement& at) const override;
    void PaintDrawing(QPainter* dc, const DrawnPicture& picture, const ObjectPlacement& at,
                      double) const override {
        PaintAt(dc, picture, at);
    }
    // Moves both ends by the step from the old (m_dX, m_dY), then stores (x, y).
    void SetPosition(double x, double y) override;
    double GetWidthMm() const override { return 0.0; }
    double GetHeightMm() const override { return 0.0; }
    bool HitTest(int, int) const override { return false; }

    void SetLine(double startX, double startY, double endX, double endY);
    double m_dStartX = 0.0;
    double m_dStartY = 0.0;
    double m_dEndX = 0.0;
    double m_dEndY = 0.0;
};

}  // namespace qv
