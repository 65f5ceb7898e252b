/*
 * Checks the fixed header of the suite's files: its exact bytes, that it parses back, and that
 * short or altered input is refused.
 */
#include "platform/SuiteFileHeader.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SuiteFileHeader, BytesAreTheSuitesSignature) {
    qv::SuiteFileHeader h{1, 1, 1, 3};
    const auto b = h.bytes();
    // Nine bytes of text, the four header fields, two 0xFF and six zeros make 21 bytes.
    const std::uint8_t expected[21] = {'t', 'i', 'r',  'v',  'a', 'n', ' ', 'A', 'G', 1, 1,
                                       1,   3,   0xFF, 0xFF, 0,   0,   0,   0,   0,   0};
    EXPECT_EQ(std::memcmp(b.data(), expected, 21), 0);
    qv::SuiteFileHeader back;
    ASSERT_TRUE(qv::SuiteFileHeader::parse(b.data(), b.size(), &back));
    EXPECT_EQ(back.kind, 3);
}

TEST(SuiteFileHeader, OtherBytesAreNotTheSignature) {
    auto b = qv::SuiteFileHeader{}.bytes();
    EXPECT_FALSE(qv::SuiteFileHeader::parse(b.data(), 20, nullptr));
    b[0] = 'T';
    EXPECT_FALSE(qv::SuiteFileHeader::parse(b.data(), b.size(), nullptr));
}
