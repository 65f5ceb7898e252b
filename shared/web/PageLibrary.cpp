/*
 * Maps library names to .rcc files and registers each with Qt's resource system under its base
 * name as the root. open() and pageUrl() both go through baseName(), so a suffix such as ".dll"
 * makes no difference to either. pageUrl() does not check that the library is registered or the
 * page exists, so open() has to succeed first, as openPage() sees to.
 */
#include "PageLibrary.h"

#include <mutex>

#include <QFileInfo>
#include <QResource>
#include <QSet>

#include "platform/FileNames.h"

namespace qv::web {
namespace {

bool isPlain(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1String(".."))) return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c == QLatin1Char('?') || c == QLatin1Char('#') || c.unicode() < 0x20)
            return false;
    return true;
}

std::mutex registryMutex;
QSet<QString> registered;  // libraries registered in this process, by file path

}  // namespace

QString PageLibrary::baseName(const QString& libraryName) {
    const QString trimmed = libraryName.trimmed();
    if (!isPlain(trimmed)) return {};
    // "qvtipp0101.dll" gives "qvtipp0101"; ".dll" gives an empty text, which the callers refuse.
    return trimmed.section(QLatin1Char('.'), 0, 0);
}

bool PageLibrary::open(const QString& programDir, const QString& libraryName) {
    const QString base = baseName(libraryName);
    if (base.isEmpty() || programDir.isEmpty()) return false;
    const QString path = qv::FileNames::resolveNoCase(
        qv::FileNames::join(programDir, QStringLiteral("htmdat/") + base + QStringLiteral(".rcc")));
    if (!QFileInfo(path).isFile()) return false;
    // Held over the lookup, the registration and the insert, so two threads cannot both register
    // the same file.
    std::lock_guard lock(registryMutex);
    if (registered.contains(path)) return true;
    if (!QResource::registerResource(path, QLatin1Char('/') + base)) return false;
    // Noted only after success, so a file that failed can be tried again.
    registered.insert(path);
    return true;
}

void PageLibrary::openAll(const QString& programDir) {
    if (programDir.isEmpty()) return;
    const QString folder =
        qv::FileNames::resolveNoCase(qv::FileNames::join(programDir, QStringLiteral("htmdat")));
    // Cuts off ".rcc". The result of open() is ignored, so one bad file does not stop the rest.
    for (const QString& file : qv::FileNames::listNoCase(folder, QStringLiteral("*.rcc")))
        open(programDir, file.left(file.size() - 4));
}

QUrl PageLibrary::pageUrl(const QString& libraryName, const QString& page) {
    const QString base = baseName(libraryName);
    const QString name = page.trimmed();
    if (base.isEmpty() || !isPlain(name)) return {};
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(QLatin1Char('/') + base + QLatin1Char('/') + name);
    return url;
}

QUrl PageLibrary::openPage(const QString& programDir, const QString& libraryName,
                           const QString& page) {
    if (!open(programDir, libraryName)) return {};
    return pageUrl(libraryName, page);
}

}  // namespace qv::web
