// The values the application derives at start-up: paths, locale, display
// limits and the recent-file list.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "AppPaths.h"
#include "DisplayCheck.h"
#include "RecentFileList.h"
#include "WindowsLocale.h"

namespace {

// CAppPaths keeps its values in static state, so what this test sets outlasts it within the
// process.
TEST(AppPaths, DerivesEveryFolderAndFileFromTheProgramDirectory) {
    CAppPaths::Init(QStringLiteral("/opt/lumetrion"));
    *CAppPaths::PrinterWarningFlag() = 0;
    CAppPaths::SetLastPictureDir(QStringLiteral("/home/u/pictures"));
    // The second call uses the same directory on purpose: the flag and picture folder changed just
    // above must be reset even then. With a single Init the last two checks could pass on initial
    // values.
    CAppPaths::Init(QStringLiteral("/opt/lumetrion"));

    EXPECT_TRUE(CAppPaths::IsInitialised());
    EXPECT_EQ(CAppPaths::ProgramDir(), "/opt/lumetrion");
    // The strings are compared exactly, and some folders end in a slash while others do not:
    // callers can append a file name directly to TemplateDir() but need a separator after
    // UserTemplateDir().
    EXPECT_EQ(CAppPaths::TemplateThumbDir(), "/opt/lumetrion/qvdata/drvth/");
    EXPECT_EQ(CAppPaths::TemplateDir(), "/opt/lumetrion/qvdata/drv/");
    EXPECT_EQ(CAppPaths::UserTemplateDir(), "/opt/lumetrion/qvdata/drv/userdrv");
    EXPECT_EQ(CAppPaths::LabelTemplateDir(), "/opt/lumetrion/qvdata/drv/labels");
    EXPECT_EQ(CAppPaths::CategoryFile(), "/opt/lumetrion/qvcomposer.cfg");
    EXPECT_EQ(CAppPaths::TempPictureFile(), "/opt/lumetrion/temp/_tmp.jpg");
    // A new start forgets the picture folder and arms the printer warning again.
    EXPECT_EQ(CAppPaths::LastPictureDir(), "");
    EXPECT_EQ(*CAppPaths::PrinterWarningFlag(), 1);
}

// One row of the table: a Windows locale identifier and the Qt locale name expected for it.
struct LcidCase {
    int lcid;
    const char* name;  // empty: not a known locale
};

class WindowsLocaleTest : public ::testing::TestWithParam<LcidCase> {};

TEST_P(WindowsLocaleTest, MapsTheIdentifierToItsLocale) {
    const LcidCase c = GetParam();
    const auto locale = CWindowsLocale::FromLcid(c.lcid);
    // An empty name in the row means the identifier must give no value at all, rather than fall
    // back to some default locale.
    if (*c.name == '\0') {
        EXPECT_FALSE(locale.has_value()) << c.lcid;
    } else {
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(locale.has_value()) << c.lcid;
        EXPECT_EQ(locale->name(), QString::fromLatin1(c.name));
    }
}

// The low ten bits of an identifier name the language and the bits above them the region: 1031 is
// 1 * 1024 + 7, 2055 is 2 * 1024 + 7 and 3079 is 3 * 1024 + 7. All three are German, so the region
// part must be taken into account. The last three rows are identifiers without a locale.
INSTANTIATE_TEST_SUITE_P(Table, WindowsLocaleTest,
                         ::testing::Values(LcidCase{1031, "de_DE"}, LcidCase{2055, "de_CH"},
                                           LcidCase{3079, "de_AT"}, LcidCase{1033, "en_US"},
                                           LcidCase{2057, "en_GB"}, LcidCase{1036, "fr_FR"},
                                           LcidCase{1040, "it_IT"}, LcidCase{3082, "es_ES"},
                                           LcidCase{1043, "nl_NL"}, LcidCase{0, ""},
                                           LcidCase{-1, ""}, LcidCase{99999, ""}));

struct DisplayCase {
    int bitsPerPixel;
    int width;
    int height;
    // 0 when the display meets all limits.
    std::uint32_t message;
};

class DisplayCheckTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheckTest, NamesTheMessageOfTheFirstLimitNotMet) {
    const DisplayCase c = GetParam();
    EXPECT_EQ(CDisplayCheck::MessageFor(c.bitsPerPixel, QSize(c.width, c.height)), c.message)
        << c.bitsPerPixel << " bpp " << c.width << "x" << c.height;
}

// The rows sit on both sides of each limit: 16 bits and 800 x 600 still pass, while 15 bits, 799
// columns or 599 lines fail. 600 x 800 fails too, so width and height are judged separately and a
// portrait screen is not turned round.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayCheckTest,
    ::testing::Values(DisplayCase{24, 1024, 768, 0}, DisplayCase{32, 800, 600, 0},
                      DisplayCase{16, 800, 600, 0}, DisplayCase{15, 1024, 768, 9115},
                      DisplayCase{8, 1024, 768, 9115}, DisplayCase{24, 800, 599, 9102},
                      DisplayCase{24, 799, 600, 9102}, DisplayCase{24, 600, 800, 9102},
                      // Depth is checked first.
                      DisplayCase{15, 640, 480, 9115}));

TEST(DisplayCheck, NoScreenCountsAsTooLowADepth) {
    EXPECT_EQ(CDisplayCheck::MessageFor(nullptr), CDisplayCheck::kMsgColourDepth);
}

class RecentFileListTest : public ::testing::Test {
protected:
    // Must stay before `settings`, whose path is built from it. Members are destroyed in reverse
    // order, so the settings write their last changes while the folder still exists.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("lumetrion.conf")), QSettings::IniFormat};
};

TEST_F(RecentFileListTest, KeepsTheFourNewestFilesNewestFirst) {
    CRecentFileList list;
    // Five files are added to a list of four, so the oldest, a.lqd, drops out.
    for (const char* f : {"/d/a.lqd", "/d/b.lqd", "/d/c.lqd", "/d/d.lqd", "/d/e.lqd"})
        list.Add(QString::fromLatin1(f));
    EXPECT_EQ(list.Files(), (QStringList{"/d/e.lqd", "/d/d.lqd", "/d/c.lqd", "/d/b.lqd"}));
    // Adding a file already in the list moves it to the front: c goes from third to first and b
    // stays last, where a plain insertion would have pushed b out.
    list.Add(QStringLiteral("/d/c.lqd"));
    EXPECT_EQ(list.Files(), (QStringList{"/d/c.lqd", "/d/e.lqd", "/d/d.lqd", "/d/b.lqd"}));
    list.Add(QString());
    EXPECT_EQ(list.Files().size(), 4);
}

TEST_F(RecentFileListTest, SavesAndLoadsUnderTheFrameworkGroup) {
    CRecentFileList list;
    list.Add(QStringLiteral("/d/one.lqd"));
    list.Add(QStringLiteral("/d/two.lqd"));
    list.Save(settings);
    settings.sync();
    // Keys count from 1 and File1 is the newest entry, so the file added last comes first.
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), "/d/two.lqd");
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File2")).toString(), "/d/one.lqd");

    CRecentFileList loaded;
    loaded.Load(settings);
    EXPECT_EQ(loaded.Files(), list.Files());

    // A shorter list leaves no stale entries behind.
    loaded.Remove(0);
    // Removing index 0 took out two.lqd, so one.lqd is now written as File1, and Save has to
    // delete the File2 key left by the earlier save.
    loaded.Save(settings);
    EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File2")));
}

TEST_F(RecentFileListTest, LoadSkipsGapsDuplicatesAndEntriesPastTheSize) {
    settings.setValue(QStringLiteral("Recent File List/File1"), "/d/a.lqd");
    settings.setValue(QStringLiteral("Recent File List/File2"), "");
    settings.setValue(QStringLiteral("Recent File List/File3"), "/d/a.lqd");
    settings.setValue(QStringLiteral("Recent File List/File4"), "/d/b.lqd");
    settings.setValue(QStringLiteral("Recent File List/File5"), "/d/c.lqd");
    CRecentFileList list;
    // File1 is taken, File2 is empty, File3 repeats File1 and File4 is taken. File5 is ignored
    // although the list has just two entries: the size of four limits the keys that are read, not
    // only the entries kept.
    list.Load(settings);
    EXPECT_EQ(list.Files(), (QStringList{"/d/a.lqd", "/d/b.lqd"}));
}

}  // namespace
