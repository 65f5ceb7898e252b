#pragma once

#include <functional>
#include <memory>

#include <QString>

class QWidget;

namespace qv::rasterkit {

// The modeless progress window of the colour reduction: a version label
// (item 101), a percentage (item 102) and a step caption (item 103). It is
// only opened when the process has widgets on this thread; the observer (for
// tests) hears every text the window is given either way.
class ProgressWindow {
public:
    using Observer = std::function<void(int item, const QString& text)>;

    ProgressWindow();
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void setStep(const char* caption);
    // Repaints only when the number changes.
    void setPercent(unsigned percent);
    QWidget* window() const { return window_.get(); }

    static void setObserver(Observer observer);
    // Sets the text of one item of a progress window (and tells the observer).
    static void setItemText(QWidget* window, int item, const QString& text);

private:
    std::unique_ptr<QWidget> window_;
    unsigned percent_ = ~0u;
};

}  // namespace qv::rasterkit
