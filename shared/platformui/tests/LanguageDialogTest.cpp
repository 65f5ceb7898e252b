// The language dialog, driven as a user would: it shows the stored choice,
// stores a new one for the next start, leaves the setting alone when nothing
// changed, and stays open with a message when the setting cannot be written.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Language.h"
#include "platformui/LanguageDialog.h"
#include "platformui/MessageLayer.h"

namespace {

// The user's settings in a folder of the test's own.
class LanguageDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }
    void TearDown() override {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::UserScope,
            config.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : config);
    }
    static QRadioButton* radio(qv::LanguageDialog& dialog, const char* name) {
        return dialog.findChild<QRadioButton*>(QLatin1String(name));
    }
    // A click on the radio button's indicator, where a user clicks.
    static void choose(qv::LanguageDialog& dialog, const char* name) {
        QRadioButton* button = radio(dialog, name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void press(qv::LanguageDialog& dialog, QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
    static QString languageAtNextStart() {
        return qv::Language::choose(qv::Language::setting(),
                                    [](const char* name) {
                                        return QLatin1String(name) == QLatin1String("LANG")
                                                   ? QStringLiteral("en_GB.UTF-8")
                                                   : QString();
                                    })
            .language;
    }
    QTemporaryDir folder_;
};

TEST_F(LanguageDialogTest, ShowsTheStoredChoice) {
    const struct {
        const char* stored;
        const char* checked;
    } cases[] = {{"", "system"}, {"de", "de"}, {"EN", "en"}, {"C", "system"}, {"fr", "system"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(qv::Language::setSetting(QString::fromLatin1(c.stored)));
        qv::LanguageDialog dialog;
        EXPECT_TRUE(radio(dialog, c.checked)->isChecked());
    }
}

TEST_F(LanguageDialogTest, ChoiceIsStoredForTheNextStart) {
    {
        qv::LanguageDialog dialog;
        dialog.show();
        // The dialog says when the choice counts.
        EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("note"))->isVisible());
        choose(dialog, "de");
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(qv::Language::setting(), QStringLiteral("de"));
    EXPECT_EQ(languageAtNextStart(), QStringLiteral("de"));  // German despite an English locale

    // Back to the system's language by keyboard: the key goes, the locale decides.
    qv::LanguageDialog dialog;
    dialog.show();
    radio(dialog, "system")->setFocus();
    QTest::keyClick(radio(dialog, "system"), Qt::Key_Space);
    QTest::keyClick(radio(dialog, "system"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(QSettings(QStringLiteral("tirvan_ag"), QStringLiteral("lumetrion"))
                     .contains(QStringLiteral("Language")));
    EXPECT_EQ(languageAtNextStart(), QStringLiteral("en"));
}

TEST_F(LanguageDialogTest, CancelOrNoChangeKeepsTheSetting) {
    ASSERT_TRUE(qv::Language::setSetting(QStringLiteral("C")));
    {
        qv::LanguageDialog dialog;
        dialog.show();
        choose(dialog, "en");
        press(dialog, QDialogButtonBox::Cancel);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        qv::LanguageDialog dialog;  // shows "system" for "C"; OK as it stands
        dialog.show();
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(qv::Language::setting(), QStringLiteral("C"));
}

TEST_F(LanguageDialogTest, UnwritableSettingsAreReportedAndTheDialogStaysOpen) {
    // A folder where the settings file belongs: nothing can be written there.
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("tirvan_ag/lumetrion.conf")));
    QStringList messages;
    qv::ScopedMessageHandler handler([&](const qv::MessageRequest& request) {
        messages << request.text;
        return int(qv::IDOK);
    });
    qv::LanguageDialog dialog;
    dialog.show();
    choose(dialog, "en");
    press(dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("could not be stored")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

}  // namespace
