/*
 * Stores a picture with the sheet item and stretches it over the sheet, adding the caption outside
 * print mode, even when there is no picture.
 */
#include "model/BkTexture.h"

#include <QPainter>

#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

int CBkTexture::Write(TemplateStream& file) const {
    if (CSheetItem::Write(file) != TemplateCode::kOk) return TemplateCode::kWriteFailed;
    return file.writePicture(m_bmpTexture) ? TemplateCode::kOk : TemplateCode::kWriteFailed;
}

int CBkTexture::Read(TemplateStream& file) {
    if (CSheetItem::Read(file) != TemplateCode::kOk) return TemplateCode::kReadFailed;
    if (!file.readPicture(&m_bmpTexture, 24, &m_storedSize)) return TemplateCode::kReadFailed;
    return TemplateCode::kOk;
}

void CBkTexture::Paint(QPainter* dc, const ItemPlacement& at) const {
    if (m_bmpTexture.isAllocated()) {
        const int ox = at.origin.x(), oy = at.origin.y();
        // QRect takes its second corner as inclusive, hence the - 1: a SheetWidth of 210 at scale
        // 4 from 0 ends at pixel 839.
        const QRect target(QPoint(ox, oy), QPoint(TruncPx(m_para.SheetWidth * at.scale + ox) - 1,
                                                  TruncPx(m_para.SheetHeight * at.scale + oy) - 1));
        dc->save();
        // Source mode replaces what lies below, including its alpha, instead of blending.
        dc->setCompositionMode(QPainter::CompositionMode_Source);
        dc->drawImage(target, m_bmpTexture.image());
        dc->restore();
    }
    if (!at.printMode) DrawCaption(dc, at);
}

}  // namespace qv
