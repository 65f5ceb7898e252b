#pragma once

#include <functional>

#include <QPoint>
#include <QPointer>

class QWidget;

namespace qv {

// The modal mouse drag of a rubber-band frame, a handle or a rotation: the
// target widget takes the mouse (and the keyboard), a nested event loop runs
// until the drag ends, and the caller's function hears every new mouse
// position in the target's coordinates.
//
//   qv::DragLoop loop(view);
//   loop.setMoveHandler([&](QPoint p) { frame = frameAt(p); overlay.update(); });
//   switch (loop.run(pressPoint)) { ... }
//
// The drag ends
//  - committed on the release of the left button (the release position is
//    reported first when it differs from the last one);
//  - cancelled on Escape, on a press of the right button, when the target is
//    hidden or destroyed, or by cancel(); the caller then puts its start
//    state back;
//  - refused at once, without a loop, when another widget holds the mouse or
//    the target is not visible.
// Other input (keys, wheel, clicks on other windows) is swallowed while the
// drag runs; painting and timers go on, so an overlay repaints during the drag.
// Drags do not nest: run() inside a running drag is refused.
class DragLoop {
public:
    enum class Result { Committed, Cancelled, Refused };
    using MoveHandler = std::function<void(const QPoint& position)>;

    explicit DragLoop(QWidget* target);
    ~DragLoop();
    DragLoop(const DragLoop&) = delete;
    DragLoop& operator=(const DragLoop&) = delete;

    // Called for each mouse position that differs from the previous one.
    void setMoveHandler(MoveHandler handler) { onMove_ = std::move(handler); }

    // Runs the drag for a press at start (target coordinates).
    Result run(const QPoint& start);
    // Ends a running drag as cancelled (e.g. from a timer or the move handler).
    void cancel();

    bool isRunning() const { return running_; }
    // The last position reported (start before the first move).
    QPoint lastPosition() const { return last_; }

    // True while any drag loop runs in this process.
    static bool anyRunning();

private:
    class Filter;
    void moveTo(const QPoint& position);
    void finish(Result result);

    QPointer<QWidget> target_;
    MoveHandler onMove_;
    QPoint last_;
    bool running_ = false;
    Result result_ = Result::Refused;
    std::function<void()> quit_;
};

}  // namespace qv
