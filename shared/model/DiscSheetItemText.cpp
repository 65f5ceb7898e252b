/*
 * Gives the text kind its round-label painting and cutting, with the caption call skipped in print
 * mode.
 */
#include "model/DiscSheetItemText.h"

namespace qv {

void CDiscSheetItemText::Paint(QPainter* dc, const ItemPlacement& at) const {
    DrawRoundLabels(dc, at);
    if (!at.printMode) DrawCaption(dc, at);
}

void CDiscSheetItemText::CutFrom(QRegion* region, const ItemPlacement& at) const {
    CutRoundLabels(region, at);
}

}  // namespace qv
