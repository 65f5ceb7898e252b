#pragma once

// Posted input for drag tests: the events wait in the queue until the drag's
// own event loop takes them, as a person's mouse would.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qv::testing {

inline void postMouse(QWidget* widget, QEvent::Type type, QPoint position,
                      Qt::MouseButton button = Qt::NoButton,
                      Qt::MouseButtons buttons = Qt::LeftButton) {
    QCoreApplication::postEvent(
        widget, new QMouseEvent(type, QPointF(position), QPointF(widget->mapToGlobal(position)),
                                button, buttons, Qt::NoModifier));
}

inline void postMove(QWidget* widget, QPoint position) {
    postMouse(widget, QEvent::MouseMove, position);
}

inline void postRelease(QWidget* widget, QPoint position) {
    postMouse(widget, QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
}

inline void postRightPress(QWidget* widget, QPoint position) {
    postMouse(widget, QEvent::MouseButtonPress, position, Qt::RightButton,
              Qt::LeftButton | Qt::RightButton);
}

inline void postKey(QWidget* widget, int key) {
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

}  // namespace qv::testing
