#pragma once

#include <QString>

namespace qvsettings {

// The e-mail passwords in the desktop's Secret Service (through libsecret):
// one entry per property name ("EmailPasswordForSMTP", "EmailPOP3Password"),
// identified by the attributes application = credentialSpace() and
// property = the name.
class PasswordVault {
public:
    enum class Status {
        Found,
        NotFound,     // the service answered, there is no entry
        Unavailable,  // no session bus or no Secret Service
    };
    struct Lookup {
        Status status = Status::Unavailable;
        QString password;
    };

    static Lookup lookup(const QString& propertyName);
    // Stores the password; an empty one removes the entry. False when the
    // service cannot be reached or refuses.
    static bool store(const QString& propertyName, const QString& password);

    // "lumetrion", or the value of QV_SECRET_APPLICATION when that is set
    // (separate credential spaces for side-by-side installations and tests).
    static QString credentialSpace();
    // True when a session bus is configured for this process. The bus is never
    // started on demand: without one the passwords stay in memory.
    static bool sessionBusConfigured();
};

}  // namespace qvsettings
