#pragma once

#include <memory>

#include <QString>

#include "commands/CommandMap.h"
#include "model/QvcomposerDoc.h"

// The application's side of the design document: what the main frame and the
// views hold on to. It owns the widget-free document of the design model (the
// design page and the printing engine kept for the whole run) and ties it to
// the application: the run's printer-warning flag and the document's stop on
// the command route.
class CComposerDocument {
public:
    // Creates the model document, and with it the printing engine.
    CComposerDocument();
    ~CComposerDocument();
    CComposerDocument(const CComposerDocument&) = delete;
    CComposerDocument& operator=(const CComposerDocument&) = delete;

    // A new, empty design: title "qvcomposer", path name "noname.lqd".
    bool OnNewDocument();

    QString GetTitle() const { return m_pModel->GetTitle(); }
    QString GetPathName() const { return m_pModel->GetPathName(); }
    bool IsModified() const { return m_pModel->IsModified(); }

    void SetModifiedFlag(bool modified = true) { m_pModel->SetModifiedFlag(modified); }

    qv::CQvcomposerDoc& Model() { return *m_pModel; }
    const qv::CQvcomposerDoc& Model() const { return *m_pModel; }
    // The one design page of the run.
    qv::CDesignPage& Page() { return m_pModel->m_page; }
    const qv::CDesignPage& Page() const { return m_pModel->m_page; }

    // The document's stop on the command route, between the active view and the frame.
    CCommandMap& Commands() { return m_commands; }

private:
    std::unique_ptr<qv::CQvcomposerDoc> m_pModel;
    CCommandMap m_commands;
};
