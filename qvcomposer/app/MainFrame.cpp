#include "MainFrame.h"

#include "ComposerDocument.h"
#include "SplashWnd.h"
#include "catalogue/QvcomposerView.h"

CMainFrame::CMainFrame(CComposerDocument& document) : m_document(document) {
    setObjectName(QStringLiteral("qvcomposer-mainframe"));
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create() {
    m_pCatalogueView = new CQvcomposerView(m_document, this);
    setCentralWidget(m_pCatalogueView);
    UpdateTitle();
    CSplashWnd::ShowSplashScreen(this);
    return true;
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(m_document.GetTitle() + QStringLiteral(" - lumetrion"));
}
