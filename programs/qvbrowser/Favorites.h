#pragma once

#include <vector>

#include <QString>
#include <QUrl>

class QMenu;

namespace qvbrowser {

// The favourites menu's entries, read from a folder of ".url" files (section
// "InternetShortcut", key "URL") and its sub-folders, each sorted without
// regard to case. Entries are numbered from kFirstCommand up; what does not
// fit below kLastCommand is left out. Linked folders are not followed, so a
// link back up cannot make the walk go round.
struct FavoriteEntry {
    QString title;
    QUrl url;  // entries
    int command = 0;
    std::vector<FavoriteEntry> children;  // folders
    bool folder = false;
};

class Favorites {
public:
    static constexpr int kFirstCommand = 3584;
    static constexpr int kLastCommand = 4095;
    static constexpr int kAddCommand = 3000;
    static constexpr int kOrganizeCommand = 3001;
    static constexpr int kMaxDepth = 16;

    // The entries of `folder`, numbered from kFirstCommand.
    static std::vector<FavoriteEntry> read(const QString& folder);
    // The address in a ".url" file (at most 2048 characters; empty when there is none).
    static QUrl readShortcut(const QString& path);
    // Writes a ".url" file for a page into `folder`; its name comes from the
    // title, made safe for a file name. The path written, or empty.
    static QString addShortcut(const QString& folder, const QString& title, const QUrl& url);

    // Fills `menu` with the two fixed entries, a separator and the entries.
    static void fillMenu(QMenu* menu, const std::vector<FavoriteEntry>& entries);
    // The address of a numbered entry (empty when there is none).
    static QUrl find(const std::vector<FavoriteEntry>& entries, int command);
};

}  // namespace qvbrowser
