/*
 * Walks the list of library names and, for each entry after the first, loads the library, calls
 * its registering or unregistering entry point and unloads it again. run() picks the direction and
 * reports positions, process() handles one library, and everything the user sees leaves through
 * callbacks that may be left empty. A failing step is reported and the walk goes on with the next
 * entry.
 */
#include "EnlistRunner.h"

#include <QCoreApplication>

#include "platform/HResult.h"
#include "platform/PlainLibrary.h"

EnlistRunner::EnlistRunner(Mode mode, QStringList entries, Callbacks callbacks)
    : mode_(mode), entries_(std::move(entries)), cb_(std::move(callbacks)) {}

EnlistRunner::Mode EnlistRunner::modeFromCommandLine(const QString& commandLine) {
    return commandLine.startsWith('0') ? Mode::Unregister : Mode::Register;
}

void EnlistRunner::run() {
    const int count = static_cast<int>(entries_.size());
    // Entry 1 is the platform run-time library, which only one old platform
    // needed registered; its position still counts on the progress bar.
    if (mode_ == Mode::Register) {
        for (int pos = 1; pos <= count; ++pos) {
            if (pos > 1) process(entries_[pos - 1]);
            if (cb_.progress) cb_.progress(pos);
        }
    } else {
        for (int pos = count; pos >= 1; --pos) {
            if (pos > 1) process(entries_[pos - 1]);
            if (cb_.progress) cb_.progress(pos);
        }
    }
}

void EnlistRunner::process(const QString& name) {
    auto say = [this](const QString& text) {
        if (cb_.message) cb_.message(text);
    };
    if (cb_.working) cb_.working(name);

    qv::PlainLibrary library;
    const bool loaded = library.load(name);
    if (!loaded) say(name + QCoreApplication::translate("EnlistRunner", "\nError:LoadLibrary"));

    const char* entry = mode_ == Mode::Register ? "DllRegisterServer" : "DllUnregisterServer";
    using EntryFn = qv::HRESULT (*)();
    // Stays null after a failed load, so a missing library gives this message on top of the load
    // message.
    auto fn = loaded ? library.function<EntryFn>(entry) : nullptr;
    if (!fn) say(name + QCoreApplication::translate("EnlistRunner", "Error: GetProcAdress"));

    if (fn && fn() != qv::S_OK)
        say(mode_ == Mode::Register
                ? QCoreApplication::translate("EnlistRunner", "Fehler DllRegisterServer")
                : QCoreApplication::translate("EnlistRunner", "Fehler DllUnregisterServer"));

    // Runs after a failed load too, where it returns false and gives the third message. fn points
    // into the library and must not be called past here.
    if (!library.unload())
        say(name + QCoreApplication::translate("EnlistRunner", "Error: FreeLibrary"));
}
