/*
 * Turns a folder tree of shortcut files into a tree of numbered entries, shows that tree as a menu
 * and finds an address again by its number. read() walks the disk and hands out the numbers,
 * fillMenu() stores them in the menu's actions, and find() searches the same tree for the number
 * of a chosen action. Menu and lookup therefore have to use the same result of read(), since
 * another read after a change on disk may number the entries differently. Nothing is cached
 * between calls.
 */
#include "Favorites.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "platform/FileNames.h"

namespace qvbrowser {
namespace {

bool lessNoCase(const FavoriteEntry& a, const FavoriteEntry& b) {
    return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
}

// The counter `next` is shared by reference through the whole recursion, which keeps numbers
// unique across sub-folders. A folder's sub-folders are read before its own entries get numbers:
// with two shortcuts in a sub-folder and one beside it, the inner ones get 3584 and 3585 and the
// outer one 3586.
void readFolder(const QString& folder, int depth, int& next, std::vector<FavoriteEntry>& out) {
    // The starting folder has depth 0, so folders down to depth 16 are read; a deeper one stays in
    // the list without children.
    if (depth > Favorites::kMaxDepth) return;
    const QDir dir(folder);
    std::vector<FavoriteEntry> folders;
    std::vector<FavoriteEntry> entries;
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (info.isSymLink() && info.isDir()) continue;  // never follow folder links
        if (info.isDir()) {
            FavoriteEntry sub;
            sub.folder = true;
            sub.title = info.fileName();
            sub.url = QUrl::fromLocalFile(info.absoluteFilePath());  // where to read it
            folders.push_back(sub);
        } else if (info.suffix().compare(QLatin1String("url"), Qt::CaseInsensitive) == 0) {
            FavoriteEntry e;
            e.title = info.completeBaseName();
            e.url = Favorites::readShortcut(info.absoluteFilePath());
            // A shortcut without an address is dropped before numbering and uses up no number.
            if (!e.url.isEmpty()) entries.push_back(e);
        }
    }
    std::sort(folders.begin(), folders.end(), lessNoCase);
    std::sort(entries.begin(), entries.end(), lessNoCase);
    // Folders first, as the shell's favourites menu shows them.
    for (FavoriteEntry& sub : folders) {
        // The path was only parked in url for the walk; clearing it leaves folders without an
        // address.
        const QString path = sub.url.toLocalFile();
        sub.url = QUrl();
        readFolder(path, depth + 1, next, sub.children);
        out.push_back(std::move(sub));
    }
    for (FavoriteEntry& e : entries) {
        // The range holds 512 numbers. Once `next` reaches 4096 it stays there, so folders read
        // later still appear but get no entries.
        if (next > Favorites::kLastCommand) break;
        e.command = next++;
        out.push_back(std::move(e));
    }
}

void addEntries(QMenu* menu, const std::vector<FavoriteEntry>& entries) {
    for (const FavoriteEntry& e : entries) {
        if (e.folder) {
            QMenu* sub = menu->addMenu(e.title);
            sub->setObjectName(QStringLiteral("favoritesFolder"));
            addEntries(sub, e.children);
        } else {
            QAction* a = menu->addAction(e.title);
            a->setData(e.command);
            a->setToolTip(e.url.toString());
            a->setObjectName(QStringLiteral("command%1").arg(e.command));
        }
    }
}

}  // namespace

std::vector<FavoriteEntry> Favorites::read(const QString& folder) {
    std::vector<FavoriteEntry> out;
    int next = kFirstCommand;
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) readFolder(folder, 0, next, out);
    return out;
}

// Returns the first URL key inside the section; any other section header ends the search until the
// right one comes again. Files above 64 KB are refused.
QUrl Favorites::readShortcut(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024) return {};
    bool inSection = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(8192).trimmed();
        if (line.startsWith('[')) {
            inSection = line.compare("[InternetShortcut]", Qt::CaseInsensitive) == 0;
            continue;
        }
        // Splitting at the first '=' keeps further '=' signs in the address, as in a query string.
        const qsizetype eq = line.indexOf('=');
        if (inSection && eq > 0 && line.left(eq).trimmed().compare("URL", Qt::CaseInsensitive) == 0)
            return QUrl(QString::fromUtf8(line.mid(eq + 1).trimmed()).left(2048));
    }
    return {};
}

// An existing file of the same name is overwritten. A title such as "a/b: c" gives "a_b_ c.url".
QString Favorites::addShortcut(const QString& folder, const QString& title, const QUrl& url) {
    if (folder.isEmpty() || url.isEmpty()) return {};
    QString name = title.trimmed().isEmpty() ? url.host() : title.trimmed();
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
    name = name.left(120);
    // The name is empty when the title is blank and the address has no host, as with a local file.
    // The prefix also keeps a name from starting with a dot.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name.prepend(QStringLiteral("Seite"));
    QDir().mkpath(folder);
    const QString path = qv::FileNames::join(folder, name + QStringLiteral(".url"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write("[InternetShortcut]\r\nURL=" + url.toEncoded() + "\r\n");
    return path;
}

// Connects no action; the number in each action's data() tells which command it stands for.
void Favorites::fillMenu(QMenu* menu, const std::vector<FavoriteEntry>& entries) {
    menu->clear();
    QAction* add =
        menu->addAction(QCoreApplication::translate("Favorites", "Zu Favoriten hinzufügen"));
    add->setData(kAddCommand);
    add->setObjectName(QStringLiteral("command%1").arg(kAddCommand));
    QAction* organize =
        menu->addAction(QCoreApplication::translate("Favorites", "Favoriten verwalten"));
    organize->setData(kOrganizeCommand);
    organize->setObjectName(QStringLiteral("command%1").arg(kOrganizeCommand));
    menu->addSeparator();
    addEntries(menu, entries);
}

// Searches depth first. An empty address means "not here", which works because read() keeps no
// entry without one.
QUrl Favorites::find(const std::vector<FavoriteEntry>& entries, int command) {
    for (const FavoriteEntry& e : entries) {
        if (e.folder) {
            const QUrl inside = find(e.children, command);
            if (!inside.isEmpty()) return inside;
        } else if (e.command == command) {
            return e.url;
        }
    }
    return {};
}

}  // namespace qvbrowser
