#pragma once

#include <cstdint>

#include <QString>

#include "platform/HResult.h"

namespace qvpress {

// What the library takes from the configuration store when it starts: the
// program folder and the language. Without them it creates no object.
class ModuleState {
public:
    // Reads both from the configuration store before an engine is made (the
    // program runs with one engine, so this is once per run); on failure shows
    // the reason in a "fatal error" box and answers a failure code.
    static qv::HRESULT start();
    static QString programDir();
    static std::int32_t languageId();
};

}  // namespace qvpress
