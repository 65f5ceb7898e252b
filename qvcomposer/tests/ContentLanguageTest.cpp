// The sample content's language, chosen once at the first start: the English
// set replaces the German files, and nothing is touched after the choice.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ContentLanguage.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A program folder with a German category file and template and their
// English set.
class ContentLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Write(Path("Einladungen.cfg"), "ThumbFileName0=Geburtstag"));
        ASSERT_TRUE(Write(Path("qvdata/drv/Einladung.lqd"), "Einladung"));
        ASSERT_TRUE(Write(Path("qvdata/lang/en/Einladungen.cfg"), "ThumbFileName0=Birthday"));
        ASSERT_TRUE(Write(Path("qvdata/lang/en/qvdata/drv/Einladung.lqd"), "Invitation"));
    }
    QString Path(const QString& relative) const { return dir_.path() + u'/' + relative; }
    QTemporaryDir dir_;
};

TEST_F(ContentLanguageTest, TheFirstStartInEnglishTakesTheEnglishSet) {
    ASSERT_TRUE(CContentLanguage::Apply(dir_.path(), QStringLiteral("en")));
    EXPECT_EQ(Read(Path("Einladungen.cfg")), "ThumbFileName0=Birthday");
    EXPECT_EQ(Read(Path("qvdata/drv/Einladung.lqd")), "Invitation");
    EXPECT_EQ(CContentLanguage::Chosen(dir_.path()), QStringLiteral("en"));

    // The user's own change survives every later start, in any language.
    ASSERT_TRUE(Write(Path("qvdata/drv/Einladung.lqd"), "mine"));
    for (const char* language : {"en", "de"}) {
        ASSERT_TRUE(CContentLanguage::Apply(dir_.path(), QString::fromLatin1(language)));
        EXPECT_EQ(Read(Path("qvdata/drv/Einladung.lqd")), "mine");
    }
}

TEST_F(ContentLanguageTest, OtherLanguagesKeepTheInstalledSet) {
    const struct {
        const char* language;
        const char* chosen;  // the marker afterwards
    } cases[] = {{"de", "de"}, {"fr", "fr"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QFile::remove(Path("qvdata/lang/chosen"));
        ASSERT_TRUE(CContentLanguage::Apply(dir_.path(), QString::fromLatin1(c.language)));
        EXPECT_EQ(Read(Path("Einladungen.cfg")), "ThumbFileName0=Geburtstag");
        EXPECT_EQ(CContentLanguage::Chosen(dir_.path()), QString::fromLatin1(c.chosen));
    }
}

TEST_F(ContentLanguageTest, AFileThatCannotBeReplacedIsReportedAndTriedAgain) {
    // A folder where the template belongs: it cannot be replaced.
    ASSERT_TRUE(QFile::remove(Path("qvdata/drv/Einladung.lqd")));
    ASSERT_TRUE(QDir().mkpath(Path("qvdata/drv/Einladung.lqd")));
    QString error;
    EXPECT_FALSE(CContentLanguage::Apply(dir_.path(), QStringLiteral("en"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Einladung.lqd"))) << error.toStdString();
    EXPECT_TRUE(CContentLanguage::Chosen(dir_.path()).isEmpty());
}

}  // namespace
