/*
 * Starts two child processes, a private D-Bus daemon and then the accessibility launcher, and
 * learns an address from each. The constructor does it all in this order because the launcher
 * needs the daemon's address in its environment. The first step that fails stores its reason in
 * m_error and ends the sequence. m_address is filled last, by the launcher's reply, so its being
 * set marks success. The destructor stops the processes in reverse order.
 */
#include "AccessibilityBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace {

const char* const kLauncherPaths[] = {"/usr/libexec/at-spi-bus-launcher",
                                      "/usr/lib/at-spi2-core/at-spi-bus-launcher"};
// Applies to each wait separately, so a slow start can take several times 20 seconds in all.
constexpr int kStartMs = 20000;

// A session bus that activates nothing: every process on it is started here.
QByteArray SessionConfig(const QString& socketDir) {
    // With "unix:dir=" the daemon picks a socket name of its own in the folder, so the address is
    // known only once the daemon prints it.
    return QByteArrayLiteral(
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
               "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n  <type>session</type>\n  <listen>unix:dir=") +
           socketDir.toUtf8() +
           QByteArrayLiteral(
               "</listen>\n  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
               "  </policy>\n</busconfig>\n");
}

// Does nothing for a process that never started or has already ended, so it suits every stage of a
// failed start. The polite request comes first, to let the process end its own children; after 5
// seconds it is killed, and the second wait collects it.
void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace

AccessibilityBus::AccessibilityBus(const QString& display) : m_display(display) {
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // The folder also becomes XDG_RUNTIME_DIR for the launcher, a directory that must be open to
    // its owner alone.
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (StartSessionBus()) StartLauncher();
}

AccessibilityBus::~AccessibilityBus() {
    // The launcher ends its accessibility bus (and the registry on it) when it ends.
    Stop(m_launcher);
    // Stopped second, because the launcher is a client of this bus.
    Stop(m_session);
    // Qt keeps named connections for the whole process, so without this a later object would get
    // the old, dead connection under the same name. An unknown name is ignored, which covers a
    // start that failed early.
    QDBusConnection::disconnectFromBus(QStringLiteral("qv-session-check"));
}

bool AccessibilityBus::StartSessionBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon is not installed");
        return false;
    }
    const QString config = m_dir.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(SessionConfig(m_dir.path())) < 0) {
        m_error = QStringLiteral("cannot write ") + config;
        return false;
    }
    // Closing flushes the buffered text; the daemon started next has to find the complete file.
    file.close();
    // "--nofork" keeps the daemon as the direct child, so state() and terminate() act on the bus
    // itself. "--print-address=1" sends the address to standard output, which is read below.
    m_session.start(daemon, {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                             QStringLiteral("--config-file=") + config});
    if (!m_session.waitForStarted(kStartMs)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_session.errorString();
        return false;
    }
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // The address can arrive in pieces, so output is collected up to the line end. The loop also
    // stops when the daemon ends, the time is up or a whole second brings no output.
    while (!out.contains('\n') && m_session.state() == QProcess::Running &&
           clock.elapsed() < kStartMs && m_session.waitForReadyRead(1000))
        out += m_session.readAllStandardOutput();
    m_sessionAddress = QString::fromUtf8(out).trimmed();
    if (m_sessionAddress.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon gave no address: ") +
                  QString::fromLocal8Bit(m_session.readAllStandardError());
        return false;
    }
    return true;
}

bool AccessibilityBus::StartLauncher() {
    QString launcher;
    // There is no break, so when both paths are executable the later one in the table is used.
    for (const char* path : kLauncherPaths)
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            launcher = QString::fromLatin1(path);
    if (launcher.isEmpty()) {
        m_error = QStringLiteral("at-spi-bus-launcher (at-spi2-core) is not installed");
        return false;
    }
    // The launcher inherits the test's environment, with the bus, display and runtime folder
    // replaced by the private ones; otherwise it would join the desktop's own session.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_launcher.setProcessEnvironment(env);
    m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_launcher.start(launcher, {QStringLiteral("--launch-immediately")});
    if (!m_launcher.waitForStarted(kStartMs)) {
        m_error = QStringLiteral("at-spi-bus-launcher did not start: ") + m_launcher.errorString();
        return false;
    }

    // The launcher owns org.a11y.Bus once its bus runs; its GetAddress names that bus.
    QDBusConnection session =
        QDBusConnection::connectToBus(m_sessionAddress, QStringLiteral("qv-session-check"));
    // connectToBus returns an object even when it fails, so the state has to be asked for.
    if (!session.isConnected()) {
        m_error = QStringLiteral("cannot reach the session bus: ") + session.lastError().message();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // The name can be registered before an address is available, so an error or an empty reply is
    // not final: the loop tries again after 50 ms.
    while (clock.elapsed() < kStartMs && m_launcher.state() == QProcess::Running) {
        if (session.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus"))) {
            const QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
            const QDBusReply<QString> reply = session.call(call, QDBus::Block, kStartMs);
            if (reply.isValid() && !reply.value().isEmpty()) {
                m_address = reply.value();
                return true;
            }
        }
        QThread::msleep(50);
    }
    m_error = m_launcher.state() == QProcess::Running
                  ? QStringLiteral("the accessibility bus did not come up within %1 s")
                        .arg(kStartMs / 1000)
                  : QStringLiteral("at-spi-bus-launcher ended with %1").arg(m_launcher.exitCode());
    return false;
}

// Built from nothing, so it holds these entries alone; a program that also needs variables such as
// PATH must have them added by the caller.
QProcessEnvironment AccessibilityBus::Environment() const {
    QProcessEnvironment env;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // Selects Qt's X11 platform, so the program opens on the display set above.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt's bridge registers at once, without asking whether a screen reader runs.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    return env;
}
