/*
 * Runs the store as a loaded component inside a temporary installation and supplies the file bytes
 * to compare it with. A test calls install() first, which creates the folders and registers the
 * library, and then create() as often as it needs objects. Messages raised meanwhile are collected
 * in messages_. The free functions encode and decode the e-mail file on their own, without the
 * store.
 */
#include "SettingsTestSupport.h"

#include <unistd.h>

#include <atomic>

#include <QFile>

#include "KeyringSession.h"
#include "platform/Components.h"
#include "platform/Registry.h"

namespace qvsettings::testing {

using qv::testing::TempInstallation;

// Process id, counter and test name keep the credentials of parallel or repeated runs apart. The
// handler answers each message with its default, so no test waits for a user.
void SettingsFixture::SetUp() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    credentialSpace_ = QStringLiteral("lumetrion-test-%1-%2-%3")
                           .arg(getpid())
                           .arg(++counter)
                           .arg(QString::fromLatin1(info ? info->name() : "test"));
    qputenv("QV_SECRET_APPLICATION", credentialSpace_.toUtf8());
    handler_ = std::make_unique<qv::ScopedMessageHandler>([this](const qv::MessageRequest& r) {
        messages_.push_back(r);
        return r.defaultAnswer();
    });
}

void SettingsFixture::TearDown() {
    // The keyring is reached over the session bus, so there is nothing to clear without one.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        for (const char* property : {"EmailPasswordForSMTP", "EmailPOP3Password"})
            KeyringSession::clear(credentialSpace_, QString::fromLatin1(property));
    qunsetenv("QV_SECRET_APPLICATION");
    handler_.reset();
    inst_.reset();
}

void SettingsFixture::install(bool writeInstallValues) {
    inst_ = std::make_unique<TempInstallation>(writeInstallValues);
    ASSERT_TRUE(inst_->registerComponent(TempInstallation::built(QStringLiteral("qvsettings.so"))))
        << qv::Components::lastLoaderError().toStdString();
}

qv::ComPtr<qv::IQVSettingsStore> SettingsFixture::create() {
    qv::ComPtr<qv::IQVSettingsStore> store;
    // A failure is recorded but does not stop the test, because ASSERT cannot be used in a
    // function that returns a value.
    const qv::HRESULT hr =
        qv::Components::create(QString::fromLatin1(qv::kQVSettingsStoreProgId), store);
    EXPECT_EQ(hr, qv::S_OK) << qv::Components::lastLoaderError().toStdString();
    return store;
}

QByteArray SettingsFixture::readFile(const QString& name) const {
    QFile f(path(name));
    // A missing file and an empty one give the same result; exists() tells them apart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SettingsFixture::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

bool SettingsFixture::exists(const QString& name) const {
    return QFile::exists(path(name));
}

void SettingsFixture::setInstallValue(const QString& name, const QString& value) {
    ASSERT_TRUE(qv::Registry::machine().setValue(QString::fromLatin1(TempInstallation::kInstallKey),
                                                 name, value));
}

void SettingsFixture::removeInstallValue(const QString& name) {
    ASSERT_TRUE(qv::Registry::machine().removeValue(
        QString::fromLatin1(TempInstallation::kInstallKey), name));
}

QStringList SettingsFixture::messageTexts() const {
    QStringList texts;
    for (const auto& m : messages_) texts << m.text;
    return texts;
}

QByteArray emailRecord(const QByteArray& text) {
    QByteArray out;
    const auto length = static_cast<std::uint32_t>(text.size() + 1);
    // The length includes the terminator, so an empty text gives 01 00 00 00 00.
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>(length >> (8 * i)));
    // "Me" becomes 4E 67: 4D + 1 and 65 + 2. Sums above 255 wrap round.
    for (qsizetype i = 0; i < text.size(); ++i)
        out.append(static_cast<char>((static_cast<unsigned char>(text[i]) + i + 1) % 256));
    out.append('\0');
    return out;
}

QByteArray emailFile(const QList<QByteArray>& texts) {
    QByteArray out = QByteArray::fromHex("18FDFEFF");
    // Missing texts become empty records, so there are 13 in any case.
    for (int i = 0; i < 13; ++i) out += emailRecord(i < texts.size() ? texts[i] : QByteArray());
    return out;
}

QByteArray emailText(const QByteArray& file, int index) {
    qsizetype at = 4;
    for (int i = 0; at + 4 <= file.size(); ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(file.constData() + at);
        const qsizetype length = p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24;
        // A length with its top bit set turns negative and ends the walk here too.
        if (length < 1 || at + 4 + length > file.size()) break;
        if (i == index) {
            QByteArray text;
            // Stops before the terminator; the mask undoes the wrap, so 00 at position 0 gives FF.
            for (qsizetype k = 0; k + 1 < length; ++k)
                text.append(static_cast<char>((p[4 + k] - k - 1) & 0xFF));
            return text;
        }
        at += 4 + length;
    }
    return {};
}

}  // namespace qvsettings::testing
