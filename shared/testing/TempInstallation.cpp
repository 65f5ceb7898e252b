/*
 * Lays out a program folder in a temporary directory and points QV_MACHINE_REGISTRY at a registry
 * file beside it until the object is destroyed. Registering a component loads its library into
 * this process, so its entry function runs with that variable set. The variable belongs to the
 * whole process, so nested objects must go in reverse order of creation for the first value to
 * come back.
 */
#include "TempInstallation.h"

#include <dlfcn.h>

#include <QDir>

#include "platform/HResult.h"
#include "platform/Registry.h"

#ifndef QV_BIN_DIR
#define QV_BIN_DIR ""
#endif

namespace qv::testing {
namespace {

bool callEntry(const QString& library, const char* entry) {
    void* handle = dlopen(library.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    using Fn = qv::HRESULT (*)();
    auto fn = reinterpret_cast<Fn>(dlsym(handle, entry));
    // A missing entry point leaves fn null and counts as a failure. The call must be over before
    // dlclose, which may unmap the function's code.
    const bool ok = fn && fn() == qv::S_OK;
    dlclose(handle);
    return ok;
}

}  // namespace

TempInstallation::TempInstallation(bool writeInstallValues) {
    // Kept apart from the value, so that the destructor removes a variable that was not set before
    // instead of leaving it empty.
    hadRegistry_ = qEnvironmentVariableIsSet("QV_MACHINE_REGISTRY");
    previousRegistry_ = qgetenv("QV_MACHINE_REGISTRY");
    const QDir root(dir_.path());
    for (const char* sub :
         {"program/bin/internal", "program/qvdata/drv/userdrv", "program/qvdata/drv/labels",
          "program/qvdata/drv/FotoTassen", "program/qvdata/drvth", "program/temp", "program/htmdat",
          "program/UserData", "etc"})
        root.mkpath(sub);
    qputenv("QV_MACHINE_REGISTRY", registryFile().toLocal8Bit());
    if (writeInstallValues) {
        Registry::Batch batch;
        batch.set(kInstallKey, "ProgramDir", programDir());
        batch.set(kInstallKey, "CfgFileName", kCfgFileName);
        Registry::machine().apply(batch);
    }
}

TempInstallation::~TempInstallation() {
    if (hadRegistry_)
        qputenv("QV_MACHINE_REGISTRY", previousRegistry_);
    else
        qunsetenv("QV_MACHINE_REGISTRY");
}

QString TempInstallation::programDir() const {
    return dir_.path() + "/program";
}
QString TempInstallation::registryFile() const {
    return dir_.path() + "/etc/registry.json";
}
QString TempInstallation::path(const QString& relative) const {
    return programDir() + '/' + relative;
}

bool TempInstallation::registerComponent(const QString& libraryPath) {
    return callEntry(libraryPath, "DllRegisterServer");
}
bool TempInstallation::unregisterComponent(const QString& libraryPath) {
    return callEntry(libraryPath, "DllUnregisterServer");
}

QString TempInstallation::built(const QString& name) {
    return QStringLiteral(QV_BIN_DIR) + '/' + name;
}

}  // namespace qv::testing
