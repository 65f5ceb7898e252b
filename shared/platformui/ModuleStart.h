#pragma once

#include <cstdint>
#include <mutex>

#include <QLocale>
#include <QString>

#include "platform/HResult.h"

namespace qv {

// What a component library takes from the configuration store when it starts:
// the program folder and the language. Each library keeps one ModuleStart
// (a function-local static) and calls start() before it makes an object:
//
//   static qv::ModuleStart module("lumetrion.exe");
//   if (qv::failed(module.start())) return qv::E_FAIL;
//
// Each start() asks the store afresh (objects are made per use, so this is
// cheap, and a library kept loaded follows a changed installation). A failure
// is said in a "fatal error" box ("<prefix> : CreateInstance failed",
// "<prefix> : QueryInterface failed", "<prefix> : csProgramDir invalid") and
// answered with a failure code; the values of an earlier start stay. The
// language becomes the default QLocale of the process (the calling program's
// one user-interface thread is where the components run).
class ModuleStart {
public:
    explicit ModuleStart(QString prefix) : prefix_(std::move(prefix)) {}

    HRESULT start();
    bool started() const;
    QString programDir() const;
    std::int32_t languageId() const;

    // The locale of a Windows language identifier (1031 German, 1033 English,
    // …); the primary language decides where the sub-language is unknown.
    // Unknown identifiers give German, the suite's first language.
    static QLocale localeFromLanguageId(std::int32_t languageId);

private:
    HRESULT fail(const char* what) const;

    const QString prefix_;
    mutable std::mutex mutex_;
    bool started_ = false;
    QString programDir_;
    std::int32_t languageId_ = 1031;
};

}  // namespace qv
