/*
 * Wraps one dynamically loaded library and finds functions in it through the ordinal table it
 * exports. The object owns the loader handle, and moving the object hands it on, so a handle is
 * closed by one owner. Addresses looked up here are usable only while the library stays loaded.
 */
#include "platform/PlainLibrary.h"

#include <dlfcn.h>

#include <cstring>
#include <utility>

namespace qv {

PlainLibrary::~PlainLibrary() {
    unload();
}

PlainLibrary::PlainLibrary(PlainLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

PlainLibrary& PlainLibrary::operator=(PlainLibrary&& other) noexcept {
    if (this != &other) {
        unload();
        handle_ = std::exchange(other.handle_, nullptr);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool PlainLibrary::load(const QString& name) {
    // The old library goes first, so a failed load leaves the object empty and not with the former
    // library.
    unload();
    // RTLD_NOW makes missing symbols fail here and not at a later call; RTLD_LOCAL keeps this
    // library's symbols, the table function among them, from resolving references in libraries
    // loaded later.
    handle_ = dlopen(name.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ = QString::fromLocal8Bit(dlerror());
        return false;
    }
    error_.clear();
    return true;
}

bool PlainLibrary::unload() {
    if (!handle_) return false;
    const bool ok = dlclose(handle_) == 0;
    if (!ok) error_ = QString::fromLocal8Bit(dlerror());
    // The handle is dropped even when dlclose fails, so it is not closed a second time.
    handle_ = nullptr;
    return ok;
}

const OrdinalExport* PlainLibrary::table(int* count) const {
    *count = 0;
    if (!handle_) return nullptr;
    using TableFn = const OrdinalExport* (*)(int*);
    auto fn = reinterpret_cast<TableFn>(dlsym(handle_, QV_ORDINAL_TABLE_SYMBOL));
    return fn ? fn(count) : nullptr;
}

void* PlainLibrary::procAddress(int ordinal) const {
    int count = 0;
    // Without a library or a table the count stays 0, so the loop never touches the null pointer.
    const OrdinalExport* t = table(&count);
    for (int i = 0; i < count; ++i)
        if (t[i].ordinal == ordinal) return t[i].address;
    return nullptr;
}

void* PlainLibrary::procAddress(const char* name) const {
    if (!handle_ || !name) return nullptr;
    int count = 0;
    const OrdinalExport* t = table(&count);
    for (int i = 0; i < count; ++i)
        if (std::strcmp(t[i].name, name) == 0) return t[i].address;
    return dlsym(handle_, name);
}

}  // namespace qv
