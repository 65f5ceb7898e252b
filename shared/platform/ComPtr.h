#pragma once

#include <utility>

#include "platform/Unknown.h"

namespace qv {

// Owning reference to a component interface: AddRef on copy, Release on destruction.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes over a reference the caller already owns (as returned by a creation call).
    static ComPtr adopt(T* raw) {
        ComPtr p;
        p.ptr_ = raw;
        return p;
    }
    ComPtr(const ComPtr& other) : ptr_(other.ptr_) {
        if (ptr_) ptr_->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }
    ~ComPtr() { reset(); }

    void reset() {
        if (T* p = std::exchange(ptr_, nullptr)) p->Release();
    }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

    // For calls that return an interface through `void**`; releases what was held.
    void** put() {
        reset();
        return reinterpret_cast<void**>(&ptr_);
    }

    // Asks the held object for another interface.
    template <class U>
    HRESULT query(ComPtr<U>& out) const {
        if (!ptr_) return E_POINTER;
        return ptr_->QueryInterface(U::kIid, out.put());
    }

private:
    T* ptr_ = nullptr;
};

}  // namespace qv
