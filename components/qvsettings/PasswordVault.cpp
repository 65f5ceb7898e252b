// GLib's D-Bus declarations use the word "signals", which Qt defines as a
// keyword macro: libsecret comes first, without that macro.
#ifdef signals
#undef signals
#endif
#include <libsecret/secret.h>

#include <dlfcn.h>

#include "PasswordVault.h"

#include <QFileInfo>

namespace qvsettings {
namespace {

// The attribute layout of an entry; the null name ends the list. With DONT_MATCH_NAME a search
// goes by the attributes and ignores the schema name. The object is static because the caller gets
// a pointer to it.
const SecretSchema* schema() {
    static const SecretSchema kSchema = {"ag.tirvan.lumetrion.EmailPassword",
                                         SECRET_SCHEMA_DONT_MATCH_NAME,
                                         {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {"property", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                         0,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr};
    return &kSchema;
}

// libsecret (and GIO/GObject with it) is loaded when a password is first
// looked up or stored, not with the settings at start: most runs never touch
// the keyring.
struct SecretLibrary {
    // The declarations' own types: a wrong signature cannot compile.
    using LookupFn = decltype(&secret_password_lookup_sync);
    using ClearFn = decltype(&secret_password_clear_sync);
    using StoreFn = decltype(&secret_password_store_sync);
    using FreeFn = decltype(&secret_password_free);
    LookupFn lookup = nullptr;
    ClearFn clear = nullptr;
    StoreFn store = nullptr;
    FreeFn free = nullptr;
    // One function not found makes the whole library count as unavailable, so callers test this
    // once before they use the pointers.
    bool loaded() const { return lookup && clear && store && free; }
};

// A name the library lacks gives a null pointer, which loaded() then reports.
template <typename Fn>
Fn symbol(void* handle, const char* name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

// The library's functions, or none when it cannot be loaded (the keyring is
// then unavailable). Never unloaded: GLib's types stay registered.
const SecretLibrary& secretLibrary() {
    // The initialiser runs once per process, at the first call, and its result is kept even when
    // loading failed: a libsecret installed later is noticed by the next process.
    static const SecretLibrary library = [] {
        SecretLibrary l;
        void* handle = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return l;
        l.lookup = symbol<SecretLibrary::LookupFn>(handle, "secret_password_lookup_sync");
        l.clear = symbol<SecretLibrary::ClearFn>(handle, "secret_password_clear_sync");
        l.store = symbol<SecretLibrary::StoreFn>(handle, "secret_password_store_sync");
        l.free = symbol<SecretLibrary::FreeFn>(handle, "secret_password_free");
        return l;
    }();
    return library;
}

// Frees the GError, if a call set one, on each way out of the function that holds the guard.
struct ErrorGuard {
    GError* error = nullptr;
    ~ErrorGuard() {
        if (error) g_error_free(error);
    }
};

}  // namespace

// Read from the environment at each call; a variable set to an empty text counts as unset.
QString PasswordVault::credentialSpace() {
    const QString space = qEnvironmentVariable("QV_SECRET_APPLICATION");
    return space.isEmpty() ? QStringLiteral("lumetrion") : space;
}

// Either an explicit bus address or an existing "bus" entry in the runtime directory counts.
// Nothing is connected here.
bool PasswordVault::sessionBusConfigured() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The early returns hand back the initial status Unavailable, so a caller can tell a store out of
// reach from one without the entry, and keep the password it has.
PasswordVault::Lookup PasswordVault::lookup(const QString& propertyName) {
    Lookup result;
    if (!sessionBusConfigured()) return result;
    const SecretLibrary& library = secretLibrary();
    if (!library.loaded()) return result;
    // Named variables keep the UTF-8 bytes alive while the call uses their raw pointers. The call
    // takes pairs of attribute name and value, ended by a null.
    const QByteArray space = credentialSpace().toUtf8();
    const QByteArray property = propertyName.toUtf8();
    ErrorGuard guard;
    gchar* secret = library.lookup(schema(), nullptr, &guard.error, "application",
                                   space.constData(), "property", property.constData(), nullptr);
    // The error is tested first, because a null secret without an error means that no entry
    // matched.
    if (guard.error) {
        if (secret) library.free(secret);
        return result;
    }
    if (!secret) {
        result.status = Status::NotFound;
        return result;
    }
    result.status = Status::Found;
    // The text is copied into the QString before libsecret's buffer is released with its own free
    // function.
    result.password = QString::fromUtf8(secret);
    library.free(secret);
    return result;
}

bool PasswordVault::store(const QString& propertyName, const QString& password) {
    if (!sessionBusConfigured()) return false;
    const SecretLibrary& library = secretLibrary();
    if (!library.loaded()) return false;
    const QByteArray space = credentialSpace().toUtf8();
    const QByteArray property = propertyName.toUtf8();
    ErrorGuard guard;
    if (password.isEmpty()) {
        library.clear(schema(), nullptr, &guard.error, "application", space.constData(), "property",
                      property.constData(), nullptr);
        // The call's own result tells whether something was removed, so the error alone decides:
        // removing an entry that does not exist succeeds.
        return guard.error == nullptr;
    }
    const QByteArray label =
        QStringLiteral("lumetrion e-mail settings: %1").arg(propertyName).toUtf8();
    QByteArray secret = password.toUtf8();
    // An entry with the same attributes is replaced, so a property keeps one password per
    // credential space. The label is for display and plays no part in the search.
    const gboolean ok = library.store(schema(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                      secret.constData(), nullptr, &guard.error, "application",
                                      space.constData(), "property", property.constData(), nullptr);
    // Overwrites this UTF-8 copy; the caller's QString is not affected.
    secret.fill('\0');
    return ok && guard.error == nullptr;
}

}  // namespace qvsettings
