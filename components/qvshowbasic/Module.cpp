// The library's entry points: class factory and self-registration of SimpleSlideShow.
#include "SimpleSlideShow.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {ISimpleSlideShow::kClsid, ISimpleSlideShow::kProgId, ISimpleSlideShow::kIndependentProgId,
     "SimpleSlideShow Class", "Apartment", &qvshowbasic::createSimpleSlideShow},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
