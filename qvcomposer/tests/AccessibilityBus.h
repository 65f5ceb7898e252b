#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private session bus with the desktop's accessibility bus launcher on it
// (at-spi2-core), for one test: programs started with Environment() register
// their accessible tree on the accessibility bus, which Address() names.
// Everything started here ends when the object goes.
class AccessibilityBus {
public:
    // `display` is the X server the launcher announces the bus on.
    explicit AccessibilityBus(const QString& display);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool IsRunning() const { return !m_address.isEmpty(); }
    // Why the buses are not running.
    QString Error() const { return m_error; }
    // The accessibility bus's address, and the session bus's.
    QString Address() const { return m_address; }
    QString SessionAddress() const { return m_sessionAddress; }
    // The session bus, the display and the accessibility switch for a program.
    QProcessEnvironment Environment() const;

private:
    bool StartSessionBus();
    bool StartLauncher();

    QString m_display;
    QTemporaryDir m_dir;
    QProcess m_session;
    QProcess m_launcher;
    QString m_sessionAddress;
    QString m_address;
    QString m_error;
};
