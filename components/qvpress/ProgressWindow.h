#pragma once

#include <QDialog>

class QLabel;

namespace qvpress {

// The window shown while a job runs (dialog 1000): the pages started and the
// print calls made in this job, and "Cancel printing", which clears the job's
// continue flag.
class ProgressWindow : public QDialog {
public:
    explicit ProgressWindow(bool* continueFlag, QWidget* owner = nullptr);

    void setCounters(int pages, int objects);
    // Brings the window to the front (called before each print call).
    void focusWindow();

private:
    bool* continueFlag_;
    QLabel* pages_;
    QLabel* objects_;
};

}  // namespace qvpress
