#pragma once

#include <QString>

namespace qvsettings::testing {

// Finds the Secret Service for the password tests: the session bus of this
// shell, or the one that scripts/services/keyring.sh started (its state file),
// and checks that an unlocked default collection answers.
class KeyringSession {
public:
    // Empty when the keyring can be used; otherwise why not, for GTEST_SKIP.
    static QString unavailableReason();
    // True when the run must have a keyring (QV_REQUIRE_KEYRING=1, as in CI):
    // a missing keyring then fails the tests instead of skipping them.
    static bool required();

    // Direct access to the entries the component writes, for checking them.
    static QString lookup(const QString& space, const QString& property, bool* found);
    static bool store(const QString& space, const QString& property, const QString& password);
    static void clear(const QString& space, const QString& property);
};

}  // namespace qvsettings::testing

// Skips (or, where a keyring is required, fails) a test when no keyring is reachable.
#define QV_REQUIRE_KEYRING_OR_SKIP()                                                     \
    do {                                                                                 \
        const QString reason = qvsettings::testing::KeyringSession::unavailableReason(); \
        if (!reason.isEmpty()) {                                                         \
            if (qvsettings::testing::KeyringSession::required())                         \
                FAIL() << "QV_REQUIRE_KEYRING is set but " << reason.toStdString();      \
            GTEST_SKIP() << reason.toStdString()                                         \
                         << " (start one with: . scripts/services/keyring.sh)";          \
        }                                                                                \
    } while (0)
