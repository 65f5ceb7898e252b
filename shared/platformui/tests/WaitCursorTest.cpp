// The wait cursor of a scope: shown on the interface thread, taken back on
// every way out, never touched from a worker thread.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include <QCursor>
#include <QGuiApplication>

#include "platformui/WaitCursor.h"

namespace {

// overrideCursor() gives the top of Qt's stack of override cursors, or null when the stack is
// empty, so the pointer is tested before its shape is read.
bool waitCursorShown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursor, ShownForTheScopeAndNestedScopesUnwindInOrder) {
    ASSERT_FALSE(waitCursorShown());
    {
        const qv::WaitCursor outer;
        EXPECT_TRUE(waitCursorShown());
        {
            const qv::WaitCursor inner;
            EXPECT_TRUE(waitCursorShown());
        }
        // Leaving the inner scope may take back one entry only; the one of the outer object must
        // still be there.
        EXPECT_TRUE(waitCursorShown());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, AnExceptionTakesItBack) {
    try {
        const qv::WaitCursor wait;
        throw std::runtime_error("conversion failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, AWorkerThreadLeavesTheCursorAlone) {
    // Starts as true, so the check after the join passes only if the worker ran and wrote false.
    bool shownInWorker = true;
    std::thread worker([&] {
        const qv::WaitCursor wait;
        shownInWorker = QGuiApplication::overrideCursor() != nullptr;
    });
    // The worker writes shownInWorker through a reference without a lock, so it may be read only
    // after the join.
    worker.join();
    EXPECT_FALSE(shownInWorker);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
