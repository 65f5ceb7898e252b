#pragma once

#include "imaging/Bitmap.h"
#include "model/DesignObject.h"

namespace qv {

// A picture at a height in millimetres; its width follows the picture's
// proportions (tag 2). The source picture is stored in the template file.
class CDesignImage : public CDesignObject {
public:
    CDesignImage() : CDesignObject(kImage) {}

    int Read(TemplateStream& file) override;
    int Write(TemplateStream& file) const override;

    // Copies the picture into the source picture and drops the cached ones.
    void SetPicture(const Bitmap& picture);
    const Bitmap& GetPicture() const { return m_bmpSource; }
    // The picture's size; for a page loaded with PictureLoad::SizesOnly the
    // size stored in the file (the picture itself stays empty).
    QSize GetPictureSize() const {
        return m_bmpSource.isAllocated() ? m_bmpSource.size() : m_storedSize;
    }
    // m_dHeight * width / height of the source picture; 0 without a picture.
    double GetSourceWidthMm() const;

    // The source picture, mirrored and turned into the place the laid-out
    // picture has: at its own pixel size, or reduced to kDocumentDpi on paper
    // when it has more than kDocumentDpi × kReduceAbove there; pixels of the
    // key colour left out as on screen.
    void PaintDrawing(QPainter* dc, const DrawnPicture& laidOut, const ObjectPlacement& at,
                      double layoutScale) const override;
    // The picture PaintDrawing embeds for a picture `heightInches` high on paper.
    const QImage& DocumentPicture(double heightInches) const;

    static constexpr int kDocumentDpi = 300;
    // More than this share over kDocumentDpi is reduced (as print workflows
    // do, so that a picture just above it is not resampled for little gain).
    static constexpr double kReduceAbove = 1.5;

protected:
    void BuildSource(DrawnPicture* out) const override;

private:
    Bitmap m_bmpSource;
    QSize m_storedSize{0, 0};
    // The last DocumentPicture, kept so that every label cell of a sheet
    // embeds the same picture once.
    mutable QImage m_document;
    mutable int m_documentHeight = -1;
};

}  // namespace qv
