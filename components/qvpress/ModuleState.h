#pragma once

#include <cstdint>

#include <QString>

#include "platform/HResult.h"

namespace qvpress {

// What the library takes from the configuration store when it starts: the
// program folder and the language. Until it has both, it creates no object.
class ModuleState {
public:
    // Starts the module once; on failure shows the reason in a "fatal error"
    // box and answers a failure code (tried again at the next creation).
    static qv::HRESULT start();
    static QString programDir();
    static std::int32_t languageId();
};

}  // namespace qvpress
