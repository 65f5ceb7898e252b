/*
 * Hands out a component library's classes and writes the library into the machine registry. A
 * request is matched by class identifier in the library's table and answered with a new factory,
 * whose CreateInstance calls the create function of that table entry. Living factories and
 * LockServer calls hold the ModuleLock count, and the unload answer is yes only at zero.
 * Registration and unregistration derive their keys from the same table, each applying them as one
 * batch.
 */
#include "platform/ComponentModule.h"

#include <dlfcn.h>

#include <QString>

#include "platform/ComObject.h"
#include "platform/ModuleLock.h"
#include "platform/Registry.h"

namespace qv {
namespace {

class ClassFactory final : public ComObject<ClassFactory, IClassFactory> {
public:
    explicit ClassFactory(const ComponentClass& cls) : cls_(cls) {}

    HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // The table's create function has no parameter for an outer object, so aggregation is
        // refused before it is called.
        if (outer) return CLASS_E_NOAGGREGATION;
        return cls_.create(iid, object);
    }
    // Each lock needs its own unlock, since both only move the shared count.
    HRESULT LockServer(bool lock) override {
        lock ? ModuleLock::lock() : ModuleLock::unlock();
        return S_OK;
    }

private:
    // A reference, not a copy: the class table must outlive every factory, as a static array does.
    const ComponentClass& cls_;
};

QString classesKey() {
    return QStringLiteral("Software\\Classes");
}
QString clsidKey(const ComponentClass& c) {
    return classesKey() + "\\CLSID\\" + QString::fromStdString(c.clsid.toString());
}

}  // namespace

HRESULT ComponentModule::getClassObject(std::span<const ComponentClass> classes, const Guid& clsid,
                                        const Guid& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    for (const ComponentClass& cls : classes) {
        if (cls.clsid == clsid) return ClassFactory::createInstance(iid, object, cls);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT ComponentModule::canUnloadNow() {
    return ModuleLock::count() == 0 ? S_OK : S_FALSE;
}

// dladdr finds the library holding this very function; realpath then makes the path absolute, and
// if that fails the loader's own name is returned. Empty means not found, which registerServer
// refuses.
std::string ComponentModule::libraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ComponentModule::libraryPath), &info) == 0 ||
        !info.dli_fname)
        return {};
    char resolved[4096];
    if (realpath(info.dli_fname, resolved)) return resolved;
    return info.dli_fname;
}

HRESULT ComponentModule::registerServer(std::span<const ComponentClass> classes) {
    const QString path = QString::fromStdString(libraryPath());
    if (path.isEmpty()) return SELFREG_E_CLASS;
    Registry& reg = Registry::machine();
    Registry::Batch batch;
    for (const ComponentClass& c : classes) {
        const QString clsid = QString::fromStdString(c.clsid.toString());
        const QString progId = QString::fromLatin1(c.progId);
        const QString indep = QString::fromLatin1(c.versionIndependentProgId);
        const QString desc = QString::fromUtf8(c.description);
        const QString key = clsidKey(c);
        batch.set(key, {}, desc);
        batch.set(key + "\\ProgID", {}, progId);
        batch.set(key + "\\VersionIndependentProgID", {}, indep);
        batch.set(key + "\\InprocServer32", {}, path);
        batch.set(key + "\\InprocServer32", QStringLiteral("ThreadingModel"),
                  QString::fromLatin1(c.threadingModel));
        batch.set(classesKey() + "\\" + progId, {}, desc);
        batch.set(classesKey() + "\\" + progId + "\\CLSID", {}, clsid);
        batch.set(classesKey() + "\\" + indep, {}, desc);
        batch.set(classesKey() + "\\" + indep + "\\CLSID", {}, clsid);
        // CurVer leads from the unversioned name to the versioned one, for example from
        // qvsettings.QVSettingsStore to qvsettings.QVSettingsStore.1.
        batch.set(classesKey() + "\\" + indep + "\\CurVer", {}, progId);
    }
    return reg.apply(batch) ? S_OK : SELFREG_E_CLASS;
}

HRESULT ComponentModule::unregisterServer(std::span<const ComponentClass> classes) {
    Registry& reg = Registry::machine();
    Registry::Batch batch;
    // Names the three top keys registerServer writes under; a new top key there needs a line here.
    for (const ComponentClass& c : classes) {
        batch.removeKey(clsidKey(c));
        batch.removeKey(classesKey() + "\\" + QString::fromLatin1(c.progId));
        batch.removeKey(classesKey() + "\\" + QString::fromLatin1(c.versionIndependentProgId));
    }
    return reg.apply(batch) ? S_OK : SELFREG_E_CLASS;
}

}  // namespace qv
