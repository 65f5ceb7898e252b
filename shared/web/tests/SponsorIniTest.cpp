// The sponsor settings file: which values may become parts of a path.
#include <gtest/gtest.h>

#include "web/SponsorIni.h"

namespace qv::web {
namespace {

TEST(SponsorIni, OnlyPlainNamesMayBecomePaths) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {{"sp00001.htm", true}, {"Video Eins.webm", true}, {"", false},
                 {"..", false},         {"../secret", false},      {"a/b.wav", false},
                 {"a\\b.wav", false},   {"c:x.wav", false},        {"x..y", false},
                 {"/etc/passwd", false}};
    for (const auto& c : cases)
        EXPECT_EQ(SponsorIni::isPlainName(QString::fromUtf8(c.name)), c.plain) << c.name;
}

}  // namespace
}  // namespace qv::web
