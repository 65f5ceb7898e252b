#pragma once

#include <cstdint>
#include <vector>

#include <QRect>
#include <QRgb>

#include "imaging/Color.h"
#include "imaging/ImageStatus.h"

namespace qv {

class Bitmap;

// Gradient styles, numbered as the callers pass them. The linear styles run
// from the start colour on the first side or corner named to the end colour
// on the opposite one; the diagonal ones change along the rectangle's
// diagonal (lines of one colour run parallel to the other diagonal).
enum GradientStyle : int {
    kGradientLeftToRight = 1000,
    kGradientRightToLeft = 1001,
    kGradientTopToBottom = 1002,
    kGradientBottomToTop = 1003,
    kGradientTopLeftToBottomRight = 1004,
    kGradientBottomLeftToTopRight = 1005,
    kGradientTopRightToBottomLeft = 1006,
    kGradientBottomRightToTopLeft = 1007,
    // Angle bands closing in on the top-left corner: the start colour along
    // the right and bottom edges, the end colour in the top-left corner.
    kGradientAngleToTopLeft = 3000,
    // Nested rectangles closing in on the centre: the start colour along the
    // edges, the end colour in the middle.
    kGradientRectangleToCenter = 4000,
};

bool isGradientStyle(int style);

// One gradient over an area: the colour of any pixel, or of a row of pixels
// at once (what fills use to blend in one pass without a picture of the
// gradient). The colours come in `steps` bands of equal width from the start
// colour to the end colour; fewer than one step counts as one (the start
// colour all over). Bands are never narrower than needed: more steps than
// kMaxSteps look the same as kMaxSteps.
class Gradient {
public:
    static constexpr std::int64_t kMaxSteps = 1 << 17;

    // An empty QRect (no width or height) makes no gradient.
    Gradient(const QRect& area, int style, COLORREF from, COLORREF to, std::int64_t steps);
    // The area from (left, top) to (right, bottom) inclusive, in either order;
    // any int coordinates (a QRect cannot hold sides wider than an int).
    Gradient(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
             int style, COLORREF from, COLORREF to, std::int64_t steps);

    // False for an unknown style or an empty QRect (nothing is drawn then).
    bool isValid() const { return valid_; }
    // The part of the area inside `bounds` (empty when they do not meet).
    QRect clipped(const QRect& bounds) const;

    // Colours of the pixels x0 ... x1 of row y (all inside the area), written
    // to out[0 ... x1 - x0] as opaque Qt colours. Rows of one span are
    // fastest asked for one after the other.
    void fillRow(int y, int x0, int x1, QRgb* out) const;
    QRgb colorAt(int x, int y) const;

private:
    std::int64_t bandIndex(double position) const;
    QRgb band(double position) const;
    double uAt(int x) const;
    double vAt(int y) const;
    bool separable() const;
    double columnPosition(int x) const;
    double rowPosition(int y) const;

    std::int64_t left_, top_, right_, bottom_;
    int style_;
    bool valid_;
    std::vector<QRgb> colors_;  // one per band
    double invSpanX_ = 1.0;
    double invSpanY_ = 1.0;
    // Bands of the columns of the last span asked for (one object is used
    // from one thread at a time).
    mutable std::vector<std::int64_t> columnBands_;
    mutable int columnsFrom_ = 0;
};

// Draws the gradient into area (cut to the picture) of a 24- or 32-bit
// picture (lower depths are drawn in true colour and brought back to their
// palette). An unknown style or an empty area fails and changes nothing.
ImageStatus drawGradient(Bitmap& target, const QRect& area, int style, COLORREF from, COLORREF to,
                         std::int64_t steps);

}  // namespace qv
