// The library's entry points: class factory and self-registration of Fill.
#include "Fill.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IFill::kClsid, IFill::kProgId, IFill::kIndependentProgId, "Fill Class", "Apartment",
     &qvflood::createFill},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
