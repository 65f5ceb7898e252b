#pragma once

#include "model/SheetItem.h"

namespace qv {

// A red dotted guide line (kind 1001) from (Left, Top) to (Right, Bottom).
class CAuxLine : public CSheetItem {
public:
    CAuxLine() : CSheetItem(kAuxLine) {}

    void Paint(QPainter* dc, const ItemPlacement& at) const override;
    // Never hit: no caption corner.
    QRect HitRectAt(const ItemPlacement&) const override { return {}; }
    void CutFrom(QRegion*, const ItemPlacement&) const override {}
};

}  // namespace qv
