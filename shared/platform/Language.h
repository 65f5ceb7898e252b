#pragma once

#include <functional>

#include <QLocale>
#include <QString>

namespace qv {

// The language of the interface: one at a time, German ("de") or English
// ("en"), or the program's own texts as they stand in the code (the C locale,
// which tests run under). Chosen, the first that decides:
//   1. the environment variable QV_LANGUAGE ("de", "en", "C"),
//   2. the user's setting "Language" (QSettings "tirvan_ag", "lumetrion"),
//   3. the locale as gettext reads it: LC_ALL, LC_MESSAGES, LANG name the
//      locale (C or POSIX: the program's own texts); LANGUAGE, a list of
//      languages separated by colons, comes first when the locale is not C.
// A language we have no catalogue for gives English. Numbers and dates are
// formatted in the chosen language, in the territory of the locale when it
// names the same language (de_AT), else de_DE or en_US.
class Language {
public:
    struct Choice {
        QString language;  // "de", "en", or empty for the program's own texts
        QLocale locale;    // the formats of that language (unused when empty)
    };
    using Lookup = std::function<QString(const char* variable)>;

    // The choice for a setting and an environment (tests give their own).
    static Choice choose(const QString& setting, const Lookup& environment);
    // The choice of this process: its environment and the user's setting.
    static Choice choose();

    // Installs, once per process and after the application object exists,
    // the suite's catalogue and Qt's own for the chosen language, and makes
    // the language's locale the default. Later calls do nothing. Returns
    // the installed language (empty: the program's own texts).
    static QString install();
    // The language install() chose; empty before it or for the own texts.
    static QString current();

    // The user's setting "Language" as stored: "de", "en", "C", or empty when
    // the locale decides.
    static QString setting();
    // Stores the setting (empty removes it, so that the locale decides); it
    // counts from the next start of a program. False when the settings file
    // cannot be written.
    static bool setSetting(const QString& language);
    // The language the locale alone gives ("de", "en", or empty for the
    // program's own texts): what "the system's language" means to a user.
    static QString systemLanguage();

    // The folder holding the suite's catalogues (lumetrion_<language>.qm):
    // the folder of the suite's libraries.
    static QString catalogueFolder();
};

}  // namespace qv
