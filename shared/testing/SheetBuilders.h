#pragma once

#include <memory>

#include "model/DesignPage.h"
#include "model/SheetItem.h"
#include "model/SheetItemText.h"

namespace qv::testing {

// The sheets the print tests lay their designs on (header only: tests and
// benchmarks that have the model use them without more libraries).

// Business cards: 2 x 5 cards of 105 x 59.4 mm, edge to edge from the corner.
inline void AddCardSheet(CDesignPage& page) {
    auto sheet = std::make_unique<CSheetItem>();
    sheet->m_para.Columns = 2;
    sheet->m_para.Rows = 5;
    sheet->m_para.Left = 0;
    sheet->m_para.Top = 0;
    sheet->m_para.LabelWidth = 105;
    sheet->m_para.LabelHeight = 59.4;
    sheet->m_para.GapX = 0;
    sheet->m_para.GapY = 0;
    page.AddItem(std::move(sheet));
    page.ApplyLabelSheet();
}

// Address labels: 3 x 8 labels of 70 x 37 mm, 0.5 mm from the top, no gaps;
// `orientation` as the sheet stores it (1 portrait, 2 landscape).
inline void AddAddressSheet(CDesignPage& page, int orientation = 1) {
    auto sheet = std::make_unique<CSheetItemText>();
    KeldorPara& k = sheet->m_para;
    k.Columns = 3;
    k.Rows = 8;
    k.LabelWidth = 70.0;
    k.LabelHeight = 37.0;
    k.Left = 0.0;
    k.Top = 0.5;
    k.GapX = k.GapY = 0.0;
    k.Orientation = orientation;
    page.AddItem(std::move(sheet));
    page.ApplyLabelSheet();
}

}  // namespace qv::testing
