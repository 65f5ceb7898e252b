// The library's entry points: class factory and self-registration of QVHandlesObj.
#include "QVHandlesObj.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IQVHandlesObj::kClsid, IQVHandlesObj::kProgId, IQVHandlesObj::kIndependentProgId,
     "QVHandlesObj Class", "Apartment", &qvhandles::createQVHandlesObj},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
