// The library refuses to make an engine without the configuration store's
// program folder, and says why in a "fatal error" box.
#include <gtest/gtest.h>

#include "TempInstallation.h"
#include "interfaces/IQVMessageBox.h"
#include "interfaces/IQVPressing.h"
#include "interfaces/IQVSettingsStore.h"
#include "platform/Components.h"
#include "platform/Registry.h"
#include "platformui/MessageLayer.h"

namespace {

using qv::testing::TempInstallation;

struct StartCase {
    const char* what;
    bool installValues;        // "ProgramDir" in the registry
    bool registerSettings;     // the configuration store registered
    bool settingsIsNotAStore;  // its ProgID leads to another class
    const char* message;       // the fatal-error text, empty when the engine is made
};

class ModuleStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(ModuleStartTest, FailuresAreShownAndNoEngineIsMade) {
    const StartCase& c = GetParam();
    TempInstallation inst(c.installValues);
    if (c.registerSettings) {
        ASSERT_TRUE(inst.registerComponent(TempInstallation::built("qvsettings.so")));
    }
    ASSERT_TRUE(inst.registerComponent(TempInstallation::built("qvnotices.so")));
    ASSERT_TRUE(inst.registerComponent(TempInstallation::built("qvpress.so")));
    if (c.settingsIsNotAStore) {
        // The store's ProgID pointing at the message-box class.
        const QString key =
            QStringLiteral("Software\\Classes\\%1\\CLSID")
                .arg(QString::fromLatin1(qv::kQVSettingsStoreVersionIndependentProgId));
        ASSERT_TRUE(qv::Registry::machine().setValue(
            key, QString(), QString::fromStdString(IQVMessageBox::kClsid.toString())));
    }
    QStringList shown;
    qv::ScopedMessageHandler handler([&](const qv::MessageRequest& r) {
        shown.append(r.caption + QLatin1Char('\t') + r.text);
        EXPECT_EQ(r.style, unsigned(qv::MB_OK | qv::MB_ICONERROR));
        return int(qv::IDOK);
    });
    qv::ComPtr<IQVPressing> engine;
    const qv::HRESULT hr =
        qv::Components::create(QString::fromLatin1(IQVPressing::kIndependentProgId), engine);
    if (*c.message == 0) {
        EXPECT_EQ(hr, qv::S_OK);
        EXPECT_TRUE(engine);
        EXPECT_TRUE(shown.isEmpty());
    } else {
        EXPECT_TRUE(qv::failed(hr));
        EXPECT_FALSE(engine);
        // The store may say first what it misses; the engine's own text comes last.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last(), QStringLiteral("fatal error\t") + QString::fromLatin1(c.message));
        EXPECT_EQ(shown.count(shown.last()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleStartTest,
                         ::testing::Values(StartCase{"Complete", true, true, false, ""},
                                           StartCase{"NoStore", true, false, false,
                                                     "lumetrion.exe : CreateInstance failed"},
                                           StartCase{"NotAStore", true, true, true,
                                                     "lumetrion.exe : QueryInterface failed"},
                                           StartCase{"NoProgramDir", false, true, false,
                                                     "lumetrion.exe : csProgramDir invalid"}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
