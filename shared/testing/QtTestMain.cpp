// Test main for tests that need a widget application. The platform is offscreen
// unless QT_QPA_PLATFORM says otherwise (xvfb-run sets DISPLAY and a test may ask for xcb).
#include <gtest/gtest.h>

#include <QApplication>

#include "TestEnvironment.h"

int main(int argc, char** argv) {
    qv::testing::applyTestEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
