// The files that make the suite at home on the desktop, checked with the
// desktop's own tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// Failure messages name files and texts.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    // toStdString() converts to UTF-8, so letters beyond ASCII survive in the messages.
    return os << text.toStdString();
}

namespace {

// The folder comes from the build as a string literal.
const QString kDesktop = QStringLiteral(QV_DESKTOP_DIR);

// The status is the exit code of the tool, or -1 when it did not start, did not finish in time or
// crashed.
struct ToolRun {
    int status = -1;
    QString output;
};

// Runs a tool and waits up to 60 seconds for it. Standard output and error are merged into one
// text, so a failing test can show what the tool complained about.
ToolRun Tool(const QString& program, const QStringList& args,
             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // This also fails when the program could not be started, so a tool that is not installed shows
    // up as status -1 with the reason in the output.
    if (!process.waitForFinished(60000))
        return {-1, QStringLiteral("%1 did not finish: %2").arg(program, process.errorString())};
    // An exit code has a meaning only after a normal exit; a crash is turned into -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

TEST(DesktopFiles, DesktopEntriesValidate) {
    for (const char* name :
         {"de.tirvan.lumetrion.qvcomposer.desktop", "de.tirvan.lumetrion.qvbrowser.desktop"}) {
        const ToolRun run = Tool(QStringLiteral("desktop-file-validate"),
                                 {kDesktop + u'/' + QString::fromLatin1(name)});
        EXPECT_EQ(run.status, 0) << name << ": " << run.output;
        // The validator can print warnings and still exit with 0, so silence is demanded as well.
        EXPECT_EQ(run.output.trimmed(), "") << name;
    }
}

TEST(DesktopFiles, MetainfoValidates) {
    // With --no-net the links in the file are not looked up, so the result does not depend on a
    // network. Here the exit code decides, and remarks in the output do not fail the test.
    const ToolRun run =
        Tool(QStringLiteral("appstreamcli"),
             {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
              kDesktop + QStringLiteral("/de.tirvan.lumetrion.qvcomposer.metainfo.xml")});
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(DesktopFiles, TemplateTypeIsRecognisedByContentWhateverTheName) {
    // The type is registered in a temporary data folder, which leaves the database of the user
    // untouched.
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("mime/packages"))));
    ASSERT_TRUE(QFile::copy(kDesktop + QStringLiteral("/lumetrion-template.xml"),
                            data.filePath(QStringLiteral("mime/packages/lumetrion-template.xml"))));
    // Compiles the copied XML into the database that gio reads below. The later checks would mean
    // nothing without it, hence the assertion.
    const ToolRun update =
        Tool(QStringLiteral("update-mime-database"), {data.filePath(QStringLiteral("mime"))});
    ASSERT_EQ(update.status, 0) << update.output;

    const QString sample = QStringLiteral(QV_SAMPLES_DIR "/qvdata/drv/Einladung_Taufe.lqd");
    // The same template under a foreign extension and under none, so the name cannot be what
    // identifies it.
    QFile::copy(sample, data.filePath(QStringLiteral("renamed.dat")));
    QFile::copy(sample, data.filePath(QStringLiteral("no-extension")));
    // ASSERT_TRUE returns from the lambda alone, which is why the lambda has no result; the test
    // itself would go on after a failure.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(data.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QByteArray tail(40, 'x');
    // The length of 13 covers the nine characters of the text and the four bytes after it, and 40
    // bytes of filler follow.
    write("version1.bin", QByteArray("tirvan AG\x01\x01\x78\x31", 13) + tail);
    // Other files of the suite share the first nine bytes but not the design mark.
    write("settings.dat", QByteArray("tirvan AG\x02\x01\x78\x32", 13) + tail);
    // Differs from version1.bin in the tenth byte alone, 3 instead of 1, and that has to be enough
    // to refuse it.
    write("version3.dat", QByteArray("tirvan AG\x03\x01\x78\x31", 13) + tail);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The temporary folder comes first for the new type, and /usr/share stays in the list so that
    // the system's own types remain known. The variables are set for the gio process, not for the
    // test.
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("XDG_DATA_DIRS"), data.path() + QStringLiteral(":/usr/share"));
    const struct {
        const char* file;
        bool isTemplate;
    } cases[] = {{"renamed.dat", true},
                 {"no-extension", true},
                 {"version1.bin", true},
                 {"settings.dat", false},
                 {"version3.dat", false}};
    for (const auto& c : cases) {
        const ToolRun info = Tool(
            QStringLiteral("gio"),
            {QStringLiteral("info"), QStringLiteral("-a"), QStringLiteral("standard::content-type"),
             data.filePath(QString::fromLatin1(c.file))},
            env);
        ASSERT_EQ(info.status, 0) << info.output;
        // Compared in both directions: a template must be reported with this type, and the two
        // other files must not be.
        EXPECT_EQ(
            info.output.contains(QStringLiteral("content-type: application/x-lumetrion-template")),
            c.isTemplate)
            << c.file << ": " << info.output;
    }
}

TEST(DesktopFiles, IconsExistAtEverySizeAndAsScalablePictures) {
    const QString icons = QStringLiteral(QV_ICONS_DIR "/hicolor");
    const struct {
        const char* context;
        const char* name;
    } all[] = {{"apps", "de.tirvan.lumetrion.qvcomposer"},
               {"apps", "de.tirvan.lumetrion.qvbrowser"},
               {"mimetypes", "application-x-lumetrion-template"}};
    for (const auto& icon : all) {
        // The sizes and the folder layout repeat those in desktop/icongen/main.cpp, so a size
        // added there has to be added here to be checked.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage png(
                QStringLiteral("%1/%2x%2/%3/%4.png")
                    .arg(icons)
                    .arg(size)
                    .arg(QString::fromLatin1(icon.context), QString::fromLatin1(icon.name)));
            // A file that is missing or unreadable gives a null image of size 0 by 0, so this
            // check also proves that the file exists.
            EXPECT_EQ(png.size(), QSize(size, size)) << icon.name << " " << size;
            EXPECT_TRUE(png.hasAlphaChannel()) << icon.name;
        }
        QFile svg(
            QStringLiteral("%1/scalable/%2/%3.svg")
                .arg(icons, QString::fromLatin1(icon.context), QString::fromLatin1(icon.name)));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << svg.fileName();
        QXmlStreamReader xml(&svg);
        int elements = 0;
        // atEnd() also becomes true after a parse error, so the loop ends on broken XML and
        // hasError() below tells the two cases apart.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement) ++elements;
        EXPECT_FALSE(xml.hasError()) << icon.name << ": " << xml.errorString();
        // The svg and defs elements are present even in an empty icon and count as 2, so at least
        // four more must come from gradients and shapes.
        EXPECT_GT(elements, 5);
    }
}

}  // namespace
