/*
 * Builds the main window around a document that it only refers to, so the document must outlive
 * the frame.
 */
#include "MainFrame.h"

#include "ComposerDocument.h"
#include "SplashWnd.h"
#include "catalogue/QvcomposerView.h"
#include "labelcsv/ConvertCsv.h"

CMainFrame::CMainFrame(CComposerDocument& document) : m_document(document) {
    setObjectName(QStringLiteral("qvcomposer-mainframe"));
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create() {
    m_pCatalogueView = new CQvcomposerView(m_document, this);
    setCentralWidget(m_pCatalogueView);
    UpdateTitle();
    // The hidden developer command that makes label templates from a product list.
    qv::InstallConvertCsvShortcut(this, [this] { return &m_document.Model().m_page; });
    CSplashWnd::ShowSplashScreen(this);
    return true;
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(m_document.GetTitle() + QStringLiteral(" - lumetrion"));
}
