#pragma once

#include "imaging/Bitmap.h"

#include "model/SheetItem.h"

namespace qv {

// A picture laid under the whole sheet (kind 1002), stretched over
// SheetWidth x SheetHeight; shows the product line like a kind-50 item.
class CBkTexture : public CSheetItem {
public:
    CBkTexture() : CSheetItem(kBkTexture) {}

    int Write(TemplateStream& file) const override;
    int Read(TemplateStream& file) override;
    void Paint(QPainter* dc, const ItemPlacement& at) const override;
    // Never hit: no caption corner.
    QRect HitRectAt(const ItemPlacement&) const override { return {}; }
    void CutFrom(QRegion*, const ItemPlacement&) const override {}

    Bitmap m_bmpTexture;  // empty by default
    // The texture's size in the file when it was loaded with PictureLoad::SizesOnly.
    QSize m_storedSize{0, 0};
};

}  // namespace qv
