#pragma once

#include <cstdint>

#include "platform/Unknown.h"

namespace qv {
class Bitmap;
class BitmapWindow;
}  // namespace qv

// The fill component (qvflood, class Fill): fills the picture of a bitmap
// window in place with a colour, a colourised version of itself, a tiled
// pattern or a gradient, blended with the picture by a transparency
// percentage (0 the fill alone, 100 the picture unchanged), and repaints the
// window. Colours are 0x00BBGGRR.
//
// Members in dispatch-id order. Every member returns S_OK and does nothing
// before SetData, except FillSolid with colouring, which answers the failure
// code of the outside image-effect component when that cannot be created or
// fails (the picture is then left as it was).
class IFill : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{913F89E3-24B9-4F19-80D6-65AB1B13822A}"};
    static constexpr qv::Guid kClsid{"{06C120C1-BDE5-4BC1-96CD-9581DDB29621}"};
    static constexpr const char* kProgId = "Qvflood.Fill.1";
    static constexpr const char* kIndependentProgId = "Qvflood.Fill";
    // Type library QVFLOODLib 1.0 ("qvflood 1.0 Type Library").
    static constexpr qv::Guid kLibId{"{137CB552-5DC7-48A0-AA1A-DC0DAFE9ED00}"};

    // Gradient fill types.
    static constexpr std::uint32_t kGradientLinear = 1;  // direction from the line's angle
    static constexpr std::uint32_t kGradientRectangle =
        2;                                              // nested rectangles in the given rectangle
    static constexpr std::uint32_t kGradientAngle = 3;  // angle bands in the given rectangle

    // 1: the window whose picture the fills change (the window stays the caller's).
    virtual qv::HRESULT SetData(qv::BitmapWindow* pWindow) = 0;
    // 2: kept; nothing calls it.
    virtual qv::HRESULT SetProgressCallback(std::uintptr_t funcPtr_) = 0;
    // 3: a colour, or with dwColoring_ non-zero the picture tinted with the colour.
    virtual qv::HRESULT FillSolid(std::uint32_t dwCol_, std::uint32_t dwTransparency_,
                                  std::uint32_t dwVignette_, std::uint32_t dwColoring_) = 0;
    // 4: the pattern tiled from the top-left corner (the pattern stays the caller's).
    virtual qv::HRESULT FillWithBitmap(const qv::Bitmap* pPattern, std::uint32_t dwTransparency_,
                                       std::uint32_t dwVignette_, std::uint32_t dwFillMode_) = 0;
    // 5: a gradient from colour 1 to colour 2 in dwSteps_ bands. Type 1 runs in
    // the direction of the line (x1, y1) -> (x2, y2) (one of eight) over the
    // selection region's bounds or the whole picture, white elsewhere; types 2
    // and 3 fill the rectangle (x1, y1) - (x2, y2), colour 1 elsewhere.
    // Coordinates are signed 32-bit numbers passed unsigned.
    virtual qv::HRESULT FillGradient(std::uint32_t dwCol1_, std::uint32_t dwCol2_,
                                     std::uint32_t dwX1_, std::uint32_t dwY1_, std::uint32_t dwX2_,
                                     std::uint32_t dwY2_, std::uint32_t dwTransparency_,
                                     std::uint32_t dwVignette_, std::uint32_t dwFillType_,
                                     std::uint32_t dwSteps_) = 0;

protected:
    ~IFill() = default;
};
