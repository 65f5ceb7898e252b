// The library's entry points: class factory and self-registration of AdvBar.
#include "AdvBar.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IAdvBar::kClsid, IAdvBar::kProgId, IAdvBar::kIndependentProgId, "AdvBar Class", "Apartment",
     &qvpromobar::createAdvBar},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
