// What qvcomposer makes of its command line.
#include <gtest/gtest.h>

#include <QProcess>

#include "CommandLine.h"
#include "TestPaths.h"

namespace {

// Passes argument lists to the parser in-process and compares the action, template path and
// ignored arguments it returns. A second test then starts the built program itself, because only a
// real process shows the exit code and what reaches each output stream. Both run from tables, and
// failures name the arguments or option concerned.
TEST(CommandLine, AFileOpensHelpAndVersionPrintAndTheRestIsIgnored) {
    using Action = CCommandLine::Action;
    const struct {
        QStringList args;
        Action action;
        const char* file;  // "" for none
        // Order counts in the comparison. Options take no value, so "-platform offscreen a.lqd"
        // makes offscreen the template and leaves -platform and a.lqd here.
        QStringList ignored;
    } cases[] = {
        {{}, Action::Run, "", {}},
        {{"card.lqd"}, Action::Run, "/home/anna/card.lqd", {}},
        {{"/tmp/x/../card.lqd"}, Action::Run, "/tmp/card.lqd", {}},
        {{"file:///tmp/Gr%C3%BC%C3%9Fe.lqd"}, Action::Run, "/tmp/Grüße.lqd", {}},
        {{"renamed.dat"}, Action::Run, "/home/anna/renamed.dat", {}},
        {{"a.lqd", "b.lqd"}, Action::Run, "/home/anna/a.lqd", {"b.lqd"}},
        {{"-platform", "offscreen", "a.lqd"},
         Action::Run,
         "/home/anna/offscreen",
         {"-platform", "a.lqd"}},
        {{"--reverse", "/p"}, Action::Run, "/p", {"--reverse"}},
        {{"--", "-odd.lqd"}, Action::Run, "/home/anna/-odd.lqd", {}},
        {{"--help"}, Action::Help, "", {}},
        {{"-h", "card.lqd"}, Action::Help, "/home/anna/card.lqd", {}},
        {{"--version", "--help"}, Action::Version, "", {"--help"}},
        {{"", "x.lqd"}, Action::Run, "/home/anna/x.lqd", {""}},
    };
    for (const auto& c : cases) {
        // The base folder is passed in, so relative names give the same paths wherever the test
        // runs.
        const CCommandLine line = CCommandLine::Parse(c.args, QStringLiteral("/home/anna"));
        const std::string where = c.args.join(u' ').toStdString();
        EXPECT_EQ(line.GetAction(), c.action) << where;
        // The expected path is UTF-8: read as Latin-1, the two bytes of "ü" would become two
        // characters.
        EXPECT_EQ(line.GetTemplate(), QString::fromUtf8(c.file)) << where;
        EXPECT_EQ(line.GetIgnored(), c.ignored) << where;
    }
}

// Help and version need neither a display nor an installation.
TEST(CommandLine, HelpAndVersionPrintWithoutADisplay) {
    const struct {
        const char* option;
        const char* starts;
    } cases[] = {{"--help", "Usage: qvcomposer [FILE.lqd]"},
                 {"--version", "qvcomposer (lumetrion) "}};
    for (const auto& c : cases) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An inherited QT_QPA_PLATFORM=offscreen would let a GUI start without a display and hide
        // the dependence.
        for (const char* gone : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(gone));
        env.insert(QStringLiteral("QV_MACHINE_REGISTRY"),
                   QStringLiteral("/nonexistent/registry.json"));
        program.setProcessEnvironment(env);
        program.start((qv::testing::binDir() + QStringLiteral("/qvcomposer")),
                      {QString::fromLatin1(c.option)});
        // Also false when the program could not start; the checks below need a finished process.
        ASSERT_TRUE(program.waitForFinished(20000)) << c.option;
        EXPECT_EQ(program.exitCode(), 0) << c.option;
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(QString::fromLatin1(c.starts)))
            << c.option << ": " << out.toStdString();
        EXPECT_TRUE(out.endsWith(u'\n'));
        EXPECT_EQ(program.readAllStandardError(), QByteArray()) << c.option;
    }
}

}  // namespace
