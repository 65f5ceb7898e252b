#pragma once

#include <QProcess>
#include <QString>

// An X server of its own for one test: Xvfb with one screen of the given size
// and depth, on a display number it picks itself. Ended when the object goes.
class XvfbServer {
public:
    XvfbServer(int width, int height, int depth);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool IsRunning() const { return !m_display.isEmpty(); }
    // ":N", or empty when the server did not start.
    const QString& Display() const { return m_display; }
    QString Error() const { return m_error; }

private:
    QProcess m_server;
    QString m_display;
    QString m_error;
};
