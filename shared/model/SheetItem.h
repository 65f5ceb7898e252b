#pragma once

#include <functional>

#include <QString>

#include "model/KeldorPara.h"
#include "model/LayoutItem.h"

namespace qv {

// A sheet of rectangular labels (kind 50), and the base of every item that
// carries a KeldorPara block.
class CSheetItem : public CLayoutItem {
public:
    CSheetItem() : CSheetItem(kSheetItem) {}

    int Write(TemplateStream& file) const override;
    int Read(TemplateStream& file) override;
    void Paint(QPainter* dc, const ItemPlacement& at) const override;
    void CutFrom(QRegion* region, const ItemPlacement& at) const override;
    QRect HitRectAt(const ItemPlacement& at) const override;
    bool HitTest(int x, int y) const override;
    // The product line in the margin above the page, when the block names a product.
    virtual void DrawCaption(QPainter* dc, const ItemPlacement& at) const;

    KeldorPara m_para;

    // "WXB Nr.: <code> - <description> <size>"; empty without a product code.
    QString CaptionText() const;

protected:
    explicit CSheetItem(std::int32_t kind) : CLayoutItem(kind) {}
    // Walks the labels row by row at the placement's scale and origin, accumulating
    // positions as real numbers; `f` gets each label's truncated top-left.
    void WalkLabels(const ItemPlacement& at, double stepYmm,
                    const std::function<void(int x, int y)>& f) const;
    void DrawRectangularLabels(QPainter* dc, const ItemPlacement& at) const;
    void DrawRoundLabels(QPainter* dc, const ItemPlacement& at) const;
    void CutRectangularLabels(QRegion* region, const ItemPlacement& at) const;
    void CutRoundLabels(QRegion* region, const ItemPlacement& at) const;
};

}  // namespace qv
