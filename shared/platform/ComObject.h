#pragma once

#include <atomic>
#include <cstdint>
#include <new>
#include <tuple>
#include <utility>

#include "platform/ModuleLock.h"
#include "platform/Unknown.h"

namespace qv {

// Implements IUnknown for a component class that offers `Interfaces...`:
//   class Store final : public ComObject<Store, IQVSettingsStore> { ... };
// The object starts with one reference (owned by whoever called create()), and
// keeps its library loaded while it lives.
template <class Derived, class... Interfaces>
class ComObject : public Interfaces... {
public:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

    HRESULT QueryInterface(const Guid& iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid == IUnknown::kIid) {
            *object = static_cast<IUnknown*>(static_cast<First*>(this));
        } else {
            (void)((iid == Interfaces::kIid ? (*object = static_cast<Interfaces*>(this), true)
                                            : false) ||
                   ...);
            if (!*object && !static_cast<Derived*>(this)->queryExtra(iid, object))
                return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() override { return ++refs_; }
    std::uint32_t Release() override {
        const std::uint32_t left = --refs_;
        if (left == 0) delete static_cast<Derived*>(this);
        return left;
    }

    // Creates an object and hands out `iid` on it (the usual class-factory body).
    template <class... Args>
    static HRESULT createInstance(const Guid& iid, void** object, Args&&... args) {
        if (!object) return E_POINTER;
        *object = nullptr;
        auto* obj = new (std::nothrow) Derived(std::forward<Args>(args)...);
        if (!obj) return E_OUTOFMEMORY;
        const HRESULT hr = obj->QueryInterface(iid, object);
        obj->Release();  // drops the initial reference; QueryInterface holds one on success
        return hr;
    }

protected:
    ComObject() { ModuleLock::lock(); }
    virtual ~ComObject() { ModuleLock::unlock(); }
    // Hook for interfaces outside `Interfaces...` (for example an inherited base interface).
    bool queryExtra(const Guid&, void**) { return false; }

private:
    std::atomic<std::uint32_t> refs_{1};
};

}  // namespace qv
