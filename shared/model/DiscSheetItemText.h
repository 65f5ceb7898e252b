#pragma once

#include "model/SheetItemText.h"

namespace qv {

// Round labels (kind 1100) with the three product texts of kind 55; no caption.
class CDiscSheetItemText : public CSheetItemText {
public:
    CDiscSheetItemText() : CSheetItemText(kDiscSheetItemText) {}

    void Paint(QPainter* dc, const ItemPlacement& at) const override;
    void CutFrom(QRegion* region, const ItemPlacement& at) const override;
};

}  // namespace qv
