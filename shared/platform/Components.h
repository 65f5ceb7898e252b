#pragma once

#include <QString>

#include "platform/ComPtr.h"

namespace qv {

// The caller's side of the component layer: resolves ProgIDs and class
// identifiers through the machine registry, loads the registered library and
// asks its class factory. Objects live on the calling thread; nothing is
// marshalled. Every failure is a code the caller can test.
class Components {
public:
    // CO_E_CLASSSTRING when the ProgID is not registered.
    static HRESULT clsidFromProgId(const QString& progId, Guid* clsid);
    // REGDB_E_CLASSNOTREG, CO_E_DLLNOTFOUND or CO_E_ERRORINDLL when the class
    // cannot be reached; otherwise what the library's factory answers.
    static HRESULT getClassObject(const Guid& clsid, const Guid& iid, void** object);
    static HRESULT createInstance(const Guid& clsid, const Guid& iid, void** object);
    static HRESULT createInstance(const QString& progId, const Guid& iid, void** object);

    template <class T>
    static HRESULT create(const QString& progId, ComPtr<T>& out) {
        return createInstance(progId, T::kIid, out.put());
    }
    template <class T>
    static HRESULT create(const Guid& clsid, ComPtr<T>& out) {
        return createInstance(clsid, T::kIid, out.put());
    }

    // Unloads every loaded component library that says it has no live objects.
    static void freeUnusedLibraries();
    // The text of the last loader failure (for diagnostics).
    static QString lastLoaderError();
};

}  // namespace qv
