// The library's entry points: class factory and self-registration of the
// image-effect stand-in.
#include "ImageEffect.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IImageEffect::kClsid, IImageEffect::kProgId, IImageEffect::kIndependentProgId,
     "ImageEffect Class", "Apartment", &qvimagefx::createImageEffect},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
