// The library's entry points: class factory and self-registration of WXB.
// The module starts (configuration store, program folder, language) when the
// first object is asked for, so registering the library needs nothing else.
#include "WXB.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IWXB::kClsid, IWXB::kProgId, IWXB::kIndependentProgId, "WXB Class", "Apartment",
     &qvproductpick::createWXB},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
