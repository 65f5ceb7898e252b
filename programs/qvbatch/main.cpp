// qvbatch: design templates without a window — inspect, render, export the
// preview, make templates from a label-product list, print. See qvbatch.1.
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include "BatchCommands.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "PrintCommand.h"
#include "ProductsCommand.h"
#include "platform/Language.h"

namespace {

// Converts to the locale's encoding, unlike the products listing, which is written as UTF-8. The
// text must bring its own line end.
void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// Offscreen unless the caller names a platform, so that no display is needed.
void ChooseOffscreenPlatform(int argc, char** argv) {
    // A variable that is set but empty counts as not set.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    // Accepts both "-platform x" and "-platform=x"; the 10 is the length of "-platform=", so
    // whatever follows the sign is ignored here.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The offscreen platform's note about a missing XDG_RUNTIME_DIR says nothing
// to a user of a command-line tool; every other message passes on.
QtMessageHandler g_defaultHandler = nullptr;
// Both the type and the start of the text must match before a message is dropped. The rest goes to
// the handler that was installed before this one.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (g_defaultHandler) g_defaultHandler(type, context, text);
}

// Takes the arguments without the program name and returns the exit status. Help that was asked
// for goes to standard output with kExitOk; usage shown because of a mistake goes to standard
// error with kExitUsage.
int Run(const QStringList& args) {
    using namespace qvbatch;
    if (args.isEmpty()) {
        Print(stderr, ProgramUsage());
        return kExitUsage;
    }
    const QString& first = args.front();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        // "help render" shows that command's usage, and words after the second are ignored.
        if (args.size() > 1) {
            if (const CommandSpec* spec = FindCommand(args[1])) {
                Print(stdout, CommandUsage(*spec));
                return kExitOk;
            }
            Print(stderr, QCoreApplication::translate(
                              "qvbatch", "qvbatch: unknown command '%1' (see 'qvbatch --help')\n")
                              .arg(args[1]));
            return kExitUsage;
        }
        Print(stdout, ProgramUsage());
        return kExitOk;
    }
    if (first == QLatin1String("--version")) {
        Print(stdout, VersionText());
        return kExitOk;
    }
    const CommandSpec* spec = FindCommand(first);
    if (!spec) {
        // The first word must be the command, so a leading dash here is reported as an unknown
        // option.
        Print(stderr, first.startsWith('-')
                          ? QCoreApplication::translate(
                                "qvbatch", "qvbatch: unknown option '%1' (see 'qvbatch --help')\n")
                                .arg(first)
                          : QCoreApplication::translate(
                                "qvbatch", "qvbatch: unknown command '%1' (see 'qvbatch --help')\n")
                                .arg(first));
        return kExitUsage;
    }
    ParsedCommand command;
    QString error;
    if (!ParseCommand(*spec, args.mid(1), &command, &error)) {
        Print(stderr,
              QStringLiteral("qvbatch: %1: %2\n").arg(QString::fromUtf8(spec->name), error));
        return kExitUsage;
    }
    // Reached only after parsing succeeds, so a faulty option next to the help option is reported
    // instead of the usage.
    if (command.help) {
        Print(stdout, CommandUsage(*spec));
        return kExitOk;
    }
    const QString name = QString::fromUtf8(spec->name);
    if (name == QLatin1String("info")) return RunInfo(command);
    if (name == QLatin1String("render")) return RunRender(command);
    if (name == QLatin1String("preview")) return RunPreview(command);
    if (name == QLatin1String("csv")) return RunCsv(command);
    if (name == QLatin1String("products")) return RunProducts(command);
    // Any command that FindCommand knows but that has no line above ends up here and prints. A new
    // command therefore needs its own test before this return.
    return RunPrint(command);
}

}  // namespace

int main(int argc, char** argv) {
    // The order matters: the filter and the platform must be in place before QGuiApplication is
    // constructed, since that is when Qt picks and loads its platform.
    g_defaultHandler = qInstallMessageHandler(FilterMessages);
    ChooseOffscreenPlatform(argc, argv);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("qvbatch"));
    QGuiApplication::setOrganizationName(QStringLiteral("tirvan_ag"));
    // Comes before Run, whose messages are looked up for translation as they are printed.
    qv::Language::install();
    // Qt has already taken its own options, such as -platform, out of this list; mid(1) drops the
    // program name.
    return Run(app.arguments().mid(1));
}
