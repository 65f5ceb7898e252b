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

    // The source picture itself, at its own pixel size, mirrored and turned
    // into the place the laid-out picture has.
    void PaintDrawing(QPainter* dc, const DrawnPicture& laidOut, const ObjectPlacement& at,
                      double layoutScale) const override;

protected:
    void BuildSource(DrawnPicture* out) const override;

private:
    Bitmap m_bmpSource;
    QSize m_storedSize{0, 0};
};

}  // namespace qv
