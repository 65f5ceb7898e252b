// GLib's D-Bus declarations use the word "signals", which Qt defines as a
// keyword macro: libsecret comes first, without that macro.
#ifdef signals
#undef signals
#endif
#include <libsecret/secret.h>

#include "PasswordVault.h"

#include <QFileInfo>

namespace qvsettings {
namespace {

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

struct ErrorGuard {
    GError* error = nullptr;
    ~ErrorGuard() {
        if (error) g_error_free(error);
    }
};

}  // namespace

QString PasswordVault::credentialSpace() {
    const QString space = qEnvironmentVariable("QV_SECRET_APPLICATION");
    return space.isEmpty() ? QStringLiteral("lumetrion") : space;
}

bool PasswordVault::sessionBusConfigured() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

PasswordVault::Lookup PasswordVault::lookup(const QString& propertyName) {
    Lookup result;
    if (!sessionBusConfigured()) return result;
    const QByteArray space = credentialSpace().toUtf8();
    const QByteArray property = propertyName.toUtf8();
    ErrorGuard guard;
    gchar* secret =
        secret_password_lookup_sync(schema(), nullptr, &guard.error, "application",
                                    space.constData(), "property", property.constData(), nullptr);
    if (guard.error) {
        if (secret) secret_password_free(secret);
        return result;
    }
    if (!secret) {
        result.status = Status::NotFound;
        return result;
    }
    result.status = Status::Found;
    result.password = QString::fromUtf8(secret);
    secret_password_free(secret);
    return result;
}

bool PasswordVault::store(const QString& propertyName, const QString& password) {
    if (!sessionBusConfigured()) return false;
    const QByteArray space = credentialSpace().toUtf8();
    const QByteArray property = propertyName.toUtf8();
    ErrorGuard guard;
    if (password.isEmpty()) {
        secret_password_clear_sync(schema(), nullptr, &guard.error, "application",
                                   space.constData(), "property", property.constData(), nullptr);
        return guard.error == nullptr;
    }
    const QByteArray label =
        QStringLiteral("lumetrion e-mail settings: %1").arg(propertyName).toUtf8();
    QByteArray secret = password.toUtf8();
    const gboolean ok = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(), nullptr,
        &guard.error, "application", space.constData(), "property", property.constData(), nullptr);
    secret.fill('\0');
    return ok && guard.error == nullptr;
}

}  // namespace qvsettings
