// Runs twice: with QV_LANGUAGE=de and with QV_LANGUAGE=en (QV_EXPECT_GERMAN
// says which). The catalogues come from the build's bin folder, as they come
// from the installation's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "platform/Language.h"

namespace {

constexpr bool kGerman = QV_EXPECT_GERMAN;

QString tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

TEST(LanguageInstall, ChosenLanguageIsInstalledOnce) {
    EXPECT_EQ(qv::Language::install(), kGerman ? QStringLiteral("de") : QStringLiteral("en"));
    EXPECT_EQ(qv::Language::install(), qv::Language::current());
    EXPECT_EQ(QLocale().language(), kGerman ? QLocale::German : QLocale::English);
}

TEST(LanguageInstall, OurTextsFollowTheLanguage) {
    qv::Language::install();
    struct Case {
        const char* context;
        const char* source;
        const char* german;
        const char* english;
    } cases[] = {
        {"StepTable", "Print wizzard", "Druckassistent", "Print wizard"},
        {"Commands", "continue", "Weiter", "Continue"},
        {"MessageCatalogue", "Printing error.\nCheck yur printer please.",
         "Beim Drucken ist ein Fehler aufgetreten.\nBitte prüfen Sie Ihren Drucker.",
         "Printing failed.\nPlease check your printer."},
        {"CTextPropertiesDialog", "textproperties", "Texteigenschaften", "Text properties"},
        {"Categories", "Glückwunschkarten", "Glückwunschkarten", "Greeting cards"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tr(c.context, c.source), QString::fromUtf8(kGerman ? c.german : c.english))
            << c.source;
}

TEST(LanguageInstall, QtsOwnDialogsFollowTheLanguage) {
    qv::Language::install();
    // The standard buttons of Qt's dialogs come from Qt's own catalogue.
    EXPECT_EQ(tr("QPlatformTheme", "Cancel"),
              kGerman ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

}  // namespace
