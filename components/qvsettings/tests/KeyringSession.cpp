// GLib's D-Bus declarations use the word "signals", which Qt defines as a
// keyword macro: libsecret comes first, without that macro.
#ifdef signals
#undef signals
#endif
#include <libsecret/secret.h>

#include "KeyringSession.h"

#include <unistd.h>

#include <QFile>

namespace qvsettings::testing {
namespace {

// The two attributes together identify an entry; the flag keeps the schema name out of the
// matching. The entry with the null name ends the attribute list. The schema is static because
// libsecret works with a pointer to it.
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

// Takes the bus address from keyring.sh's state file when the shell has none.
void adoptScriptBus() {
    // An address already in the environment wins over the state file.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    QString dir = qEnvironmentVariable("QV_KEYRING_DIR");
    // The user ID keeps the directories of different users apart: user 1000 gets
    // /tmp/qv-keyring-1000.
    if (dir.isEmpty()) dir = QStringLiteral("/tmp/qv-keyring-%1").arg(getuid());
    QFile env(dir + QStringLiteral("/env"));
    // Without a state file the variable stays unset, which unavailableReason() then reports.
    if (!env.open(QIODevice::ReadOnly)) return;
    const QByteArray prefix = "DBUS_SESSION_BUS_ADDRESS=";
    while (!env.atEnd()) {
        const QByteArray line = env.readLine().trimmed();
        // Cutting by the prefix length keeps any further equals signs, which bus addresses such as
        // unix:path=... contain. The loop goes on, so the last matching line counts.
        if (line.startsWith(prefix)) qputenv("DBUS_SESSION_BUS_ADDRESS", line.mid(prefix.size()));
    }
}

}  // namespace

// An unset or non-numeric variable reads as 0, which means not required.
bool KeyringSession::required() {
    return qEnvironmentVariableIntValue("QV_REQUIRE_KEYRING") == 1;
}

QString KeyringSession::unavailableReason() {
    // Must come before the check below, as it may set the variable that is checked.
    adoptScriptBus();
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return QStringLiteral("no D-Bus session bus (DBUS_SESSION_BUS_ADDRESS is not set)");
    // A store and a lookup in a space of its own prove an unlocked default collection.
    const QString space = QStringLiteral("lumetrion-probe-%1").arg(getpid());
    // The process ID in the space name keeps probes of test programs running at the same time
    // apart.
    if (!store(space, QStringLiteral("probe"), QStringLiteral("probe")))
        return QStringLiteral("the Secret Service does not store (no unlocked default keyring)");
    bool found = false;
    const QString back = lookup(space, QStringLiteral("probe"), &found);
    // Removed before the result is judged, so a failed comparison leaves no probe entry behind
    // either.
    clear(space, QStringLiteral("probe"));
    if (!found || back != QStringLiteral("probe"))
        return QStringLiteral("the Secret Service does not give back what it stored");
    return {};
}

// A missing entry and an empty password both return an empty string; only `found` tells them
// apart. An error also counts as not found.
QString KeyringSession::lookup(const QString& space, const QString& property, bool* found) {
    GError* error = nullptr;
    // The name and value pairs must end with a null pointer. The temporary UTF-8 arrays live until
    // the whole call has returned.
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "application",
                                                space.toUtf8().constData(), "property",
                                                property.toUtf8().constData(), nullptr);
    if (error) g_error_free(error);
    *found = secret != nullptr;
    const QString value = secret ? QString::fromUtf8(secret) : QString();
    // The text was copied above, so the buffer can go back to libsecret, which wipes it before
    // freeing.
    if (secret) secret_password_free(secret);
    return value;
}

// An entry with the same attributes is replaced, so storing twice leaves one entry.
bool KeyringSession::store(const QString& space, const QString& property, const QString& password) {
    GError* error = nullptr;
    const gboolean ok = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, "lumetrion test entry", password.toUtf8().constData(),
        nullptr, &error, "application", space.toUtf8().constData(), "property",
        property.toUtf8().constData(), nullptr);
    if (error) g_error_free(error);
    return ok;
}

// A missing entry is not an error for libsecret, so this may be called without checking first.
void KeyringSession::clear(const QString& space, const QString& property) {
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "application", space.toUtf8().constData(),
                               "property", property.toUtf8().constData(), nullptr);
    if (error) g_error_free(error);
}

}  // namespace qvsettings::testing
