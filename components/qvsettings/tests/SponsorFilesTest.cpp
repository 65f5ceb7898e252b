/*
 * Checks how the binary sponsor files are built and read back, first through SponsorFiles alone
 * and then through a QVSettingsStore. The fixture writes byte strings into a temporary directory
 * and passes their paths to SponsorFiles::load. Several tests fill the SponsorLists beforehand, so
 * that a list that was replaced can be told from one left alone. The store tests work on a
 * temporary installation instead, and because a store loads its lists when it is created, the
 * files have to be in place before that.
 */
#include "SponsorFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "QVSettingsStore.h"
#include "TempInstallation.h"
#include "platform/ComPtr.h"
#include "platformui/MessageLayer.h"

namespace qvsettings {
namespace {

// Lowest byte first: le32(340) gives 54 01 00 00. The shift works on the unsigned value, so
// le32(-5) gives FB FF FF FF.
QByteArray le32(std::int32_t v) {
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return out;
}

class SponsorFilesTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // No test writes a file of this name, so load gets a path it cannot open.
    QString missing() const { return dir_.filePath(QStringLiteral("missing")); }
    QTemporaryDir dir_;
};

TEST_F(SponsorFilesTest, StandardFilesHaveTheirSizesAndKinds) {
    const QByteArray list = SponsorFiles::standardListFile();
    // The 21-byte header, a count, a second 32-bit field and two sponsor numbers: 21 + 4 + 4 + 2 *
    // 4 = 37.
    EXPECT_EQ(list.size(), 37);
    EXPECT_EQ(list.at(12), 2);
    const QByteArray pictures = SponsorFiles::standardPictureFile();
    EXPECT_EQ(pictures.size(), 21 + 2 * 530);
    EXPECT_EQ(pictures.at(12), 3);
    // The explicit length keeps the closing zero byte in the comparison; a QByteArray made from
    // the literal alone would stop before it.
    EXPECT_EQ(pictures.mid(21 + 20, 12), QByteArray("MSPBMP1.DLL\0", 12));
    EXPECT_EQ(pictures.mid(21 + 275, 13), QByteArray("MSPHTML1.DLL\0", 13));
    // The second 530-byte record starts at 21 + 530 = 551, and these two numbers sit at its bytes
    // 12 to 19.
    EXPECT_EQ(pictures.mid(21 + 530 + 12, 8), le32(340) + le32(220));
}

TEST_F(SponsorFilesTest, LoadsAllThreeListsAndIgnoresPartialRecords) {
    SponsorLists lists;
    // A number that no file here contains; it must be gone after a successful load.
    lists.sponsors = {99};
    // One whole sound record: 10 bytes of name, 250 zero bytes and 3 more make 263.
    const QByteArray sound = QByteArray("jingle.wav") + QByteArray(250, '\0') +
                             QByteArray::fromHex(
                                 "0500"
                                 "01");
    // Both tails are shorter than a record, 100 of 530 bytes and 262 of 263, so they must not add
    // an entry.
    SponsorFiles::load(
        write("list", SponsorFiles::standardListFile()),
        write("pictures", SponsorFiles::standardPictureFile() + QByteArray(100, 'x')),
        write("sounds", SponsorFiles::header(4) + sound + sound + QByteArray(262, 'y')), &lists);
    EXPECT_EQ(lists.sponsors, (std::vector<std::int32_t>{0, 1}));
    ASSERT_EQ(lists.pictures.size(), 2u);
    EXPECT_EQ(lists.pictures[1].sponsorNumber(), 1);
    ASSERT_EQ(lists.sounds.size(), 2u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(lists.sounds[0].bytes.data()), 263), sound);
}

struct ListCase {
    const char* label;
    QByteArray file;
    std::vector<std::int32_t> sponsors;
};
// GoogleTest calls this for a failing case, which is then named by its label instead of a dump of
// its bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.label;
}

class SponsorListTest : public SponsorFilesTest, public ::testing::WithParamInterface<ListCase> {};

// The count is limited by the numbers really present: 0x7FFFFFFF with one number yields {7}, -5
// yields an empty list, and 1 with two numbers yields just the first. A file too short to hold a
// count leaves the old {99} in place.
TEST_P(SponsorListTest, CountsFromTheFileAreNeverTrusted) {
    SponsorLists lists;
    lists.sponsors = {99};
    SponsorFiles::load(write("list", GetParam().file), missing(), missing(), &lists);
    EXPECT_EQ(lists.sponsors, GetParam().sponsors);
    EXPECT_TRUE(lists.pictures.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SponsorListTest,
    ::testing::Values(
        ListCase{"HugeCount", SponsorFiles::header(2) + le32(0x7FFFFFFF) + le32(0) + le32(7), {7}},
        ListCase{"NegativeCount", SponsorFiles::header(2) + le32(-5) + le32(0) + le32(7), {}},
        ListCase{
            "CountBelowData", SponsorFiles::header(2) + le32(1) + le32(0) + le32(7) + le32(8), {7}},
        ListCase{"NoCount", SponsorFiles::header(2) + QByteArray(3, '\0'), {99}},
        ListCase{"Empty", QByteArray(), {99}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SponsorFilesTest, MissingListFileLeavesTheListsAlone) {
    SponsorLists lists;
    lists.sponsors = {5};
    // The picture file is a good one, yet its records must not arrive: without a list file, load
    // changes nothing at all.
    SponsorFiles::load(missing(), write("p", SponsorFiles::standardPictureFile()), missing(),
                       &lists);
    EXPECT_EQ(lists.sponsors, std::vector<std::int32_t>{5});
    EXPECT_TRUE(lists.pictures.empty());
}

// The store object itself (linked in): its sponsor lists come from the
// installation's files, and ClearAllSponsorEntrys empties them without touching a file.
TEST(SettingsStoreSponsorTest, LoadsTheSponsorFilesAndClearsThemInMemoryOnly) {
    qv::testing::TempInstallation inst;
    std::vector<QString> messages;
    qv::ScopedMessageHandler handler([&](const qv::MessageRequest& r) {
        messages.push_back(r.text);
        return qv::IDOK;
    });
    {
        // The inner block closes the file, and so flushes it, before the store is created and
        // reads it.
        QFile sound(inst.path(QStringLiteral("qvmainspsnd.dat")));  // found without regard to case
        ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
        // Three records of 263 bytes, which the sound count below has to match.
        sound.write(SponsorFiles::header(4) + QByteArray(263 * 3, '\x01'));
    }
    void* raw = nullptr;
    ASSERT_EQ(QVSettingsStore::create(qv::IQVSettingsStore::kIid, &raw), qv::S_OK);
    auto store = qv::ComPtr<qv::IQVSettingsStore>::adopt(static_cast<qv::IQVSettingsStore*>(raw));
    auto* object = static_cast<QVSettingsStore*>(store.get());
    EXPECT_EQ(object->sponsorLists().sponsors, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(object->sponsorLists().pictures.size(), 2u);
    EXPECT_EQ(object->sponsorLists().sounds.size(), 3u);

    // The bytes of the list file before the clearing, compared at the end to show that it stayed
    // in memory.
    const QByteArray before = [&] {
        QFile f(inst.path(QStringLiteral("QVMAINSP.CFG")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(store->ClearAllSponsorEntrys(), qv::S_OK);
    EXPECT_TRUE(object->sponsorLists().sponsors.empty());
    EXPECT_TRUE(object->sponsorLists().pictures.empty());
    EXPECT_TRUE(object->sponsorLists().sounds.empty());
    QFile f(inst.path(QStringLiteral("QVMAINSP.CFG")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_TRUE(messages.empty());
}

TEST(SettingsStoreSponsorTest, SponsorFileNamesStayInsideTheProgramDirectory) {
    qv::testing::TempInstallation inst;
    qv::ScopedMessageHandler handler([](const qv::MessageRequest&) { return qv::IDOK; });
    {
        void* raw = nullptr;
        ASSERT_EQ(QVSettingsStore::create(qv::IQVSettingsStore::kIid, &raw), qv::S_OK);
        auto store =
            qv::ComPtr<qv::IQVSettingsStore>::adopt(static_cast<qv::IQVSettingsStore*>(raw));
        // A list file outside the program directory, named through "..".
        QFile outside(inst.programDir() + QStringLiteral("/../outside.cfg"));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        // A valid list with sponsors 0 and 1, so an empty list at the end means that the file was
        // not read, not that it was unreadable.
        outside.write(SponsorFiles::standardListFile());
        outside.close();
        ASSERT_EQ(store->put_CurMainSpConfigFileName(QStringLiteral("..\\outside.cfg")), qv::S_OK);
    }
    // A second store is needed because the lists are loaded on creation, and the first one was
    // created before the name was changed.
    void* raw = nullptr;
    ASSERT_EQ(QVSettingsStore::create(qv::IQVSettingsStore::kIid, &raw), qv::S_OK);
    auto store = qv::ComPtr<qv::IQVSettingsStore>::adopt(static_cast<qv::IQVSettingsStore*>(raw));
    EXPECT_TRUE(static_cast<QVSettingsStore*>(store.get())->sponsorLists().sponsors.empty());
}

}  // namespace
}  // namespace qvsettings
