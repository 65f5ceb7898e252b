// The library's entry points: class factory and self-registration of QVColorDlg.
#include "QVColorDlg.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IQVColorDlg::kClsid, IQVColorDlg::kProgId, IQVColorDlg::kIndependentProgId, "QVColorDlg Class",
     "Apartment", &qvhues::createQVColorDlg},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
