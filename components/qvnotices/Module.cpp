// The library's entry points: class factory and self-registration of QVMessageBox.
#include "QVMessageBox.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IQVMessageBox::kClsid, IQVMessageBox::kProgId, IQVMessageBox::kIndependentProgId,
     "QVMessageBox Class", "Apartment", &qvnotices::createQVMessageBox},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
