/*
 * Pushes a wait cursor onto Qt's override stack and pops it only if this object pushed one, so
 * scopes nest.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace qv {

WaitCursor::WaitCursor() {
    if (qGuiApp && QThread::currentThread() == qGuiApp->thread()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        shown_ = true;
    }
}

WaitCursor::~WaitCursor() {
    if (shown_ && qGuiApp) QGuiApplication::restoreOverrideCursor();
}

}  // namespace qv
