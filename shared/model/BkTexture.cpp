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

void CBkTexture::Draw(QPainter* dc) {
    if (m_bmpTexture.isAllocated()) {
        const int ox = m_ptOrigin.x(), oy = m_ptOrigin.y();
        const QRect target(QPoint(ox, oy), QPoint(TruncPx(m_para.SheetWidth * m_dScale + ox) - 1,
                                                  TruncPx(m_para.SheetHeight * m_dScale + oy) - 1));
        dc->save();
        dc->setCompositionMode(QPainter::CompositionMode_Source);
        dc->drawImage(target, m_bmpTexture.image());
        dc->restore();
    }
    if (!m_bPrintMode) DrawCaption(dc);
}

}  // namespace qv
