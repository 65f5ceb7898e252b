/*
 * Checks a GUID's text form, equality and null state. Parsing takes either letter case and
 * printing gives upper case in braces, so a printed value parses back to an equal one.
 */
#include "platform/Guid.h"

#include <gtest/gtest.h>

using qv::Guid;

TEST(Guid, TextRoundTripsInUpperCase) {
    constexpr Guid g{"{6b1c3e52-91d4-4f0a-8e27-3c5d9a10b7e1}"};
    EXPECT_EQ(g.toString(), "{6B1C3E52-91D4-4F0A-8E27-3C5D9A10B7E1}");
    EXPECT_EQ(Guid::fromString(g.toString()), g);
    EXPECT_EQ(Guid::fromString("6B1C3E52-91D4-4F0A-8E27-3C5D9A10B7E1"), g);  // braces optional
}

TEST(Guid, MalformedTextIsRefused) {
    // The bad texts are, in turn, empty, braces alone, one digit short, a letter that is no hex
    // digit, a wrong separator and wrong brackets.
    for (const char* bad :
         {"", "{}", "{6B1C3E52-91D4-4F0A-8E27-3C5D9A10B7E}",
          "{6B1C3E52-91D4-4F0A-8E27-3C5D9A10B7EG}", "{6B1C3E52+91D4-4F0A-8E27-3C5D9A10B7E1}",
          "[6B1C3E52-91D4-4F0A-8E27-3C5D9A10B7E1]"})
        EXPECT_FALSE(Guid::fromString(bad).has_value()) << bad;
}

TEST(Guid, NullAndEquality) {
    EXPECT_TRUE(Guid{}.isNull());
    EXPECT_FALSE(Guid{"{00000000-0000-0000-C000-000000000046}"}.isNull());
    EXPECT_NE(Guid{"{00000000-0000-0000-C000-000000000046}"},
              Guid{"{00000001-0000-0000-C000-000000000046}"});
}
