#pragma once

#include <cstdint>
#include <vector>

#include <QImage>
#include <QRect>

#include "imaging/Color.h"

class QPainter;

namespace qv {

class Bitmap;

// How a new shape joins a region, numbered as the callers pass it.
enum class RegionCombine : int {
    And = 0,           // keep what lies in both
    Set = 1,           // replace the region with the shape
    AndNotBitmap = 2,  // replace the region with everything outside the shape
    AndNotRegion = 3,  // take the shape out of the region
    Or = 4,            // add the shape
    Xor = 5,           // keep what lies in exactly one
    SetNot = 6         // replace the region with everything outside the shape
};

// A region on a picture of a given size, kept as one bit per pixel (a mask of
// 64-bit words per row): fast to build from a key colour on a full page and to
// test a point against, whatever its shape. Painting through it uses the alpha
// route (pixels outside the region made fully transparent, the picture then drawn
// plainly), never a clip path of rectangles.
class KeyRegion {
public:
    KeyRegion() = default;
    explicit KeyRegion(QSize size);  // empty region on a picture of that size

    // The region of all pixels of the bitmap whose colour is not keyColor.
    static KeyRegion notColor(const Bitmap& bitmap, COLORREF keyColor);

    QSize size() const { return {width_, height_}; }
    void clear();
    bool isEmpty() const;
    std::int64_t pixelCount() const;

    // Shapes in the picture's pixel coordinates, clipped to the picture. The
    // rectangle covers left..right-1, top..bottom-1 as QRect::normalized() gives it.
    void setRect(const QRect& rect, RegionCombine mode);
    void setEllipse(const QRect& bounds, RegionCombine mode);
    // Shape of the pixels of exactly that colour (Set) or, with SetNot, of all others;
    // the bitmap must be of the region's size (a mismatch leaves the region alone).
    void setColor(const Bitmap& bitmap, COLORREF color, RegionCombine mode);
    void combine(const KeyRegion& other, RegionCombine mode);

    // Smallest rectangle holding the region (null when empty).
    QRect boundingRect() const;
    bool contains(QPoint point) const;
    bool contains(int x, int y) const;

    // Paints the bitmap with its top-left at `at` on the painter, only where the
    // region (in bitmap coordinates) holds, and only inside clip (painter
    // coordinates; a null clip means no clipping). Copy operation.
    void paint(QPainter& painter, const Bitmap& bitmap, QPoint at,
               const QRect& clip = QRect()) const;
    // The same straight into a destination bitmap.
    void paint(Bitmap& destination, const Bitmap& bitmap, QPoint at,
               const QRect& clip = QRect()) const;
    // The bitmap as ARGB32 with alpha 0 outside the region.
    QImage maskedImage(const Bitmap& bitmap) const;
    // A 1-bit QImage of the region (1 = inside).
    QImage toMask() const;

    // Fills the region of the (same-sized) bitmap with a colour.
    void fill(Bitmap& bitmap, COLORREF color) const;
    // Bitmap::changeIntensity, limited to the region.
    void changeIntensity(Bitmap& bitmap, int change) const;

private:
    std::uint64_t* row(int y) { return bits_.data() + static_cast<std::size_t>(y) * words_; }
    const std::uint64_t* row(int y) const {
        return bits_.data() + static_cast<std::size_t>(y) * words_;
    }
    void applyShape(const KeyRegion& shape, RegionCombine mode);

    int width_ = 0;
    int height_ = 0;
    int words_ = 0;  // 64-bit words per row
    std::vector<std::uint64_t> bits_;
};

}  // namespace qv
