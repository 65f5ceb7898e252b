// The library's entry points: class factory and self-registration of HtmlCtrl.
#include "HtmlCtrl.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IHtmlCtrl::kClsid, IHtmlCtrl::kProgId, IHtmlCtrl::kIndependentProgId, "HtmlCtrl Class",
     "Apartment", &qvinfopane::createHtmlCtrl},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
