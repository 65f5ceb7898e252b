#pragma once

#include "model/SheetItem.h"

namespace qv {

// A black guide rectangle (kind 1003) from (Left, Top) to (Right, Bottom);
// LabelWidth and LabelHeight give the size it cuts out of a region.
class CAuxRect : public CSheetItem {
public:
    CAuxRect() : CSheetItem(kAuxRect) {}

    void Paint(QPainter* dc, const ItemPlacement& at) const override;
    // Never hit: no caption corner.
    QRect HitRectAt(const ItemPlacement&) const override { return {}; }
    void CutFrom(QRegion* region, const ItemPlacement& at) const override;
};

}  // namespace qv
