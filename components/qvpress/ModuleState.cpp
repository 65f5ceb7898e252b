/*
 * Fetches the program folder and language from the settings store and keeps them in one
 * mutex-guarded state for the whole library. start() has to succeed before the getters give the
 * store's values; until then they return an empty folder and language 1031.
 */
#include "ModuleState.h"

#include <mutex>

#include "interfaces/IQVSettingsStore.h"
#include "platform/Components.h"
#include "platformui/MessageLayer.h"

namespace qvpress {

namespace {

struct State {
    std::mutex mutex;
    QString programDir;
    std::int32_t languageId = 1031;
};

State& state() {
    static State s;
    return s;
}

qv::HRESULT fail(const char* text) {
    qv::MessageLayer::messageBox(nullptr, QString::fromLatin1(text), QStringLiteral("fatal error"),
                                 qv::MB_OK | qv::MB_ICONERROR);
    return qv::E_FAIL;
}

}  // namespace

qv::HRESULT ModuleState::start() {
    State& s = state();
    std::lock_guard lock(s.mutex);

    qv::ComPtr<qv::IUnknown> unknown;
    if (qv::failed(qv::Components::createInstance(
            QString::fromLatin1(qv::kQVSettingsStoreVersionIndependentProgId), qv::IUnknown::kIid,
            unknown.put())))
        return fail("lumetrion.exe : CreateInstance failed");
    qv::ComPtr<qv::IQVSettingsStore> store;
    if (qv::failed(unknown->QueryInterface(qv::IQVSettingsStore::kIid, store.put())) || !store)
        return fail("lumetrion.exe : QueryInterface failed");

    // 1031 stands if the store leaves the variable untouched.
    std::int32_t language = 1031;
    store->get_LanguageID(&language);
    QString dir;
    store->GetProgramDir(&dir);
    if (dir.isEmpty()) return fail("lumetrion.exe : csProgramDir invalid");

    // Assigned after the last check, so a failed start leaves the earlier values in place.
    s.programDir = dir;
    s.languageId = language;
    return qv::S_OK;
}

QString ModuleState::programDir() {
    // The lock is held until the returned copy has been made.
    std::lock_guard lock(state().mutex);
    return state().programDir;
}

std::int32_t ModuleState::languageId() {
    std::lock_guard lock(state().mutex);
    return state().languageId;
}

}  // namespace qvpress
