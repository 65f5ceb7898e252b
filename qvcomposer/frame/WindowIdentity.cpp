#include "frame/WindowIdentity.h"

#include <unistd.h>

#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <QtEndian>

CWindowIdentity::CWindowIdentity(QWidget& window) : m_pServer(std::make_unique<QLocalServer>()) {
    window.setProperty("qvWindowUserData", kUserData);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a program that ended without closing it is taken over;
    // a running qvcomposer keeps its own (the listen fails and this one stays silent).
    if (!m_pServer->listen(SocketName())) {
        if (Ask(kQuery, 300) != kAnswer) {
            QLocalServer::removeServer(SocketName());
            m_pServer->listen(SocketName());
        }
    }
    QObject::connect(m_pServer.get(), &QLocalServer::newConnection, m_pServer.get(), [this] {
        while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                while (socket->bytesAvailable() >= 4) {
                    uchar in[4];
                    socket->read(reinterpret_cast<char*>(in), 4);
                    const quint32 answer = qFromLittleEndian<quint32>(in) == kQuery ? kAnswer : 0;
                    uchar out[4];
                    qToLittleEndian(answer, out);
                    socket->write(reinterpret_cast<const char*>(out), 4);
                }
                socket->flush();
            });
        }
    });
}

CWindowIdentity::~CWindowIdentity() = default;

QString CWindowIdentity::SocketName() {
    const QString name = QStringLiteral("qvcomposer-%1").arg(::getuid());
    // An installation with a registry of its own (a test's) is a program of its
    // own: it gets its own socket, so it never takes over another one's.
    const QByteArray registry = qgetenv("QV_MACHINE_REGISTRY");
    if (registry.isEmpty()) return name;
    return name + QStringLiteral("-%1").arg(qHash(registry), 8, 16, QLatin1Char('0'));
}

bool CWindowIdentity::IsListening() const {
    return m_pServer->isListening();
}

quint32 CWindowIdentity::Ask(quint32 query, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(SocketName());
    if (!socket.waitForConnected(timeoutMs)) return 0;
    uchar out[4];
    qToLittleEndian(query, out);
    socket.write(reinterpret_cast<const char*>(out), 4);
    if (!socket.waitForBytesWritten(timeoutMs)) return 0;
    while (socket.bytesAvailable() < 4)
        if (!socket.waitForReadyRead(timeoutMs)) return 0;
    uchar in[4];
    socket.read(reinterpret_cast<char*>(in), 4);
    return qFromLittleEndian<quint32>(in);
}
