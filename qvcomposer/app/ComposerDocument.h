#pragma once

#include <QString>

// The application's side of the design document: what the main frame and the
// views hold on to. It will own the widget-free document of the design model
// (the design page, the printing engine, saving and loading) and connect it
// to the windows; for now it keeps the title and the modified flag.
class CComposerDocument {
public:
    CComposerDocument() = default;
    CComposerDocument(const CComposerDocument&) = delete;
    CComposerDocument& operator=(const CComposerDocument&) = delete;

    // A new, empty design: title "qvcomposer", path name "noname.lqd".
    bool OnNewDocument();

    const QString& GetTitle() const { return m_strTitle; }
    const QString& GetPathName() const { return m_strPathName; }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

private:
    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
};
