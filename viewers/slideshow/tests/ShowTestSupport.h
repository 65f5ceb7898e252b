#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include "slideshow/ShowRun.h"

// A clock the test moves by hand: it records every wait the show asks for.
class ManualScheduler final : public qv::slideshow::Scheduler {
public:
    void start(int ms, std::function<void()> fire) override {
        waits.push_back(ms);
        pending_ = std::move(fire);
    }
    void stop() override { pending_ = nullptr; }
    bool hasPending() const { return static_cast<bool>(pending_); }
    // Lets the pending wait run out.
    void elapse() {
        auto fire = std::move(pending_);
        pending_ = nullptr;
        if (fire) fire();
    }
    std::vector<int> waits;

private:
    std::function<void()> pending_;
};

// Pictures that are one colour each, named by their file; a name with "bad"
// does not load.
inline void syncSource(const QString& path, const QSize& canvas,
                       std::function<void(qv::slideshow::Slide)> done) {
    qv::slideshow::Slide slide;
    slide.path = path;
    if (path.contains(QLatin1String("bad"))) {
        slide.reason = QStringLiteral("damaged");
    } else {
        slide.canvas = QImage(canvas, QImage::Format_RGB32);
        slide.canvas.fill(qHash(path) | 0xFF000000u);
    }
    done(slide);
}

// A folder with empty files of the given names.
QTemporaryDir* makeFolder(const QStringList& names);
