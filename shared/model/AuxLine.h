#pragma once

#include "model/SheetItem.h"

namespace qv {

// A red dotted guide line (kind 1001) from (Left, Top) to (Right, Bottom).
class CAuxLine : public CSheetItem {
public:
    CAuxLine() : CSheetItem(kAuxLine) {}

    void Draw(QPainter* dc) override;
    void AddToRegion(QRegion*) const override {}
};

}  // namespace qv
