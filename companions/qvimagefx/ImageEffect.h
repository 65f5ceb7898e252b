#pragma once

#include <cstdint>

#include "interfaces/IImageEffect.h"
#include "platform/ComObject.h"

namespace qvimagefx {

// The stand-in of the outside image-effect component: effects 3 (brightness
// and devignetting), 4 (motion blur) and 8 (colourise) with the parameter
// blocks of IImageEffect.h. Each effect keeps the parameters last set for it;
// an effect whose parameters were never set uses neutral ones.
class ImageEffect final : public qv::ComObject<ImageEffect, IImageEffect> {
public:
    qv::HRESULT SetBitmap(qv::Bitmap* pBitmap) override;
    qv::HRESULT SelectEffect(std::uint32_t dwEffect) override;
    qv::HRESULT Apply(std::uint32_t dwFlags, std::int32_t* pResult) override;
    qv::HRESULT SetParameters(std::uint32_t dwEffect, const void* pBlock) override;

private:
    static bool known(std::uint32_t effect);

    qv::Bitmap* bitmap_ = nullptr;
    std::uint32_t effect_ = 0;
    ImageEffectBrightnessDevignetting brightness_{0.0, 0.9};
    ImageEffectMotionBlur motion_{0, 0, 0.0};
    ImageEffectColourise colour_{0x808080};
};

qv::HRESULT createImageEffect(const qv::Guid& iid, void** object);

}  // namespace qvimagefx
