/*
 * Forwards ImageMagick read, ping and write calls to functions looked up at run time in a separate
 * shared module. The first call that needs the module opens it and finds its three functions, once
 * per process. The outcome, good or bad, is kept, so a failed load is not tried again. After a
 * failure the forwarding functions return the stored reason as a failure status and leave their
 * output arguments untouched.
 */
#include "imaging/MagickLoader.h"

#include <atomic>
#include <mutex>

#include <dlfcn.h>

#include "imaging/MagickCodec.h"

namespace qv::detail {
namespace {

using ReadEntry = void (*)(const QByteArray&, const char*, QImage&, int&, int, int, ImageStatus&);
using PingEntry = void (*)(const QByteArray&, const char*, MagickHeader&, ImageStatus&);
using WriteEntry = void (*)(const QImage&, int, const char*, const MagickWriteOptions&, QByteArray&,
                            ImageStatus&);

struct Module {
    std::once_flag once;
    // Atomic because loaded() reads it without going through once; entries and reason are read
    // only after call_once has returned.
    std::atomic<bool> loaded{false};
    MagickLoader::Entries entries;
    QString reason;
};

Module& module() {
    static Module one;
    return one;
}

// The module's path: the folder this library was loaded from, fixed at build
// and installation time; never a setting or the environment.
QString modulePath() {
    Dl_info info{};
    // dladdr on a function of this library finds the file it was mapped from:
    // /opt/qv/libimaging.so yields /opt/qv/qvimaging_magick.so.
    if (dladdr(reinterpret_cast<const void*>(&modulePath), &info) == 0 || !info.dli_fname)
        return {};
    const QString self = QString::fromLocal8Bit(info.dli_fname);
    return self.left(self.lastIndexOf(QLatin1Char('/')) + 1) +
           QStringLiteral("qvimaging_magick.so");
}

void load(Module& m) {
    const QString path = modulePath();
    // RTLD_NOW resolves the module's symbols here, so an unresolved one fails the load with a
    // reason instead of breaking a later call.
    void* handle = path.isEmpty() ? nullptr : dlopen(path.toLocal8Bit().constData(), RTLD_NOW);
    if (!handle) {
        const char* error = dlerror();
        m.reason = QStringLiteral("ImageMagick's coders cannot be loaded: %1")
                       .arg(error ? QString::fromLocal8Bit(error) : path);
        return;
    }
    m.entries.read = dlsym(handle, "qvMagickRead");
    m.entries.ping = dlsym(handle, "qvMagickPing");
    m.entries.write = dlsym(handle, "qvMagickWrite");
    if (!m.entries.read || !m.entries.ping || !m.entries.write) {
        m.reason =
            QStringLiteral("ImageMagick's coders cannot be loaded: %1 is incomplete").arg(path);
        return;
    }
    // Set last, after all three lookups succeeded: while it is false, entries() returns null.
    m.loaded = true;  // the handle stays open for the life of the process
}

ImageStatus unavailable() {
    return ImageStatus::failure(ImageStatus::Failure, MagickLoader::reason());
}

}  // namespace

const MagickLoader::Entries* MagickLoader::entries() {
    Module& m = module();
    std::call_once(m.once, [&m] { load(m); });
    return m.loaded ? &m.entries : nullptr;
}

QString MagickLoader::reason() {
    Module& m = module();
    std::call_once(m.once, [&m] { load(m); });
    return m.reason;
}

bool MagickLoader::loaded() {
    // Does not trigger the load, unlike entries() and reason().
    return module().loaded;
}

ImageStatus magickRead(const QByteArray& data, const char* coder, QImage& out, int& bitsPerPixel,
                       int density, int scene) {
    const MagickLoader::Entries* e = MagickLoader::entries();
    if (!e) return unavailable();
    ImageStatus status;
    // The pointer carries no type, so ReadEntry must match the module's function exactly; the
    // compiler cannot check it.
    reinterpret_cast<ReadEntry>(e->read)(data, coder, out, bitsPerPixel, density, scene, status);
    return status;
}

ImageStatus magickPing(const QByteArray& data, const char* coder, MagickHeader& out) {
    const MagickLoader::Entries* e = MagickLoader::entries();
    if (!e) return unavailable();
    ImageStatus status;
    reinterpret_cast<PingEntry>(e->ping)(data, coder, out, status);
    return status;
}

ImageStatus magickWrite(const QImage& image, int bitsPerPixel, const char* coder,
                        const MagickWriteOptions& options, QByteArray& out) {
    const MagickLoader::Entries* e = MagickLoader::entries();
    if (!e) return unavailable();
    ImageStatus status;
    reinterpret_cast<WriteEntry>(e->write)(image, bitsPerPixel, coder, options, out, status);
    return status;
}

}  // namespace qv::detail
