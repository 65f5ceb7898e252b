/*
 * Stores a tree of named keys with text values in one JSON file. Nothing is kept between calls: a
 * query loads the whole file and walks down the key path. Changes, single or batched, go through
 * apply, which holds a lock file while it reads the tree afresh, alters it in memory and writes it
 * back. Names are matched by their case-folded form but stored as they were first spelled.
 */
#include "platform/Registry.h"

#include <QCoreApplication>

#include <map>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include "platform/AtomicFile.h"

#ifndef QV_MACHINE_REGISTRY_FILE
// A build can define another path, and the environment variable QV_MACHINE_REGISTRY goes before
// either at run time.
#define QV_MACHINE_REGISTRY_FILE "/etc/lumetrion/machine-registry.json"
#endif

namespace qv {
namespace {

QString fold(const QString& s) {
    return s.toCaseFolded();
}

// One key with its values and subkeys. The maps are indexed by folded name, which makes look-ups
// ignore case, and the spelling to show is kept beside the data.
struct Node {
    QString name;
    std::map<QString, std::pair<QString, QString>> values;  // folded name -> (name, data)
    std::map<QString, Node> keys;                           // folded name -> key

    QJsonObject toJson() const {
        QJsonObject vals;
        // Only the original spellings are written; fromJson folds them again to rebuild the map
        // indexes. Empty parts are left out, and reading treats a missing part as empty.
        for (const auto& [_, v] : values) vals.insert(v.first, v.second);
        QJsonArray subs;
        for (const auto& [_, k] : keys) subs.append(k.toJson());
        QJsonObject o;
        o.insert("name", name);
        if (!vals.isEmpty()) o.insert("values", vals);
        if (!subs.isEmpty()) o.insert("keys", subs);
        return o;
    }
    static Node fromJson(const QJsonObject& o) {
        Node n;
        n.name = o.value("name").toString();
        const QJsonObject vals = o.value("values").toObject();
        for (auto it = vals.begin(); it != vals.end(); ++it)
            n.values[fold(it.key())] = {it.key(), it.value().toString()};
        // Subkeys are read recursively. Of two siblings whose names differ only in case, the later
        // one replaces the earlier with all it holds.
        for (const QJsonValue& v : o.value("keys").toArray()) {
            Node child = fromJson(v.toObject());
            n.keys[fold(child.name)] = std::move(child);
        }
        return n;
    }
};

// Either slash separates and empty parts vanish, so "A/B", "A\B" and "\A\\B\" all name the same
// key.
QStringList splitKey(const QString& key) {
    QString k = key;
    k.replace('/', '\\');
    return k.split('\\', Qt::SkipEmptyParts);
}

const Node* findKey(const Node& root, const QString& key) {
    // A path without parts leaves the pointer at the root, so an empty key means the root itself.
    const Node* n = &root;
    for (const QString& part : splitKey(key)) {
        auto it = n->keys.find(fold(part));
        if (it == n->keys.end()) return nullptr;
        n = &it->second;
    }
    return n;
}

// Creates the missing keys along the path and returns the last. A new node has no name yet and
// takes the caller's spelling; an existing one keeps its own. Map nodes do not move on insertion,
// so the pointer stays good while the tree grows.
Node* makeKey(Node& root, const QString& key) {
    Node* n = &root;
    for (const QString& part : splitKey(key)) {
        Node& child = n->keys[fold(part)];
        if (child.name.isEmpty()) child.name = part;
        n = &child;
    }
    return n;
}

Node* findKeyMutable(Node& root, const QString& key) {
    // Casting const away is allowed because the caller passed a root that can be changed.
    return const_cast<Node*>(findKey(root, key));
}

// A missing or unreadable file reads as an empty registry.
Node load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    return Node::fromJson(doc.object().value("root").toObject());
}

}  // namespace

// The batch functions only record what to do, in order; the file is not touched before apply.
void Registry::Batch::set(const QString& key, const QString& name, const QString& data) {
    changes_.push_back({Op::Set, key, name, data});
}
void Registry::Batch::createKey(const QString& key) {
    changes_.push_back({Op::CreateKey, key, {}, {}});
}
void Registry::Batch::removeKey(const QString& key) {
    changes_.push_back({Op::RemoveKey, key, {}, {}});
}
void Registry::Batch::removeValue(const QString& key, const QString& name) {
    changes_.push_back({Op::RemoveValue, key, name, {}});
}

Registry::Registry(QString filePath) : path_(std::move(filePath)) {}

Registry& Registry::machine() {
    static Registry registry;
    return registry;
}

QString Registry::machinePath() {
    const QByteArray env = qgetenv("QV_MACHINE_REGISTRY");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QStringLiteral(QV_MACHINE_REGISTRY_FILE);
}

QString Registry::filePath() const {
    // The machine path is looked up at each call, so a change of the environment variable counts
    // from the next access.
    return path_.isEmpty() ? machinePath() : path_;
}

std::optional<QString> Registry::value(const QString& key, const QString& name) const {
    const Node root = load(filePath());
    const Node* n = findKey(root, key);
    if (!n) return std::nullopt;
    auto it = n->values.find(fold(name));
    if (it == n->values.end()) return std::nullopt;
    // The text is copied out before the tree goes. A value that holds an empty text is still
    // returned, unlike a missing one, which gives nullopt.
    return it->second.second;
}

bool Registry::keyExists(const QString& key) const {
    const Node root = load(filePath());
    return findKey(root, key) != nullptr;
}

QStringList Registry::subKeyNames(const QString& key) const {
    const Node root = load(filePath());
    // A missing key gives an empty list, as does a key without subkeys; keyExists tells them
    // apart. The names come in the order of their folded form.
    QStringList names;
    if (const Node* n = findKey(root, key))
        for (const auto& [_, k] : n->keys) names << k.name;
    return names;
}

QStringList Registry::valueNames(const QString& key) const {
    const Node root = load(filePath());
    QStringList names;
    if (const Node* n = findKey(root, key))
        for (const auto& [_, v] : n->values) names << v.first;
    return names;
}

// Each of these four single changes costs a full read and write of the file, so several belong
// together in one Batch.
bool Registry::setValue(const QString& key, const QString& name, const QString& data) {
    Batch b;
    b.set(key, name, data);
    return apply(b);
}
bool Registry::createKey(const QString& key) {
    Batch b;
    b.createKey(key);
    return apply(b);
}
bool Registry::removeKey(const QString& key) {
    Batch b;
    b.removeKey(key);
    return apply(b);
}
bool Registry::removeValue(const QString& key, const QString& name) {
    Batch b;
    b.removeValue(key, name);
    return apply(b);
}

bool Registry::apply(const Batch& batch) {
    const QString path = filePath();
    // The lock file lies beside the registry, so the folder must exist before the lock can be
    // taken.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + ".lock");
    // A lock older than 30 seconds counts as left behind and may be taken over, so the work done
    // under it must stay well below that. A caller waits up to 10 seconds for its turn.
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(10000)) {
        lastError_ =
            QCoreApplication::translate("Registry", "The registry %1 is locked by another program.")
                .arg(path);
        return false;
    }
    // Reading must come after the lock is held; a tree loaded earlier could miss another program's
    // changes and overwrite them.
    Node root = load(path);
    // Changes take effect in the order they were added, so removing a key and then setting a value
    // in it leaves a fresh key with just that value. The file is written once, after the last
    // change.
    for (const Batch::Change& c : batch.changes_) {
        switch (c.op) {
            case Batch::Op::Set: {
                Node* n = makeKey(root, c.key);
                auto& v = n->values[fold(c.name)];
                if (v.first.isEmpty()) v.first = c.name;  // a value keeps its first spelling
                v.second = c.data;
                break;
            }
            case Batch::Op::CreateKey:
                makeKey(root, c.key);
                break;
            case Batch::Op::RemoveKey: {
                QStringList parts = splitKey(c.key);
                // A path without parts names the root, which cannot be removed.
                if (parts.isEmpty()) break;
                const QString leaf = parts.takeLast();
                // For "A\B\C" the parent is "A\B" and the entry erased is "c", along with
                // everything below it. A missing parent is no error: the result is the same as
                // after a removal.
                if (Node* parent = findKeyMutable(root, parts.join('\\')))
                    parent->keys.erase(fold(leaf));
                break;
            }
            case Batch::Op::RemoveValue:
                if (Node* n = findKeyMutable(root, c.key)) n->values.erase(fold(c.name));
                break;
        }
    }
    QJsonObject top;
    top.insert("format", "lumetrion registry 1");
    top.insert("root", root.toJson());
    if (QString reason;
        !AtomicFile::writeFile(path, QJsonDocument(top).toJson(QJsonDocument::Indented), &reason)) {
        lastError_ =
            QCoreApplication::translate("Registry", "The registry %1 could not be written: %2")
                .arg(path, reason);
        return false;
    }
    // The error text thus describes the latest apply; queries leave it alone.
    lastError_.clear();
    return true;
}

}  // namespace qv
