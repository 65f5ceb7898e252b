#pragma once

#include <QString>
#include <QUrl>

namespace qv::web {

// The page libraries of the "htmdat" folder: Qt binary resource files
// ("<name>.rcc"), each registered once per process under its own name and
// read through "qrc:/<name>/<page>" addresses. A library is named as the
// suite names it ("qvtipp0101.dll", "sp00001.htm", "qvtipp0101"): the part
// before the first dot is its name.
class PageLibrary {
public:
    // The library's name, or an empty text for a name that could leave the
    // folder (separators, "..") or is empty.
    static QString baseName(const QString& libraryName);
    // Registers the library of the program folder (on the interface thread).
    // False when it is missing or not a resource file.
    static bool open(const QString& programDir, const QString& libraryName);
    // Registers every library of the folder, so that pages can link to each other.
    static void openAll(const QString& programDir);
    // The address of a page in an opened library; empty for unsafe names.
    static QUrl pageUrl(const QString& libraryName, const QString& page);
    // open() and pageUrl() together: an empty address when either fails.
    static QUrl openPage(const QString& programDir, const QString& libraryName,
                         const QString& page);
};

}  // namespace qv::web
