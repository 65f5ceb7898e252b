#pragma once

#include <QDir>
#include <QString>
#include "TestPaths.h"

// Where the screenshots of the tests go (inside the build tree).
inline QString ScreenshotDir() {
    const QString dir = (qv::testing::binDir() + QStringLiteral("/../screenshots"));
    QDir().mkpath(dir);
    return dir;
}
