// qvfxenlist: registers the image-effect stand-in (qvimagefx.so beside this
// program) in the machine registry; "qvfxenlist 0" unregisters it. The
// installation script runs it, since the registration program only knows the
// suite's own components.
#include <dlfcn.h>

#include <cstdio>

#include <QCoreApplication>
#include <QDir>

#include "platform/HResult.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool unregister = app.arguments().value(1).startsWith(QLatin1Char('0'));
    const QString library =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qvimagefx.so"));
    void* handle = dlopen(library.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "qvfxenlist: cannot load %s: %s\n", qPrintable(library), dlerror());
        return 1;
    }
    using Entry = qv::HRESULT (*)();
    auto entry = reinterpret_cast<Entry>(
        dlsym(handle, unregister ? "DllUnregisterServer" : "DllRegisterServer"));
    const qv::HRESULT hr = entry ? entry() : qv::E_FAIL;
    dlclose(handle);
    if (qv::failed(hr)) {
        std::fprintf(stderr, "qvfxenlist: %s failed (0x%08X)\n",
                     unregister ? "unregistering" : "registering", unsigned(hr));
        return 1;
    }
    return 0;
}
