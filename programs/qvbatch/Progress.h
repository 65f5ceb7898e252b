#pragma once

#include <cstdio>

#include <QElapsedTimer>
#include <QString>

namespace qvbatch {

// The steps of a long run on one line of standard error, rewritten in place
// ("qvbatch: [2/4] rendering at 600 dpi  0.4 s"); silent unless enabled.
class Progress {
public:
    Progress(bool enabled, int steps, std::FILE* stream = stderr);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Starts the next step.
    void step(const QString& what);
    // A run that learns of more steps on its way (the sheets of a merge).
    void addSteps(int more) { steps_ += more; }
    // Ends the line with "done" and the time taken.
    void finish();

    // Whether progress is shown by default: standard error is a terminal.
    static bool stderrIsTerminal();

private:
    void show(const QString& text);

    bool enabled_;
    int steps_;
    int current_ = 0;
    bool lineOpen_ = false;
    int lastWidth_ = 0;
    std::FILE* stream_;
    QElapsedTimer timer_;
};

}  // namespace qvbatch
