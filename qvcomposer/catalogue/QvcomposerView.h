#pragma once

#include <QWidget>

class CComposerDocument;

// The catalogue view of wizard steps 1 and 2: the categories of the category
// file, then the templates of the chosen category. For now it shows an empty
// page with the step's heading.
class CQvcomposerView final : public QWidget {
public:
    CQvcomposerView(CComposerDocument& document, QWidget* parent = nullptr);

    CComposerDocument& GetDocument() const { return m_document; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CComposerDocument& m_document;
};
