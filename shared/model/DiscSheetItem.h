#pragma once

#include "model/SheetItem.h"

namespace qv {

// A sheet of round labels with centre holes (kind 1000): LabelWidth is the
// outer diameter, LabelHeight the hole diameter.
class CDiscSheetItem : public CSheetItem {
public:
    CDiscSheetItem() : CSheetItem(kDiscSheetItem) {}

    void Draw(QPainter* dc) override;
    void AddToRegion(QRegion* region) const override;
};

}  // namespace qv
