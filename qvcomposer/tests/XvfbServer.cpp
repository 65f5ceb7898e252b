/*
 * Starts a display server process in the constructor, waits for the number it reports, and stops
 * the process in the destructor. Each failure on the way returns early with m_error set and
 * m_display empty.
 */
#include "XvfbServer.h"

#include <QStandardPaths>

XvfbServer::XvfbServer(int width, int height, int depth) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed");
        return;
    }
    // -displayfd 1: the server takes the first free display and writes its number to stdout.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    // -noreset keeps the server from resetting when its last client disconnects.
    m_server.start(
        program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("%1x%2x%3").arg(width).arg(height).arg(depth),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(10000)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return;
    }
    // Output can arrive in pieces, so reading goes on until a newline, the server's end or 20
    // silent seconds. "99\n" then gives ":99".
    QByteArray out;
    while (!out.contains('\n') && m_server.state() == QProcess::Running &&
           m_server.waitForReadyRead(20000))
        out += m_server.readAllStandardOutput();
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        m_error = QStringLiteral("Xvfb gave no display: ") +
                  QString::fromLocal8Bit(m_server.readAllStandardError());
        return;
    }
    m_display = QStringLiteral(":%1").arg(number);
}

XvfbServer::~XvfbServer() {
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        // kill() follows only when the polite request has had no effect for 5 seconds.
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
}
