#pragma once

#include <QSettings>
#include <QStringList>

// The list of the most recently used files, kept in the per-user key
// "tirvan_ag\lumetrion" (QSettings("tirvan_ag", "lumetrion")) in the group
// "Recent File List" as "File1" (newest) to "FileN".
class CRecentFileList {
public:
    static constexpr const char* kSection = "Recent File List";
    static constexpr const char* kEntryFormat = "File%1";

    explicit CRecentFileList(int maxFiles = 4) : m_nMaxFiles(maxFiles) {}

    // Reads the list; empty entries and entries past the size are skipped.
    void Load(QSettings& settings);
    // Writes the list, removing entries of the group that it no longer holds.
    void Save(QSettings& settings) const;

    // Puts a file at the top; a file already listed moves there, and the
    // oldest one drops off when the list is full.
    void Add(const QString& path);
    void Remove(int index);

    const QStringList& Files() const { return m_files; }
    int MaxFiles() const { return m_nMaxFiles; }

private:
    int m_nMaxFiles;
    QStringList m_files;
};
