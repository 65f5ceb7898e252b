#pragma once

#include <cstdint>
#include <functional>

#include <QRect>
#include <QRgb>

#include "imaging/Bitmap.h"

namespace qvflood {

// The picture work of the fill component, without windows or components.
//
// Each fill blends a fill picture F into the target: per channel
//   result = min(255, F × (255 − g) / 255 + target × g / 255),
// g = transparency × 255 / 100 (integer divisions), which is what multiplying
// F with the inverted grey, the target with the grey and adding the two
// gives. F is never made as a picture: it is produced row by row and blended
// at once, so a fill reads and writes the target once.
class FillPainter {
public:
    // Writes row y of F (the target's full width) to out.
    using RowSource = std::function<void(int y, QRgb* out)>;

    // Transparency 0 ... 100 (more counts as 100).
    static int greyLevel(std::uint32_t transparency);

    // Blends F into the target. Pictures below 24 bits are blended in true
    // colour and brought back to their palette.
    static qv::ImageStatus blend(qv::Bitmap& target, std::uint32_t transparency,
                                 const RowSource& fill);

    static qv::ImageStatus fillSolid(qv::Bitmap& target, qv::COLORREF color,
                                     std::uint32_t transparency);
    // The pattern tiled from (0, 0); an empty pattern or one with a zero side
    // fails and leaves the target unchanged.
    static qv::ImageStatus fillPattern(qv::Bitmap& target, const qv::Bitmap& pattern,
                                       std::uint32_t transparency);
    // F given as a picture of the target's size (the colourised copy).
    static qv::ImageStatus fillPicture(qv::Bitmap& target, const qv::Bitmap& fill,
                                       std::uint32_t transparency);

    // Type 1: the linear style for the direction of the line, over area
    // (empty: the whole picture), white elsewhere. Types 2 and 3: the
    // rectangle and angle styles in the rectangle spanned by the two points,
    // colour 1 elsewhere. Other types fail and leave the target unchanged.
    static qv::ImageStatus fillGradient(qv::Bitmap& target, qv::COLORREF color1,
                                        qv::COLORREF color2, QPoint from, QPoint to,
                                        const QRect& area, std::uint32_t type, std::uint32_t steps,
                                        std::uint32_t transparency);

    // Angle of the line from `from` to `to` in degrees, counter-clockwise from
    // the positive x axis with y growing downwards, in (0, 360]; 270 for one point.
    static double lineAngle(QPoint from, QPoint to);
    // The linear gradient style (1000 ... 1007) for a line angle.
    static int linearStyleForAngle(double degrees);
};

}  // namespace qvflood
