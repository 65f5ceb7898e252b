/*
 * Runs a show as a state machine driven by three kinds of events: a slide is ready, a wait is
 * over, or the dialog reports a command or the end of a transition. Preparing goes one picture
 * ahead: prepareNext() asks the source, slideReady() stores the result in ready_, and show() hands
 * it out and leads to the next prepareNext(). The flags decide which events count in the current
 * state, and finish() is the single way out. The scheduler is held by reference and must outlive
 * the run.
 */
#include "ShowRun.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace qv::slideshow {

ShowRun::ShowRun(QString folder, QStringList patterns, Settings settings, QSize canvas,
                 Scheduler& scheduler, SlideSource source, QObject* parent)
    : QObject(parent),
      walk_(std::move(folder), std::move(patterns)),
      settings_(settings),
      canvas_(canvas),
      scheduler_(scheduler),
      source_(std::move(source)) {}

void ShowRun::start() {
    first_ = true;
    prepareNext();
}

void ShowRun::prepareNext() {
    const std::optional<QString> path = walk_.next();
    if (!path) {
        if (first_) {
            finish(Outcome::Cancelled);  // nothing to show
            return;
        }
        ending_ = true;
        // afterPresent() may just have started the full picture time; the shorter hold for the
        // last picture replaces it.
        scheduler_.stop();
        scheduler_.start(lastPictureHoldMs(settings_), [this] { finish(Outcome::Finished); });
        return;
    }
    const int frequency = beepFrequencyFor(loadRouteFor(*path));
    if (frequency > 0) {
        emit beep(frequency);
    }
    loading_ = true;
    // The callback may come after the run is destroyed or over. The weak pointer is then expired,
    // or the flag is false, and this is not touched.
    std::weak_ptr<bool> alive = alive_;
    source_(*path, canvas_, [this, alive](Slide slide) {
        const std::shared_ptr<bool> running = alive.lock();
        if (running && *running) {
            slideReady(std::move(slide));
        }
    });
}

void ShowRun::slideReady(Slide slide) {
    loading_ = false;
    if (over_) {
        return;
    }
    if (!slide.ok()) {
        scheduler_.stop();
        emit loadFailed(slide.path, slide.reason);
        finish(Outcome::Cancelled);
        return;
    }
    ready_ = std::move(slide);
    if (first_) {
        // From here on next() is accepted, so Enter during the first delay shows the picture at
        // once.
        first_ = false;
        scheduler_.start(firstPictureDelayMs(settings_), [this] { show(true); });
    } else if (wantNext_) {
        wantNext_ = false;
        next();
    }
}

void ShowRun::next() {
    if (over_ || ending_ || inTransition_ || first_) {
        return;
    }
    scheduler_.stop();
    if (!ready_) {
        // The wait ended or Enter came before the picture was ready; slideReady() then calls
        // next() again as soon as it is.
        wantNext_ = loading_;
        return;
    }
    show(settings_.autoAdvance);
}

void ShowRun::show(bool withTransition) {
    if (!ready_ || over_) {
        return;
    }
    const QImage canvas = ready_->canvas;
    // ready_ is emptied and inTransition_ set before the signal, because the receiver may call
    // transitionDone() from inside it, and that already prepares the next picture.
    ready_.reset();
    inTransition_ = withTransition;
    emit present(canvas, withTransition);
    if (!withTransition) {
        afterPresent();
    }
}

void ShowRun::transitionDone() {
    if (!inTransition_) {
        return;
    }
    inTransition_ = false;
    afterPresent();
}

void ShowRun::afterPresent() {
    if (over_) {
        return;
    }
    if (settings_.autoAdvance) {
        scheduler_.start(pictureTimeMs(settings_), [this] { next(); });
    }
    prepareNext();
}

void ShowRun::cancel() {
    finish(Outcome::Cancelled);
}

void ShowRun::finish(Outcome outcome) {
    if (over_) {
        return;
    }
    // Set before anything is emitted, so a call that comes back from a receiver returns early and
    // ended is sent only once.
    over_ = true;
    inTransition_ = false;
    scheduler_.stop();
    *alive_ = false;
    emit ended(outcome);
}

struct TimerScheduler::Impl {
    QTimer timer;
    std::function<void()> fire;
};

TimerScheduler::TimerScheduler() : impl_(std::make_unique<Impl>()) {
    impl_->timer.setSingleShot(true);
    QObject::connect(&impl_->timer, &QTimer::timeout, [impl = impl_.get()] {
        // The callback is moved out before it runs, as it may call start() or stop(), which
        // overwrite the stored function.
        auto fire = std::move(impl->fire);
        impl->fire = nullptr;
        if (fire) {
            fire();
        }
    });
}

TimerScheduler::~TimerScheduler() = default;

void TimerScheduler::start(int ms, std::function<void()> fire) {
    // A wait that is still pending is dropped: its callback is replaced and the timer starts over.
    impl_->fire = std::move(fire);
    impl_->timer.start(std::max(0, ms));
}

void TimerScheduler::stop() {
    impl_->timer.stop();
    impl_->fire = nullptr;
}

void prepareSlideAsync(const QString& path, const QSize& canvas, std::function<void(Slide)> done) {
    if (!loadsOffThread(loadRouteFor(path))) {
        // Let the caller finish its current step first, as the worker would.
        QTimer::singleShot(
            0, [path, canvas, done = std::move(done)] { done(prepareSlide(path, canvas)); });
        return;
    }
    // The watcher has no parent and deletes itself after delivering the result. It is connected
    // before it gets the future, so a quick finish is not missed.
    auto* watcher = new QFutureWatcher<Slide>();
    QObject::connect(watcher, &QFutureWatcher<Slide>::finished, watcher,
                     [watcher, done = std::move(done)] {
                         done(watcher->result());
                         watcher->deleteLater();
                     });
    watcher->setFuture(QtConcurrent::run(prepareSlide, path, canvas));
}

}  // namespace qv::slideshow
