// Build tool: makes the installation's first-start content from the text
// sources in samples/sources: the category list and the category files, the
// design templates with their pictures, the label-group pictures, the mug and
// personal templates, the thumbnails, the blank pages and the logo shown for
// protected pictures. Everything is drawn by our own code, the same on every
// build.
//
//   qvsamplegen <catalogue.txt> <output folder> [de|en]
//
// The texts and captions of the templates are German, or English with "en";
// the category names stay the names of the category files (the program shows
// them through its catalogue).
//
// The output folder is laid out like the program folder: qvcomposer.cfg and
// the category files at the top, qvdata/drv (templates, FotoTassen, userdrv),
// qvdata/drvth (thumbnails) and qvdata/crlogo.bmp.
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "CategoryArt.h"
#include "SampleBuilder.h"
#include "SampleScript.h"
#include "platform/WinText.h"

namespace {

using qvsamples::CategorySpec;
using qvsamples::SampleBuilder;
using qvsamples::SampleSpec;

int Fail(const QString& text) {
    std::fprintf(stderr, "qvsamplegen: %s\n", qPrintable(text));
    return 1;
}

// Categories whose templates are the design files of a folder, not a category file.
bool ListsFolder(int id) {
    return id == 8 || id == 13;
}

// Profile text as the suite's readers expect it: Windows-1252, CR LF.
bool WriteProfile(const QString& path, const QStringList& lines, QString* error) {
    const auto bytes =
        qv::WinText::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (!bytes) {
        *error = QStringLiteral("%1: a text cannot be written in Windows-1252").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(*bytes) != bytes->size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

QString ThumbName(const SampleSpec& sample) {
    return QFileInfo(sample.file).completeBaseName() + QStringLiteral(".jpg");
}

// A name the catalogue can turn into a file name on every system.
bool PlainName(const QString& name) {
    return !name.isEmpty() && name.size() <= 99 && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QStringLiteral("..")) && !name.startsWith(u'.');
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4)
        return Fail(QStringLiteral("usage: qvsamplegen <catalogue.txt> <output folder> [de|en]"));
    const QString language = args.size() == 4 ? args[3] : QStringLiteral("de");
    if (language != u"de" && language != u"en")
        return Fail(QStringLiteral("the language is de or en, not '%1'").arg(language));

    qvsamples::SampleScript script;
    script.setLanguage(language);
    if (!script.read(args[1])) return Fail(script.error());

    const QDir out(args[2]);
    const QString templates = out.filePath(QStringLiteral("qvdata/drv"));
    const QString thumbs = out.filePath(QStringLiteral("qvdata/drvth"));
    for (const QString& folder : {templates, thumbs, templates + QStringLiteral("/FotoTassen"),
                                  templates + QStringLiteral("/userdrv")})
        if (!QDir().mkpath(folder)) return Fail(QStringLiteral("cannot make %1").arg(folder));

    qvsamples::SampleBuilder builder(templates);
    QStringList list{QStringLiteral("[TEMPLATECATEGORY]"),
                     QStringLiteral("Count=%1").arg(script.categories().size())};
    int index = 0, made = 0;
    QString error;
    for (const CategorySpec& category : script.categories()) {
        if (!PlainName(category.name))
            return Fail(
                QStringLiteral("category name '%1' is not a plain file name").arg(category.name));
        std::vector<QImage> looks;
        QStringList entries{QStringLiteral("[%1]").arg(category.name),
                            QStringLiteral("Count=%1").arg(category.samples.size())};
        int i = 0;
        for (const SampleSpec& sample : category.samples) {
            if (ListsFolder(category.id) !=
                (sample.file.startsWith(QStringLiteral("FotoTassen/")) ||
                 sample.file.startsWith(QStringLiteral("userdrv/"))))
                return Fail(QStringLiteral("%1: templates of category %2 belong %3")
                                .arg(sample.file)
                                .arg(category.id)
                                .arg(ListsFolder(category.id)
                                         ? QStringLiteral("in its folder")
                                         : QStringLiteral("in the template folder")));
            if (!builder.build(sample)) return Fail(builder.error());
            ++made;
            looks.push_back(builder.look());
            if (ListsFolder(category.id)) continue;
            const bool disc = category.id == 19 && sample.widthMm == sample.heightMm;
            if (!SampleBuilder::thumbnail(builder.look(), disc)
                     .save(QDir(thumbs).filePath(ThumbName(sample)), "JPG", 90))
                return Fail(QStringLiteral("cannot write the thumbnail of %1").arg(sample.file));
            entries << QStringLiteral("FileName%1=%2").arg(i).arg(sample.file)
                    << QStringLiteral("ThumbName%1=%2").arg(i).arg(ThumbName(sample))
                    << QStringLiteral("ThumbFileName%1=%2").arg(i).arg(sample.caption);
            ++i;
        }
        if (!ListsFolder(category.id) && !category.samples.empty() &&
            !WriteProfile(out.filePath(category.name + QStringLiteral(".cfg")), entries, &error))
            return Fail(error);

        const QImage art = qvsamples::CategoryArt::draw(category.thumbArt, looks, &error);
        if (art.isNull()) return Fail(QStringLiteral("%1: %2").arg(category.name, error));
        if (!art.save(QDir(thumbs).filePath(category.thumb), "JPG", 90))
            return Fail(QStringLiteral("cannot write %1").arg(category.thumb));
        list << QStringLiteral("Name%1=%2").arg(index).arg(category.name)
             << QStringLiteral("Thumb%1=%2").arg(index).arg(category.thumb)
             << QStringLiteral("CategoryID%1=%2").arg(index).arg(category.id);
        ++index;
    }
    if (!WriteProfile(out.filePath(QStringLiteral("qvcomposer.cfg")), list, &error))
        return Fail(error);

    using qvsamples::CategoryArt;
    if (!CategoryArt::blankPage(false).save(QDir(templates).filePath(QStringLiteral("leer.jpg")),
                                            "JPG", 90) ||
        !CategoryArt::blankPage(true).save(QDir(templates).filePath(QStringLiteral("leerquer.jpg")),
                                           "JPG", 90) ||
        !CategoryArt::protectedLogo().save(out.filePath(QStringLiteral("qvdata/crlogo.bmp")),
                                           "BMP"))
        return Fail(QStringLiteral("cannot write the blank pages or the logo"));

    std::printf("qvsamplegen: %d categories, %d templates and pictures in %s\n", index, made,
                qPrintable(args[2]));
    return 0;
}
