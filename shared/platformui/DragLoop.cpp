/*
 * Runs a mouse drag as a nested event loop, so the caller gets the outcome as a return value.
 * While it runs, a filter on the application turns mouse and key events into moves, a commit or a
 * cancellation, and swallows them. Every ending goes through finish, which records the result and
 * quits the loop; run then undoes the filter and the grabs.
 */
#include "platformui/DragLoop.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qv {

namespace {
// Counts across all objects, so that only one drag can run in the application at a time.
int g_runningLoops = 0;
}

// Sees every event of the application while the drag runs.
class DragLoop::Filter : public QObject {
public:
    explicit Filter(DragLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                handleMouse(receiver, static_cast<QMouseEvent*>(event));
                // Swallowed even when nothing came of it, so no widget reacts to the mouse during
                // the drag.
                return true;
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                    loop_.finish(Result::Cancelled);
                return true;
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                return true;
            case QEvent::Hide:
                // A hidden target cannot go on being dragged over. The event is still passed on,
                // as the widget needs it.
                if (receiver == loop_.target_.data()) loop_.finish(Result::Cancelled);
                return false;
            default:
                return false;
        }
    }

private:
    void handleMouse(QObject* receiver, QMouseEvent* mouse) {
        QWidget* target = loop_.target_.data();
        if (!target) return;
        // Positions of events sent to the target itself are taken as they
        // are; others (grabbed elsewhere, other windows) go through the screen.
        const QPoint position = receiver == target
                                    ? mouse->position().toPoint()
                                    : target->mapFromGlobal(mouse->globalPosition().toPoint());
        switch (mouse->type()) {
            case QEvent::MouseMove:
                loop_.moveTo(position);
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (mouse->button() == Qt::RightButton) loop_.finish(Result::Cancelled);
                break;
            case QEvent::MouseButtonRelease:
                if (mouse->button() == Qt::LeftButton) {
                    // The release may come at a place no move event reported, so the move handler
                    // gets it before the commit. If that handler cancels, the finish below does
                    // nothing.
                    loop_.moveTo(position);
                    loop_.finish(Result::Committed);
                }
                break;
            default:
                break;
        }
    }

    DragLoop& loop_;
};

DragLoop::DragLoop(QWidget* target) : target_(target) {}

DragLoop::~DragLoop() {
    cancel();
}

bool DragLoop::anyRunning() {
    return g_runningLoops > 0;
}

DragLoop::Result DragLoop::run(const QPoint& start) {
    QWidget* target = target_.data();
    // The counter is checked besides running_ because finish clears running_ while run is still
    // unwinding.
    if (!target || !target->isVisible() || running_ || g_runningLoops > 0) return Result::Refused;
    QWidget* grabber = QWidget::mouseGrabber();
    // Another widget's mouse grab is left alone; the drag is refused instead.
    if (grabber && grabber != target) return Result::Refused;

    last_ = start;
    running_ = true;
    // Stands as the result if the event loop ends without finish being called.
    result_ = Result::Cancelled;
    ++g_runningLoops;

    Filter filter(*this);
    qApp->installEventFilter(&filter);
    // The filter is the context object, so the connection ends with it when run returns.
    QObject::connect(target, &QObject::destroyed, &filter, [this] { finish(Result::Cancelled); });
    // The offscreen platform has no grabs (and warns); the filter above sees
    // every event anyway.
    const bool grabs = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (grabs) {
        target->grabMouse();
        target->grabKeyboard();
    }

    QEventLoop events;
    quit_ = [&events] { events.quit(); };
    // A loop may have been ended by the move handler before exec() starts.
    if (running_) events.exec(QEventLoop::DialogExec);
    // The function refers to the local event loop and must not outlive it.
    quit_ = nullptr;

    qApp->removeEventFilter(&filter);
    // The target may have been deleted during the drag, so the pointer is fetched again.
    if (QWidget* still = target_.data(); still && grabs) {
        still->releaseKeyboard();
        still->releaseMouse();
    }
    --g_runningLoops;
    running_ = false;
    return result_;
}

void DragLoop::cancel() {
    if (running_) finish(Result::Cancelled);
}

void DragLoop::moveTo(const QPoint& position) {
    // A repeated position is not reported, and neither is the start until the mouse has left it.
    if (!running_ || position == last_) return;
    last_ = position;
    if (onMove_) onMove_(position);
    // The handler may have deleted the target.
    if (!target_) finish(Result::Cancelled);
}

void DragLoop::finish(Result result) {
    // The first ending counts; later calls cannot change its result.
    if (!running_) return;
    result_ = result;
    running_ = false;
    if (quit_) quit_();
}

}  // namespace qv
