/*
 * Follows a component from registration through creation and use to removal, with a small test
 * library as the component. Each test starts with a TempInstallation, whose values
 * Registry::machine() then reads, so it must exist before anything is registered or created.
 * Components::create() goes from ProgID to class identifier to library path, and the tests break
 * this chain at different links to see which code comes back.
 */
#include "platform/Components.h"

#include <gtest/gtest.h>

#include "ITestCalc.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "platform/Registry.h"

using qv::Components;
using qv::ComPtr;

namespace {

const QString kLibrary = (qv::testing::testlibDir() + QStringLiteral("/qvtestcalc.so"));

}  // namespace

TEST(Components, RegisteredComponentIsCreatedByProgIdAndWorks) {
    qv::testing::TempInstallation inst;
    ASSERT_TRUE(inst.registerComponent(kLibrary));

    ComPtr<ITestCalc> calc;
    ASSERT_EQ(Components::create(QString(ITestCalc::kProgId), calc), qv::S_OK);
    int sum = 0;
    EXPECT_EQ(calc->Add(20, 22, &sum), qv::S_OK);
    EXPECT_EQ(sum, 42);

    // The version-independent ProgID reaches the same class.
    ComPtr<ITestCalc> again;
    ASSERT_EQ(Components::create(QString(ITestCalc::kIndependentProgId), again), qv::S_OK);

    // Interface query on the object: IUnknown yes, an unknown interface no.
    ComPtr<qv::IUnknown> unknown;
    EXPECT_EQ(calc.query(unknown), qv::S_OK);
    // Starts as a non-null value, so the check below proves that a refused query clears the
    // pointer.
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(calc->QueryInterface(qv::IClassFactory::kIid, &other), qv::E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
}

TEST(Components, RegistrationWritesTheClassAndUnregistrationRemovesIt) {
    qv::testing::TempInstallation inst;
    ASSERT_TRUE(inst.registerComponent(kLibrary));
    qv::Registry& reg = qv::Registry::machine();
    const QString clsid = QString::fromStdString(ITestCalc::kClsid.toString());
    EXPECT_EQ(reg.value("Software\\Classes\\qvtestcalc.TestCalc.1\\CLSID", ""), clsid);
    EXPECT_EQ(
        reg.value("Software\\Classes\\CLSID\\" + clsid + "\\InprocServer32", "ThreadingModel"),
        "Apartment");
    EXPECT_TRUE(reg.value("Software\\Classes\\CLSID\\" + clsid + "\\InprocServer32", "")
                    ->endsWith("/qvtestcalc.so"));
    // The installation's own values are untouched.
    EXPECT_EQ(reg.value("Software\\tirvan_ag\\lumetrion", "ProgramDir"), inst.programDir());

    // Removal must take both the class key and the ProgID key, but leave the installation's own
    // values in the same registry alone.
    ASSERT_TRUE(inst.unregisterComponent(kLibrary));
    EXPECT_FALSE(reg.keyExists("Software\\Classes\\CLSID\\" + clsid));
    EXPECT_FALSE(reg.keyExists("Software\\Classes\\qvtestcalc.TestCalc.1"));
    EXPECT_EQ(reg.value("Software\\tirvan_ag\\lumetrion", "ProgramDir"), inst.programDir());

    ComPtr<ITestCalc> calc;
    // The two codes differ by the link that is missing: a ProgID fails at the name lookup, while a
    // class identifier skips that step and fails at the class registration.
    EXPECT_EQ(Components::create(QString(ITestCalc::kProgId), calc), qv::CO_E_CLASSSTRING);
    EXPECT_EQ(Components::create(ITestCalc::kClsid, calc), qv::REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(calc);
}

TEST(Components, FailuresGiveTestableCodes) {
    qv::testing::TempInstallation inst;
    qv::Registry& reg = qv::Registry::machine();
    const QString clsid = QString::fromStdString(ITestCalc::kClsid.toString());
    // Broken.1 has a CLSID text that is no identifier; Missing.1 leads to a proper class whose
    // library file does not exist.
    reg.setValue("Software\\Classes\\Broken.1\\CLSID", "", "not a guid");
    reg.setValue("Software\\Classes\\Missing.1\\CLSID", "", clsid);
    reg.setValue("Software\\Classes\\CLSID\\" + clsid + "\\InprocServer32", "",
                 inst.path("bin/nowhere.so"));

    ComPtr<ITestCalc> calc;
    EXPECT_EQ(Components::create(QStringLiteral("Nobody.Knows.1"), calc), qv::CO_E_CLASSSTRING);
    EXPECT_EQ(Components::create(QStringLiteral("Broken.1"), calc), qv::CO_E_CLASSSTRING);
    EXPECT_EQ(Components::create(QStringLiteral("Missing.1"), calc), qv::CO_E_DLLNOTFOUND);
    EXPECT_FALSE(Components::lastLoaderError().isEmpty());

    // A library without the component entry points.
    reg.setValue("Software\\Classes\\CLSID\\" + clsid + "\\InprocServer32", "",
                 (qv::testing::testlibDir() + QStringLiteral("/qvtestplain.so")));
    // Missing.1 now leads to a library file that exists, so the failure moves on from finding the
    // library to finding its entry points.
    EXPECT_EQ(Components::create(QStringLiteral("Missing.1"), calc), qv::CO_E_ERRORINDLL);
    EXPECT_FALSE(calc);
}

TEST(Components, LibraryIsUnloadedOnlyWhenItsObjectsAreGone) {
    qv::testing::TempInstallation inst;
    ASSERT_TRUE(inst.registerComponent(kLibrary));
    // Declared after the installation, so it is destroyed first and lets go of its object while
    // the installation still stands.
    ComPtr<ITestCalc> calc;
    ASSERT_EQ(Components::create(QString(ITestCalc::kProgId), calc), qv::S_OK);
    Components::freeUnusedLibraries();  // must keep the library: an object lives
    int sum = 0;
    // This call runs code inside the library, so it would crash if the library had been unloaded
    // under the living object.
    EXPECT_EQ(calc->Add(1, 2, &sum), qv::S_OK);
    EXPECT_EQ(sum, 3);
    // The object has to go before the second sweep; after that sweep, creating by the same ProgID
    // must still work.
    calc.reset();
    Components::freeUnusedLibraries();
    ASSERT_EQ(Components::create(QString(ITestCalc::kProgId), calc), qv::S_OK);
}
