/*
 * Decides which language the interface speaks and installs the translators for it. The decision is
 * a function of a setting and an environment look-up alone, so the process, the system-language
 * query and tests can share it with different inputs. The installation runs it once, records the
 * result and makes the matching locale the default; a changed setting therefore has no effect on a
 * process that has already installed.
 */
#include "platform/Language.h"

#include <dlfcn.h>

#include <mutex>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

namespace qv {
namespace {

// "de_AT.UTF-8@euro" -> "de"; "C.UTF-8" -> "c".
QString languagePart(const QString& name) {
    QString s = name.trimmed();
    for (const QChar stop : {u'_', u'.', u'@', u'-'}) {
        const qsizetype at = s.indexOf(stop);
        if (at >= 0) s.truncate(at);
    }
    return s.toLower();
}

bool isCLocale(const QString& name) {
    const QString part = languagePart(name);
    return part == QLatin1String("c") || part == QLatin1String("posix");
}

bool isOurs(const QString& language) {
    return language == QLatin1String("de") || language == QLatin1String("en");
}

// Picks number and date formats for a language already chosen. "de" with "de_AT.UTF-8" gives
// de_AT, while "en" with "fr_FR" gives en_US, since the locale's territory counts only when its
// language agrees.
QLocale localeFor(const QString& language, const QString& localeName) {
    if (languagePart(localeName) == language) {
        QString name = localeName.trimmed();
        const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
        if (cut >= 0) name.truncate(cut);
        const QLocale fromName(name);
        // QLocale turns a name it does not know into the C locale; such a name falls through to
        // the fixed default below.
        if (fromName.language() != QLocale::C) return fromName;
    }
    return language == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany)
                                           : QLocale(QLocale::English, QLocale::UnitedStates);
}

std::once_flag g_installOnce;
QString g_current;

}  // namespace

Language::Choice Language::choose(const QString& setting, const Lookup& environment) {
    const auto value = [&](const char* name) { return environment(name).trimmed(); };
    // The first variable that is not blank names the locale, so LC_ALL hides the other two.
    QString localeName = value("LC_ALL");
    if (localeName.isEmpty()) localeName = value("LC_MESSAGES");
    if (localeName.isEmpty()) localeName = value("LANG");

    // An explicit choice: the variable, then the user's setting.
    for (const QString& asked : {value("QV_LANGUAGE"), setting.trimmed()}) {
        if (asked.isEmpty()) continue;
        // An empty Choice stands for the program's own texts. It ends the search here, so
        // QV_LANGUAGE=C wins over a stored "de".
        if (isCLocale(asked)) return {};
        const QString language = languagePart(asked);
        if (isOurs(language)) return {language, localeFor(language, localeName)};
        // Anything else ("auto", "system") leaves it to the locale.
    }

    if (localeName.isEmpty() || isCLocale(localeName)) return {};
    // LANGUAGE is a list in order of preference, with the locale itself as the last entry. With
    // LANGUAGE=fr:de and LANG=fr_FR, "fr" is passed over and "de" is taken, formatted as de_DE
    // because the locale names another language.
    QStringList wanted = value("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    wanted << localeName;
    for (const QString& entry : wanted) {
        const QString language = languagePart(entry);
        if (isOurs(language)) return {language, localeFor(language, localeName)};
    }
    return {QStringLiteral("en"), localeFor(QStringLiteral("en"), localeName)};
}

Language::Choice Language::choose() {
    return choose(setting(), [](const char* name) { return qEnvironmentVariable(name); });
}

QString Language::setting() {
    const QSettings settings(QStringLiteral("tirvan_ag"), QStringLiteral("lumetrion"));
    return settings.value(QStringLiteral("Language")).toString().trimmed();
}

bool Language::setSetting(const QString& language) {
    QSettings settings(QStringLiteral("tirvan_ag"), QStringLiteral("lumetrion"));
    if (language.isEmpty())
        settings.remove(QStringLiteral("Language"));
    else
        settings.setValue(QStringLiteral("Language"), language);
    // Writing at once lets the status below report a file that cannot be written, which would
    // otherwise show only later.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString Language::systemLanguage() {
    // The empty setting and the blanked QV_LANGUAGE take out both explicit choices, so only the
    // locale variables are left to decide.
    return choose(QString(),
                  [](const char* name) {
                      return qstrcmp(name, "QV_LANGUAGE") == 0 ? QString()
                                                               : qEnvironmentVariable(name);
                  })
        .language;
}

QString Language::install() {
    QCoreApplication* app = QCoreApplication::instance();
    // Leaving before call_once keeps the flag unused, so a call made once the application exists
    // can still install.
    if (!app) return g_current;  // translators need the application object
    std::call_once(g_installOnce, [app] {
        const Choice choice = choose();
        // This uses up the once flag too: a process that starts with its own texts keeps them.
        if (choice.language.isEmpty()) return;
        g_current = choice.language;
        QLocale::setDefault(choice.locale);
        // Qt's own texts (file dialog, standard buttons) first, so that ours
        // win where both have a text.
        auto* qt = new QTranslator(app);
        // Load tries the full locale name before the bare language, so de_AT can end up with
        // qtbase_de.qm. The application owns both translators, including one that finds no
        // catalogue.
        if (qt->load(QLocale(choice.locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        // Qt searches the translator installed last before the earlier ones, so this one must stay
        // second.
        auto* ours = new QTranslator(app);
        if (ours->load(QStringLiteral("lumetrion_") + choice.language, catalogueFolder()))
            QCoreApplication::installTranslator(ours);
    });
    return g_current;
}

QString Language::current() {
    return g_current;
}

QString Language::catalogueFolder() {
    // dladdr names the library or program file that contains this very function, so the catalogues
    // are found beside it wherever the suite is placed.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&Language::catalogueFolder), &info) == 0 ||
        !info.dli_fname)
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

}  // namespace qv
