/*
 * Puts the pixel routines behind a COM-style object that is set up step by step. A caller hands
 * over a bitmap, stores parameters and selects an effect, in whatever order it likes, and Apply
 * then combines the three. Apply works on a 32-bit copy and writes the outcome back into the
 * caller's bitmap, so calling it again applies the effect on top of the previous result.
 */
#include "ImageEffect.h"

#include <cmath>
#include <cstring>

#include "Effects.h"
#include "imaging/Bitmap.h"

namespace qvimagefx {

bool ImageEffect::known(std::uint32_t effect) {
    return effect == IImageEffect::kBrightnessDevignetting || effect == IImageEffect::kMotionBlur ||
           effect == IImageEffect::kColourise;
}

// Only the pointer is stored, so the bitmap must outlive the last Apply that uses it; null is
// accepted here and refused in Apply.
qv::HRESULT ImageEffect::SetBitmap(qv::Bitmap* pBitmap) {
    bitmap_ = pBitmap;
    return qv::S_OK;
}

qv::HRESULT ImageEffect::SelectEffect(std::uint32_t dwEffect) {
    if (!known(dwEffect)) return qv::E_INVALIDARG;
    effect_ = dwEffect;
    return qv::S_OK;
}

// Parameters go to the effect named in the call, not to the selected one. The checked blocks are
// copied to a local first, so a refused block leaves the earlier values in force.
qv::HRESULT ImageEffect::SetParameters(std::uint32_t dwEffect, const void* pBlock) {
    if (!pBlock) return qv::E_POINTER;
    switch (dwEffect) {
        case kBrightnessDevignetting: {
            ImageEffectBrightnessDevignetting b;
            std::memcpy(&b, pBlock, sizeof b);
            // Written as a negated range test so that NaN, which fails every comparison, is
            // refused as well.
            if (!(b.brightness >= -100 && b.brightness <= 100) ||
                !(b.borderFactor >= 0 && b.borderFactor <= 1))
                return qv::E_INVALIDARG;
            brightness_ = b;
            return qv::S_OK;
        }
        case kMotionBlur: {
            ImageEffectMotionBlur m;
            std::memcpy(&m, pBlock, sizeof m);
            if (m.speed < 0 || !std::isfinite(m.angle)) return qv::E_INVALIDARG;
            motion_ = m;
            return qv::S_OK;
        }
        case kColourise:
            std::memcpy(&colour_, pBlock, sizeof colour_);
            return qv::S_OK;
        default:
            return qv::E_INVALIDARG;
    }
}

qv::HRESULT ImageEffect::Apply(std::uint32_t, std::int32_t* pResult) {
    if (!bitmap_ || !bitmap_->isAllocated()) return qv::E_POINTER;
    // Catches an Apply before any successful SelectEffect, when effect_ is still 0.
    if (!known(effect_)) return qv::E_INVALIDARG;
    const int depth = bitmap_->bitsPerPixel();
    QImage image = bitmap_->image().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return qv::E_FAIL;
    switch (effect_) {
        case kBrightnessDevignetting:
            brightnessDevignetting(image, brightness_.brightness, brightness_.borderFactor);
            break;
        case kMotionBlur:
            motionBlur(image, motion_.speed, motion_.angle);
            break;
        // known() has let through three effects and two are handled above, so this is colourise.
        default:
            colourise(image, colour_.color);
            break;
    }
    // Pictures of 8 bits and less come back as true colour: an effect leaves their palette.
    bitmap_->setImage(image, depth == 32 ? 32 : 24);
    // Written on success alone; after an error the caller's value is unchanged.
    if (pResult) *pResult = 0;
    return qv::S_OK;
}

qv::HRESULT createImageEffect(const qv::Guid& iid, void** object) {
    return ImageEffect::createInstance(iid, object);
}

}  // namespace qvimagefx
