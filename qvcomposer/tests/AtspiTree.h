#pragma once

#include <cstdint>
#include <vector>

#include <QDBusConnection>
#include <QString>

// Reads a program's accessible tree from the accessibility bus (AT-SPI) the
// way a screen reader does: the object's role, name, description and states,
// its children in turn.
class AtspiTree {
public:
    // States of the AT-SPI state set, by bit.
    enum State : int { kFocusable = 11, kSelected = 23, kShowing = 25, kVisible = 30 };

    struct Node {
        QString role;  // the role's name, "push button", "list item", ...
        QString name;
        QString description;
        std::uint64_t states = 0;
        int parent = -1;  // index in the walk, -1 for the application
        bool Has(State s) const { return (states >> int(s)) & 1U; }
    };

    explicit AtspiTree(const QString& busAddress);
    ~AtspiTree();
    AtspiTree(const AtspiTree&) = delete;
    AtspiTree& operator=(const AtspiTree&) = delete;

    bool IsConnected() const { return m_bus.isConnected(); }
    // The bus name of the application called `name` on the bus; empty when
    // there is none (yet).
    QString FindApplication(const QString& name);
    // Every object under the application's root, breadth first (at most `limit`).
    std::vector<Node> Walk(const QString& service, int limit = 4000);

private:
    struct Ref {
        QString service;
        QString path;
    };
    QString Text(const Ref& object, const QString& property);
    std::vector<Ref> Children(const Ref& object);

    QDBusConnection m_bus;
};
