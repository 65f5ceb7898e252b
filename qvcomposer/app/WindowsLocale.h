#pragma once

#include <cstdint>
#include <optional>

#include <QLocale>

// The configuration store keeps the user's language as a Windows locale
// identifier (1031 German - Germany, 1033 English - United States ...). This
// maps such an identifier to the Qt locale the program then formats with.
class CWindowsLocale {
public:
    // nullopt for an identifier that names no locale we know; the caller then
    // keeps the locale it has, as the system does for an invalid identifier.
    static std::optional<QLocale> FromLcid(std::int32_t lcid);
};
