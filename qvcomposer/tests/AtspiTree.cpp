/*
 * Reads other programs' accessible objects through blocking D-Bus calls and flattens them into one
 * list. FindApplication asks the connections on the bus for the name at their root, and the
 * service it returns is what Walk takes. Walk uses Text and Children per object and stores parents
 * as indexes into its own result. A call that fails gives an empty text, an empty list or a field
 * left at its default, so a caller sees gaps, not errors.
 */
#include "AtspiTree.h"

#include <deque>

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// Qt keeps connections in one process-wide table by name, and connecting again under a name in use
// returns the existing one. Keep one AtspiTree alive at a time, since the destructor drops this
// name.
const QString kConnection = QStringLiteral("qv-atspi-check");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
// The limit holds per call, not per walk: Walk makes five calls for an object, so one that hangs
// can cost 25 seconds.
constexpr int kCallMs = 5000;

}  // namespace

AtspiTree::AtspiTree(const QString& busAddress)
    : m_bus(QDBusConnection::connectToBus(busAddress, kConnection)) {}

AtspiTree::~AtspiTree() {
    QDBusConnection::disconnectFromBus(kConnection);
}

QString AtspiTree::Text(const Ref& object, const QString& property) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        object.service, object.path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    call << kAccessible << property;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    // Get wraps the value in a variant of its own, hence the two steps before toString.
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

std::vector<AtspiTree::Ref> AtspiTree::Children(const Ref& object) {
    const QDBusMessage call = QDBusMessage::createMethodCall(
        object.service, object.path, kAccessible, QStringLiteral("GetChildren"));
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallMs);
    std::vector<Ref> children;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
    // The reply is an array of (bus name, object path) pairs that Qt leaves undecoded. Each child
    // brings its own service, which need not be the parent's.
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Ref child;
        QDBusObjectPath path;
        list.beginStructure();
        list >> child.service >> path;
        list.endStructure();
        child.path = path.path();
        children.push_back(child);
    }
    list.endArray();
    return children;
}

QString AtspiTree::FindApplication(const QString& name) {
    // Must come first: interface() is null on a bus that was not connected.
    if (!m_bus.isConnected()) return {};
    // Every program on the bus answers at its root; the registry's list of
    // applications is not needed for that.
    const QStringList services = m_bus.interface()->registeredServiceNames().value();
    for (const QString& service : services) {
        // Names starting with ':' are the unique ones; well-known names are aliases and would ask
        // the same program twice.
        if (!service.startsWith(':') || service == m_bus.baseService()) continue;
        // A failed call also reads as an empty text, so `name` must not be empty.
        if (Text({service, kRoot}, QStringLiteral("Name")) == name) return service;
    }
    return {};
}

std::vector<AtspiTree::Node> AtspiTree::Walk(const QString& service, int limit) {
    std::vector<Node> nodes;
    std::deque<std::pair<Ref, int>> queue;
    for (const Ref& child : Children({service, kRoot})) queue.push_back({child, -1});
    // Visited objects are not remembered, so `limit` is also what ends the walk if the tree loops
    // back on itself.
    while (!queue.empty() && int(nodes.size()) < limit) {
        // A copy, because pop_front destroys the queue's element.
        const auto [object, parent] = queue.front();
        queue.pop_front();
        Node node;
        node.parent = parent;
        node.name = Text(object, QStringLiteral("Name"));
        node.description = Text(object, QStringLiteral("Description"));
        const QDBusMessage role =
            m_bus.call(QDBusMessage::createMethodCall(object.service, object.path, kAccessible,
                                                      QStringLiteral("GetRoleName")),
                       QDBus::Block, kCallMs);
        if (role.type() == QDBusMessage::ReplyMessage && !role.arguments().isEmpty())
            node.role = role.arguments().first().toString();
        const QDBusMessage state =
            m_bus.call(QDBusMessage::createMethodCall(object.service, object.path, kAccessible,
                                                      QStringLiteral("GetState")),
                       QDBus::Block, kCallMs);
        if (state.type() == QDBusMessage::ReplyMessage && !state.arguments().isEmpty()) {
            // The states come as 32-bit words, low word first: bit 1 of the second word becomes
            // bit 33. Words beyond the second are not read.
            const QDBusArgument words = state.arguments().first().value<QDBusArgument>();
            std::uint64_t bits = 0;
            int shift = 0;
            words.beginArray();
            while (!words.atEnd() && shift < 64) {
                uint word = 0;
                words >> word;
                bits |= std::uint64_t(word) << shift;
                shift += 32;
            }
            words.endArray();
            node.states = bits;
        }
        // Taken before push_back, so it is this node's own position; parents therefore always
        // precede their children.
        const int index = int(nodes.size());
        nodes.push_back(node);
        for (const Ref& child : Children(object)) queue.push_back({child, index});
    }
    return nodes;
}
