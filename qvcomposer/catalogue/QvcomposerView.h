#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractScrollArea>
#include <QImage>

#include "catalogue/TemplateCatalogue.h"
#include "commands/CommandMap.h"

class CComposerDocument;

// The catalogue view of wizard steps 1 and 2: the categories of the category
// list, then the templates of the chosen category, as a grid of thumbnails
// with captions (cells 180 × 200 pixels, as many columns as fit). A click
// selects a cell and sets the file the choice stands for; a double click or
// Enter continues. Thumbnails are decoded when their cell is first painted.
class CQvcomposerView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kCellWidth = 180;
    static constexpr int kCellHeight = 200;
    static constexpr int kThumbHeight = 150;
    static constexpr int kGridMargin = 10;
    static constexpr QRgb kBackground = 0xFFC7C5C6;    // 0xC6C5C7 as 0x00BBGGRR
    static constexpr QRgb kCaptionColor = 0xFF464600;  // 0x004646

    CQvcomposerView(CComposerDocument& document, QWidget* parent = nullptr);
    ~CQvcomposerView() override;

    CComposerDocument& GetDocument() const { return m_document; }
    CCommandMap& Commands() { return m_commands; }
    CTemplateCatalogue& Catalogue() { return m_catalogue; }
    // The category list read by ShowCategories (the installation's by default).
    void SetCategoryListFile(const QString& path) { m_strListFile = path; }
    // What a double click or Enter does (the frame sends "continue").
    void SetContinueHandler(std::function<void()> handler) { m_onContinue = std::move(handler); }

    // Reads the categories again and lists them.
    void ShowCategories();
    // Lists the templates of the selected category and chooses the selected one.
    void ShowTemplates();
    void ClearThumbnails();
    // The view's first showing: empty grid, nothing chosen, product dialog closed.
    void OnInitialUpdate();

    // The file the choice stands for; empty when none. Sets IsChosenDesign.
    QString GetChosenFile();
    bool IsChosenDesign() const { return m_bChosenIsDesign; }
    // The id of the selected category; 0 without categories.
    int GetCategoryId() const;
    const CTemplateCategory* GetSelectedCategory() const;
    int GetCategoryCount() const { return int(m_catalogue.Categories().size()); }
    // 0 categories, 1 templates, 2-5 the later steps (the wizard's step - 1).
    void SetMode(int mode);
    int GetMode() const { return m_nMode; }

    // --- the grid
    int GetItemCount() const { return int(m_items.size()); }
    QString GetCaption(int index) const;
    // The file of a cell: the category's thumbnail, or the template's file.
    QString GetItemFile(int index) const;
    // A cell in grid coordinates (unscrolled).
    QRect GetCellRect(int index) const;
    int GetSelectedIndex() const;
    // Selects a cell as a click on it would; false when out of range or already selected.
    bool SelectItem(int index);
    // The caption of a design listed from a folder (personal templates, mugs):
    // its file name without the extension, underscores as spaces.
    static QString DesignCaption(const QString& fileName);
    int GetGridCols() const { return m_nGridCols; }
    int GetGridRows() const { return m_nGridRows; }
    QSize GetTotalSize() const;
    // How many thumbnails are decoded (cells painted so far and kept).
    int GetDecodedCount() const;
    // Columns and rows for a client width and an item count.
    static int GridCols(int clientWidth);
    static int GridRows(int itemCount, int cols);

    // While the product selection runs, the selection frame is not drawn.
    static void SetProductDialogOpen(bool open);
    static bool IsProductDialogOpen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Item;
    void AppendItem(std::unique_ptr<Item> item);
    void LayoutGrid();
    int ItemAt(QPoint client) const;
    const QImage& Picture(const Item& item) const;
    void DropFarPictures(int firstVisible, int lastVisible) const;
    int& Selection();
    int SelectionValue() const;
    void ChooseSelected();
    void EnsureVisible(int index);
    void UpdateAccessibleText();

    CComposerDocument& m_document;
    CCommandMap m_commands;
    CTemplateCatalogue m_catalogue;
    QString m_strListFile;
    std::vector<std::unique_ptr<Item>> m_items;
    int m_nSelCategory = 0;
    int m_nSelTemplate = 0;
    int m_nGridCols = 1;
    int m_nGridRows = 0;
    int m_nMode = 0;
    QString m_strChosen;
    bool m_bChosenIsDesign = false;
    std::function<void()> m_onContinue;
};
