/*
 * Checks loading a shared library and finding its functions by ordinal or by name, using a small
 * test library. Lookups that fail give null, and unloading reports whether a library was loaded.
 */
#include "platform/PlainLibrary.h"

#include <gtest/gtest.h>
#include "TestPaths.h"

TEST(PlainLibrary, FunctionsAreFoundByOrdinalAndByName) {
    qv::PlainLibrary lib;
    ASSERT_TRUE(lib.load((qv::testing::testlibDir() + QStringLiteral("/qvtestplain.so"))))
        << lib.errorString().toStdString();
    using Fn = int (*)(int);
    auto twice = lib.function<Fn>(18);
    auto negate = lib.function<Fn>("Negate");
    ASSERT_NE(twice, nullptr);
    ASSERT_NE(negate, nullptr);
    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(negate(5), -5);
    EXPECT_EQ(lib.procAddress(19), nullptr);
    EXPECT_EQ(lib.procAddress("Thrice"), nullptr);
    EXPECT_TRUE(lib.unload());
    // The first unload leaves nothing loaded, so the second reports false.
    EXPECT_FALSE(lib.unload());
}

TEST(PlainLibrary, MissingLibraryFailsWithAReason) {
    qv::PlainLibrary lib;
    EXPECT_FALSE(lib.load(QStringLiteral("no-such-library.so")));
    EXPECT_FALSE(lib.errorString().isEmpty());
    // After a failed load the object stays usable, and both kinds of lookup give null.
    EXPECT_EQ(lib.procAddress(1), nullptr);
    EXPECT_EQ(lib.procAddress("x"), nullptr);
    EXPECT_FALSE(lib.unload());
}
