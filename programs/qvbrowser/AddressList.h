#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace qvbrowser {

// The remembered addresses of the address box: "qvdata/qvbrowserurl.dat", one
// address a line, in the order of the box. Saved through a temporary file and
// kept to the newest kMaxEntries addresses.
class AddressList {
public:
    static constexpr int kMaxEntries = 100;

    explicit AddressList(QString path = {}) : path_(std::move(path)) {}

    // Reads the file; a missing or unreadable file leaves the list empty.
    void load();
    // Writes the file; a file that cannot be written is left as it was (false).
    bool save() const;

    // Adds a typed address unless the list holds it already (compared without
    // case); true when it was added (and the file rewritten).
    bool remember(const QString& address);
    void clear() { entries_.clear(); }
    bool contains(const QString& address) const;
    const QStringList& entries() const { return entries_; }

    // The address a typed text or a command-line argument stands for: a web
    // address stays one (with "http://" when it has no scheme and starts with
    // "www."), an existing file becomes its file address.
    static QUrl toUrl(const QString& text, const QString& workingDir = {});

private:
    QString path_;
    QStringList entries_;
};

}  // namespace qvbrowser
