/*
 * Sorts the arguments in one pass from left to right into an action, one template path and a list
 * of ignored arguments, and supplies the help and version texts. The first argument that fits
 * wins: later ones of the same kind are ignored.
 */
#include "CommandLine.h"

#include <QDir>
#include <QUrl>

#ifndef QVCOMPOSER_VERSION
// Has to be a string literal, because VersionText joins it to its neighbours at compile time.
#define QVCOMPOSER_VERSION "1.0.0"
#endif

// The arguments must come without the program name, which would be taken for the template.
CCommandLine CCommandLine::Parse(const QStringList& arguments, const QString& currentDir) {
    CCommandLine line;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && line.m_action == Action::Run) {
            if (argument == u"--help" || argument == u"-h") {
                line.m_action = Action::Help;
                continue;
            }
            if (argument == u"--version") {
                line.m_action = Action::Version;
                continue;
            }
        }
        // After "--" even "--help" is a file name.
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" does not count as an option and is taken as a path.
        const bool option = !optionsEnded && argument.startsWith(u'-') && argument.size() > 1;
        if (!option && line.m_strTemplate.isEmpty() && !argument.isEmpty()) {
            // The desktop gives a path; a "file://" address from a file manager is one too.
            QString path = argument;
            if (path.startsWith(QStringLiteral("file://"))) path = QUrl(path).toLocalFile();
            // With currentDir "/home/u", "x/../a.lqd" becomes "/home/u/a.lqd"; an absolute path
            // keeps its place.
            line.m_strTemplate = QDir::cleanPath(QDir(currentDir).absoluteFilePath(path));
            continue;
        }
        // Unknown options, further file names and empty arguments end here.
        line.m_ignored << argument;
    }
    return line;
}

QString CCommandLine::HelpText() {
    return QStringLiteral(
        "Usage: qvcomposer [FILE.lqd]\n"
        "       qvcomposer --help | --version\n"
        "The print wizard of lumetrion: design greeting cards, business cards, labels,\n"
        "CD labels, calendars and mug prints in six steps.\n"
        "\n"
        "  FILE.lqd       open this design template in the page view (step 3)\n"
        "  -h, --help     show this help and exit\n"
        "  --version      show the version and exit\n"
        "\n"
        "Any other argument is ignored. A template that cannot be opened is reported\n"
        "with its reason, and the wizard starts with the choice of a category.\n"
        "qvbatch(1) works on templates without a window.\n");
}

QString CCommandLine::VersionText() {
    return QStringLiteral("qvcomposer (lumetrion) " QVCOMPOSER_VERSION "\n");
}
