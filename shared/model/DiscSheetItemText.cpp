#include "model/DiscSheetItemText.h"

namespace qv {

void CDiscSheetItemText::Draw(QPainter* dc) {
    DrawRoundLabels(dc);
    if (!m_bPrintMode) DrawCaption(dc);
    m_rcPixel = QRect(0, 0, 32, 32);
}

void CDiscSheetItemText::AddToRegion(QRegion* region) const {
    CutRoundLabels(region);
}

}  // namespace qv
