#pragma once

#include <cstdlib>
#include <string>

// The environment a test target asks for (qv_add_gtest ENVIRONMENT), set by
// the test main before the first test runs.
extern const char* const qvTestEnvironment[];

namespace qv::testing {

inline void applyTestEnvironment() {
    for (const char* const* entry = qvTestEnvironment; *entry; ++entry) {
        const char* eq = __builtin_strchr(*entry, '=');
        if (!eq) continue;
        const std::string name(*entry, eq);
        setenv(name.c_str(), eq + 1, 1);
    }
    // Tests see the program's own texts, whatever the developer's locale,
    // unless a test target asks for a language.
    setenv("QV_LANGUAGE", "C", 0);
}

}  // namespace qv::testing
