// The library's entry points: class factory and self-registration.
#include "QVSettingsStore.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {qv::kCLSID_QVSettingsStore, qv::kQVSettingsStoreProgId,
     qv::kQVSettingsStoreVersionIndependentProgId, "QVSettingsStore Class", "Apartment",
     &qvsettings::QVSettingsStore::create},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
