#include "model/DesignImage.h"

#include <cmath>

#include <QPainter>

#include "model/PixelMath.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

int CDesignImage::Read(TemplateStream& f) {
    if (!ReadCommon(f)) return TemplateCode::kWriteFailed;
    Bitmap picture;
    QSize stored(0, 0);
    if (!f.readPicture(&picture, 32, &stored)) return TemplateCode::kReadFailed;
    SetPicture(picture);
    m_storedSize = stored;
    return TemplateCode::kOk;
}

int CDesignImage::Write(TemplateStream& f) const {
    return WriteCommon(f) && f.writePicture(m_bmpSource) ? TemplateCode::kOk
                                                         : TemplateCode::kWriteFailed;
}

void CDesignImage::SetPicture(const Bitmap& picture) {
    m_bmpSource = picture;
    m_storedSize = QSize(0, 0);
    ClearDrawn();
}

double CDesignImage::GetSourceWidthMm() const {
    if (!m_bmpSource.isAllocated() || m_bmpSource.height() == 0) return 0.0;
    return m_dHeight * m_bmpSource.width() / m_bmpSource.height();
}

void CDesignImage::PaintDrawing(QPainter* dc, const DrawnPicture& laidOut,
                                const ObjectPlacement& at, double layoutScale) const {
    if (laidOut.source.isNull() || !m_bmpSource.isAllocated()) return;
    dc->save();
    if (at.clip) dc->setClipRect(*at.clip, dc->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    TransformForDrawing(dc, laidOut, at, layoutScale);
    dc->setRenderHint(QPainter::SmoothPixmapTransform, true);
    dc->drawImage(QRectF(QPointF(0, 0), QSizeF(laidOut.source.size())), m_bmpSource.image());
    dc->restore();
}

void CDesignImage::BuildSource(DrawnPicture* out) const {
    if (!m_bmpSource.isAllocated()) return;
    const double hp = std::floor(m_dHeight * out->scale + 0.5);
    const double f = hp / m_bmpSource.height();
    const int w = TruncPx(m_bmpSource.width() * f);
    const int h = TruncPx(m_bmpSource.height() * f);
    if (w > 0 && h > 0 && double(w) * h <= kMaxObjectPixels)
        out->source =
            (w == m_bmpSource.width() && h == m_bmpSource.height())
                ? m_bmpSource.image()
                : m_bmpSource.image().scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace qv
