// The e-mail passwords: never in the file, kept in the desktop's Secret Service;
// in memory for the run (after one notice) when no Secret Service is reachable.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "KeyringSession.h"
#include "SettingsTestSupport.h"
#include "platform/Components.h"

namespace qvsettings::testing {
namespace {

using qv::IQVSettingsStore;
using qv::S_OK;

constexpr int kSmtpRecord = 2;
constexpr int kPop3Record = 10;

struct PasswordCase {
    const char* property;
    qv::HRESULT (IQVSettingsStore::*put)(const QString&);
    qv::HRESULT (IQVSettingsStore::*get)(QString*);
    int record;
    bool writesEmail;  // the put rewrites the e-mail file at once
};
void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << c.property;
}

const PasswordCase kPasswords[] = {
    {"EmailPasswordForSMTP", &IQVSettingsStore::put_EmailPasswordForSMTP,
     &IQVSettingsStore::get_EmailPasswordForSMTP, kSmtpRecord, false},
    {"EmailPOP3Password", &IQVSettingsStore::put_EmailPOP3Password,
     &IQVSettingsStore::get_EmailPOP3Password, kPop3Record, true},
};

QString get(IQVSettingsStore* s, const PasswordCase& c) {
    QString v = QStringLiteral("<unset>");
    EXPECT_EQ((s->*c.get)(&v), S_OK);
    return v;
}

class PasswordTest : public SettingsFixture, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordTest, PasswordGoesToTheKeyringAndNeverIntoTheFile) {
    QV_REQUIRE_KEYRING_OR_SKIP();
    const PasswordCase& c = GetParam();
    install();
    auto store = create();
    const QByteArray emailBefore = readFile("QVEmailData.dat");
    // Whether the put writes the e-mail file shows in a file removed beforehand.
    ASSERT_TRUE(QFile::remove(path("QVEmailData.dat")));
    const QString secret = QString::fromUtf8("s3cret-pässword");
    ASSERT_EQ((store.get()->*c.put)(secret), S_OK);
    EXPECT_EQ(get(store.get(), c), secret);
    EXPECT_TRUE(messages_.empty()) << messageTexts().join('\n').toStdString();
    EXPECT_EQ(exists("QVEmailData.dat"), c.writesEmail);
    if (!c.writesEmail) writeFile("QVEmailData.dat", emailBefore);

    bool found = false;
    EXPECT_EQ(KeyringSession::lookup(credentialSpace_, QString::fromLatin1(c.property), &found),
              secret);
    EXPECT_TRUE(found);
    // Only the password changed: the file's bytes stay the same.
    EXPECT_EQ(readFile("QVEmailData.dat"), emailBefore);

    // Whatever is written next, the password record stays empty.
    ASSERT_EQ(store->put_EmailOwnName(QStringLiteral("Writer")), S_OK);
    const QByteArray file = readFile("QVEmailData.dat");
    EXPECT_EQ(emailText(file, c.record), QByteArray());
    EXPECT_FALSE(file.contains(QByteArray("s3cret")));

    // A new object takes it from the keyring; another space does not see it.
    store.reset();
    auto fresh = create();
    EXPECT_EQ(get(fresh.get(), c), secret);
    KeyringSession::clear(credentialSpace_, QString::fromLatin1(c.property));
    auto afterClear = create();
    EXPECT_EQ(get(afterClear.get(), c), QString());

    // An empty password removes the entry.
    ASSERT_EQ((afterClear.get()->*c.put)(QStringLiteral("again")), S_OK);
    ASSERT_EQ((afterClear.get()->*c.put)(QString()), S_OK);
    KeyringSession::lookup(credentialSpace_, QString::fromLatin1(c.property), &found);
    EXPECT_FALSE(found);
}

TEST_P(PasswordTest, ClearTextPasswordOfAnOldFileMovesToTheKeyringAtTheNextWrite) {
    QV_REQUIRE_KEYRING_OR_SKIP();
    const PasswordCase& c = GetParam();
    install();
    create();
    QList<QByteArray> texts(13);
    texts[1] = "Old Name";
    texts[c.record] = "legacy-pw";
    writeFile("QVEmailData.dat", emailFile(texts));

    auto store = create();
    EXPECT_EQ(get(store.get(), c), QStringLiteral("legacy-pw"));
    // Nothing written yet: the old file is as it was.
    EXPECT_EQ(emailText(readFile("QVEmailData.dat"), c.record), QByteArray("legacy-pw"));

    ASSERT_EQ(store->put_EmailSMTPServerName(QStringLiteral("smtp.example")), S_OK);
    const QByteArray file = readFile("QVEmailData.dat");
    EXPECT_EQ(emailText(file, c.record), QByteArray());
    EXPECT_EQ(emailText(file, 1), QByteArray("Old Name"));
    bool found = false;
    EXPECT_EQ(KeyringSession::lookup(credentialSpace_, QString::fromLatin1(c.property), &found),
              QStringLiteral("legacy-pw"));
    EXPECT_TRUE(found);

    auto fresh = create();
    EXPECT_EQ(get(fresh.get(), c), QStringLiteral("legacy-pw"));
    EXPECT_TRUE(messages_.empty()) << messageTexts().join('\n').toStdString();
}

TEST_P(PasswordTest, NewPasswordReplacesAClearTextOneForGood) {
    QV_REQUIRE_KEYRING_OR_SKIP();
    const PasswordCase& c = GetParam();
    install();
    create();
    QList<QByteArray> texts(13);
    texts[c.record] = "legacy-pw";
    writeFile("QVEmailData.dat", emailFile(texts));
    auto store = create();
    // Putting a new password also clears the old one from the file, so that
    // the next object does not bring the old one back.
    ASSERT_EQ((store.get()->*c.put)(QStringLiteral("new-pw")), S_OK);
    EXPECT_EQ(emailText(readFile("QVEmailData.dat"), c.record), QByteArray());
    store.reset();
    auto fresh = create();
    EXPECT_EQ(get(fresh.get(), c), QStringLiteral("new-pw"));
}

INSTANTIATE_TEST_SUITE_P(BothPasswords, PasswordTest, ::testing::ValuesIn(kPasswords),
                         [](const auto& info) { return std::string(info.param.property); });

// Without a session bus the passwords live in memory for the run; the user is told once.
class PasswordWithoutKeyringTest : public SettingsFixture {
protected:
    void SetUp() override {
        savedBus_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", emptyRuntime_.path().toUtf8());
        SettingsFixture::SetUp();
    }
    void TearDown() override {
        SettingsFixture::TearDown();
        if (!savedBus_.isNull()) qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus_);
        if (savedRuntime_.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    }

private:
    QByteArray savedBus_, savedRuntime_;
    QTemporaryDir emptyRuntime_;
};

TEST_F(PasswordWithoutKeyringTest, KeptInMemoryForTheRunAfterOneNotice) {
    install();
    {
        auto store = create();
        ASSERT_EQ(store->put_EmailPasswordForSMTP(QStringLiteral("memory-only-1")), S_OK);
        ASSERT_EQ(store->put_EmailPOP3Password(QStringLiteral("memory-only-2")), S_OK);
        ASSERT_EQ(store->put_EmailPasswordForSMTP(QStringLiteral("memory-only-3")), S_OK);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].style, unsigned(qv::MB_OK | qv::MB_ICONWARNING));
        EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("until the program ends")));

        const QByteArray file = readFile("QVEmailData.dat");
        EXPECT_FALSE(file.contains(QByteArray("memory-only")));
        EXPECT_EQ(emailText(file, kSmtpRecord), QByteArray());
        EXPECT_EQ(emailText(file, kPop3Record), QByteArray());
    }
    // Another object of the same run still has them, even after the component
    // layer has let go of the library in between.
    qv::Components::freeUnusedLibraries();
    auto again = create();
    QString value;
    EXPECT_EQ(again->get_EmailPasswordForSMTP(&value), S_OK);
    EXPECT_EQ(value, QStringLiteral("memory-only-3"));
    EXPECT_EQ(again->get_EmailPOP3Password(&value), S_OK);
    EXPECT_EQ(value, QStringLiteral("memory-only-2"));
    EXPECT_EQ(messages_.size(), 1u);
    // Leave nothing behind for later tests of this process.
    again->put_EmailPasswordForSMTP(QString());
    again->put_EmailPOP3Password(QString());
}

}  // namespace
}  // namespace qvsettings::testing
