/*
 * Keeps a list of recent files without duplicates, newest first, and moves it to and from numbered
 * settings entries.
 */
#include "RecentFileList.h"

#include <QDir>

void CRecentFileList::Load(QSettings& settings) {
    m_files.clear();
    settings.beginGroup(QString::fromLatin1(kSection));
    for (int i = 1; i <= m_nMaxFiles; ++i) {
        const QString file = settings.value(QString::fromLatin1(kEntryFormat).arg(i)).toString();
        // Gaps close up: entries a, empty, a, b load as a, b.
        if (!file.isEmpty() && !m_files.contains(file)) m_files.append(file);
    }
    settings.endGroup();
}

void CRecentFileList::Save(QSettings& settings) const {
    settings.beginGroup(QString::fromLatin1(kSection));
    // An empty key removes the whole current group; otherwise a shorter list would leave old
    // higher-numbered entries behind.
    settings.remove(QString());
    for (int i = 0; i < m_files.size(); ++i)
        settings.setValue(QString::fromLatin1(kEntryFormat).arg(i + 1), m_files.at(i));
    settings.endGroup();
}

void CRecentFileList::Add(const QString& path) {
    if (path.isEmpty() || m_nMaxFiles <= 0) return;
    // Cleaning first lets /a/./b match a listed /a/b.
    const QString file = QDir::cleanPath(path);
    m_files.removeAll(file);
    m_files.prepend(file);
    while (m_files.size() > m_nMaxFiles) m_files.removeLast();
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < m_files.size()) m_files.removeAt(index);
}
