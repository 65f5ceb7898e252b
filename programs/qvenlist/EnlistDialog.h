#pragma once

#include <QBasicTimer>
#include <QDialog>

#include "EnlistRunner.h"

class QLabel;
class QProgressBar;

// The registration program's window: the mode title, the library being worked
// on and a progress bar over the list. It starts working half a second after
// it opens and closes itself with OK when the list is done.
class EnlistDialog : public QDialog {
public:
    static constexpr int kStartTimerId = 1025;
    static constexpr int kStartDelayMs = 500;

    EnlistDialog(EnlistRunner::Mode mode, QStringList entries, QWidget* parent = nullptr);

    QProgressBar* progressBar() const { return progress_; }
    QString modeTitle() const;
    QString workingText() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void touchUpdateProgram();

    EnlistRunner::Mode mode_;
    QStringList entries_;
    QBasicTimer startTimer_;
    QLabel* title_ = nullptr;
    QLabel* working_ = nullptr;
    QProgressBar* progress_ = nullptr;
};
