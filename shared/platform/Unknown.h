#pragma once

#include <cstdint>

#include "platform/Guid.h"
#include "platform/HResult.h"

namespace qv {

// Base of every component interface: reference counting and interface query.
// Interfaces are abstract classes whose member order is the interface's table
// of functions; each declares its identifier as `static constexpr Guid kIid`.
class IUnknown {
public:
    static constexpr Guid kIid{"{00000000-0000-0000-C000-000000000046}"};

    virtual HRESULT QueryInterface(const Guid& iid, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;  // objects go away through Release() only
};

// Creates the objects of one class; handed out by a library's DllGetClassObject.
class IClassFactory : public IUnknown {
public:
    static constexpr Guid kIid{"{00000001-0000-0000-C000-000000000046}"};

    virtual HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** object) = 0;
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

}  // namespace qv
