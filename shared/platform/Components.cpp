/*
 * Finds component classes through the machine registry, loads their libraries and creates objects
 * from them. A ProgID is first turned into a class identifier, whose registered path names the
 * library to open; its DllGetClassObject then supplies the factory that makes the object. Opened
 * handles and the last loader message are shared by all callers under one mutex.
 */
#include "platform/Components.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/Registry.h"

namespace qv {
namespace {

using GetClassObjectFn = HRESULT (*)(const Guid&, const Guid&, void**);
using CanUnloadNowFn = HRESULT (*)();

struct LoadedLibraries {
    std::mutex mutex;
    std::map<std::string, void*> handles;  // library path -> dlopen handle
    QString lastError;
};

LoadedLibraries& libraries() {
    static LoadedLibraries libs;
    return libs;
}

const QString kClasses = QStringLiteral("Software\\Classes");

}  // namespace

// A missing entry and an unreadable identifier both give CO_E_CLASSSTRING, and *clsid is then left
// unchanged.
HRESULT Components::clsidFromProgId(const QString& progId, Guid* clsid) {
    if (!clsid) return E_POINTER;
    const auto text = Registry::machine().value(kClasses + "\\" + progId + "\\CLSID", {});
    if (!text) return CO_E_CLASSSTRING;
    const auto guid = Guid::fromString(text->toStdString());
    if (!guid) return CO_E_CLASSSTRING;
    *clsid = *guid;
    return S_OK;
}

HRESULT Components::getClassObject(const Guid& clsid, const Guid& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const QString key =
        kClasses + "\\CLSID\\" + QString::fromStdString(clsid.toString()) + "\\InprocServer32";
    const auto path = Registry::machine().value(key, {});
    if (!path || path->isEmpty()) return REGDB_E_CLASSNOTREG;

    LoadedLibraries& libs = libraries();
    std::lock_guard guard(libs.mutex);
    const std::string file = path->toStdString();
    // The lookup inserts a null entry for a new path. It is erased again if dlopen fails, so a
    // later call retries and freeUnusedLibraries meets only open handles.
    void*& handle = libs.handles[file];
    if (!handle) {
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            libs.lastError = QString::fromLocal8Bit(dlerror());
            libs.handles.erase(file);
            return CO_E_DLLNOTFOUND;
        }
    }
    auto fn = reinterpret_cast<GetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    if (!fn) {
        libs.lastError = QStringLiteral("%1 has no DllGetClassObject").arg(*path);
        return CO_E_ERRORINDLL;
    }
    // Called with the mutex still held, so freeUnusedLibraries cannot close the library before the
    // factory exists.
    return fn(clsid, iid, object);
}

HRESULT Components::createInstance(const Guid& clsid, const Guid& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // The factory reference lasts until CreateInstance has returned, and is released on every way
    // out.
    ComPtr<IClassFactory> factory;
    HRESULT hr = getClassObject(clsid, IClassFactory::kIid, factory.put());
    if (failed(hr)) return hr;
    return factory->CreateInstance(nullptr, iid, object);
}

HRESULT Components::createInstance(const QString& progId, const Guid& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    Guid clsid;
    const HRESULT hr = clsidFromProgId(progId, &clsid);
    if (failed(hr)) return hr;
    return createInstance(clsid, iid, object);
}

// A library that answers S_FALSE stays loaded and is asked again on the next call.
void Components::freeUnusedLibraries() {
    LoadedLibraries& libs = libraries();
    std::lock_guard guard(libs.mutex);
    for (auto it = libs.handles.begin(); it != libs.handles.end();) {
        auto canUnload = reinterpret_cast<CanUnloadNowFn>(dlsym(it->second, "DllCanUnloadNow"));
        if (!canUnload || canUnload() == S_OK) {
            dlclose(it->second);
            it = libs.handles.erase(it);
        } else {
            ++it;
        }
    }
}

// Set only when a library fails to open or lacks DllGetClassObject; a later success does not clear
// it, so read it right after such a failure.
QString Components::lastLoaderError() {
    LoadedLibraries& libs = libraries();
    std::lock_guard guard(libs.mutex);
    return libs.lastError;
}

}  // namespace qv
