// The configuration store through the component layer, as every program of the
// suite creates it.
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FileSizeLimit.h"
#include "SettingsTestSupport.h"

namespace qvsettings::testing {
namespace {

using qv::ComPtr;
using qv::IQVSettingsStore;
using qv::S_OK;

constexpr const char* kServiceAddress = QV_TEST_SERVICE_ADDRESS;

// Builds the 21 bytes that open each binary settings file here: 9 of text, 3 fixed, the kind byte,
// 4 fixed and 4 zero. The kind is 1 for the main file, 2 for the sponsor list and 3 for the
// pictures. The bare 21 in the tests' offsets is this length, so the two have to change together.
QByteArray header(char kind) {
    return QByteArray("tirvan AG", 9) + QByteArray::fromHex("010101") + QByteArray(1, kind) +
           QByteArray::fromHex("FFFF0000") + QByteArray(4, '\0');
}

// Appends the lowest byte first, so 1031 (0x0407) becomes 07 04 00 00. The cast to unsigned keeps
// the shifts well defined for negative values; -1 gives four FF bytes.
QByteArray le32(std::int32_t v) {
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return out;
}

// Pads with zeros up to a fixed field width. The text has to be shorter than the field to keep a
// terminator, because a longer one is not cut here.
QByteArray name(const QByteArray& text, int size) {
    return text + QByteArray(size - text.size(), '\0');
}

// The standard main settings file, spelled out byte by byte.
QByteArray standardMainFile() {
    // After the 21 header bytes come LanguageID at 21, the two flag bytes at 25 and 26, three more
    // integers and three names of 256 bytes: 21 + 18 + 768 = 807. Several tests patch or read
    // these offsets directly.
    return header(1) + le32(1031) + QByteArray::fromHex("0101") + le32(0) + le32(2000) + le32(2) +
           name("QVMAINSPSND.DAT", 256) + name("QVMAINSPBMP.DAT", 256) + name("QVMAINSP.CFG", 256);
}

// One record takes 5 * 4 bytes of integers and two names of 255 bytes, 530 in all. The names are
// one byte narrower than the 256 of the main file.
QByteArray standardPictureRecord(int sponsor, int resource, int first, int second) {
    return le32(sponsor) + le32(resource) + le32(resource) + le32(first) + le32(second) +
           name("MSPBMP1.DLL", 255) + name("MSPHTML1.DLL", 255);
}

// Takes the getter as a member pointer, so one helper serves all the integer properties. The odd
// start value shows up in the caller's comparison if a getter answers S_OK without writing its
// result. EXPECT is used because ASSERT cannot stand in a function that returns a value.
std::int32_t getInt(IQVSettingsStore* s, qv::HRESULT (IQVSettingsStore::*get)(std::int32_t*)) {
    std::int32_t v = -12345;
    EXPECT_EQ((s->*get)(&v), S_OK);
    return v;
}

QString getText(IQVSettingsStore* s, qv::HRESULT (IQVSettingsStore::*get)(QString*)) {
    QString v = QStringLiteral("<unset>");
    EXPECT_EQ((s->*get)(&v), S_OK);
    return v;
}

class SettingsStoreTest : public SettingsFixture {};

TEST_F(SettingsStoreTest, FirstCreationWritesExactlyTheStandardFiles) {
    install();
    auto store = create();
    ASSERT_TRUE(store);
    // Streaming the collected texts makes a failure show what the store complained about.
    EXPECT_TRUE(messages_.empty()) << messageTexts().join('\n').toStdString();

    const QByteArray main = readFile("QVMAIN.CFG");
    EXPECT_EQ(main.size(), 807);
    EXPECT_EQ(main, standardMainFile());
    const QByteArray list = readFile("QVMAINSP.CFG");
    EXPECT_EQ(list.size(), 21 + 8 + 8);
    EXPECT_EQ(list, header(2) + le32(2) + le32(0) + le32(0) + le32(1));
    const QByteArray pictures = readFile("QVMAINSPBMP.DAT");
    EXPECT_EQ(pictures.size(), 21 + 2 * 530);
    EXPECT_EQ(pictures, header(3) + standardPictureRecord(0, 100, 430, 140) +
                            standardPictureRecord(1, 101, 340, 220));
    EXPECT_FALSE(exists("QVMAINSPSND.DAT"));  // no sound file is written

    // The e-mail file: empty texts and the service address.
    QList<QByteArray> texts(13);
    // Record 7 is the service address; the other twelve stay empty.
    texts[7] = kServiceAddress;
    EXPECT_EQ(readFile("QVEmailData.dat"), emailFile(texts));

    EXPECT_EQ(getInt(store.get(), &IQVSettingsStore::get_LanguageID), 1031);
    EXPECT_EQ(getInt(store.get(), &IQVSettingsStore::get_StartupWndDisplayTime), 2000);
    EXPECT_EQ(getText(store.get(), &IQVSettingsStore::get_CurMainSpConfigFileName),
              QStringLiteral("QVMAINSP.CFG"));
    QString dir;
    EXPECT_EQ(store->GetProgramDir(&dir), S_OK);
    EXPECT_EQ(dir, inst_->programDir());

    // CreateStdConfigFile writes the same files again, over changed ones.
    ASSERT_EQ(store->put_LanguageID(1033), S_OK);
    // The LanguageID put has already changed QVMAIN.CFG, and this cuts the sponsor list to one
    // byte, so both files differ from the standard before they are written again.
    writeFile("QVMAINSP.CFG", "x");
    ASSERT_EQ(store->CreateStdConfigFile(), S_OK);
    EXPECT_EQ(readFile("QVMAIN.CFG"), standardMainFile());
    EXPECT_EQ(readFile("QVMAINSP.CFG"), list);
    EXPECT_EQ(getInt(store.get(), &IQVSettingsStore::get_LanguageID), 1031);
}

TEST_F(SettingsStoreTest, MainFileIsFoundWithoutRegardToCase) {
    install();
    QByteArray main = standardMainFile();
    // Only the low byte changes: 07 04 becomes 09 04, which is 0x0409 or 1033. A store that missed
    // the lower-case file would report the standard 1031 instead.
    main[21] = 0x09;  // LanguageID 1033
    writeFile("qvmain.cfg", main);
    auto store = create();
    EXPECT_EQ(getInt(store.get(), &IQVSettingsStore::get_LanguageID), 1033);
    // Proves that the existing file was used and that no second one was created beside it under
    // the upper-case name.
    EXPECT_FALSE(exists("QVMAIN.CFG"));
}

TEST_F(SettingsStoreTest, WithSoundFiveReadsOneAndReachesTheFileOnlyAtTheNextSave) {
    install();
    auto store = create();
    // The standard file already holds 1 for bWithSound, so 0 is saved first; otherwise the 1
    // expected at the end would prove nothing.
    ASSERT_EQ(store->put_bWithSound(0), S_OK);
    ASSERT_EQ(store->SaveAll(), S_OK);
    ASSERT_EQ(readFile("QVMAIN.CFG").at(21 + 5), 0);

    ASSERT_EQ(store->put_bWithSound(5), S_OK);
    EXPECT_EQ(getInt(store.get(), &IQVSettingsStore::get_bWithSound), 1);
    // The file still has the old 0 after the put, because this property changes only the record in
    // memory. Offset 21 + 5 is the second flag byte after the four bytes of LanguageID.
    EXPECT_EQ(readFile("QVMAIN.CFG").at(21 + 5), 0);
    ASSERT_EQ(store->SaveAll(), S_OK);
    EXPECT_EQ(readFile("QVMAIN.CFG").at(21 + 5), 1);
}

// A save the disk cannot take (full after 100 bytes) leaves the settings file
// as it was, and no temporary file beside it.
TEST_F(SettingsStoreTest, AFailedSaveKeepsTheOldSettingsFile) {
    install();
    auto store = create();
    ASSERT_EQ(store->put_bWithSound(0), S_OK);
    ASSERT_EQ(store->SaveAll(), S_OK);
    const QByteArray old = readFile("QVMAIN.CFG");
    const QString folder = QFileInfo(path("QVMAIN.CFG")).path();
    // Listed after a successful save, so that a leftover from the failed one is the only
    // difference the later comparison could find.
    const QStringList entries = qv::testing::folderEntries(folder);
    // This put stays in memory, so the write that hits the limit is the one made by SaveAll below.
    ASSERT_EQ(store->put_bWithSound(1), S_OK);
    {
        // The limit lasts for this block only. A complete file needs 807 bytes, so a limit of 100
        // stops the save partway.
        qv::testing::FileSizeLimit full(100);
        EXPECT_EQ(store->SaveAll(), S_OK);  // the interface has no failure to report
    }
    EXPECT_EQ(readFile("QVMAIN.CFG"), old);
    EXPECT_EQ(qv::testing::folderEntries(folder), entries);
    // The failed save did not lose the value in memory: with the limit gone, the same SaveAll
    // brings the 1 into the file.
    ASSERT_EQ(store->SaveAll(), S_OK);
    EXPECT_EQ(readFile("QVMAIN.CFG").at(21 + 5), 1);
}

TEST_F(SettingsStoreTest, ShowChooseProgWndStoresAnyNonZeroValueAsOneAndSaves) {
    install();
    auto store = create();
    // The zeros in between make each non-zero put a real change. 256 is the telling case: its low
    // byte is 0, so plain narrowing to the one-byte field would store 0 instead of 1. No SaveAll
    // is needed, since this put writes the file itself.
    for (const auto& [put, stored] :
         {std::pair{0, 0}, std::pair{-7, 1}, std::pair{0, 0}, std::pair{256, 1}}) {
        ASSERT_EQ(store->put_bShowChooseProgWnd(put), S_OK);
        EXPECT_EQ(getInt(store.get(), &IQVSettingsStore::get_bShowChooseProgWnd), stored);
        EXPECT_EQ(readFile("QVMAIN.CFG").at(21 + 4), stored) << "put " << put;
    }
}

TEST_F(SettingsStoreTest, ServiceAddressIsNeverOverwritten) {
    install();
    auto store = create();
    // The put answers S_OK although the text is dropped, so a caller learns of it only by reading
    // the property back.
    ASSERT_EQ(store->put_EmailServiceEmailAddress(QStringLiteral("someone@else.example")), S_OK);
    EXPECT_EQ(getText(store.get(), &IQVSettingsStore::get_EmailServiceEmailAddress),
              QString::fromLatin1(kServiceAddress));
    EXPECT_EQ(emailText(readFile("QVEmailData.dat"), 7), QByteArray(kServiceAddress));

    // A file holding another address is read, and the fixed one wins.
    QList<QByteArray> texts(13);
    texts[7] = "old@address.example";
    // A second text in the same file shows that the file really was read and that only the address
    // was replaced.
    texts[8] = "pop.example";
    writeFile("QVEmailData.dat", emailFile(texts));
    auto again = create();
    EXPECT_EQ(getText(again.get(), &IQVSettingsStore::get_EmailServiceEmailAddress),
              QString::fromLatin1(kServiceAddress));
    EXPECT_EQ(getText(again.get(), &IQVSettingsStore::get_EmailPOP3ServerName),
              QStringLiteral("pop.example"));
}

TEST_F(SettingsStoreTest, ForeignEmailFileIsReplacedByOneWithEmptyTexts) {
    install();
    create();  // writes the standard files
    // This text is longer than four bytes but does not begin with the marker 18 FD FE FF, and that
    // makes the file foreign. A file too short to hold the marker is treated differently, as the
    // next test shows.
    writeFile("QVEmailData.dat", QByteArray("not an e-mail settings file at all"));
    auto store = create();
    QList<QByteArray> texts(13);
    texts[7] = kServiceAddress;
    EXPECT_EQ(readFile("QVEmailData.dat"), emailFile(texts));
    EXPECT_EQ(getText(store.get(), &IQVSettingsStore::get_EmailOwnName), QString());
}

TEST_F(SettingsStoreTest, EmailFileShorterThanFourBytesIsLeftAlone) {
    install();
    auto first = create();
    ASSERT_EQ(first->put_EmailOwnName(QStringLiteral("Kept")), S_OK);
    // Two bytes, the first half of the marker. The file cannot supply the name any more, so the
    // "Kept" read below comes from the e-mail data in memory, which the objects in one process
    // share.
    writeFile("QVEmailData.dat", QByteArray::fromHex("18FD"));
    auto store = create();
    EXPECT_EQ(readFile("QVEmailData.dat"), QByteArray::fromHex("18FD"));
    EXPECT_EQ(getText(store.get(), &IQVSettingsStore::get_EmailOwnName), QStringLiteral("Kept"));
}

TEST_F(SettingsStoreTest, TextIsStoredWithPositionOffsets) {
    install();
    auto store = create();
    ASSERT_EQ(store->put_EmailOwnName(QStringLiteral("abc")), S_OK);
    const QByteArray file = readFile("QVEmailData.dat");
    // Record 0 (own address) is empty: 01 00 00 00 00; record 1 is the own name.
    EXPECT_EQ(file.mid(4, 5), QByteArray::fromHex("0100000000"));
    // The length 4 counts three characters and the terminator. Each character is raised by its
    // position counted from 1: a (61) + 1 = 62, b (62) + 2 = 64, c (63) + 3 = 66. The record
    // starts at 9, after the 4 marker bytes and the 5 bytes of the empty record 0.
    EXPECT_EQ(file.mid(9, 8), QByteArray::fromHex("0400000062646600"));
}

TEST_F(SettingsStoreTest, EmailRecordReadingStopsAtABadLength) {
    install();
    auto first = create();
    // Puts a value into the shared memory that the file written below does not contain. Finding it
    // again at the end shows that properties behind the bad record keep what they had.
    ASSERT_EQ(first->put_EmailDialUpConnection(QStringLiteral("Earlier")), S_OK);
    // Own address and own name read, then a length of 300 ends the reading.
    QByteArray file = QByteArray::fromHex("18FDFEFF") + emailRecord("me@example.org") +
                      emailRecord("Me") + le32(300) + QByteArray(300, 'x');
    // The 300 bytes announced by the length are really there, so it is the length itself that ends
    // the reading and not the end of the file. Texts are kept to 255 characters, which makes 256
    // with the terminator.
    writeFile("QVEmailData.dat", file);
    auto store = create();
    EXPECT_EQ(getText(store.get(), &IQVSettingsStore::get_EmailOwnEmailAdress),
              QStringLiteral("me@example.org"));
    EXPECT_EQ(getText(store.get(), &IQVSettingsStore::get_EmailOwnName), QStringLiteral("Me"));
    EXPECT_EQ(getText(store.get(), &IQVSettingsStore::get_EmailDialUpConnection),
              QStringLiteral("Earlier"));
}

// Registry values that are missing or empty: the messages, and what the store still does.
struct RegistryCase {
    const char* label;
    bool writeKey;
    const char* programDir;   // nullptr: value missing
    const char* cfgFileName;  // nullptr: value missing
    QStringList messages;
    bool programDirKnown;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const RegistryCase& c, std::ostream* os) {
    *os << c.label;
}

class RegistryFailureTest : public SettingsFixture,
                            public ::testing::WithParamInterface<RegistryCase> {};

TEST_P(RegistryFailureTest, ShowsTheFatalMessagesAndCarriesOn) {
    const RegistryCase& c = GetParam();
    install(c.writeKey);
    // Without the key there are no values to change, and setting one here would spoil the case
    // that needs the key to be absent.
    if (c.writeKey) {
        if (c.programDir)
            setInstallValue("ProgramDir", QString::fromLatin1(c.programDir).isEmpty()
                                              ? QString()
                                              : inst_->programDir());
        else
            removeInstallValue("ProgramDir");
        if (c.cfgFileName)
            setInstallValue("CfgFileName", QString::fromLatin1(c.cfgFileName));
        else
            removeInstallValue("CfgFileName");
    }
    auto store = create();
    ASSERT_TRUE(store);
    // Compares number, order and wording at once. It has to come before the puts below, because
    // their attempts to save may add messages of their own.
    EXPECT_EQ(messageTexts(), c.messages);
    for (const auto& m : messages_) {
        EXPECT_EQ(m.caption, QStringLiteral("fatal error"));
        EXPECT_EQ(m.style, unsigned(qv::MB_OK | qv::MB_ICONERROR));
    }
    QString dir = QStringLiteral("<unset>");
    EXPECT_EQ(store->GetProgramDir(&dir), S_OK);
    EXPECT_EQ(dir, c.programDirKnown ? inst_->programDir() : QString());
    // The defaults are in memory, every call still answers S_OK.
    EXPECT_EQ(getInt(store.get(), &IQVSettingsStore::get_LanguageID), 1031);
    EXPECT_EQ(store->put_DisplayMainSponsorMode(3), S_OK);
    EXPECT_EQ(store->put_EmailOwnName(QStringLiteral("x")), S_OK);
    // With an empty program folder, joining folder and file name would give a path in the root
    // directory. Nothing may have been written there.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/QVMAIN.CFG")));
}

// The expected texts are compared in full, so a change of wording in the component has to be
// repeated here.
const QString kOpenKey = QStringLiteral("qvsettings.dll : RegOpenKeyEx failed");
const QString kHandleQuery =
    QStringLiteral("qvsettings.dll : GetQVCfgFileHandle() : RegQueryValueEx failed");
const QString kHandleQuery2 =
    QStringLiteral("qvsettings.dll : GetQVCfgFileHandle() : 2. RegQueryValueEx failed");
const QString kLoadQuery = QStringLiteral("qvsettings.dll : LoadConfig() : RegQueryValueEx failed");
const QString kInvalid =
    QStringLiteral("qvsettings.dll : LoadConfig() : m_csLumetrionPath invalid.");

// A missing ProgramDir is reported twice, first by the search for the file and then by the
// loading; an empty one gets a single message of its own. Without CfgFileName the folder is still
// known, hence the true in the last case. The labels become part of the test names, so they must
// be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryFailureTest,
    ::testing::Values(
        RegistryCase{"NoKey", false, nullptr, nullptr, {kOpenKey}, false},
        RegistryCase{
            "NoProgramDir", true, nullptr, "QVMAIN.CFG", {kHandleQuery, kLoadQuery}, false},
        RegistryCase{"EmptyProgramDir", true, "", "QVMAIN.CFG", {kInvalid}, false},
        RegistryCase{"NoCfgFileName", true, "dir", nullptr, {kHandleQuery2}, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsStoreTest, SaveWithoutRegistryValueTellsAndWritesNothing) {
    install();
    auto store = create();
    const QByteArray before = readFile("QVMAIN.CFG");
    // The value disappears only after a successful start, so the failure falls on the save inside
    // the following put. Clearing the messages leaves just that one to compare.
    removeInstallValue("CfgFileName");
    messages_.clear();
    ASSERT_EQ(store->put_LanguageID(1036), S_OK);
    EXPECT_EQ(messageTexts(), QStringList{kHandleQuery2});
    EXPECT_EQ(readFile("QVMAIN.CFG"), before);
}

// Every property: what its put does to the files, and that a new object reads it back.
enum class Effect { Saves, MemoryOnly, WritesEmail, CredentialsOnly };

// One row of the property table. Both accessors are wrapped so that integers and texts fit one
// type, with integers compared as decimal text. The effect says which file the put itself must
// change: Saves means QVMAIN.CFG, WritesEmail means QVEmailData.dat, and MemoryOnly means neither
// until SaveAll.
struct PropertyCase {
    const char* name;
    Effect effect;
    std::function<qv::HRESULT(IQVSettingsStore*)> put;
    std::function<QString(IQVSettingsStore*)> get;
    QString expected;
};
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

// Value and expected are separate because a store may normalise what it is given. The lambdas
// capture by copy, since the rows are used long after this call has returned.
template <class Put, class Get>
PropertyCase intCase(const char* name, Effect effect, Put put, Get get, std::int32_t value,
                     std::int32_t expected) {
    return {name, effect, [put, value](IQVSettingsStore* s) { return (s->*put)(value); },
            [get](IQVSettingsStore* s) { return QString::number(getInt(s, get)); },
            QString::number(expected)};
}

// The text counterpart of intCase. Here the two values differ where the store cuts a text to 255
// characters or keeps its fixed address.
template <class Put, class Get>
PropertyCase textCase(const char* name, Effect effect, Put put, Get get, const QString& value,
                      const QString& expected) {
    return {name, effect, [put, value](IQVSettingsStore* s) { return (s->*put)(value); },
            [get](IQVSettingsStore* s) { return getText(s, get); }, expected};
}

std::vector<PropertyCase> propertyCases() {
    using I = IQVSettingsStore;
    // Longer than a 256-byte name field, which has room for 255 characters and the terminator. The
    // rows using it therefore expect the first 255.
    const QString longText = QString(300, QChar('w'));
    // The euro sign is part of Windows-1252 but not of Latin-1, so this text fails to come back if
    // the store converts with the wrong one of the two.
    const QString latin = QString::fromUtf8("Müller & Söhne €");
    return {
        intCase("LanguageID", Effect::Saves, &I::put_LanguageID, &I::get_LanguageID, 1033, 1033),
        intCase("bShowChooseProgWnd", Effect::Saves, &I::put_bShowChooseProgWnd,
                &I::get_bShowChooseProgWnd, 0, 0),
        textCase("SNDDataFileName", Effect::Saves, &I::put_SNDDataFileName, &I::get_SNDDataFileName,
                 QStringLiteral("OTHERSND.DAT"), QStringLiteral("OTHERSND.DAT")),
        textCase("BMPDataFileName", Effect::Saves, &I::put_BMPDataFileName, &I::get_BMPDataFileName,
                 longText, longText.left(255)),
        textCase("CurMainSpConfigFileName", Effect::Saves, &I::put_CurMainSpConfigFileName,
                 &I::get_CurMainSpConfigFileName, QStringLiteral("SP2.CFG"),
                 QStringLiteral("SP2.CFG")),
        intCase("LastSponsorID", Effect::MemoryOnly, &I::put_LastSponsorID, &I::get_LastSponsorID,
                42, 42),
        intCase("DisplayMainSponsorMode", Effect::Saves, &I::put_DisplayMainSponsorMode,
                &I::get_DisplayMainSponsorMode, -1, -1),
        intCase("StartupWndDisplayTime", Effect::Saves, &I::put_StartupWndDisplayTime,
                &I::get_StartupWndDisplayTime, 123456, 123456),
        intCase("bWithSound", Effect::MemoryOnly, &I::put_bWithSound, &I::get_bWithSound, 0, 0),
        textCase("EmailOwnName", Effect::WritesEmail, &I::put_EmailOwnName, &I::get_EmailOwnName,
                 latin, latin),
        textCase("EmailSMTPServerName", Effect::WritesEmail, &I::put_EmailSMTPServerName,
                 &I::get_EmailSMTPServerName, QStringLiteral("smtp.example"),
                 QStringLiteral("smtp.example")),
        textCase("EmailOwnEmailAdress", Effect::WritesEmail, &I::put_EmailOwnEmailAdress,
                 &I::get_EmailOwnEmailAdress, QStringLiteral("me@example.org"),
                 QStringLiteral("me@example.org")),
        textCase("EmailUserNameForSMTP", Effect::WritesEmail, &I::put_EmailUserNameForSMTP,
                 &I::get_EmailUserNameForSMTP, QStringLiteral("me"), QStringLiteral("me")),
        textCase("EmailModemTransferRate", Effect::WritesEmail, &I::put_EmailModemTransferRate,
                 &I::get_EmailModemTransferRate, QStringLiteral("57600"), QStringLiteral("57600")),
        textCase("EmailDialUpConnection", Effect::WritesEmail, &I::put_EmailDialUpConnection,
                 &I::get_EmailDialUpConnection, longText, longText.left(255)),
        textCase("EmailServiceEmailAddress", Effect::WritesEmail, &I::put_EmailServiceEmailAddress,
                 &I::get_EmailServiceEmailAddress, QStringLiteral("x@y.example"),
                 QString::fromLatin1(kServiceAddress)),
        textCase("EmailPOP3ServerName", Effect::WritesEmail, &I::put_EmailPOP3ServerName,
                 &I::get_EmailPOP3ServerName, QStringLiteral("pop.example"),
                 QStringLiteral("pop.example")),
        textCase("EmailPOP3AccountName", Effect::WritesEmail, &I::put_EmailPOP3AccountName,
                 &I::get_EmailPOP3AccountName, QStringLiteral("acc"), QStringLiteral("acc")),
        textCase("OnlineUseLAN", Effect::WritesEmail, &I::put_OnlineUseLAN, &I::get_OnlineUseLAN,
                 QStringLiteral("1"), QStringLiteral("1")),
        textCase("OnlineUseModemIfNoLAN", Effect::WritesEmail, &I::put_OnlineUseModemIfNoLAN,
                 &I::get_OnlineUseModemIfNoLAN, QStringLiteral("0"), QStringLiteral("0")),
    };
}

class PropertyRoundTripTest : public SettingsFixture,
                              public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyRoundTripTest, PutTakesItsEffectAndANewObjectReadsItBack) {
    const PropertyCase& c = GetParam();
    install();
    auto store = create();
    // The standard value, needed to tell whether the put is a change at all and to recognise the
    // reloaded state later.
    const QString before = c.get(store.get());
    const QByteArray mainBefore = readFile("QVMAIN.CFG");
    const QByteArray emailBefore = readFile("QVEmailData.dat");
    ASSERT_EQ(c.put(store.get()), S_OK);
    EXPECT_EQ(c.get(store.get()), c.expected);

    const bool mainChanged = readFile("QVMAIN.CFG") != mainBefore;
    const bool emailChanged = readFile("QVEmailData.dat") != emailBefore;
    // Checked in both directions: the right file must change and the other must not. A row whose
    // expected value is already the standard one, such as the fixed service address, cannot show a
    // change, so only the main file is checked for it.
    if (c.expected != before) {
        EXPECT_EQ(mainChanged, c.effect == Effect::Saves);
        EXPECT_EQ(emailChanged, c.effect == Effect::WritesEmail);
    } else {
        EXPECT_FALSE(mainChanged);
    }
    // The record has a fixed size, whatever the length of the texts put into it.
    EXPECT_EQ(readFile("QVMAIN.CFG").size(), 807);

    if (c.effect == Effect::MemoryOnly) {
        // Another object reloads the file and the value put is gone for all of them.
        auto other = create();
        EXPECT_EQ(c.get(other.get()), before);
        EXPECT_EQ(c.get(store.get()), before);
        // The reload above has discarded the value, so it is put again and saved this time;
        // otherwise the new object below could not find it.
        ASSERT_EQ(c.put(store.get()), S_OK);
        ASSERT_EQ(store->SaveAll(), S_OK);
    }
    // Released first, so that the value has to come from the files and not from an object that is
    // still alive.
    store.reset();
    auto fresh = create();
    EXPECT_EQ(c.get(fresh.get()), c.expected);
    EXPECT_TRUE(messages_.empty()) << messageTexts().join('\n').toStdString();

    // Saving again without a change writes the same bytes.
    const QByteArray main = readFile("QVMAIN.CFG");
    ASSERT_EQ(fresh->SaveAll(), S_OK);
    EXPECT_EQ(readFile("QVMAIN.CFG"), main);
}

INSTANTIATE_TEST_SUITE_P(EveryProperty, PropertyRoundTripTest, ::testing::ValuesIn(propertyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, TextWithoutWindows1252FormIsRefusedWithAMessage) {
    install();
    auto store = create();
    ASSERT_EQ(store->put_EmailOwnName(QStringLiteral("Before")), S_OK);
    const QByteArray email = readFile("QVEmailData.dat");
    // The first letter, U+0141, has no place in Windows-1252. The whole text is refused: the old
    // value stays in memory and in the file. The put still answers S_OK, so the message is the
    // only sign of the refusal.
    ASSERT_EQ(store->put_EmailOwnName(QString::fromUtf8("Łukasz")), S_OK);
    EXPECT_EQ(getText(store.get(), &IQVSettingsStore::get_EmailOwnName), QStringLiteral("Before"));
    EXPECT_EQ(readFile("QVEmailData.dat"), email);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("U+0141")))
        << messages_[0].text.toStdString();
}

TEST_F(SettingsStoreTest, TwoObjectsInOneProcessShareTheMainRecord) {
    install();
    auto a = create();
    auto b = create();
    ASSERT_EQ(a->put_LastSponsorID(77), S_OK);  // memory only
    EXPECT_EQ(getInt(b.get(), &IQVSettingsStore::get_LastSponsorID), 77);
    ASSERT_EQ(b->put_EmailOwnName(QStringLiteral("Shared")), S_OK);
    EXPECT_EQ(getText(a.get(), &IQVSettingsStore::get_EmailOwnName), QStringLiteral("Shared"));

    // A third object reloads the file for everybody: the unsaved value is gone.
    auto c = create();
    // Zero is what the standard file holds for LastSponsorID, so the 77 can only have been lost
    // through the reload made for the third object.
    EXPECT_EQ(getInt(a.get(), &IQVSettingsStore::get_LastSponsorID), 0);
    EXPECT_EQ(getInt(b.get(), &IQVSettingsStore::get_LastSponsorID), 0);
    // A saved value is seen by all of them.
    ASSERT_EQ(c->put_LanguageID(1040), S_OK);
    EXPECT_EQ(getInt(a.get(), &IQVSettingsStore::get_LanguageID), 1040);
}

// Damaged main settings files load without a crash; what was read is used,
// the rest of the record keeps the values in memory.
struct DamagedFile {
    const char* label;
    std::function<QByteArray()> bytes;
};
void PrintTo(const DamagedFile& c, std::ostream* os) {
    *os << c.label;
}

class DamagedMainFileTest : public SettingsFixture,
                            public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedMainFileTest, LoadsWithoutCrash) {
    install();
    // Writes the standard files and fills the memory with valid values before the damage is done.
    // The object itself is not needed and is released at once.
    create();
    writeFile("QVMAIN.CFG", GetParam().bytes());
    // Each file gets the same bytes, including files whose header demands another kind, so a row
    // also tests wrong kinds in the remaining files.
    writeFile("QVMAINSP.CFG", GetParam().bytes());
    writeFile("QVMAINSPBMP.DAT", GetParam().bytes());
    writeFile("QVMAINSPSND.DAT", GetParam().bytes());
    writeFile("QVEmailData.dat", GetParam().bytes());
    auto store = create();
    ASSERT_TRUE(store);
    QString text;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store->get_SNDDataFileName(&text), S_OK);
        // Matters most for NamesWithoutTerminator, where all 256 bytes of the field are letters:
        // the text must end at 255 and not run on into the next field.
        EXPECT_LE(text.size(), 255);
    }
    EXPECT_EQ(store->get_EmailOwnName(&text), S_OK);
    EXPECT_LE(text.size(), 255);
    EXPECT_EQ(store->SaveAll(), S_OK);
    // However little could be read, saving writes a complete record again.
    EXPECT_EQ(readFile("QVMAIN.CFG").size(), 807);
}

// The fixed seed gives the same bytes in each run, so a failure can be repeated. The cast keeps
// the low 8 bits of each number.
QByteArray randomBytes(unsigned seed, int size) {
    std::mt19937 gen(seed);
    QByteArray out(size, '\0');
    for (auto& c : out) c = static_cast<char>(gen());
    return out;
}

// TruncatedRecord ends at byte 300, five bytes into the second name, which starts at 295. The 786
// letters fill the record exactly, as 807 - 21. HugeCounts puts the largest 32-bit integer where
// the standard sponsor list has 2, with only two more numbers behind it.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMainFileTest,
    ::testing::Values(
        DamagedFile{"Empty", [] { return QByteArray(); }},
        DamagedFile{"HeaderOnly", [] { return header(1); }},
        DamagedFile{"TruncatedRecord", [] { return standardMainFile().left(300); }},
        DamagedFile{"NamesWithoutTerminator", [] { return header(1) + QByteArray(786, 'A'); }},
        DamagedFile{"Random", [] { return randomBytes(1, 5000); }},
        DamagedFile{"RandomShort", [] { return randomBytes(2, 30); }},
        DamagedFile{"HugeCounts", [] { return header(2) + le32(0x7FFFFFFF) + le32(0) + le32(5); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsStoreTest, TruncatedMainFileKeepsTheRestOfTheRecord) {
    install();
    create();
    QByteArray main = standardMainFile();
    main[21] = 0x0C;  // LanguageID 1036, then the file ends inside bWithSound's neighbour
    // These 25 bytes hold the header and LanguageID and nothing else.
    writeFile("QVMAIN.CFG", main.left(21 + 4));
    auto store = create();
    EXPECT_EQ(getInt(store.get(), &IQVSettingsStore::get_LanguageID), 1036);
    // The file no longer reaches this field, so the 2000 can only come from the record in memory.
    EXPECT_EQ(getInt(store.get(), &IQVSettingsStore::get_StartupWndDisplayTime), 2000);
}

}  // namespace
}  // namespace qvsettings::testing
