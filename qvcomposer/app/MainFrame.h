#pragma once

#include <QMainWindow>

class CComposerDocument;
class CQvcomposerView;

// The main window of the program. It holds the catalogue view in its middle;
// the wizard's bars and the page view come with the wizard.
class CMainFrame final : public QMainWindow {
public:
    explicit CMainFrame(CComposerDocument& document);
    ~CMainFrame() override;

    // Builds the window's contents and shows the splash, owned by the frame,
    // if none is up. False when the window cannot be built.
    bool Create();

    CComposerDocument& GetDocument() const { return m_document; }
    CQvcomposerView* GetCatalogueView() const { return m_pCatalogueView; }

    // The frame's title: the document's title and the product's name.
    void UpdateTitle();

private:
    CComposerDocument& m_document;
    CQvcomposerView* m_pCatalogueView = nullptr;  // owned by the frame as its central widget
};
