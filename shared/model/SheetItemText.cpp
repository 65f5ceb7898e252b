/*
 * Extends the sheet record with three counted texts, written and read in the same fixed order
 * after the base record, so the order cannot change without breaking stored files.
 */
#include "model/SheetItemText.h"

#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

int CSheetItemText::Write(TemplateStream& file) const {
    if (CSheetItem::Write(file) != TemplateCode::kOk) return TemplateCode::kWriteFailed;
    // The limit applies to encoded bytes. A refused text stops the chain, with the parts before it
    // already written.
    return file.writeCountedString(m_strText1, kMaxTextBytes) &&
                   file.writeCountedString(m_strText2, kMaxTextBytes) &&
                   file.writeCountedString(m_strText3, kMaxTextBytes)
               ? TemplateCode::kOk
               : TemplateCode::kWriteFailed;
}

int CSheetItemText::Read(TemplateStream& file) {
    if (CSheetItem::Read(file) != TemplateCode::kOk) return TemplateCode::kReadFailed;
    // A failure part way leaves the texts read before it in place.
    return file.readCountedString(kMaxTextBytes, &m_strText1) &&
                   file.readCountedString(kMaxTextBytes, &m_strText2) &&
                   file.readCountedString(kMaxTextBytes, &m_strText3)
               ? TemplateCode::kOk
               : TemplateCode::kReadFailed;
}

}  // namespace qv
