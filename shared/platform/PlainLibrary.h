#pragma once

#include <QString>

#include "platform/OrdinalExport.h"

namespace qv {

// A plain library loaded at run time, with look-up of its exports by ordinal
// or by name (through its ordinal table; names not in the table fall back to
// the dynamic symbol table). Unloaded when the object goes.
class PlainLibrary {
public:
    PlainLibrary() = default;
    ~PlainLibrary();
    PlainLibrary(const PlainLibrary&) = delete;
    PlainLibrary& operator=(const PlainLibrary&) = delete;
    PlainLibrary(PlainLibrary&& other) noexcept;
    PlainLibrary& operator=(PlainLibrary&& other) noexcept;

    // Loads by file name (the loader's search order) or by path.
    bool load(const QString& name);
    bool isLoaded() const { return handle_ != nullptr; }
    // Returns false when unloading failed (or nothing was loaded).
    bool unload();

    void* procAddress(int ordinal) const;
    void* procAddress(const char* name) const;
    template <class Fn>
    Fn function(int ordinal) const {
        return reinterpret_cast<Fn>(procAddress(ordinal));
    }
    template <class Fn>
    Fn function(const char* name) const {
        return reinterpret_cast<Fn>(procAddress(name));
    }

    QString errorString() const { return error_; }

private:
    const OrdinalExport* table(int* count) const;

    void* handle_ = nullptr;
    QString error_;
};

}  // namespace qv
