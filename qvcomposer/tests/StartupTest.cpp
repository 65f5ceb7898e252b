// qvcomposer started as a process on X servers of different sizes and depths,
// with installations that lack what it needs. Messages are answered by the
// message layer (QV_MESSAGE_LOG), so no person has to press OK.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "TempInstallation.h"
#include "TestPaths.h"
#include "XvfbServer.h"
#include "platform/Registry.h"

namespace {

using qv::testing::TempInstallation;

// Compared character for character with the text after the tab in a log line, so a changed word in
// the program's message fails the tests.
const QString kText9102 = QStringLiteral(
    "vesko's lumetrion does not run with a resolution of less than 800x600 pixels. Please change "
    "the displaysettings of your PC.");
// As the message log writes it: the line break as "\n".
const QString kText9115 = QStringLiteral(
    "vesko's lumetrion needs a colodepth of at least 16 Bit (high color).\\nPlease change the "
    "colordepth of your displaysettings to a higher value.");
// findFrame() hands this to xwininfo as the window name. If the main window is titled differently,
// it is reported as not viewable.
const QString kFrameTitle = QStringLiteral("qvcomposer - lumetrion");

// The defaults describe a run that has not ended. `finished` becomes true only after a normal
// exit, so a crash or a killed program fails the ASSERT_TRUE(r.finished) that follows each run,
// which prints `errors`.
struct RunResult {
    bool finished = false;
    int exitCode = -1;
    // One entry per non-empty line of the message log, in the order written.
    QStringList messages;
    // What the program wrote to stderr, or the reason why it could not be started.
    QString errors;
};

// What xwininfo tells about the main window.
struct FrameInfo {
    bool viewable = false;
    QSize size;
    QString id;
};

// Blocks until the tool ends. A tool that cannot be started or needs more than 20 s gives an empty
// string, which callers read as "nothing found"; the exit code is not looked at.
QString runTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(20000)) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Parses the text of xwininfo. With no such window the patterns match nothing and the defaults
// stay: not viewable, an invalid size and an empty id. That is a normal answer while the program
// is still starting or already gone.
FrameInfo findFrame(const QString& display) {
    FrameInfo info;
    const QString out = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-display"), display,
                                                             QStringLiteral("-name"), kFrameTitle});
    // A window that exists but is not mapped has another map state, so finding the title alone
    // does not count as seeing the window.
    info.viewable = out.contains(QStringLiteral("Map State: IsViewable"));
    const auto width = QRegularExpression(QStringLiteral("Width: (\\d+)")).match(out);
    const auto height = QRegularExpression(QStringLiteral("Height: (\\d+)")).match(out);
    if (width.hasMatch() && height.hasMatch())
        info.size = QSize(width.captured(1).toInt(), height.captured(1).toInt());
    const auto id = QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)")).match(out);
    if (id.hasMatch()) info.id = id.captured(1);
    return info;
}

// Takes the root window, so everything on the screen is in the picture, and returns a null image
// when the tool fails.
QImage screenshot(const QString& display, const QString& file) {
    // Without this, a failed import would leave the picture of an earlier call in place, and the
    // test would judge an old screen.
    QFile::remove(file);
    runTool(QStringLiteral("import"), {QStringLiteral("-display"), display,
                                       QStringLiteral("-window"), QStringLiteral("root"), file});
    return QImage(file);
}

// True when the splash picture shows, centred, in a picture of the screen.
bool showsSplash(const QImage& screen, const QImage& splash) {
    if (screen.isNull() || splash.isNull()) return false;
    // On a 1024x768 screen a picture of 640x480, for instance, would start at (192, 144).
    const QPoint origin((screen.width() - splash.width()) / 2,
                        (screen.height() - splash.height()) / 2);
    // Five spread points stand for the whole picture and must match exactly. Both images therefore
    // need the same pixel format, which the caller sees to by converting them to RGB32, and the
    // splash must be at least 601x461 for the last point to lie inside it.
    for (const QPoint p :
         {QPoint(5, 5), QPoint(100, 380), QPoint(300, 150), QPoint(438, 196), QPoint(600, 460)})
        if (screen.pixel(origin + p) != splash.pixel(p)) return false;
    return true;
}

// Pictures stored here outlast the run, unlike those in `home`, so a person can look at them after
// a failure.
QString screensDir() {
    const QString dir = (qv::testing::binDir() + QStringLiteral("/../tests/screens"));
    QDir().mkpath(dir);
    return dir;
}

// Gives each test its own installation and home directory, so a test may unregister components or
// write settings without touching the next one. Several runs within one test share both.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Missing build products or a missing X server skip the test instead of failing it. These
        // checks come before the installation is created, as it registers the same files.
        for (const char* needed : {"qvcomposer", "qvsettings.so", "qvnotices.so"})
            if (!QFile::exists(TempInstallation::built(QString::fromLatin1(needed))))
                GTEST_SKIP() << needed << " is not built";
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        installation = std::make_unique<TempInstallation>();
        // Tests start from a complete installation and then take away the part whose absence they
        // are about.
        ASSERT_TRUE(installation->registerComponent(
            TempInstallation::built(QStringLiteral("qvsettings.so"))));
        ASSERT_TRUE(installation->registerComponent(
            TempInstallation::built(QStringLiteral("qvnotices.so"))));
    }

    // Runs the program on the display until it ends by itself; `watch` is
    // called every 200 ms while it runs.
    RunResult Run(const XvfbServer& x, const QStringList& args = {}, int exitAfterMs = 300,
                  const std::function<void()>& watch = {}) {
        RunResult result;
        const QString log = home.filePath(QStringLiteral("messages.log"));
        // A test may run the program more than once. An old log would otherwise be read again if
        // the next run wrote none.
        QFile::remove(log);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QV_MACHINE_REGISTRY"), installation->registryFile());
        env.insert(QStringLiteral("QV_MESSAGE_LOG"), log);
        // Tests that watch the screen pass a longer time than the default of 300, so that there is
        // something to see between the polls.
        env.insert(QStringLiteral("QV_EXIT_AFTER_MS"), QString::number(exitAfterMs));
        env.insert(QStringLiteral("DISPLAY"), x.Display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Settings are looked up below this directory, so the user's own configuration neither
        // influences the run nor gets changed by it. KeepsTheFourMostRecentFilesInThePerUserKey
        // relies on this path when it prepares its file.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // A scale factor inherited from the developer's desktop would change window sizes and
        // pixels, which tests compare with fixed numbers.
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(TempInstallation::built(QStringLiteral("qvcomposer")), args);
        // `finished` stays false here, so the caller's assertion fails and shows the error string.
        if (!program.waitForStarted(10000)) {
            result.errors = program.errorString();
            return result;
        }
        QElapsedTimer clock;
        clock.start();
        // The wait is also the pause between two calls of `watch`. Time spent in `watch` comes on
        // top of the 200 ms, and the limit of 60 s is checked only between the rounds, so a slow
        // watch can overrun it.
        while (!program.waitForFinished(200) && clock.elapsed() < 60000)
            if (watch) watch();
        // Still running means the time limit was reached. The program is killed so that it does
        // not outlive the test, and the result keeps `finished` false.
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        } else {
            result.finished = program.exitStatus() == QProcess::NormalExit;
            result.exitCode = program.exitCode();
        }
        result.errors = QString::fromLocal8Bit(program.readAllStandardError());
        QFile file(log);
        // A log that was never created counts as no messages. Splitting by line is possible
        // because a line break inside a message is logged as the two characters "\n", as in
        // kText9115.
        if (file.open(QIODevice::ReadOnly))
            result.messages = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        return result;
    }

    QTemporaryDir home;
    // Created in SetUp() only after the checks for skipping, and therefore null in a skipped test.
    std::unique_ptr<TempInstallation> installation;
};

// One screen and the number of the message the program must give on it.
struct ScreenCase {
    int width;
    int height;
    int depth;
    const char* expectedMessage;  // empty: the program starts
};

// Adds the screen as a parameter to the common fixture, so SetUp() and a fresh installation apply
// to each case separately.
class DisplayLimits : public StartupTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(DisplayLimits, StartsOnlyOnAGoodEnoughScreen) {
    const ScreenCase c = GetParam();
    XvfbServer x(c.width, c.height, c.depth);
    // Checked first, because a program without a server would also fail to start and could be
    // mistaken for one that refuses the screen.
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    const RunResult r = Run(x);
    ASSERT_TRUE(r.finished) << r.errors.toStdString();
    if (*c.expectedMessage == '\0') {
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        EXPECT_EQ(r.messages, QStringList());
    } else {
        EXPECT_NE(r.exitCode, 0);
        const QString id = QString::fromLatin1(c.expectedMessage);
        // For "9102" the expected line is "dialog:qvnotices-219-9102", a tab and kText9102.
        // Comparing the whole list also rules out a second message.
        const QString line = QStringLiteral("dialog:qvnotices-219-") + id + '\t' +
                             (id == QLatin1String("9115") ? kText9115 : kText9102);
        EXPECT_EQ(r.messages, QStringList{line}) << r.errors.toStdString();
    }
}

// The cases sit on both sides of each limit: 800x600 starts, while 799x600 and 800x599 do not;
// depth 16 starts and 15 does not. The last case, 800x599 with depth 15, breaks both limits and
// expects 9115 alone, so the depth takes precedence over the size.
INSTANTIATE_TEST_SUITE_P(
    Screens, DisplayLimits,
    ::testing::Values(ScreenCase{1024, 768, 24, ""}, ScreenCase{800, 600, 24, ""},
                      ScreenCase{1024, 768, 16, ""}, ScreenCase{800, 599, 24, "9102"},
                      ScreenCase{799, 600, 24, "9102"}, ScreenCase{1024, 768, 15, "9115"},
                      ScreenCase{1024, 768, 8, "9115"}, ScreenCase{800, 599, 15, "9115"}),
    [](const auto& info) {
        // GoogleTest needs unique names of letters, digits and underscores. The last case becomes
        // "w800_h599_d15"; the depth has to be in it, since 800x599 occurs twice.
        return QStringLiteral("w%1_h%2_d%3")
            .arg(info.param.width)
            .arg(info.param.height)
            .arg(info.param.depth)
            .toStdString();
    });

TEST_F(StartupTest, AnEmptyProgramDirectoryEndsTheProgram) {
    qv::Registry::Batch batch;
    // The entry remains but is empty, so this covers an unusable value and not a missing one. It
    // must be written before Run() starts the program.
    batch.set(TempInstallation::kInstallKey, "ProgramDir", QString());
    qv::Registry::machine().apply(batch);
    XvfbServer x(1024, 768, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    const RunResult r = Run(x);
    ASSERT_TRUE(r.finished) << r.errors.toStdString();
    EXPECT_NE(r.exitCode, 0);
    // The store says so first, then the program.
    EXPECT_EQ(
        r.messages,
        (QStringList{QStringLiteral(
                         "fatal error\tqvsettings.dll : LoadConfig() : m_csLumetrionPath invalid."),
                     QStringLiteral("fatal error\tqvalbums.exe : g_csProgramDir invalid.")}));
}

// Here creating the store already fails. The next test gets past that step and fails at the
// interface, and the different messages tell the two apart.
TEST_F(StartupTest, AnUnregisteredConfigurationStoreEndsTheProgram) {
    ASSERT_TRUE(installation->unregisterComponent(
        TempInstallation::built(QStringLiteral("qvsettings.so"))));
    XvfbServer x(1024, 768, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    const RunResult r = Run(x);
    ASSERT_TRUE(r.finished) << r.errors.toStdString();
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.messages,
              QStringList{QStringLiteral("fatal error\tqvalbums.exe : CreateInstance failed")});
}

TEST_F(StartupTest, AStoreWithoutItsInterfaceEndsTheProgram) {
    const QString fake = TempInstallation::built(QStringLiteral("qvcomposer_nostore.so"));
    // Checked before anything is unregistered, because the substitute component is an optional
    // build product.
    if (!QFile::exists(fake)) GTEST_SKIP() << "qvcomposer_nostore.so is not built";
    // The real store has to go first, so that the substitute is the one registered in its place.
    ASSERT_TRUE(installation->unregisterComponent(
        TempInstallation::built(QStringLiteral("qvsettings.so"))));
    ASSERT_TRUE(installation->registerComponent(fake));
    XvfbServer x(1024, 768, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    const RunResult r = Run(x);
    ASSERT_TRUE(r.finished) << r.errors.toStdString();
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.messages,
              QStringList{QStringLiteral("fatal error\tqvalbums.exe : QueryInterface failed")});
}

TEST_F(StartupTest, WithoutTheMessageComponentTheDisplayMessageStillReachesTheUser) {
    ASSERT_TRUE(
        installation->unregisterComponent(TempInstallation::built(QStringLiteral("qvnotices.so"))));
    // One line short of the required height, which provokes message 9102 while the component that
    // normally shows it is unregistered.
    XvfbServer x(800, 599, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    const RunResult r = Run(x);
    ASSERT_TRUE(r.finished) << r.errors.toStdString();
    EXPECT_NE(r.exitCode, 0);
    // Must stop the test when it fails, since the lines below read the first entry. They check the
    // prefix and the number, not the full wording.
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_TRUE(r.messages[0].startsWith(QStringLiteral("fatal error\t")))
        << r.messages[0].toStdString();
    EXPECT_TRUE(r.messages[0].contains(QStringLiteral("9102"))) << r.messages[0].toStdString();
}

// The messages of a run without the one about printers: whether the machine
// has a printer is no concern of the tests that use this.
QStringList WithoutPrinterNotice(const QStringList& messages) {
    // The tab at the end of the prefix closes the number, so a longer number that begins with 9135
    // would be kept. The order of the rest is unchanged.
    QStringList out;
    for (const QString& m : messages)
        if (!m.startsWith(QStringLiteral("dialog:qvnotices-219-9135\t"))) out << m;
    return out;
}

// The X tools that look at the screen from outside (x11-utils, imagemagick).
bool haveScreenTools() {
    for (const char* tool : {"xwininfo", "xprop", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
    return true;
}

// These are options Qt itself takes from a command line. Read that way, "-platform" would swallow
// "-display" as the name of a platform plugin and the program would not come up.
TEST_F(StartupTest, ArgumentsOtherThanATemplateAreIgnored) {
    if (!haveScreenTools()) GTEST_SKIP() << "xwininfo, xprop or import is not installed";
    XvfbServer x(1024, 768, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    FrameInfo seen;
    const RunResult r =
        Run(x,
            {QStringLiteral("-platform"), QStringLiteral("-display"), QStringLiteral("--reverse"),
             QStringLiteral("-style"), QStringLiteral("-geometry")},
            1500, [&] {
                const FrameInfo info = findFrame(x.Display());
                // Keeps the last sighting of a visible window. Polls before it appears or after it
                // is gone do not overwrite it.
                if (info.viewable) seen = info;
            });
    ASSERT_TRUE(r.finished) << r.errors.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(WithoutPrinterNotice(r.messages), QStringList());
    // Neither "-platform" nor "-display" took effect: the window came up on our screen.
    EXPECT_TRUE(seen.viewable);
}

// Pixels of the sunburst of the children's party invitation (#ffd23f and #ffc300).
int PartyYellowPixels(const QImage& screen) {
    int n = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb p = screen.pixel(x, y);
            // The two colours are (255, 210, 63) and (255, 195, 0), and both pass all the limits.
            // White fails on green and blue; the margins leave room for slightly altered shades.
            if (qRed(p) > 235 && qGreen(p) > 180 && qGreen(p) < 225 && qBlue(p) < 90) ++n;
        }
    return n;
}

// What the desktop runs when a template is double-clicked.
TEST_F(StartupTest, OpensTheTemplateNamedOnTheCommandLineInThePageView) {
    if (!haveScreenTools()) GTEST_SKIP() << "xwininfo, xprop or import is not installed";
    // The sample content is built separately, so its absence skips the test.
    const QString design = QStringLiteral(QV_SAMPLES_DIR "/qvdata/drv/Einladung_Kinderparty.lqd");
    if (!QFile::exists(design)) GTEST_SKIP() << "the first-start content is not built";
    // Renamed, as a file manager may hand it over: the program goes by content.
    const QString renamed = home.filePath(QStringLiteral("Party für Lena.vorlage"));
    ASSERT_TRUE(QFile::copy(design, renamed));
    XvfbServer x(1024, 768, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    const QString shot = screensDir() + QStringLiteral("/command-line-template.png");
    QElapsedTimer clock;
    // Starts before the program does, so the 4500 ms below include the time for launching it. The
    // run's 6000 ms leave time for the picture after that.
    clock.start();
    int yellow = 0;
    const RunResult r = Run(x, {renamed}, 6000, [&] {
        // After the splash (3 s), once.
        if (clock.elapsed() < 4500 || yellow > 0) return;
        // At least 1, so that a picture without any yellow, or a failed one, still counts as taken
        // and is not repeated. Such a 1 stays far below the 40000 asked for at the end.
        yellow = std::max(
            1,
            PartyYellowPixels(screenshot(x.Display(), shot).convertToFormat(QImage::Format_RGB32)));
    });
    ASSERT_TRUE(r.finished) << r.errors.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(WithoutPrinterNotice(r.messages), QStringList());
    // The design fills a good part of the page view.
    EXPECT_GT(yellow, 40000) << "see " << shot.toStdString();
}

TEST_F(StartupTest, ATemplateThatCannotBeOpenedIsReportedAndTheWizardStarts) {
    const QString damaged = home.filePath(QStringLiteral("damaged.lqd"));
    {
        // The inner block closes the file, which writes its content to disk before the program
        // opens it.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("tirvan AG but nothing a template holds");
    }
    XvfbServer x(1024, 768, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    // One file exists with unusable content, the other does not exist; both must give the same
    // kind of message. The quote after the file name checks that the quoted path ends there.
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {damaged, "damaged.lqd\" could not be opened."},
        {home.filePath(QStringLiteral("missing.lqd")), "missing.lqd\" could not be opened."}};
    for (const auto& c : cases) {
        const RunResult r = Run(x, {c.path}, 1500);
        ASSERT_TRUE(r.finished) << r.errors.toStdString();
        // A file that cannot be opened is not fatal: the program reports it and still ends with 0,
        // unlike the failures of the installation above.
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        const QStringList messages = WithoutPrinterNotice(r.messages);
        // Guards the access to the first entry. On failure it prints the unfiltered list, printer
        // notice included.
        ASSERT_EQ(messages.size(), 1) << r.messages.join(u'|').toStdString();
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Print wizzard\t")))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(c.reason)))
            << messages[0].toStdString();
    }
}

TEST_F(StartupTest, KeepsTheFourMostRecentFilesInThePerUserKey) {
    const QString conf = home.filePath(QStringLiteral("config/tirvan_ag/lumetrion.conf"));
    {
        // The settings object must be destroyed before the run, as that writes its entries to the
        // file the program will read.
        QSettings settings(conf, QSettings::IniFormat);
        // Five entries, one more than the program keeps: File1 is "/d/1.lqd" and File5 is
        // "/d/5.lqd".
        for (int i = 1; i <= 5; ++i)
            settings.setValue(QStringLiteral("Recent File List/File%1").arg(i),
                              QStringLiteral("/d/%1.lqd").arg(i));
    }
    XvfbServer x(1024, 768, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    const RunResult r = Run(x);
    ASSERT_TRUE(r.finished) << r.errors.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();

    // A new object, so that the values come from the file as the program left it. File5 must be
    // gone, and the first four keep their places.
    QSettings settings(conf, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Recent File List"));
    EXPECT_EQ(settings.childKeys(), (QStringList{"File1", "File2", "File3", "File4"}));
    EXPECT_EQ(settings.value(QStringLiteral("File1")).toString(), "/d/1.lqd");
    EXPECT_EQ(settings.value(QStringLiteral("File4")).toString(), "/d/4.lqd");
}

TEST_F(StartupTest, ShowsTheSplashThenTheMaximisedMainWindow) {
    if (!haveScreenTools()) GTEST_SKIP() << "xwininfo, xprop or import is not installed";
    XvfbServer x(1024, 768, 24);
    ASSERT_TRUE(x.IsRunning()) << x.Error().toStdString();
    // Converted to the same format as the screenshots, since showsSplash() compares pixel values
    // directly.
    const QImage splash =
        QImage((qv::testing::sourceDir() + QStringLiteral("/qvcomposer/app/res/splash.png")))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(splash.isNull());
    const QString shot = home.filePath(QStringLiteral("screen.png"));

    // Each flag is set at the first sighting and never cleared, so the checks after the run ask
    // whether a state occurred at some poll.
    bool splashSeen = false, frameSeen = false, bothSeen = false, frameAloneSeen = false;
    FrameInfo frame;
    QString netWmState;
    QElapsedTimer sinceSplash;
    // Stays -1 if the window was seen before any splash; the last check is then left out.
    qint64 frameAfterSplashMs = -1;
    const RunResult r = Run(x, {}, 5000, [&] {
        // The window is asked for before the picture is taken. A window found here is normally
        // still there in the picture, so finding the splash as well means both were up together.
        const FrameInfo info = findFrame(x.Display());
        const QImage screen = screenshot(x.Display(), shot).convertToFormat(QImage::Format_RGB32);
        const bool splashNow = showsSplash(screen, splash);
        if (splashNow && !splashSeen) {
            splashSeen = true;
            // Counts from the first poll that saw the splash, which can be later than the moment
            // it appeared.
            sinceSplash.start();
        }
        if (info.viewable && !frameSeen) {
            frameSeen = true;
            frame = info;
            if (splashSeen) frameAfterSplashMs = sinceSplash.elapsed();
            // Asked while the window exists, because xprop needs a live window id; after the run
            // there would be nothing to query.
            netWmState = runTool(QStringLiteral("xprop"),
                                 {QStringLiteral("-display"), x.Display(), QStringLiteral("-id"),
                                  info.id, QStringLiteral("_NET_WM_STATE")});
        }
        if (info.viewable && splashNow && !bothSeen) {
            bothSeen = true;
            screen.save(screensDir() + QStringLiteral("/startup-splash-and-frame.png"));
        }
        if (info.viewable && !splashNow && !frameAloneSeen && screen.pixel(5, 5) != 0) {
            frameAloneSeen = true;
            screen.save(screensDir() + QStringLiteral("/startup-frame.png"));
        }
    });
    ASSERT_TRUE(r.finished) << r.errors.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.messages, QStringList());
    EXPECT_TRUE(splashSeen);
    ASSERT_TRUE(frameSeen);
    EXPECT_EQ(frame.size, QSize(1024, 768));
    // Maximised means both directions; either state alone would be a window stretched one way.
    EXPECT_TRUE(netWmState.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
                netWmState.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")))
        << netWmState.toStdString();
    // The splash closes itself after 3 s; after that only the frame shows.
    EXPECT_TRUE(frameAloneSeen);
    // Both together unless this machine took most of the splash's 3 s to start.
    if (frameAfterSplashMs >= 0 && frameAfterSplashMs < 2000) {
        // With the window seen less than 2000 ms after the splash, about a second of the splash's
        // 3 s should remain for a poll to catch both.
        EXPECT_TRUE(bothSeen);
    }
}

}  // namespace
