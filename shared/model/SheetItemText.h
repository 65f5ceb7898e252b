#pragma once

#include "model/SheetItem.h"

namespace qv {

// A sheet of rectangular labels (kind 55) carrying three product texts that
// are stored and handed on but never drawn; it shows no caption.
class CSheetItemText : public CSheetItem {
public:
    static constexpr std::int32_t kMaxTextBytes = 259;

    CSheetItemText() : CSheetItemText(kSheetItemText) {}

    int Write(TemplateStream& file) const override;
    int Read(TemplateStream& file) override;
    void DrawCaption(QPainter*, const ItemPlacement&) const override {}

    QString m_strText1;
    QString m_strText2;
    QString m_strText3;

protected:
    explicit CSheetItemText(std::int32_t kind) : CSheetItem(kind) {}
};

}  // namespace qv
