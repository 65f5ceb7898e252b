// The library's entry points: class factory and self-registration of QVPressing.
// The module starts (configuration store, program folder, language) when the
// first object is asked for, so registering the library needs nothing else.
#include "QVPressing.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IQVPressing::kClsid, IQVPressing::kProgId, IQVPressing::kIndependentProgId, "QVPressing Class",
     "Apartment", &qvpress::createQVPressing},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
