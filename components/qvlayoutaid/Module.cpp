// The library's entry points: class factory and self-registration of LQDHelper.
#include "LQDHelper.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {ILQDHelper::kClsid, ILQDHelper::kProgId, ILQDHelper::kIndependentProgId, "LQDHelper Class",
     "Apartment", &qvlayoutaid::createLQDHelper},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
