// The library's entry points: class factory and self-registration of QVSelectDlg.
// The module starts (configuration store, program folder, language) when the
// first object is asked for, so registering the library needs nothing else.
#include "QVSelectDlg.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IQVSelectDlg::kClsid, IQVSelectDlg::kProgId, IQVSelectDlg::kIndependentProgId,
     "QVSelectDlg Class", "Apartment", &qvpickers::createQVSelectDlg},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
