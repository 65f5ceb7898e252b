#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Unknown.h"

namespace qv {
class Bitmap;
}

// The suite's outside image-effect component: applies a numbered effect with
// its parameter block to a picture, in place. The selection dialogs (qvpickers)
// use it for their effect previews, the fill component (qvflood) for
// colourising. This system ships a stand-in (companions/qvimagefx) that knows
// the effects below; it is created by class identifier.
//
// Calling order: SetBitmap; SetParameters(effect, &block); SelectEffect(effect);
// Apply(0, &result) (the order of the last three may vary: Apply uses the
// selected effect with the parameters last set for that effect number).
// Members are in the interface's table order. A failing call answers a
// failure code: E_POINTER (no picture set, missing block), E_INVALIDARG (an
// effect the component does not know, a block out of range), E_FAIL (the
// picture could not be changed).
class IImageEffect : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{E16B03A7-0AA5-4C58-8965-30170FCB180D}"};
    static constexpr qv::Guid kClsid{"{C1EF75CE-3F19-4DE3-9866-47BBD44B1A30}"};
    // The names the stand-in registers under (callers use the class identifier).
    static constexpr const char* kProgId = "qvimagefx.ImageEffect.1";
    static constexpr const char* kIndependentProgId = "qvimagefx.ImageEffect";

    // Effect numbers.
    static constexpr std::uint32_t kBrightnessDevignetting = 3;
    static constexpr std::uint32_t kMotionBlur = 4;
    static constexpr std::uint32_t kColourise = 8;

    // 1: the picture the effect changes; the caller keeps it (and must keep it
    // alive until Apply has returned).
    virtual qv::HRESULT SetBitmap(qv::Bitmap* pBitmap) = 0;
    // 2: the effect Apply runs.
    virtual qv::HRESULT SelectEffect(std::uint32_t dwEffect) = 0;
    // 3: runs the selected effect on the picture; dwFlags 0. *pResult 0 on success.
    virtual qv::HRESULT Apply(std::uint32_t dwFlags, std::int32_t* pResult) = 0;
    // 4: the parameter block of an effect (one of the structures below, read
    // at once; the component keeps a copy).
    virtual qv::HRESULT SetParameters(std::uint32_t dwEffect, const void* pBlock) = 0;

protected:
    ~IImageEffect() = default;
};

// Parameter block of effect 3: brightness -100 ... 100 (added to every
// channel, in percent of full scale), then the border factor 0.10 ... 0.98
// (the share of the half-diagonal that keeps its brightness; the corners
// beyond it are brightened towards the edge, lifting a lens's vignetting).
struct ImageEffectBrightnessDevignetting {
    double brightness;
    double borderFactor;
};
static_assert(sizeof(ImageEffectBrightnessDevignetting) == 16);

// Parameter block of effect 4: the blur length in pixels (at least 2 to show),
// then at the next 8-byte boundary the direction in degrees (0 horizontal,
// counter-clockwise).
struct ImageEffectMotionBlur {
    std::int32_t speed;
    std::int32_t padding;
    double angle;
};
static_assert(sizeof(ImageEffectMotionBlur) == 16 && offsetof(ImageEffectMotionBlur, angle) == 8);

// Parameter block of effect 8: the colour 0x00BBGGRR the picture is tinted with
// (its brightness kept).
struct ImageEffectColourise {
    std::uint32_t color;
};
static_assert(sizeof(ImageEffectColourise) == 4);
