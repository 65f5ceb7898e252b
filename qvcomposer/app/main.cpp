// qvcomposer: the design wizard of the suite.
#include <QCoreApplication>

#include "QvcomposerApp.h"

int main(int argc, char** argv) {
    // The program ignores its command line: Qt sees only the program's name.
    static char fallbackName[] = "qvcomposer";
    char* programOnly[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int programArgc = 1;
    // The promotion bar's information pane is a web view: it needs shared
    // OpenGL contexts, which must be asked for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CQvcomposerApp app(programArgc, programOnly);
    return app.Run();
}
