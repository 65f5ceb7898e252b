/*
 * Holds what layout items share: their stored position, their drawing sequence and their creation
 * from a stored kind. A record is the kind, then x and y; Create needs the kind first, and Read
 * then takes the rest. The base class paints nothing, cuts nothing and has an empty hit rectangle,
 * so a derived kind overrides only what it needs.
 */
#include "model/LayoutItem.h"

#include "model/AuxLine.h"
#include "model/AuxRect.h"
#include "model/BkTexture.h"
#include "model/DiscMark.h"
#include "model/DiscSheetItem.h"
#include "model/DiscSheetItemText.h"
#include "model/SheetItem.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

CLayoutItem::~CLayoutItem() = default;

bool CLayoutItem::WriteCommon(TemplateStream& file) const {
    return file.writeInt32(m_nKind) && file.writeDouble(m_dX) && file.writeDouble(m_dY);
}

int CLayoutItem::Write(TemplateStream& file) const {
    return WriteCommon(file) ? TemplateCode::kOk : TemplateCode::kWriteFailed;
}

int CLayoutItem::Read(TemplateStream& file) {
    // Reading stops at the first failure, so a record that breaks off at y can leave x already
    // replaced.
    return file.readDouble(&m_dX) && file.readDouble(&m_dY) ? TemplateCode::kOk
                                                            : TemplateCode::kReadFailed;
}

void CLayoutItem::Paint(QPainter*, const ItemPlacement&) const {}

void CLayoutItem::CutFrom(QRegion*, const ItemPlacement&) const {}

QRect CLayoutItem::HitRectAt(const ItemPlacement&) const {
    return {};
}

void CLayoutItem::Draw(QPainter* dc) {
    // One copy of the placement serves both calls, so the remembered hit rectangle belongs to what
    // was just painted.
    const ItemPlacement own = Own();
    Paint(dc, own);
    NoteShown(own);
}

void CLayoutItem::SetScale(double scale, int originX, int originY) {
    m_dScale = scale;
    m_ptOrigin = QPoint(originX, originY);
}

bool CLayoutItem::HitTest(int, int) const {
    return false;
}

bool CLayoutItem::IsAdjustmentItem() const {
    return m_nKind == kSheetItem || m_nKind == kSheetItemText || m_nKind == kDiscSheetItem ||
           m_nKind == kDiscSheetItemText;
}

std::unique_ptr<CLayoutItem> CLayoutItem::Create(std::int32_t kind) {
    switch (kind) {
        case kDiscMark:
            return std::make_unique<CDiscMark>();
        case kSheetItem:
            return std::make_unique<CSheetItem>();
        case kSheetItemText:
            return std::make_unique<CSheetItemText>();
        case kDiscSheetItem:
            return std::make_unique<CDiscSheetItem>();
        case kAuxLine:
            return std::make_unique<CAuxLine>();
        case kBkTexture:
            return std::make_unique<CBkTexture>();
        case kAuxRect:
            return std::make_unique<CAuxRect>();
        case kDiscSheetItemText:
            return std::make_unique<CDiscSheetItemText>();
        // A kind not listed gives null, which the caller must test before reading the record into
        // it.
        default:
            return nullptr;
    }
}

}  // namespace qv
