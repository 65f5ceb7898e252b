/*
 * Loads, hands out and writes back the main record, the e-mail texts and the sponsor list.
 * Creating an object runs load(), which finds the main file through InstallValues, overlays it on
 * the record, sets the program directory and then reads the sponsor and e-mail files, whose paths
 * depend on that directory. Record and e-mail texts are shared by all objects of the process;
 * program directory and sponsor list belong to one object. A put changes the shared memory first
 * and, where it saves at once, rewrites the whole file. Passwords go through PasswordVault
 * instead.
 */
#include "QVSettingsStore.h"

#include <array>

#include <QCoreApplication>
#include <QFile>

#include "InstallValues.h"
#include "MainRecord.h"
#include "PasswordVault.h"
#include "platform/AtomicFile.h"
#include "platform/FileNames.h"
#include "platform/SuiteFileHeader.h"
#include "platform/WinText.h"
#include "platformui/MessageLayer.h"

#ifndef QV_EMAIL_SERVICE_ADDRESS
#error "QV_EMAIL_SERVICE_ADDRESS is a setting of the build"
#endif

namespace qvsettings {
namespace {

using qv::E_POINTER;
using qv::HRESULT;
using qv::S_OK;

// In Windows-1252 a character takes one byte, so 255 characters and the terminator just fill a
// 256-byte name field of the record.
constexpr qsizetype kMaxText = 255;

const QString kFatalCaption = QStringLiteral("fatal error");
const QString kRegOpenKeyFailed = QStringLiteral("qvsettings.dll : RegOpenKeyEx failed");
const QString kLoadConfigQueryFailed =
    QStringLiteral("qvsettings.dll : LoadConfig() : RegQueryValueEx failed");
const QString kProgramDirInvalid =
    QStringLiteral("qvsettings.dll : LoadConfig() : m_csLumetrionPath invalid.");
const QString kCfgHandleQueryFailed =
    QStringLiteral("qvsettings.dll : GetQVCfgFileHandle() : RegQueryValueEx failed");
const QString kCfgHandleQuery2Failed =
    QStringLiteral("qvsettings.dll : GetQVCfgFileHandle() : 2. RegQueryValueEx failed");

// What every object of the process shares.
struct ModuleSettings {
    MainRecord record = MainRecord::defaults();
    std::array<QString, kEmailFieldCount> email;
    // The e-mail file still holds this password in clear (a file from before
    // passwords moved to the credential store); the next write moves it there.
    std::array<bool, kEmailFieldCount> clearTextInFile{};
    // The password is to be fetched from the credential store when it is next
    // read: most objects are created for the language or the program directory
    // only, and need not wake the store (or a prompt to unlock it).
    std::array<bool, kEmailFieldCount> passwordToFetch{};
    // Kept for the whole process, so the notice appears once however many objects are created.
    bool memoryOnlyNoticeShown = false;

    ModuleSettings() { email[ServiceEmailAddress] = QVSettingsStore::serviceEmailAddress(); }
};

// Constructed at the first call and then shared: a value put through one object is seen at once by
// a get through another. Creating a further object reads the files into this same instance again.
ModuleSettings& moduleSettings() {
    static ModuleSettings settings;
    return settings;
}

// Replaces `path` in one step, so that a reader never sees half a file and a
// failed write leaves the old file. False when it cannot be written.
bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    qv::AtomicFile file(path);
    file.setDirectWriteFallback(true);  // a writable file in a folder the user cannot write
    // The steps stop at the first failure, so commit() is not reached after a short write.
    return file.open() && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

// Loading is part of creation: message boxes can appear here, and the file's bytes replace values
// changed in memory alone, such as a LastSponsorID not yet saved.
QVSettingsStore::QVSettingsStore() {
    load();
}

HRESULT QVSettingsStore::create(const qv::Guid& iid, void** object) {
    return createInstance(iid, object);
}

QString QVSettingsStore::serviceEmailAddress() {
    return QStringLiteral(QV_EMAIL_SERVICE_ADDRESS).left(kMaxText);
}

// ---------------------------------------------------------------------------
// Loading and saving

void QVSettingsStore::load() {
    // While load() runs, fatalError() notes the shown texts here and skips repeats. When the
    // registry key does not exist, mainSettingsPath() fails twice, here and in
    // createStandardFiles(), and the programDir() check below once more: three reports, one
    // message box.
    QSet<QString> shown;
    loadMessages_ = &shown;
    // loadMessages_ points at a local set, so it has to be reset on each return, the early ones
    // included; otherwise a later fatalError() would use a destroyed object.
    struct Reset {
        QSet<QString>*& target;
        ~Reset() { target = nullptr; }
    } reset{loadMessages_};

    ModuleSettings& settings = moduleSettings();
    QString registryDir;
    const QString mainPath = mainSettingsPath(&registryDir);
    QFile file(mainPath);
    // A file that exists but cannot be opened is treated like an absent one: the standard files
    // are written if that is possible.
    if (mainPath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        createStandardFiles();
    } else {
        const QByteArray data =
            file.read(static_cast<qint64>(qv::SuiteFileHeader::kSize + MainRecord::kSize));
        // At most 807 bytes are read, 21 of header and 786 of record, and the header's content is
        // not looked at. A file of 31 bytes supplies the first 10 record bytes and the rest keep
        // their values; one of 21 bytes or fewer changes nothing.
        if (data.size() > static_cast<qsizetype>(qv::SuiteFileHeader::kSize))
            settings.record.overlay(QByteArrayView(data).sliced(qv::SuiteFileHeader::kSize));
        file.close();
    }

    // Read separately from the path above, because mainSettingsPath() also fails when just the
    // file name is unavailable. The sponsor and e-mail files need the directory alone and can
    // still be loaded then.
    const InstallValues::Value dir = InstallValues::programDir();
    if (dir.status == InstallValues::Status::NoKey) {
        fatalError(kRegOpenKeyFailed);
        return;
    }
    if (dir.status == InstallValues::Status::NoValue) {
        fatalError(kLoadConfigQueryFailed);
        return;
    }
    if (dir.text.isEmpty()) {
        fatalError(kProgramDirInvalid);
        programDir_.clear();
        return;
    }
    // programFile() builds on this member, so it has to be set before the two loaders run.
    programDir_ = dir.text;
    loadSponsorFiles();
    loadEmailSettings();
}

// Gives the path of the main settings file, or an empty text after reporting what the registry
// lacks. Registry values that exist but are empty also give an empty path, without a message from
// here. The caller's programDir is written on success only.
QString QVSettingsStore::mainSettingsPath(QString* programDir) {
    const InstallValues::Value dir = InstallValues::programDir();
    if (dir.status == InstallValues::Status::NoKey) {
        fatalError(kRegOpenKeyFailed);
        return {};
    }
    if (dir.status == InstallValues::Status::NoValue) {
        fatalError(kCfgHandleQueryFailed);
        return {};
    }
    // The key is tested a second time because each value is read afresh, so the key may be gone by
    // now.
    const InstallValues::Value name = InstallValues::cfgFileName();
    if (name.status == InstallValues::Status::NoKey) {
        fatalError(kRegOpenKeyFailed);
        return {};
    }
    if (name.status == InstallValues::Status::NoValue) {
        fatalError(kCfgHandleQuery2Failed);
        return {};
    }
    // Without a program directory the name would point at the root of the file
    // system; without a file name at the folder itself. Neither is opened.
    if (dir.text.isEmpty() || name.text.isEmpty()) return {};
    if (programDir) *programDir = dir.text;
    return qv::FileNames::resolveNoCase(qv::FileNames::join(dir.text, name.text));
}

// Resolves a name below the program directory. A refused name gives an empty path, which the
// e-mail code takes as "no file".
QString QVSettingsStore::programFile(const QString& name) const {
    QString relative = name;
    // Backslashes are converted first, so that "..\x.dat" is split and refused like "../x.dat".
    // The test is for a whole path part: "a..b.dat" passes.
    relative.replace('\\', '/');
    // Sponsor file names come from the settings file: they stay inside the program directory.
    if (programDir_.isEmpty() || relative.isEmpty() || relative.startsWith('/') ||
        relative.split('/').contains(QStringLiteral("..")))
        return {};
    return qv::FileNames::resolveNoCase(qv::FileNames::join(programDir_, relative));
}

QString QVSettingsStore::emailSettingsPath() const {
    return programFile(QStringLiteral("QVEmailData.dat"));
}

void QVSettingsStore::loadSponsorFiles() {
    const MainRecord& record = moduleSettings().record;
    // A name in the record that programFile() refuses reaches the loader as an empty path. Names
    // put later do not reload this object's list.
    auto path = [&](std::size_t offset) {
        return programFile(qv::WinText::decode(record.nameAt(offset)));
    };
    SponsorFiles::load(path(MainRecord::kCurMainSpConfigFileName),
                       path(MainRecord::kBmpDataFileName), path(MainRecord::kSndDataFileName),
                       &sponsors_);
}

// Brings the shared e-mail texts in line with the file. A readable file replaces the texts it
// holds, an absent or foreign one gives way to a new file with empty texts, and an unreadable or
// too short one leaves both file and texts alone.
void QVSettingsStore::loadEmailSettings() {
    ModuleSettings& settings = moduleSettings();
    const QString path = emailSettingsPath();
    if (path.isEmpty()) return;
    // Passwords come from the credential store, unless the file still holds one in clear.
    auto markPasswordsToFetch = [&settings] {
        for (const EmailField field : {PasswordForSMTP, POP3Password})
            settings.passwordToFetch[field] = !settings.clearTextInFile[field];
    };
    // Done before the file is examined, so that the early returns below leave the passwords marked
    // too, and again at the end, when the clear-text flags are up to date.
    markPasswordsToFetch();
    bool missing = !QFile::exists(path);
    if (!missing) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return;  // there but unreadable: left as it is
        const QByteArray data = file.read(static_cast<qint64>(EmailSettingsFile::kMaxFileSize));
        file.close();
        EmailTexts texts;
        const EmailSettingsFile::Decoded decoded = EmailSettingsFile::decode(data, &texts);
        switch (decoded.status) {
            case EmailSettingsFile::Status::TooShort:
                return;
            case EmailSettingsFile::Status::Foreign:
                QFile::remove(path);
                missing = true;
                break;
            case EmailSettingsFile::Status::Read:
                // Flags from an earlier load no longer count; the loop sets them for the passwords
                // this file holds. Fields beyond recordsRead keep their present texts.
                settings.clearTextInFile.fill(false);
                for (int field = 0; field < decoded.recordsRead; ++field) {
                    // Files written here have empty password records, so an empty one must not
                    // wipe a password held in memory.
                    if (EmailSettingsFile::isPassword(field) && texts[field].isEmpty()) continue;
                    settings.email[field] = qv::WinText::decode(texts[field]);
                    if (EmailSettingsFile::isPassword(field))
                        settings.clearTextInFile[field] = true;
                }
                // Whatever address the file held gives way to the built-in one.
                settings.email[ServiceEmailAddress] = serviceEmailAddress();
                break;
        }
    }
    if (missing) {
        // Passwords are spared: an absent file says nothing about what the credential store holds.
        for (int field = 0; field < kEmailFieldCount; ++field)
            if (!EmailSettingsFile::isPassword(field)) settings.email[field].clear();
        settings.email[ServiceEmailAddress] = serviceEmailAddress();
        settings.clearTextInFile.fill(false);
    }
    markPasswordsToFetch();
    // All clear-text flags are false at this point, so writing the new file does not touch the
    // credential store.
    if (missing) writeEmailSettings();
}

void QVSettingsStore::writeEmailSettings() {
    ModuleSettings& settings = moduleSettings();
    const QString path = emailSettingsPath();
    if (path.isEmpty()) return;
    // A password read in clear from an old file moves into the credential store now.
    for (const EmailField field : {PasswordForSMTP, POP3Password}) {
        // The move has to precede the rewrite below, which drops the old password from the file.
        if (!settings.clearTextInFile[field]) continue;
        const bool stored = PasswordVault::store(
            QString::fromLatin1(EmailSettingsFile::propertyName(field)), settings.email[field]);
        // An empty password asks for the entry's removal; there is nothing to keep in memory,
        // hence no notice.
        if (!stored && !settings.email[field].isEmpty()) tellPasswordsInMemoryOnly();
    }
    // The password texts stay empty here, which keeps passwords out of the new file. A text that
    // cannot be encoded is written as empty.
    EmailTexts texts;
    for (int field = 0; field < kEmailFieldCount; ++field)
        if (!EmailSettingsFile::isPassword(field))
            texts[field] = qv::WinText::encode(settings.email[field]).value_or(QByteArray());
    // The flags fall after a successful write only. If it fails, the old file with its clear-text
    // password is still there, and the next call tries the move again.
    if (writeWholeFile(path, EmailSettingsFile::encode(texts)))
        settings.clearTextInFile.fill(false);
}

// Looks up the path in the registry anew and writes header and record together, so values put
// earlier without saving go out as well. Without a path nothing is written.
void QVSettingsStore::saveMainSettings() {
    const QString path = mainSettingsPath(nullptr);
    if (path.isEmpty()) return;
    writeWholeFile(
        path, SponsorFiles::header(SponsorFiles::kMainKind) + moduleSettings().record.toBytes());
}

void QVSettingsStore::createStandardFiles() {
    QString dir;
    const QString path = mainSettingsPath(&dir);
    if (path.isEmpty()) return;
    qv::AtomicFile file(path);
    file.setDirectWriteFallback(true);
    // Opened before the record is reset: if that fails, the settings in memory stay as they are.
    if (!file.open()) return;
    ModuleSettings& settings = moduleSettings();
    // Resets the record for all objects of the process, and it stays reset even if the write below
    // fails.
    settings.record = MainRecord::defaults();
    const QByteArray bytes =
        SponsorFiles::header(SponsorFiles::kMainKind) + settings.record.toBytes();
    if (file.write(bytes) == bytes.size()) file.commit();  // else the old file stays
    auto standardFile = [&dir](const char* name) {
        return qv::FileNames::resolveNoCase(qv::FileNames::join(dir, QString::fromLatin1(name)));
    };
    // A non-empty path means that mainSettingsPath() has filled dir. Both names match those in
    // MainRecord::defaults(), so the new record refers to the files written here.
    writeWholeFile(standardFile("QVMAINSP.CFG"), SponsorFiles::standardListFile());
    writeWholeFile(standardFile("QVMAINSPBMP.DAT"), SponsorFiles::standardPictureFile());
}

// ---------------------------------------------------------------------------
// Messages

void QVSettingsStore::fatalError(const QString& text) {
    // Outside load() the pointer is null and a repeated failure is shown again.
    if (loadMessages_) {
        if (loadMessages_->contains(text)) return;
        loadMessages_->insert(text);
    }
    qv::MessageLayer::messageBox(nullptr, text, kFatalCaption, qv::MB_OK | qv::MB_ICONERROR);
}

void QVSettingsStore::tellPasswordsInMemoryOnly() {
    ModuleSettings& settings = moduleSettings();
    if (settings.memoryOnlyNoticeShown) return;
    // Set before the box opens, so that a call arriving while it is open does not open a second
    // one.
    settings.memoryOnlyNoticeShown = true;
    qv::MessageLayer::messageBox(
        nullptr,
        QCoreApplication::translate(
            "QVSettingsStore",
            "The e-mail password cannot be kept in the desktop's password store "
            "(no Secret Service, such as GNOME Keyring or KWallet, is running). "
            "It is kept only until the program ends and will have to be entered "
            "again next time."),
        QCoreApplication::translate("QVSettingsStore", "E-mail settings"),
        qv::MB_OK | qv::MB_ICONWARNING);
}

// Gives the text cut to 255 characters, or nothing after telling the user which character is in
// the way. The cut comes first, so an unencodable character at position 300 does not cause a
// refusal.
std::optional<QString> QVSettingsStore::acceptText(const QString& text) {
    const QString cut = text.left(kMaxText);
    const QChar bad = qv::WinText::firstUnencodable(cut);
    if (bad.isNull() && qv::WinText::isEncodable(cut)) return cut;
    // A text can fail the second test without a single character to blame; a question mark is
    // shown then.
    const QString shown = bad.isNull() ? QStringLiteral("?") : QString(bad);
    // Padded to four hexadecimal digits: the Cyrillic letter U+0416 gives "416" and then "0416".
    const QString code = QString::number(bad.unicode(), 16).toUpper().rightJustified(4, '0');
    qv::MessageLayer::messageBox(
        nullptr,
        QCoreApplication::translate(
            "QVSettingsStore",
            "The setting was not changed: the character \"%1\" (U+%2) cannot be "
            "stored in the settings files, which hold Windows-1252 text only.")
            .arg(shown, code),
        QCoreApplication::translate("QVSettingsStore", "Settings"), qv::MB_OK | qv::MB_ICONWARNING);
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Property helpers

HRESULT QVSettingsStore::getInt(std::size_t offset, std::int32_t* pVal) const {
    if (!pVal) return E_POINTER;
    *pVal = moduleSettings().record.int32At(offset);
    return S_OK;
}

// Without save the value lives in the shared record until a later save writes the whole record.
HRESULT QVSettingsStore::putInt(std::size_t offset, std::int32_t newVal, bool save) {
    moduleSettings().record.setInt32At(offset, newVal);
    if (save) saveMainSettings();
    return S_OK;
}

HRESULT QVSettingsStore::putFlag(std::size_t offset, std::int32_t newVal, bool save) {
    // Any non-zero value is stored as 1, so -1 and 5 both give 1.
    moduleSettings().record.setByteAt(offset, newVal != 0 ? 1 : 0);
    if (save) saveMainSettings();
    return S_OK;
}

HRESULT QVSettingsStore::getName(std::size_t offset, QString* pVal) const {
    if (!pVal) return E_POINTER;
    *pVal = qv::WinText::decode(moduleSettings().record.nameAt(offset));
    return S_OK;
}

HRESULT QVSettingsStore::putName(std::size_t offset, const QString& newVal) {
    const std::optional<QString> text = acceptText(newVal);
    // A refused text leaves the setting unchanged, yet the caller gets S_OK, since acceptText()
    // has already told the user. putEmail() and putPassword() do the same.
    if (!text) return S_OK;
    moduleSettings().record.setNameAt(offset, qv::WinText::encode(*text).value_or(QByteArray()));
    saveMainSettings();
    return S_OK;
}

// Although const, this can change the shared settings: the first read of a marked password asks
// the credential store and keeps the answer in memory.
HRESULT QVSettingsStore::getEmail(EmailField field, QString* pVal) const {
    if (!pVal) return E_POINTER;
    ModuleSettings& settings = moduleSettings();
    if (EmailSettingsFile::isPassword(field) && settings.passwordToFetch[field]) {
        // Without a reachable store the password of this run stays.
        const PasswordVault::Lookup found =
            PasswordVault::lookup(QString::fromLatin1(EmailSettingsFile::propertyName(field)));
        if (found.status == PasswordVault::Status::Found)
            settings.email[field] = found.password.left(kMaxText);
        else if (found.status == PasswordVault::Status::NotFound)
            settings.email[field].clear();
        // Cleared whatever the outcome, so an unreachable store is asked once and not at each
        // read. Creating another object can mark the password again.
        settings.passwordToFetch[field] = false;
    }
    *pVal = field == ServiceEmailAddress ? serviceEmailAddress() : moduleSettings().email[field];
    return S_OK;
}

HRESULT QVSettingsStore::putEmail(EmailField field, const QString& newVal) {
    if (field != ServiceEmailAddress) {  // the service address is fixed: the value put is ignored
        const std::optional<QString> text = acceptText(newVal);
        if (!text) return S_OK;
        moduleSettings().email[field] = *text;
    }
    // Reached for the service address too, so even an ignored value rewrites the file.
    writeEmailSettings();
    return S_OK;
}

HRESULT QVSettingsStore::putPassword(EmailField field, const QString& newVal) {
    const std::optional<QString> text = acceptText(newVal);
    if (!text) return S_OK;
    ModuleSettings& settings = moduleSettings();
    settings.email[field] = *text;
    // Cancels a pending fetch, which would otherwise replace the new password with the store's
    // answer at the next read.
    settings.passwordToFetch[field] = false;
    const bool stored =
        PasswordVault::store(QString::fromLatin1(EmailSettingsFile::propertyName(field)), *text);
    if (!stored && !text->isEmpty()) tellPasswordsInMemoryOnly();
    // The POP3 password rewrites the e-mail file at once. So does the SMTP
    // password while the file still holds an old one in clear: left there, the
    // old password would come back at the next creation.
    if (field == POP3Password || settings.clearTextInFile[field]) writeEmailSettings();
    return S_OK;
}

// ---------------------------------------------------------------------------
// IQVSettingsStore

HRESULT QVSettingsStore::get_LanguageID(std::int32_t* pVal) {
    return getInt(MainRecord::kLanguageId, pVal);
}
HRESULT QVSettingsStore::put_LanguageID(std::int32_t newVal) {
    return putInt(MainRecord::kLanguageId, newVal, true);
}
// Hands out the byte as it lies in the record: a put stores 0 or 1, but another value read from
// the file comes through unchanged.
HRESULT QVSettingsStore::get_bShowChooseProgWnd(std::int32_t* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = moduleSettings().record.byteAt(MainRecord::kShowChooseProgWnd);
    return S_OK;
}
HRESULT QVSettingsStore::put_bShowChooseProgWnd(std::int32_t newVal) {
    return putFlag(MainRecord::kShowChooseProgWnd, newVal, true);
}
HRESULT QVSettingsStore::get_SNDDataFileName(QString* pVal) {
    return getName(MainRecord::kSndDataFileName, pVal);
}
HRESULT QVSettingsStore::put_SNDDataFileName(const QString& newVal) {
    return putName(MainRecord::kSndDataFileName, newVal);
}
HRESULT QVSettingsStore::get_BMPDataFileName(QString* pVal) {
    return getName(MainRecord::kBmpDataFileName, pVal);
}
HRESULT QVSettingsStore::put_BMPDataFileName(const QString& newVal) {
    return putName(MainRecord::kBmpDataFileName, newVal);
}
HRESULT QVSettingsStore::get_CurMainSpConfigFileName(QString* pVal) {
    return getName(MainRecord::kCurMainSpConfigFileName, pVal);
}
HRESULT QVSettingsStore::put_CurMainSpConfigFileName(const QString& newVal) {
    return putName(MainRecord::kCurMainSpConfigFileName, newVal);
}
HRESULT QVSettingsStore::get_LastSponsorID(std::int32_t* pVal) {
    return getInt(MainRecord::kLastSponsorId, pVal);
}
// Stays in memory until something saves the record, such as SaveAll() or put_LanguageID().
HRESULT QVSettingsStore::put_LastSponsorID(std::int32_t newVal) {
    return putInt(MainRecord::kLastSponsorId, newVal, false);
}
HRESULT QVSettingsStore::get_DisplayMainSponsorMode(std::int32_t* pVal) {
    return getInt(MainRecord::kDisplayMainSponsorMode, pVal);
}
HRESULT QVSettingsStore::put_DisplayMainSponsorMode(std::int32_t newVal) {
    return putInt(MainRecord::kDisplayMainSponsorMode, newVal, true);
}
// Besides writing the files this resets the shared record to its defaults, provided the main file
// can be opened. The result is S_OK in either case.
HRESULT QVSettingsStore::CreateStdConfigFile() {
    createStandardFiles();
    return S_OK;
}
// Empties this object's list in memory; no file is written here.
HRESULT QVSettingsStore::ClearAllSponsorEntrys() {
    sponsors_.clear();
    return S_OK;
}
// Covers the main record alone; the e-mail texts are written by their own puts.
HRESULT QVSettingsStore::SaveAll() {
    saveMainSettings();
    return S_OK;
}
HRESULT QVSettingsStore::get_StartupWndDisplayTime(std::int32_t* pVal) {
    return getInt(MainRecord::kStartupWndDisplayTime, pVal);
}
HRESULT QVSettingsStore::put_StartupWndDisplayTime(std::int32_t newVal) {
    return putInt(MainRecord::kStartupWndDisplayTime, newVal, true);
}
HRESULT QVSettingsStore::get_bWithSound(std::int32_t* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = moduleSettings().record.byteAt(MainRecord::kWithSound);
    return S_OK;
}
// Changes memory without saving, unlike put_bShowChooseProgWnd().
HRESULT QVSettingsStore::put_bWithSound(std::int32_t newVal) {
    return putFlag(MainRecord::kWithSound, newVal, false);
}
HRESULT QVSettingsStore::get_EmailOwnName(QString* pVal) {
    return getEmail(OwnName, pVal);
}
HRESULT QVSettingsStore::put_EmailOwnName(const QString& newVal) {
    return putEmail(OwnName, newVal);
}
HRESULT QVSettingsStore::get_EmailSMTPServerName(QString* pVal) {
    return getEmail(SMTPServerName, pVal);
}
HRESULT QVSettingsStore::put_EmailSMTPServerName(const QString& newVal) {
    return putEmail(SMTPServerName, newVal);
}
HRESULT QVSettingsStore::get_EmailOwnEmailAdress(QString* pVal) {
    return getEmail(OwnEmailAdress, pVal);
}
HRESULT QVSettingsStore::put_EmailOwnEmailAdress(const QString& newVal) {
    return putEmail(OwnEmailAdress, newVal);
}
HRESULT QVSettingsStore::get_EmailUserNameForSMTP(QString* pVal) {
    return getEmail(UserNameForSMTP, pVal);
}
HRESULT QVSettingsStore::put_EmailUserNameForSMTP(const QString& newVal) {
    return putEmail(UserNameForSMTP, newVal);
}
HRESULT QVSettingsStore::get_EmailPasswordForSMTP(QString* pVal) {
    return getEmail(PasswordForSMTP, pVal);
}
// The new password goes to the credential store; the e-mail file is rewritten just when it still
// holds an old password in clear.
HRESULT QVSettingsStore::put_EmailPasswordForSMTP(const QString& newVal) {
    return putPassword(PasswordForSMTP, newVal);
}
HRESULT QVSettingsStore::get_EmailModemTransferRate(QString* pVal) {
    return getEmail(ModemTransferRate, pVal);
}
HRESULT QVSettingsStore::put_EmailModemTransferRate(const QString& newVal) {
    return putEmail(ModemTransferRate, newVal);
}
HRESULT QVSettingsStore::get_EmailDialUpConnection(QString* pVal) {
    return getEmail(DialUpConnection, pVal);
}
HRESULT QVSettingsStore::put_EmailDialUpConnection(const QString& newVal) {
    return putEmail(DialUpConnection, newVal);
}
// Gives the built-in address, whatever was put before.
HRESULT QVSettingsStore::get_EmailServiceEmailAddress(QString* pVal) {
    return getEmail(ServiceEmailAddress, pVal);
}
HRESULT QVSettingsStore::put_EmailServiceEmailAddress(const QString& newVal) {
    return putEmail(ServiceEmailAddress, newVal);
}
HRESULT QVSettingsStore::get_EmailPOP3ServerName(QString* pVal) {
    return getEmail(POP3ServerName, pVal);
}
HRESULT QVSettingsStore::put_EmailPOP3ServerName(const QString& newVal) {
    return putEmail(POP3ServerName, newVal);
}
HRESULT QVSettingsStore::get_EmailPOP3AccountName(QString* pVal) {
    return getEmail(POP3AccountName, pVal);
}
HRESULT QVSettingsStore::put_EmailPOP3AccountName(const QString& newVal) {
    return putEmail(POP3AccountName, newVal);
}
HRESULT QVSettingsStore::get_EmailPOP3Password(QString* pVal) {
    return getEmail(POP3Password, pVal);
}
HRESULT QVSettingsStore::put_EmailPOP3Password(const QString& newVal) {
    return putPassword(POP3Password, newVal);
}
HRESULT QVSettingsStore::get_OnlineUseLAN(QString* pVal) {
    return getEmail(OnlineUseLAN, pVal);
}
HRESULT QVSettingsStore::put_OnlineUseLAN(const QString& newVal) {
    return putEmail(OnlineUseLAN, newVal);
}
HRESULT QVSettingsStore::get_OnlineUseModemIfNoLAN(QString* pVal) {
    return getEmail(OnlineUseModemIfNoLAN, pVal);
}
HRESULT QVSettingsStore::put_OnlineUseModemIfNoLAN(const QString& newVal) {
    return putEmail(OnlineUseModemIfNoLAN, newVal);
}
// The directory found when this object was created, or empty if load() stopped before setting it.
// A later change in the registry shows up in new objects only.
HRESULT QVSettingsStore::GetProgramDir(QString* pbstrProgramDir) {
    if (!pbstrProgramDir) return E_POINTER;
    *pbstrProgramDir = programDir_;
    return S_OK;
}

}  // namespace qvsettings
