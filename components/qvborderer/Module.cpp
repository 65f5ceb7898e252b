// The library's entry points: class factory and self-registration of ExpandBMP.
#include "ExpandBMP.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IExpandBMP::kClsid, IExpandBMP::kProgId, IExpandBMP::kIndependentProgId, "ExpandBMP Class",
     "Apartment", &qvborderer::createExpandBMP},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
