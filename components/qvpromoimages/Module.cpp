// The library's entry points: class factory and self-registration of AdvImgHolder.
#include "AdvImgHolder.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IAdvImgHolder::kClsid, IAdvImgHolder::kProgId, IAdvImgHolder::kIndependentProgId,
     "AdvImgHolder Class", "Apartment", &qvpromoimages::createAdvImgHolder},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
