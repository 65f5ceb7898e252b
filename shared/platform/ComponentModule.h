#pragma once

#include <span>

#include "platform/Unknown.h"

namespace qv {

// What a component library says about one of its classes.
struct ComponentClass {
    Guid clsid;
    const char* progId;                    // "qvsettings.QVSettingsStore.1"
    const char* versionIndependentProgId;  // "qvsettings.QVSettingsStore"
    const char* description;
    const char* threadingModel;  // "Apartment": objects live on the creating thread
    HRESULT (*create)(const Guid& iid, void** object);
};

// The library side of the component layer: class factories and self-registration.
// A component library lists its classes once and exports the four entry points:
//
//   static const qv::ComponentClass kClasses[] = {{...}};
//   QV_COMPONENT_EXPORTS(kClasses)
class ComponentModule {
public:
    static HRESULT getClassObject(std::span<const ComponentClass> classes, const Guid& clsid,
                                  const Guid& iid, void** object);
    static HRESULT canUnloadNow();
    // Writes class identifier, ProgIDs, this library's path and threading model
    // into the machine registry; unregistration removes exactly those keys.
    static HRESULT registerServer(std::span<const ComponentClass> classes);
    static HRESULT unregisterServer(std::span<const ComponentClass> classes);
    // Absolute path of the library this code is compiled into.
    static std::string libraryPath();
};

}  // namespace qv

#define QV_DLL_EXPORT extern "C" __attribute__((visibility("default")))

#define QV_COMPONENT_EXPORTS(classes)                                                       \
    QV_DLL_EXPORT qv::HRESULT DllGetClassObject(const qv::Guid& clsid, const qv::Guid& iid, \
                                                void** object) {                            \
        return qv::ComponentModule::getClassObject(classes, clsid, iid, object);            \
    }                                                                                       \
    QV_DLL_EXPORT qv::HRESULT DllCanUnloadNow() {                                           \
        return qv::ComponentModule::canUnloadNow();                                         \
    }                                                                                       \
    QV_DLL_EXPORT qv::HRESULT DllRegisterServer() {                                         \
        return qv::ComponentModule::registerServer(classes);                                \
    }                                                                                       \
    QV_DLL_EXPORT qv::HRESULT DllUnregisterServer() {                                       \
        return qv::ComponentModule::unregisterServer(classes);                              \
    }
