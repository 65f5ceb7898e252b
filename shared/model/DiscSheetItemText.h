#pragma once

#include "model/SheetItemText.h"

namespace qv {

// Round labels (kind 1100) with the three product texts of kind 55; no caption.
class CDiscSheetItemText : public CSheetItemText {
public:
    CDiscSheetItemText() : CSheetItemText(kDiscSheetItemText) {}

    void Draw(QPainter* dc) override;
    void AddToRegion(QRegion* region) const override;
};

}  // namespace qv
