// A component library's start: the configuration store gives the program
// folder and the language; each failure is said once in a "fatal error" box
// with the library's prefix, and a later start tries again.
#include <gtest/gtest.h>

#include "TempInstallation.h"
#include "interfaces/IQVMessageBox.h"
#include "interfaces/IQVSettingsStore.h"
#include "platform/Components.h"
#include "platform/Registry.h"
#include "platformui/MessageLayer.h"
#include "platformui/ModuleStart.h"

namespace {

using qv::ModuleStart;
using qv::testing::TempInstallation;

// One row of the start table: the flags decide what the temporary installation offers, and message
// is the text the last box must show.
struct StartCase {
    const char* what;
    bool installValues;
    bool registerSettings;
    bool settingsIsNotAStore;
    const char* message;  // empty when the start succeeds
};

class ModuleStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(ModuleStartTest, FailuresAreShownWithThePrefix) {
    const StartCase& c = GetParam();
    TempInstallation inst(c.installValues);
    if (c.registerSettings) {
        ASSERT_TRUE(inst.registerComponent(TempInstallation::built("qvsettings.so")));
    }
    ASSERT_TRUE(inst.registerComponent(TempInstallation::built("qvnotices.so")));
    // Makes the store's program identifier resolve to the message box's class. An object can then
    // be created but does not offer the store's interface, so this row expects "QueryInterface
    // failed" and not "CreateInstance failed".
    if (c.settingsIsNotAStore) {
        const QString key =
            QStringLiteral("Software\\Classes\\%1\\CLSID")
                .arg(QString::fromLatin1(qv::kQVSettingsStoreVersionIndependentProgId));
        ASSERT_TRUE(qv::Registry::machine().setValue(
            key, QString(), QString::fromStdString(IQVMessageBox::kClsid.toString())));
    }
    QStringList shown;
    // Answers each box in the user's place. The style is checked for all boxes, but only those
    // with the "fatal error" caption are collected.
    qv::ScopedMessageHandler handler([&](const qv::MessageRequest& r) {
        if (r.caption == QStringLiteral("fatal error")) shown.append(r.text);
        EXPECT_EQ(r.style, unsigned(qv::MB_OK | qv::MB_ICONERROR));
        return int(qv::IDOK);
    });
    ModuleStart module(QStringLiteral("lumetrion.exe"));
    const qv::HRESULT hr = module.start();
    // An empty message marks the row whose start must succeed.
    if (*c.message == 0) {
        EXPECT_EQ(hr, qv::S_OK);
        EXPECT_TRUE(module.started());
        EXPECT_EQ(module.programDir(), inst.programDir());
        EXPECT_EQ(module.languageId(), 1031);
        EXPECT_TRUE(shown.isEmpty());
    } else {
        EXPECT_TRUE(qv::failed(hr));
        EXPECT_FALSE(module.started());
        // Has to stop the test when it fails, since last() may not be called on an empty list.
        ASSERT_FALSE(shown.isEmpty());
        // Other "fatal error" boxes may come before the module's own, so the last one is compared,
        // and its text must occur exactly once.
        EXPECT_EQ(shown.last(), QString::fromLatin1(c.message));
        EXPECT_EQ(shown.count(shown.last()), 1);
    }
}

// The what text becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, ModuleStartTest,
                         ::testing::Values(StartCase{"Complete", true, true, false, ""},
                                           StartCase{"NoStore", true, false, false,
                                                     "lumetrion.exe : CreateInstance failed"},
                                           StartCase{"NotAStore", true, true, true,
                                                     "lumetrion.exe : QueryInterface failed"},
                                           StartCase{"NoProgramDir", false, true, false,
                                                     "lumetrion.exe : csProgramDir invalid"}),
                         [](const auto& info) { return std::string(info.param.what); });

// Takes one ModuleStart object through three starts: one that fails because the program folder is
// empty, one after the folder is put back, and one after a second installation is registered.
// Nothing is reset on the object in between, so each result must come from what the store says at
// that moment.
TEST(ModuleStartRetry, AFailedStartIsTriedAgainAndTheValuesFollowTheInstallation) {
    TempInstallation inst;
    ASSERT_TRUE(inst.registerComponent(TempInstallation::built("qvsettings.so")));
    const QString dir = inst.programDir();
    int boxes = 0;
    qv::ScopedMessageHandler handler([&](const qv::MessageRequest&) {
        ++boxes;
        return int(qv::IDOK);
    });
    ModuleStart module(QStringLiteral("qvpickers.dll"));
    {
        // The program folder vanishes from the registry: the start fails.
        ASSERT_TRUE(qv::Registry::machine().setValue(TempInstallation::kInstallKey,
                                                     QStringLiteral("ProgramDir"), QString()));
        EXPECT_TRUE(qv::failed(module.start()));
        EXPECT_GE(boxes, 1);
    }
    ASSERT_TRUE(qv::Registry::machine().setValue(TempInstallation::kInstallKey,
                                                 QStringLiteral("ProgramDir"), dir));
    // Clears the count of the failed start, so that the check below speaks for the successful one
    // alone.
    boxes = 0;
    EXPECT_EQ(module.start(), qv::S_OK);
    EXPECT_EQ(module.programDir(), dir);
    // A default-constructed QLocale takes the process's default, so this shows that start() has
    // set it.
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(boxes, 0);
    // Another installation later in the same run: the next start follows it.
    TempInstallation other;
    ASSERT_TRUE(other.registerComponent(TempInstallation::built("qvsettings.so")));
    EXPECT_EQ(module.start(), qv::S_OK);
    EXPECT_EQ(module.programDir(), other.programDir());
}

struct LocaleCase {
    std::int32_t id;
    QLocale::Language language;
    QLocale::Territory territory;
};

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, LanguageIdentifierGivesLocale) {
    const QLocale l = ModuleStart::localeFromLanguageId(GetParam().id);
    EXPECT_EQ(l.language(), GetParam().language) << GetParam().id;
    EXPECT_EQ(l.territory(), GetParam().territory) << GetParam().id;
}

// A Windows language identifier holds the primary language in its low ten bits and the
// sub-language above them. 3079 is 3 * 1024 + 7, German with the sub-language for Austria. 4105 is
// 4 * 1024 + 9, English with the sub-language for Canada, and the expected result is the United
// States: the primary language alone decides there. The last two rows, 0 and -1, name no known
// language and must give German for Germany.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleTest,
    ::testing::Values(LocaleCase{1031, QLocale::German, QLocale::Germany},
                      LocaleCase{3079, QLocale::German, QLocale::Austria},
                      LocaleCase{1033, QLocale::English, QLocale::UnitedStates},
                      LocaleCase{2057, QLocale::English, QLocale::UnitedKingdom},
                      LocaleCase{4105, QLocale::English, QLocale::UnitedStates},
                      LocaleCase{1036, QLocale::French, QLocale::France},
                      LocaleCase{1045, QLocale::Polish, QLocale::Poland},
                      LocaleCase{0, QLocale::German, QLocale::Germany},
                      LocaleCase{-1, QLocale::German, QLocale::Germany}));

}  // namespace
