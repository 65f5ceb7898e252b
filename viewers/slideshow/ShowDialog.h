#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include "ShowRun.h"
#include "Transition.h"

class QPushButton;

namespace qv::slideshow {

class Beeper;
class ScreenSaverInhibit;

// The full-screen show of one folder: a black window with the yellow strip at
// the left and the canvas beside it. Ends accepted when the show finished and
// rejected when it was cancelled (button, Escape, a picture that did not
// load, or a folder without pictures).
//
// Enter shows the next picture and Escape ends the show, as the buttons say;
// keys pressed during a transition take effect when it is over. Transitions
// are painted by a timer on the interface thread; pictures are prepared by
// the slide source (a worker thread in the program).
class ShowDialog : public QDialog {
public:
    struct Options {
        QString folder;
        QStringList patterns;
        Settings settings;
        // Shows the message for a picture that does not load.
        std::function<void(const QString& path)> reportLoadError;
        // For tests: the waits and the picture source (the program's when empty).
        Scheduler* scheduler = nullptr;
        SlideSource source;
        int transitionMs = kTransitionMs;
    };

    explicit ShowDialog(Options options, QWidget* parent = nullptr);
    ~ShowDialog() override;

    // The canvas's place in the window.
    QRect canvasRect() const;
    // What the canvas shows now (mid-transition: the current frame).
    const QImage& frame() const { return frame_; }
    bool isTransitionRunning() const { return transitionTimer_.isActive(); }
    int beepsRequested() const;
    ShowRun* run() const { return run_.get(); }

    // The layout of a window with the given inner size.
    static QRect canvasRectFor(const QSize& client, bool autoAdvance);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startShow();
    void layoutButtons();
    void present(const QImage& canvas, bool withTransition);
    void stepTransition();
    void endTransition();
    void nextPicture();
    void cancelShow();
    void ended(ShowRun::Outcome outcome);

    Options options_;
    std::unique_ptr<TimerScheduler> timerScheduler_;
    std::unique_ptr<ShowRun> run_;
    std::unique_ptr<Beeper> beeper_;
    std::unique_ptr<ScreenSaverInhibit> inhibit_;
    QPushButton* ok_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QImage frame_;
    QImage from_;
    QImage to_;
    QTimer transitionTimer_;
    QElapsedTimer transitionClock_;
    std::optional<int> queuedKey_;
    bool started_ = false;
};

}  // namespace qv::slideshow
