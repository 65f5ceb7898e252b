// A test target's ENVIRONMENT reaches its tests, every variable of it.
#include <gtest/gtest.h>

#include <cstdlib>

TEST(TestEnvironment, EveryVariableIsSet) {
    ASSERT_NE(std::getenv("QV_A"), nullptr);
    EXPECT_STREQ(std::getenv("QV_A"), "1");
    ASSERT_NE(std::getenv("QV_B"), nullptr);
    EXPECT_STREQ(std::getenv("QV_B"), "two words");
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
}
