#include "ComposerDocument.h"

#include "AppPaths.h"

CComposerDocument::CComposerDocument() : m_pModel(std::make_unique<qv::CQvcomposerDoc>()) {
    // "No printer" is said at most once per run, whichever document asks.
    m_pModel->SetPrinterWarningFlag(CAppPaths::PrinterWarningFlag());
}

CComposerDocument::~CComposerDocument() = default;

bool CComposerDocument::OnNewDocument() {
    return m_pModel->OnNewDocument();
}
