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

    Gradient(const QRect& area, int style, COLORREF from, COLORREF to, std::int64_t steps);

    // False for an unknown style or an empty area (nothing is drawn then).
    bool isValid() const { return valid_; }
    const QRect& area() const { return area_; }

    // Colours of the pixels x0 ... x1 of row y (all inside the area), written
    // to out[0 ... x1 - x0] as opaque Qt colours.
    void fillRow(int y, int x0, int x1, QRgb* out) const;
    QRgb colorAt(int x, int y) const;

private:
    QRgb band(double position) const;

    QRect area_;
    int style_;
    bool valid_;
    std::vector<QRgb> colors_;  // one per band
};

// Draws the gradient into area (cut to the picture) of a 24- or 32-bit
// picture (lower depths are drawn in true colour and brought back to their
// palette). An unknown style or an empty area fails and changes nothing.
ImageStatus drawGradient(Bitmap& target, const QRect& area, int style, COLORREF from, COLORREF to,
                         std::int64_t steps);

}  // namespace qv
