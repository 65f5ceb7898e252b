#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace qv::fullview {

// "Statusanzeige": the progress of unsealing a picture (modeless, no
// cancelling: its "Abbruch" button stays hidden).
class ProgressWindow : public QDialog {
public:
    explicit ProgressWindow(const QString& activity, QWidget* parent = nullptr);

    // Shows a whole-number percentage when it differs from the last one shown.
    // Returns 0 after a change, else the value.
    int report(double percent);
    int shown() const { return last_; }

private:
    QProgressBar* bar_ = nullptr;
    QLabel* percent_ = nullptr;
    int last_ = -1;
};

}  // namespace qv::fullview
