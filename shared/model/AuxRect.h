#pragma once

#include "model/SheetItem.h"

namespace qv {

// A black guide rectangle (kind 1003) from (Left, Top) to (Right, Bottom);
// LabelWidth and LabelHeight give the size it cuts out of a region.
class CAuxRect : public CSheetItem {
public:
    CAuxRect() : CSheetItem(kAuxRect) {}

    void Draw(QPainter* dc) override;
    void AddToRegion(QRegion* region) const override;
};

}  // namespace qv
