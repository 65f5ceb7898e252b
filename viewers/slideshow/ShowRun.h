#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QObject>
#include <QSize>

#include "PictureWalk.h"
#include "SlideLoader.h"
#include "SlideshowSettings.h"

namespace qv::slideshow {

// Waits of a show: one pending wait at a time. The program's scheduler is a
// single-shot timer; tests drive a clock of their own.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void start(int ms, std::function<void()> fire) = 0;
    virtual void stop() = 0;
};

// Prepares a slide (load and compose), calling done on the interface thread.
using SlideSource =
    std::function<void(const QString& path, const QSize& canvas, std::function<void(Slide)> done)>;

// The course of one show, without widgets: which picture appears when, with
// or without a transition, and how the show ends.
//   1. the first picture is found and prepared, then shown after interval × 500 ms
//      with the transition;
//   2. after each picture appears (its transition done), the next one is
//      prepared and, with automatic advance, a timer of interval × 1000 ms runs;
//   3. the timer or next() shows the prepared picture (with the transition only
//      under automatic advance);
//   4. after the last picture the show holds it for interval × 500 ms and ends
//      as finished; a picture that does not load ends it as cancelled after
//      loadFailed; an empty folder ends it at once as cancelled.
class ShowRun : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Finished, Cancelled };

    ShowRun(QString folder, QStringList patterns, Settings settings, QSize canvas,
            Scheduler& scheduler, SlideSource source, QObject* parent = nullptr);

    void start();
    // The "next picture" command (button or Enter); ignored while a picture is
    // on its way in or the show is ending.
    void next();
    // The dialog reports the end of a transition it was asked to paint.
    void transitionDone();
    void cancel();

    bool isOver() const { return over_; }
    bool isTransitionRunning() const { return inTransition_; }
    const Settings& settings() const { return settings_; }

signals:
    void present(const QImage& canvas, bool withTransition);
    void beep(int frequencyHz);
    void loadFailed(const QString& path, const QString& reason);
    void ended(qv::slideshow::ShowRun::Outcome outcome);

private:
    void show(bool withTransition);
    void afterPresent();
    void prepareNext();
    void slideReady(Slide slide);
    void finish(Outcome outcome);

    PictureWalk walk_;
    Settings settings_;
    QSize canvas_;
    Scheduler& scheduler_;
    SlideSource source_;
    std::optional<Slide> ready_;  // the prepared next picture
    bool first_ = true;
    bool loading_ = false;
    bool wantNext_ = false;  // next() came while the picture was still loading
    bool inTransition_ = false;
    bool ending_ = false;
    bool over_ = false;
    // Lets a late load callback know the run is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The program's scheduler: a single-shot timer.
class TimerScheduler final : public Scheduler {
public:
    TimerScheduler();
    ~TimerScheduler() override;
    void start(int ms, std::function<void()> fire) override;
    void stop() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The program's slide source: pictures read by the imaging layer are decoded
// on a worker thread; GIF and TIFF pictures are read by the raster libraries
// on the interface thread (they may show their own messages).
void prepareSlideAsync(const QString& path, const QSize& canvas, std::function<void(Slide)> done);

}  // namespace qv::slideshow
