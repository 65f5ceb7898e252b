/*
 * Reads the language and program directory from the settings store component and keeps them for
 * later queries. start creates the component, asks it for the store interface and publishes the
 * values only after every check has passed; each failure is shown to the user and ends in E_FAIL.
 * The getters share the mutex with start and return copies, so they never see half of an update.
 * start may also set the default locale of the process.
 */
#include "platformui/ModuleStart.h"

#include "interfaces/IQVSettingsStore.h"
#include "platform/Components.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"

namespace qv {

// Returns the error code itself, so that start can report and leave in one statement.
HRESULT ModuleStart::fail(const char* what) const {
    MessageLayer::messageBox(nullptr, prefix_ + QStringLiteral(" : ") + QString::fromLatin1(what),
                             QStringLiteral("fatal error"), MB_OK | MB_ICONERROR);
    return E_FAIL;
}

HRESULT ModuleStart::start() {
    std::lock_guard lock(mutex_);
    ComPtr<IUnknown> unknown;
    // A success code with a null pointer also counts as a failure, here and for the interface
    // query below.
    if (failed(Components::createInstance(
            QString::fromLatin1(kQVSettingsStoreVersionIndependentProgId), IUnknown::kIid,
            unknown.put())) ||
        !unknown)
        return fail("CreateInstance failed");
    ComPtr<IQVSettingsStore> store;
    if (failed(unknown->QueryInterface(IQVSettingsStore::kIid, store.put())) || !store)
        return fail("QueryInterface failed");

    // 1031 is 0x0407, German (Germany) in the table below. The call's result is not tested, so
    // this value stands if the store leaves it untouched.
    std::int32_t language = 1031;
    store->get_LanguageID(&language);
    QString dir;
    store->GetProgramDir(&dir);
    if (dir.isEmpty()) return fail("csProgramDir invalid");

    // Assigned only after the last check; a failing start leaves the values of an earlier
    // successful one in place.
    programDir_ = dir;
    languageId_ = language;
    started_ = true;
    // A component in a program of its own language keeps that language's formats.
    if (Language::install().isEmpty()) QLocale::setDefault(localeFromLanguageId(language));
    return S_OK;
}

bool ModuleStart::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

QString ModuleStart::programDir() const {
    std::lock_guard lock(mutex_);
    return programDir_;
}

std::int32_t ModuleStart::languageId() const {
    std::lock_guard lock(mutex_);
    return languageId_;
}

// Looks for the exact identifier, then for its primary language, and falls back to German
// (Germany). 0x1407 is not in the first table; its low 10 bits are 0x07, which gives German
// (Germany).
QLocale ModuleStart::localeFromLanguageId(std::int32_t languageId) {
    struct Entry {
        int id;
        QLocale::Language language;
        QLocale::Territory territory;
    };
    // Full identifiers first, then primary languages (the low 10 bits).
    static constexpr Entry kFull[] = {
        {0x0407, QLocale::German, QLocale::Germany},
        {0x0807, QLocale::German, QLocale::Switzerland},
        {0x0C07, QLocale::German, QLocale::Austria},
        {0x0409, QLocale::English, QLocale::UnitedStates},
        {0x0809, QLocale::English, QLocale::UnitedKingdom},
        {0x040C, QLocale::French, QLocale::France},
        {0x080C, QLocale::French, QLocale::Belgium},
        {0x0410, QLocale::Italian, QLocale::Italy},
        {0x0C0A, QLocale::Spanish, QLocale::Spain},
        {0x040A, QLocale::Spanish, QLocale::Spain},
        {0x0413, QLocale::Dutch, QLocale::Netherlands},
        {0x0816, QLocale::Portuguese, QLocale::Portugal},
        {0x0416, QLocale::Portuguese, QLocale::Brazil},
    };
    static constexpr Entry kPrimary[] = {
        {0x07, QLocale::German, QLocale::Germany},
        {0x09, QLocale::English, QLocale::UnitedStates},
        {0x0C, QLocale::French, QLocale::France},
        {0x10, QLocale::Italian, QLocale::Italy},
        {0x0A, QLocale::Spanish, QLocale::Spain},
        {0x13, QLocale::Dutch, QLocale::Netherlands},
        {0x16, QLocale::Portuguese, QLocale::Portugal},
        {0x15, QLocale::Polish, QLocale::Poland},
        {0x05, QLocale::Czech, QLocale::CzechRepublic},
        {0x0E, QLocale::Hungarian, QLocale::Hungary},
        {0x06, QLocale::Danish, QLocale::Denmark},
        {0x1D, QLocale::Swedish, QLocale::Sweden},
        {0x14, QLocale::NorwegianBokmal, QLocale::Norway},
        {0x0B, QLocale::Finnish, QLocale::Finland},
        {0x19, QLocale::Russian, QLocale::Russia},
        {0x1F, QLocale::Turkish, QLocale::Turkey},
    };
    // The full table must be searched first: 0x0807 also has the low bits 0x07 and would otherwise
    // lose Switzerland and its formats.
    for (const Entry& e : kFull)
        if (e.id == languageId) return QLocale(e.language, e.territory);
    for (const Entry& e : kPrimary)
        if (e.id == (languageId & 0x3FF)) return QLocale(e.language, e.territory);
    return QLocale(QLocale::German, QLocale::Germany);
}

}  // namespace qv
