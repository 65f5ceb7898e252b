// The first-start content as the catalogue and the wizard will read it.
#include <set>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include "TestPaths.h"
#include "imaging/ImageFile.h"
#include "model/DesignPage.h"
#include "platform/WinText.h"

// Failure messages name files and texts.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}

namespace {

// Root of the finished content, fixed when the test is compiled. The tests only read below it; the
// one that runs the generator writes to a temporary folder.
const QString kContent = QStringLiteral(QV_SAMPLES_DIR);

// A profile file as the original readers see it: Windows-1252 text, CR LF lines.
struct Profile {
    QString section;
    QMap<QString, QString> values;
};

// A function that returns a value cannot use the ASSERT macros, so a file that does not open is
// recorded as a failure and yields an empty profile. Callers then see a Count of 0 and empty
// values.
Profile ReadProfile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("\n") && !bytes.contains("\r\n")) << path << " has bare line feeds";
    Profile profile;
    for (const QString& line :
         qv::WinText::decode(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (line.startsWith(u'[')) {
            // Drops the two brackets. Keys are not kept apart by section and a later header
            // replaces an earlier one, which is enough here because the generator writes one
            // section to each file.
            profile.section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Only the first equals sign separates, so a caption may contain more of them: "A=b=c"
        // gives the key "A" and the value "b=c". Lines without a sign or without a key are passed
        // over.
        if (eq > 0) profile.values.insert(line.left(eq), line.mid(eq + 1));
    }
    return profile;
}

QString Drv(const QString& name) {
    return kContent + QStringLiteral("/qvdata/drv/") + name;
}
QString Thumb(const QString& name) {
    return kContent + QStringLiteral("/qvdata/drvth/") + name;
}

// A failed load is reported here with path and reason, and the bitmap is returned all the same, so
// the caller goes on and its own size checks may fail as well.
qv::Bitmap LoadPicture(const QString& path) {
    qv::Bitmap picture;
    const qv::ImageStatus status = qv::ImageFile::load(path, picture);
    EXPECT_TRUE(status.ok()) << path << ": " << status.reason;
    return picture;
}

// The preview stored after the 21-byte header, as the catalogue lists folder templates.
QSize StoredPreviewSize(const QString& path) {
    QFile file(path);
    // The 33 bytes are what must be read before the picture starts: its length is the
    // little-endian number in bytes 29 to 32. That number counts one byte more than the picture
    // has, hence length - 1 below. Every failure returns an invalid QSize of -1 by -1, which no
    // size check in this file accepts.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 33) return {};
    const QByteArray head = file.read(33);
    const auto length = qFromLittleEndian<qint32>(head.constData() + 29);
    qv::Bitmap preview;
    if (!qv::ImageFile::loadOffset(file, 33, length - 1, preview).ok()) return {};
    return preview.size();
}

// Ordinary categories and label groups list their entries in their category file.
bool HasCategoryFile(int id) {
    // Has to agree with the generator, which writes no category file for 8 and 13, and for other
    // categories only when they have samples.
    return id != 8 && id != 9 && id != 10 && id != 11 && id != 13;
}

TEST(SampleContent, CategoryListHoldsEveryFixedCategoryAndThreeOrdinaryOnes) {
    const Profile list = ReadProfile(kContent + QStringLiteral("/qvcomposer.cfg"));
    ASSERT_EQ(list.section, "TEMPLATECATEGORY");
    // A missing Count reads as 0. The loop is then skipped, and the checks for the fixed ids after
    // it fail, so an empty list cannot pass.
    const int count = list.values.value(QStringLiteral("Count")).toInt();
    std::set<int> ids;
    int ordinaryWithSix = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = list.values.value(QStringLiteral("Name%1").arg(i));
        const int id = list.values.value(QStringLiteral("CategoryID%1").arg(i)).toInt();
        ids.insert(id);
        // Names the category in failures raised inside LoadPicture and ReadProfile, which know
        // only a path.
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.contains(u'/') || name.contains(u'\\'));
        const qv::Bitmap thumb =
            LoadPicture(Thumb(list.values.value(QStringLiteral("Thumb%1").arg(i))));
        EXPECT_LE(thumb.width(), 180);
        EXPECT_LE(thumb.height(), 150);
        if (!HasCategoryFile(id)) continue;
        const Profile category = ReadProfile(kContent + u'/' + name + QStringLiteral(".cfg"));
        EXPECT_EQ(category.section, name);
        // These ids do have a category file, but must not count towards the three ordinary
        // categories required below.
        const bool ordinary = id != 15 && id != 16 && id != 17 && id != 19 && id != 22;
        if (ordinary && category.values.value(QStringLiteral("Count")).toInt() >= 6)
            ++ordinaryWithSix;
    }
    for (const int fixed : {8, 9, 10, 11, 13, 15, 16, 17, 19})
        EXPECT_TRUE(ids.count(fixed)) << "category " << fixed;
    EXPECT_GE(ordinaryWithSix, 3);
    // German names survive the Windows-1252 file.
    EXPECT_TRUE(list.values.values().contains(QStringLiteral("Glückwunschkarten")));
}

TEST(SampleContent, EveryEntryOfEveryCategoryFileLoadsWithItsThumbnail) {
    const Profile list = ReadProfile(kContent + QStringLiteral("/qvcomposer.cfg"));
    int designs = 0, pictures = 0;
    for (int i = 0; i < list.values.value(QStringLiteral("Count")).toInt(); ++i) {
        const int id = list.values.value(QStringLiteral("CategoryID%1").arg(i)).toInt();
        if (!HasCategoryFile(id)) continue;
        const QString name = list.values.value(QStringLiteral("Name%1").arg(i));
        const Profile category = ReadProfile(kContent + u'/' + name + QStringLiteral(".cfg"));
        for (int k = 0; k < category.values.value(QStringLiteral("Count")).toInt(); ++k) {
            const QString file = category.values.value(QStringLiteral("FileName%1").arg(k));
            SCOPED_TRACE((name + u'/' + file).toStdString());
            EXPECT_FALSE(category.values.value(QStringLiteral("ThumbFileName%1").arg(k)).isEmpty());
            const qv::Bitmap thumb =
                LoadPicture(Thumb(category.values.value(QStringLiteral("ThumbName%1").arg(k))));
            EXPECT_LE(thumb.width(), 180);
            EXPECT_LE(thumb.height(), 150);
            // The extension decides how an entry is checked: a design has to load as a page,
            // anything else as a plain picture.
            if (file.endsWith(QStringLiteral(".lqd"))) {
                qv::CDesignPage page;
                // The page's contents mean nothing after a failed load, so this one is an ASSERT.
                // It ends the whole test, and the entries after it stay unchecked.
                ASSERT_EQ(page.Load(Drv(file)), 0) << page.GetLastError();
                EXPECT_GE(page.GetSize(), 3) << "a finished design has a picture and texts";
                ++designs;
            } else {
                // Label groups place a picture into the label.
                EXPECT_TRUE(LoadPicture(Drv(file)).isAllocated());
                ++pictures;
            }
        }
    }
    // Without these totals the test would also pass on an empty list, since the loops would then
    // check nothing.
    EXPECT_GE(designs, 18);
    EXPECT_GE(pictures, 12);
}

TEST(SampleContent, FolderCategoriesHoldTemplatesWithPreviews) {
    const struct {
        const char* folder;
        int atLeast;
    } folders[] = {{"FotoTassen", 3}, {"userdrv", 1}};
    for (const auto& f : folders) {
        const QStringList files = QDir(Drv(QString::fromLatin1(f.folder)))
                                      .entryList({QStringLiteral("*.lqd")}, QDir::Files);
        // A folder that does not exist gives an empty list, so this line catches that case too.
        EXPECT_GE(files.size(), f.atLeast) << f.folder;
        for (const QString& file : files) {
            const QString path = Drv(QString::fromLatin1(f.folder) + u'/' + file);
            qv::CDesignPage page;
            EXPECT_EQ(page.Load(path), 0) << path;
            const QSize preview = StoredPreviewSize(path);
            // The longer side must be exactly 150, whichever way the template is turned. A preview
            // that could not be read gives -1 and fails here.
            EXPECT_EQ(std::max(preview.width(), preview.height()), 150) << path;
        }
    }
}

TEST(SampleContent, BlankPagesGiveThePageFormatAndTheLogoIsABitmap) {
    EXPECT_GT(LoadPicture(Drv(QStringLiteral("leer.jpg"))).height(),
              LoadPicture(Drv(QStringLiteral("leer.jpg"))).width());
    const qv::Bitmap landscape = LoadPicture(Drv(QStringLiteral("leerquer.jpg")));
    EXPECT_GT(landscape.width(), landscape.height());
    qv::CDesignPage page;
    // The page takes its format from the blank picture, so the landscape sheet has to produce a
    // width of 297, the long side of A4 in millimetres.
    page.FitPicture(Drv(QStringLiteral("leerquer.jpg")));
    EXPECT_EQ(page.GetPageWidth(), 297.0);
    QFile logo(kContent + QStringLiteral("/qvdata/crlogo.bmp"));
    ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
    // The first two bytes prove the format itself; the file's extension would say nothing about
    // it.
    EXPECT_EQ(logo.read(2), "BM");
    EXPECT_TRUE(LoadPicture(logo.fileName()).isAllocated());
}

// The English set beside the German one: the same files, the templates'
// captions and texts in English.
TEST(SampleContent, TheEnglishSetSpeaksEnglish) {
    const QString english = kContent + QStringLiteral("/qvdata/lang/en");
    const struct {
        const char* category;
        int entry;
        const char* german;
        const char* inEnglish;
    } captions[] = {{"Einladungen", 0, "Geburtstag", "Birthday"},
                    {"Einladungen", 3, "Grillfest", "Summer Barbecue"},
                    {"Schilder und Aushänge", 2, "Privat", "Staff only"},
                    {"Visitenkarten", 1, "Blätter", "Leaves"}};
    for (const auto& c : captions) {
        // The same file name is opened in both sets, because category names stay German in the
        // English one. The entry is the zero-based number in the category file, so a template
        // inserted before it in the catalogue shifts it.
        const QString file = QString::fromUtf8(c.category) + QStringLiteral(".cfg");
        const QString key = QStringLiteral("ThumbFileName%1").arg(c.entry);
        EXPECT_EQ(ReadProfile(kContent + u'/' + file).values.value(key),
                  QString::fromUtf8(c.german));
        EXPECT_EQ(ReadProfile(english + u'/' + file).values.value(key),
                  QString::fromUtf8(c.inEnglish));
    }
    // The same files in both sets, so that the English set replaces every German one.
    QStringList german, inEnglish;
    for (auto [root, list] : {std::pair{kContent, &german}, std::pair{english, &inEnglish}}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(root).relativeFilePath(it.next());
            // The English set lies inside the German root, so the walk over the German files meets
            // it as well and has to leave it out.
            if (!relative.startsWith(QStringLiteral("qvdata/lang/"))) *list << relative;
        }
        // QDirIterator promises no order, so both lists are sorted before they are compared.
        list->sort();
    }
    EXPECT_EQ(german, inEnglish);
    // The templates' texts differ where the German ones are German.
    QFile de(Drv(QStringLiteral("Einladung_Geburtstag.lqd")));
    QFile en(english + QStringLiteral("/qvdata/drv/Einladung_Geburtstag.lqd"));
    ASSERT_TRUE(de.open(QIODevice::ReadOnly) && en.open(QIODevice::ReadOnly));
    // Both words are plain ASCII, so the raw bytes can be searched without decoding the design
    // file.
    EXPECT_TRUE(de.readAll().contains("Geburtstag"));
    EXPECT_TRUE(en.readAll().contains("birthday"));
}

TEST(SampleContent, EveryBuildWritesTheSameFiles) {
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    for (const char* language : {"de", "en"}) {
        QProcess generator;
        // The German run fills the temporary folder and the English run a subfolder of it, which
        // repeats the layout of the finished content. The string_view makes the comparison one of
        // text and not of pointers.
        generator.start(
            qv::testing::binDir() + QStringLiteral("/qvsamplegen"),
            {QStringLiteral(QV_SAMPLES_SOURCES "/catalogue.txt"),
             language == std::string_view("de") ? again.path()
                                                : again.filePath(QStringLiteral("qvdata/lang/en")),
             QString::fromLatin1(language)});
        // Waits up to two minutes; it also returns false if the program could not be started.
        ASSERT_TRUE(generator.waitForFinished(120000));
        ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    }
    int compared = 0;
    QDirIterator it(kContent, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(kContent).relativeFilePath(path);
        QFile a(path), b(again.filePath(relative));
        // The walk follows the finished content, so a file missing from the new run fails to open
        // here, while an additional one in the new run goes unnoticed.
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << relative;
        // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print the contents
        // of both files.
        EXPECT_TRUE(a.readAll() == b.readAll()) << relative << " differs between two runs";
        ++compared;
    }
    // Guards against an empty or half-filled content folder, where comparing few files or none
    // would look like success.
    EXPECT_GT(compared, 60);
}

}  // namespace
