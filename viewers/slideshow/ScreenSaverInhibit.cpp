/*
 * Ties a D-Bus inhibition to an object's lifetime: the constructor asks for it and keeps the
 * returned cookie, and the destructor hands the same cookie back.
 */
#include "ScreenSaverInhibit.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace qv::slideshow {

namespace {

const char* const kService = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";
constexpr int kCallTimeoutMs = 2000;

}  // namespace

ScreenSaverInhibit::ScreenSaverInhibit(const QString& reason) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusInterface screenSaver(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                               QString::fromLatin1(kService), bus);
    if (!screenSaver.isValid()) {
        return;
    }
    // The calls block the calling thread, so the timeout limits how long a service that does not
    // answer can hold up the start or the end of a show.
    screenSaver.setTimeout(kCallTimeoutMs);
    const QString application = QCoreApplication::applicationName().isEmpty()
                                    ? QStringLiteral("lumetrion")
                                    : QCoreApplication::applicationName();
    const QDBusReply<std::uint32_t> reply =
        screenSaver.call(QStringLiteral("Inhibit"), application, reason);
    // Only a valid reply sets active_, so after a failed call the destructor has nothing to
    // release and makes no call.
    if (reply.isValid()) {
        cookie_ = reply.value();
        active_ = true;
    }
}

ScreenSaverInhibit::~ScreenSaverInhibit() {
    if (!active_) {
        return;
    }
    QDBusInterface screenSaver(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                               QString::fromLatin1(kService), QDBusConnection::sessionBus());
    screenSaver.setTimeout(kCallTimeoutMs);
    screenSaver.call(QStringLiteral("UnInhibit"), cookie_);
}

}  // namespace qv::slideshow
