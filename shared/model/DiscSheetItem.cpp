#include "model/DiscSheetItem.h"

namespace qv {

void CDiscSheetItem::Draw(QPainter* dc) {
    DrawRoundLabels(dc);
    if (!m_bPrintMode) DrawCaption(dc);
    m_rcPixel = QRect(0, 0, 32, 32);
}

void CDiscSheetItem::AddToRegion(QRegion* region) const {
    CutRoundLabels(region);
}

}  // namespace qv
