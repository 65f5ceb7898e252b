// qvcomposer: the design wizard of the suite.
#include <cstdio>

#include <QCoreApplication>
#include <QDir>

#include "CommandLine.h"
#include "QvcomposerApp.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CCommandLine line = CCommandLine::Parse(arguments, QDir::currentPath());
    // Help and version need no display and no installation.
    if (line.GetAction() != CCommandLine::Action::Run) {
        const QString text = line.GetAction() == CCommandLine::Action::Help
                                 ? CCommandLine::HelpText()
                                 : CCommandLine::VersionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Qt sees only the program's name: no argument, not even a Qt option,
    // changes what the program does.
    static char fallbackName[] = "qvcomposer";
    char* programOnly[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int programArgc = 1;
    // The promotion bar's information pane is a web view: it needs shared
    // OpenGL contexts, which must be asked for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CQvcomposerApp app(programArgc, programOnly);
    app.SetStartupTemplate(line.GetTemplate());
    return app.Run();
}
