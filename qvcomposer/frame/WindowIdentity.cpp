#include "frame/WindowIdentity.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QSocketNotifier>
#include <QWidget>
#include <QtEndian>

// Plain local sockets with QtCore's notifiers: the first window needs no
// network library.

namespace {

bool ToAddress(const QByteArray& path, sockaddr_un* address) {
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address->sun_path)) return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// One asker's connection: every 4 bytes read get their 4-byte answer.
class Connection : public QObject {
public:
    Connection(int fd, QObject* parent)
        : QObject(parent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read) {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, this, [this] { OnRead(); });
    }
    ~Connection() override {
        m_notifier.setEnabled(false);
        ::close(m_fd);
    }

private:
    void OnRead() {
        char buffer[256];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            m_notifier.setEnabled(false);
            deleteLater();
            return;
        }
        if (n < 0) return;
        m_pending.append(buffer, n);
        while (m_pending.size() >= 4) {
            const quint32 query = qFromLittleEndian<quint32>(m_pending.constData());
            m_pending.remove(0, 4);
            uchar out[4];
            qToLittleEndian(query == CWindowIdentity::kQuery ? CWindowIdentity::kAnswer : 0u, out);
            if (::send(m_fd, out, 4, MSG_NOSIGNAL | MSG_DONTWAIT) != 4) {
                m_notifier.setEnabled(false);
                deleteLater();
                return;
            }
        }
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QByteArray m_pending;
};

}  // namespace

// The listening socket, its notifier and the path it answers at.
class CWindowIdentity::Server : public QObject {
public:
    ~Server() override {
        if (m_fd >= 0) {
            m_notifier->setEnabled(false);
            ::close(m_fd);
            ::unlink(m_path.constData());
        }
    }

    // Listens at `path`, readable by this user only; false when that cannot be done.
    bool Listen(const QByteArray& path) {
        // Bound in a private folder first and moved into place once only this
        // user may connect: never a moment with the socket open to others.
        QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/qvcomposer-XXXXXX";
        if (!::mkdtemp(folder.data())) return false;
        const QByteArray inside = folder + "/s";
        sockaddr_un address;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        bool ok = fd >= 0 && ToAddress(inside, &address) &&
                  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  ::chmod(inside.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 8) == 0 &&
                  ::rename(inside.constData(), path.constData()) == 0;
        if (!ok) ::unlink(inside.constData());
        ::rmdir(folder.constData());
        if (!ok) {
            if (fd >= 0) ::close(fd);
            return false;
        }
        m_fd = fd;
        m_path = path;
        m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { Accept(); });
        return true;
    }
    bool IsListening() const { return m_fd >= 0; }

private:
    void Accept() {
        for (;;) {
            const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0) return;
            new Connection(client, this);
        }
    }

    int m_fd = -1;
    QByteArray m_path;
    QSocketNotifier* m_notifier = nullptr;
};

namespace {

QByteArray SocketPath() {
    return QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + CWindowIdentity::SocketName());
}

}  // namespace

CWindowIdentity::CWindowIdentity(QWidget& window) : m_pServer(std::make_unique<Server>()) {
    window.setProperty("qvWindowUserData", kUserData);
    // A socket left by a program that ended without closing it is taken over;
    // a running qvcomposer keeps its own (this one stays silent).
    if (Ask(kQuery, 300) == kAnswer) return;
    m_pServer->Listen(SocketPath());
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
    return m_pServer->IsListening();
}

quint32 CWindowIdentity::Ask(quint32 query, int timeoutMs) {
    sockaddr_un address;
    if (!ToAddress(SocketPath(), &address)) return 0;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    quint32 answer = 0;
    uchar out[4];
    qToLittleEndian(query, out);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, out, 4, MSG_NOSIGNAL) == 4) {
        uchar in[4];
        size_t got = 0;
        while (got < 4) {
            const ssize_t n = ::recv(fd, in + got, 4 - got, 0);
            if (n <= 0) break;
            got += size_t(n);
        }
        if (got == 4) answer = qFromLittleEndian<quint32>(in);
    }
    ::close(fd);
    return answer;
}
