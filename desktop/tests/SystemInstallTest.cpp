// A system-wide installation as a packager makes it (`cmake --install` of the
// system layout into a prefix), then used by an ordinary user with a fresh
// home: the program starts, lists the installed templates and saves a
// personal template into the user's own program folder; the prefix stays as
// it was installed.
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "TestPaths.h"
#include "XvfbServer.h"

// Failure messages name files and texts.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    // Found by argument-dependent lookup, so `<<` in the assertions prints the text itself instead
    // of a dump of the object.
    return os << text.toStdString();
}

namespace {

// The user the test runs the programs as when it runs as root ("nobody").
constexpr int kUser = 65534;

// What one program run left behind. The status stays -1 when the program could not be started, had
// to be killed or crashed, so comparing it with 0 catches all three; err then says why wherever
// there is a reason.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Pixels of strong colour below the header bar and above the step bar.
int ColourfulPixels(const QImage& screen) {
    // A picture that could not be loaded has height 0, so the loops do not run and the count is 0.
    int n = 0;
    // On the 768-row screen of the test this covers rows 120 to 687.
    for (int y = 120; y < screen.height() - 80; ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QColor c(screen.pixel(x, y));
            // Both tests are needed: greys have saturation 0, while a nearly black pixel can have
            // a high saturation and is ruled out by its value.
            if (c.saturation() > 120 && c.value() > 80) ++n;
        }
    return n;
}

// The paths of the files below a folder, for comparing two moments. Folders themselves and file
// contents are not part of the list.
QStringList Files(const QString& root) {
    QStringList files;
    // Hidden and System bring in dot files and broken links, which a plain Files filter would
    // leave out.
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    // The iterator promises no order; without sorting, two lists of the same files could compare
    // unequal.
    files.sort();
    return files;
}

// Gives a test its own temporary tree with a prefix, a home and a runtime folder, and runs
// programs in it as the ordinary user. The order is install into the prefix, HandOverToTheUser,
// then AsUser; before the handover, the other account cannot get into the tree when the test runs
// as root.
class SystemInstall : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp at the first tool not found, and the test body is then not run.
        for (const char* tool : {"Xvfb", "xdotool", "import", "setpriv"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        ASSERT_TRUE(root.isValid());
        prefix = root.filePath(QStringLiteral("usr"));
        home = root.filePath(QStringLiteral("home/anna"));
        runtime = root.filePath(QStringLiteral("run"));
        ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(runtime));
        // Owner-only access (0700) is what the XDG base directory specification asks of a runtime
        // folder.
        QFile(runtime).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
        // Only named here, not created: the program's first start has to bring it about. It is the
        // default XDG data location below HOME, and AsUser sets no XDG_DATA_HOME that would move
        // it.
        folder = home + QStringLiteral("/.local/share/lumetrion");
    }

    // As root the programs run as "nobody", who owns only the home and runtime folders.
    Result AsUser(const QString& program, const QStringList& args,
                  const QProcessEnvironment& extra = {}, int timeoutMs = 60000,
                  const std::function<void(qint64)>& watch = {}) {
        // Built from nothing instead of from the test's own environment, so that no display, XDG
        // path or other setting of the developer's session reaches the program.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("PATH"), prefix + QStringLiteral("/bin:/usr/bin:/bin"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // Inserted last, so a caller's value replaces one of the defaults above.
        for (const QString& key : extra.keys()) env.insert(key, extra.value(key));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home);
        // setpriv replaces itself with the program, so the exit status and a later kill belong to
        // the program. Clearing the groups drops root's supplementary groups, and `--` keeps the
        // program's own arguments from being read as setpriv's.
        if (geteuid() == 0)
            process.start(
                QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=%1").arg(kUser),
                            QStringLiteral("--regid=%1").arg(kUser),
                            QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
                    args);
        else
            process.start(program, args);
        Result r;
        // A failed start returns here with status -1 and the system's reason.
        if (!process.waitForStarted(10000)) {
            r.err = process.errorString();
            return r;
        }
        QElapsedTimer clock;
        clock.start();
        // Waits in slices of 200 ms and calls watch between them, so a program that ends within
        // the first slice is never watched. watch runs inside this loop: the time it takes counts
        // towards the timeout, which is only looked at again afterwards.
        while (!process.waitForFinished(200) && clock.elapsed() < timeoutMs)
            if (watch) watch(clock.elapsed());
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            // Waits for the killed process to be gone, so that whatever it printed can still be
            // collected below.
            process.waitForFinished(5000);
            r.err = QStringLiteral("did not finish in time; ");
        } else if (process.exitStatus() == QProcess::NormalExit) {
            // The exit code means something only after a normal exit; after a crash the -1 stays.
            r.status = process.exitCode();
        }
        r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        // Appended, so that the note about the timeout stays in front of the program's own errors.
        r.err += QString::fromLocal8Bit(process.readAllStandardError());
        return r;
    }

    void HandOverToTheUser() {
        // Without root, the installing and the using account are the same and already own
        // everything.
        if (geteuid() != 0) return;
        // The installation readable by all, the home and runtime folders the user's own.
        ASSERT_EQ(QProcess::execute(QStringLiteral("chmod"),
                                    {QStringLiteral("-R"), QStringLiteral("a+rX"), root.path()}),
                  0);
        // Taken from "home" downwards, so home/anna is included. Files the test writes later as
        // root are not covered and need their own chown.
        for (const QString& own : {root.filePath(QStringLiteral("home")), runtime})
            ASSERT_EQ(
                QProcess::execute(QStringLiteral("chown"),
                                  {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(kUser), own}),
                0);
    }

    // The lines of a message log, without empty ones and without the one expected notice. A log
    // that does not exist gives an empty list, just like one without messages.
    QStringList Messages(const QString& log) {
        QFile file(log);
        QStringList out;
        if (!file.open(QIODevice::ReadOnly)) return out;
        for (const QString& line :
             QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(QStringLiteral("dialog:qvnotices-219-9135\t")))
                out << line;  // no printer here
        return out;
    }

    // Everything the test installs or saves lies below this folder, which is deleted together with
    // the fixture.
    QTemporaryDir root;
    // Absolute paths below root, set in SetUp.
    QString prefix, home, runtime, folder;
};

TEST_F(SystemInstall, AnOrdinaryUserWithAFreshHomeStartsListsAndSavesATemplate) {
    // 1. The packager's install.
    QProcess install;
    // Here the full environment is kept, since the installation is the packager's step and not the
    // user's.
    QProcessEnvironment installEnv = QProcessEnvironment::systemEnvironment();
    installEnv.insert(QStringLiteral("QV_INSTALL_LAYOUT"), QStringLiteral("system"));
    install.setProcessEnvironment(installEnv);
    // One merged stream, so the failure message below shows cmake's output and its errors in the
    // order they came; its last 3000 characters are enough to show the end.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), qv::testing::buildDir(),
                                            QStringLiteral("--prefix"), prefix});
    // Also false when cmake cannot be started at all.
    ASSERT_TRUE(install.waitForFinished(300000));
    ASSERT_EQ(install.exitCode(), 0) << QString::fromLocal8Bit(install.readAll()).right(3000);

    for (const char* path :
         {"bin/qvcomposer", "bin/qvbatch", "bin/qvthumbnailer", "lib/lumetrion/lumetrion-launch",
          "lib/lumetrion/bin/qvcomposer", "lib/lumetrion/bin/qvsettings.so",
          "share/lumetrion/program/qvcomposer.cfg",
          "share/lumetrion/program/qvdata/drv/Einladung_Taufe.lqd",
          "share/lumetrion/program/qvdata/drv/labels/1101.lqd",
          "share/applications/de.tirvan.lumetrion.qvcomposer.desktop",
          "share/metainfo/de.tirvan.lumetrion.qvcomposer.metainfo.xml",
          "share/mime/packages/lumetrion-template.xml", "share/thumbnailers/lumetrion.thumbnailer",
          "share/icons/hicolor/48x48/apps/de.tirvan.lumetrion.qvcomposer.png",
          "share/man/man1/qvbatch.1", "etc/lumetrion/machine-registry.json"})
        EXPECT_TRUE(QFileInfo::exists(prefix + u'/' + QString::fromLatin1(path))) << path;
    EXPECT_TRUE(QFileInfo(prefix + QStringLiteral("/bin/qvcomposer")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(prefix + QStringLiteral("/qvdata")))
        << "the program folder's data belongs in share/lumetrion";
    // The prefix is chosen only at installation, so the registry must contain the absolute path
    // below this very prefix.
    QFile registry(prefix + QStringLiteral("/etc/lumetrion/machine-registry.json"));
    ASSERT_TRUE(registry.open(QIODevice::ReadOnly));
    const QString machine = QString::fromUtf8(registry.readAll());
    EXPECT_TRUE(machine.contains(QStringLiteral("QVMAIN.CFG")));
    EXPECT_TRUE(machine.contains(prefix + QStringLiteral("/lib/lumetrion/bin/qvsettings.so")))
        << machine.left(2000);
    EXPECT_FALSE(machine.contains(QStringLiteral("ProgramDir")))
        << "the program folder is each user's own";

    HandOverToTheUser();
    // Taken after the installation and before the first program run: whatever a program adds to or
    // removes from the prefix shows up as a difference at the end.
    const QStringList installed = Files(prefix);

    // 2. The help works before anything else.
    const Result version =
        AsUser(prefix + QStringLiteral("/bin/qvcomposer"), {QStringLiteral("--version")});
    // AsUser was given no DISPLAY here, so the version has to come without an X server.
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("qvcomposer (lumetrion) "))) << version.out;

    // 3. The first start: the wizard's categories on the screen.
    XvfbServer x(1024, 768, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error();
    // Placed in the runtime folder because the user running the program may write there.
    const QString log = root.filePath(QStringLiteral("run/messages.log"));
    QProcessEnvironment gui;
    gui.insert(QStringLiteral("DISPLAY"), x.Display());
    gui.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    gui.insert(QStringLiteral("QV_MESSAGE_LOG"), log);
    // The program has to end by itself with status 0, well within AsUser's 60 seconds; being
    // killed would count as a failure.
    gui.insert(QStringLiteral("QV_EXIT_AFTER_MS"), QStringLiteral("8000"));
    // Kept in the build folder and not in the temporary one, so the picture can still be looked at
    // after a failure.
    const QString catalogueShot =
        (qv::testing::buildDir() + QStringLiteral("/tests/screens/system-install-first-start.png"));
    QDir().mkpath(QFileInfo(catalogueShot).absolutePath());
    // Pictures of the screen once a second, until the catalogue shows (after the splash).
    int colourful = 0;
    // Milliseconds since the program started, on the clock AsUser passes to watch.
    qint64 lastShot = 0;
    const Result first =
        AsUser(prefix + QStringLiteral("/bin/qvcomposer"), {}, gui, 60000, [&](qint64 ms) {
            // Called about every 200 ms, this lets the first picture through at 1000 ms and then
            // one a second. Once the count is above 20000 no more are taken, so the file left
            // behind is the one that met the condition.
            if (ms - lastShot < 1000 || colourful > 20000) return;
            lastShot = ms;
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-display"), x.Display(), QStringLiteral("-window"),
                               QStringLiteral("root"), catalogueShot});
            // If import failed and there is no picture, the count is 0 and the next round tries
            // again.
            colourful =
                ColourfulPixels(QImage(catalogueShot).convertToFormat(QImage::Format_RGB32));
        });
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Messages(log), QStringList());
    // The installed templates are in the user's own folder, which the program was given.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/qvcomposer.cfg")));
    EXPECT_GE(
        QDir(folder + QStringLiteral("/qvdata/drv")).entryList({QStringLiteral("*.lqd")}).size(),
        18);
    QFile userRegistry(folder + QStringLiteral("/registry.json"));
    ASSERT_TRUE(userRegistry.open(QIODevice::ReadOnly));
    // The user's registry must name the user's own folder, the counterpart to the machine
    // registry, which must not hold a ProgramDir.
    EXPECT_TRUE(QString::fromUtf8(userRegistry.readAll()).contains(folder));
    // The categories' pictures fill the catalogue: many pixels of strong colour.
    EXPECT_GT(colourful, 20000) << "see " << catalogueShot;

    // 4. A template opened from the user's folder and saved as a personal template.
    const QString saved = folder + QStringLiteral("/qvdata/drv/userdrv/Taufe Jonas.lqd");
    const QString answers = root.filePath(QStringLiteral("run/answers.txt"));
    {
        // The inner block closes the file, so its line is on the disk before the program is
        // started.
        QFile f(answers);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(saved.toUtf8() + '\n');
    }
    // This file is newer than HandOverToTheUser, so as root it still belongs to root.
    if (geteuid() == 0)
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("%1:%1").arg(kUser), answers});
    gui.insert(QStringLiteral("QV_FILE_ANSWERS"), answers);
    // Longer than the first run: finding the window, the 4000 ms wait and the saving all have to
    // fit in.
    gui.insert(QStringLiteral("QV_EXIT_AFTER_MS"), QStringLiteral("12000"));
    // Otherwise the messages of the first start would be mixed into those shown if the saving
    // fails.
    QFile::remove(log);
    // Ctrl+S once the main window is up and the splash (3 s, it takes the first key) has gone.
    bool pressed = false;
    // Negative until the main window has been found, then the time of that moment.
    qint64 frameSeenAt = -1;
    QProcessEnvironment xEnv = QProcessEnvironment::systemEnvironment();
    xEnv.insert(QStringLiteral("DISPLAY"), x.Display());
    auto xdotool = [&](const QStringList& args) {
        QProcess tool;
        tool.setProcessEnvironment(xEnv);
        tool.start(QStringLiteral("xdotool"), args);
        tool.waitForFinished(10000);
        // A search prints the ids of the windows it found, so success with some output means that
        // a window exists.
        return tool.exitCode() == 0 && !tool.readAllStandardOutput().trimmed().isEmpty();
    };
    // xdotool takes this as a regular expression. The `$` and the leading " - " let only titles
    // match that end this way after some other text.
    const QString title = QStringLiteral(" - lumetrion$");
    const Result save = AsUser(
        prefix + QStringLiteral("/bin/qvcomposer"),
        {folder + QStringLiteral("/qvdata/drv/Einladung_Taufe.lqd")}, gui, 60000, [&](qint64 ms) {
            if (pressed) return;
            if (frameSeenAt < 0) {
                if (xdotool({QStringLiteral("search"), QStringLiteral("--name"), title}))
                    frameSeenAt = ms;
                return;
            }
            // A window first seen at 1200 ms gets its key at the first call from 5200 ms on.
            if (ms - frameSeenAt < 4000) return;
            // Set before the key is sent, so Ctrl+S goes out once however often watch is called.
            pressed = true;
            // `--sync` holds the key back until the window has the focus; sent earlier, it could
            // go elsewhere.
            xdotool({QStringLiteral("search"), QStringLiteral("--name"), title,
                     QStringLiteral("windowfocus"), QStringLiteral("--sync"), QStringLiteral("key"),
                     QStringLiteral("ctrl+s")});
        });
    ASSERT_EQ(save.status, 0) << save.err;
    // Tells a window that never appeared apart from a saving that failed.
    EXPECT_TRUE(pressed);
    ASSERT_TRUE(QFileInfo::exists(saved)) << Messages(log).join(u'|');
    if (geteuid() == 0) {
        // Checked only as root, where the owner shows that the file was written under the user's
        // account.
        EXPECT_EQ(QFileInfo(saved).ownerId(), uint(kUser));
    }
    // A second program reads the file back, so it is shown to be a loadable template and not
    // merely to exist.
    const Result info = AsUser(prefix + QStringLiteral("/bin/qvbatch"),
                               {QStringLiteral("info"), QStringLiteral("--compact"), saved});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_TRUE(info.out.contains(QStringLiteral("Jonas"))) << info.out.left(500);

    // 5. The installation is as it was installed.
    EXPECT_EQ(Files(prefix), installed);
}

}  // namespace
