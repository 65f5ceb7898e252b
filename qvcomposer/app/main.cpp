// qvcomposer: the design wizard of the suite.
#include "QvcomposerApp.h"

int main(int argc, char** argv) {
    // The program ignores its command line: Qt sees only the program's name.
    static char fallbackName[] = "qvcomposer";
    char* programOnly[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int programArgc = 1;
    CQvcomposerApp app(programArgc, programOnly);
    return app.Run();
}
