#include "Progress.h"

#include <QCoreApplication>

#include <unistd.h>

namespace qvbatch {

Progress::Progress(bool enabled, int steps, std::FILE* stream)
    : enabled_(enabled), steps_(steps), stream_(stream) {
    timer_.start();
}

Progress::~Progress() {
    // A run that ends early still leaves the terminal on a fresh line.
    if (enabled_ && lineOpen_) std::fputc('\n', stream_);
}

bool Progress::stderrIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

void Progress::show(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const int width = int(bytes.size());
    // Blanks over what a longer previous text left on the line.
    std::fprintf(stream_, "\r%s%*s", bytes.constData(), lastWidth_ > width ? lastWidth_ - width : 0,
                 "");
    std::fflush(stream_);
    lastWidth_ = width;
    lineOpen_ = true;
}

void Progress::step(const QString& what) {
    if (!enabled_) return;
    ++current_;
    show(QStringLiteral("qvbatch: [%1/%2] %3 ...  %4 s")
             .arg(current_)
             .arg(steps_)
             .arg(what)
             .arg(double(timer_.elapsed()) / 1000.0, 0, 'f', 1));
}

void Progress::finish() {
    if (!enabled_) return;
    show(QCoreApplication::translate("qvbatch", "qvbatch: done in %1 s")
             .arg(double(timer_.elapsed()) / 1000.0, 0, 'f', 1));
    std::fputc('\n', stream_);
    std::fflush(stream_);
    lineOpen_ = false;
}

}  // namespace qvbatch
