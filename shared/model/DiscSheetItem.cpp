/*
 * Forwards painting and region cutting to the round-label helpers, calling the caption only
 * outside print mode.
 */
#include "model/DiscSheetItem.h"

namespace qv {

void CDiscSheetItem::Paint(QPainter* dc, const ItemPlacement& at) const {
    DrawRoundLabels(dc, at);
    if (!at.printMode) DrawCaption(dc, at);
}

void CDiscSheetItem::CutFrom(QRegion* region, const ItemPlacement& at) const {
    CutRoundLabels(region, at);
}

}  // namespace qv
