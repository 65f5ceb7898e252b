/*
 * Keeps a bitmap and prepares it for two ways of drawing. BuildSource scales it quickly to layout
 * pixels, while PaintDrawing takes just the size from that result and fills the same rectangle
 * with DocumentPicture, which has a resolution of its own. The document copy is cached by its
 * height alone, so a new bitmap has to come in through SetPicture, which empties that cache and
 * calls ClearDrawn.
 */
#include "model/DesignImage.h"

#include <algorithm>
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
    // Must follow SetPicture, which resets m_storedSize to zero.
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
    m_document = QImage();
    m_documentHeight = -1;
    ClearDrawn();
}

double CDesignImage::GetSourceWidthMm() const {
    // Guards the division by the height. A bitmap of 600 x 400 pixels with m_dHeight 50 gives a
    // width of 75.
    if (!m_bmpSource.isAllocated() || m_bmpSource.height() == 0) return 0.0;
    return m_dHeight * m_bmpSource.width() / m_bmpSource.height();
}

const QImage& CDesignImage::DocumentPicture(double heightInches) const {
    const QImage& source = m_bmpSource.image();
    // A height of zero or less in inches keeps the full resolution.
    int height = source.height();
    if (heightInches > 0 && height > heightInches * kDocumentDpi * kReduceAbove)
        height = std::max(1, static_cast<int>(std::lround(heightInches * kDocumentDpi)));
    if (height == m_documentHeight && !m_document.isNull()) return m_document;
    QImage picture = height == source.height()
                         ? source
                         : source.scaledToHeight(height, Qt::SmoothTransformation);
    // Screen and raster renders key out the objects' key colour in a picture
    // without alpha (CDesignObject::Turn); a document leaves it out too.
    if (!picture.hasAlphaChannel()) {
        // The scan below reads pixels as 32-bit QRgb values, so other formats are converted first.
        if (picture.format() != QImage::Format_RGB32) picture.convertTo(QImage::Format_RGB32);
        const QRgb key = RgbFromColorRef(kKeyColor) | 0xFF000000u;
        QImage keyed;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                // Alpha is forced on for both sides, so the comparison depends on the colour
                // alone.
                if ((line[x] | 0xFF000000u) != key) continue;
                // The copy with alpha is made at the first key pixel, so a picture without one
                // stays as it is. Reading goes on from picture while the transparent pixels are
                // written to keyed.
                if (keyed.isNull()) keyed = picture.convertToFormat(QImage::Format_ARGB32);
                reinterpret_cast<QRgb*>(keyed.scanLine(y))[x] = 0u;
            }
        }
        if (!keyed.isNull()) picture = std::move(keyed);
    }
    m_document = std::move(picture);
    m_documentHeight = height;
    return m_document;
}

void CDesignImage::PaintDrawing(QPainter* dc, const DrawnPicture& laidOut,
                                const ObjectPlacement& at, double layoutScale) const {
    if (laidOut.source.isNull() || !m_bmpSource.isAllocated()) return;
    // Layout pixels per inch on paper: 25.8 millimetres of the design to the inch.
    const double heightInches = laidOut.source.height() / layoutScale / 25.8;
    const QImage& picture = DocumentPicture(heightInches);
    dc->save();
    if (at.clip) dc->setClipRect(*at.clip, dc->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    TransformForDrawing(dc, laidOut, at, layoutScale);
    dc->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The target is measured in layout pixels, so a document picture of any resolution covers the
    // same area.
    dc->drawImage(QRectF(QPointF(0, 0), QSizeF(laidOut.source.size())), picture);
    dc->restore();
}

void CDesignImage::BuildSource(DrawnPicture* out) const {
    if (!m_bmpSource.isAllocated()) return;
    // The height is rounded first and the width follows from the same factor: 600 x 400 pixels at
    // m_dHeight 50.1 and scale 4 give hp = 200, f = 0.5 and a picture of 300 x 200.
    const double hp = std::floor(m_dHeight * out->scale + 0.5);
    const double f = hp / m_bmpSource.height();
    const int w = TruncPx(m_bmpSource.width() * f);
    const int h = TruncPx(m_bmpSource.height() * f);
    // A size of zero or above the limit leaves out->source unset, and PaintDrawing draws nothing
    // for a null source.
    if (w > 0 && h > 0 && double(w) * h <= kMaxObjectPixels)
        out->source =
            (w == m_bmpSource.width() && h == m_bmpSource.height())
                ? m_bmpSource.image()
                : m_bmpSource.image().scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace qv
