#pragma once

#include <QDir>
#include <QString>

// Where the screenshots of the tests go (inside the build tree).
inline QString ScreenshotDir() {
    const QString dir = QStringLiteral(QV_BIN_DIR "/../screenshots");
    QDir().mkpath(dir);
    return dir;
}
