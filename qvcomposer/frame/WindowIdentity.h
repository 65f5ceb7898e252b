#pragma once

#include <memory>

#include <QString>

class QWidget;

// How the suite's other programs recognise qvcomposer's main window: the
// window's user data 41201 as the property "qvWindowUserData", and a per-user
// local socket that answers the query 0x130E with 241 (4-byte little-endian
// numbers; any other query gets 0).
class CWindowIdentity {
public:
    static constexpr int kUserData = 41201;
    static constexpr quint32 kQuery = 0x130E;
    static constexpr quint32 kAnswer = 241;

    explicit CWindowIdentity(QWidget& window);
    ~CWindowIdentity();
    CWindowIdentity(const CWindowIdentity&) = delete;
    CWindowIdentity& operator=(const CWindowIdentity&) = delete;

    // The socket's name for the current user.
    static QString SocketName();
    // For the other programs (and tests): asks a running qvcomposer; 0 when none answers.
    static quint32 Ask(quint32 query, int timeoutMs = 2000);
    bool IsListening() const;

private:
    class Server;  // the listening socket and its askers' connections
    std::unique_ptr<Server> m_pServer;
};
