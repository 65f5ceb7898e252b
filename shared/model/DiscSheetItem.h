#pragma once

#include "model/SheetItem.h"

namespace qv {

// A sheet of round labels with centre holes (kind 1000): LabelWidth is the
// outer diameter, LabelHeight the hole diameter.
class CDiscSheetItem : public CSheetItem {
public:
    CDiscSheetItem() : CSheetItem(kDiscSheetItem) {}

    void Paint(QPainter* dc, const ItemPlacement& at) const override;
    void CutFrom(QRegion* region, const ItemPlacement& at) const override;
};

}  // namespace qv
