#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// Works through a list of component libraries, registering or unregistering
// each one, and reports every failing step. The dialog drives it; tests drive
// it directly.
class EnlistRunner {
public:
    enum class Mode { Register, Unregister };

    struct Callbacks {
        std::function<void(const QString& name)> working;  // the library being worked on
        std::function<void(const QString& text)> message;  // an OK box that waits for the user
        std::function<void(int position)> progress;        // 1 ... list size
    };

    // `entries` are the list's library names, entry 1 first. Entry 1 is the
    // platform run-time entry, handled only on the one platform that needs it
    // (never here).
    EnlistRunner(Mode mode, QStringList entries, Callbacks callbacks);

    // Registration works from the first entry to the last, removal from the last to the first.
    void run();

    // The mode of a command line: "0" as its first character unregisters.
    static Mode modeFromCommandLine(const QString& commandLine);

private:
    void process(const QString& name);

    Mode mode_;
    QStringList entries_;
    Callbacks cb_;
};
