#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "ProductCatalogue.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace qvproductpick {

class CaptionStatic;
class PreviewFrame;

// The product dialog 208 "Select Parvin Product": the sorted product lines
// ("code; description") of the chosen group narrowed by the search field, the
// group list (our groups, then the makers), the description of the highlighted
// product, the preview stored in its template, and Select (1), Cancel (2) and
// Help. The highlighted line is always the current product; a group or search
// without products leaves none and Select disabled. Up and Down in the search
// field move the highlight, Enter selects.
class ProductDialog : public QDialog {
    Q_OBJECT

public:
    // An empty preselected group shows the seven groups with "All products" chosen.
    ProductDialog(const QString& programDir, const QString& preselectedGroup,
                  QWidget* parent = nullptr);
    ~ProductDialog() override;

    // The highlighted product's template file name (inside the label folder),
    // empty when no product is highlighted.
    QString resultFileName() const { return resultFileName_; }
    const ProductEntry* currentProduct() const;
    const std::vector<ProductEntry>& entries() const { return entries_; }
    QString labelFolder() const { return labelFolder_; }
    // The help page the Help button opens.
    QString helpPage() const;
    // False when the template helper could not be created (nothing is listed).
    bool helperAvailable() const { return helperAvailable_; }

    // The painted banner at the top of the dialog.
    static QImage bannerPicture(QSize size);

public slots:
    void reject() override { done(2); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readEntries();
    void fillProductList();
    void takeLine(QListWidgetItem* item);
    void updateDisplay();
    void showHelp();

    QString programDir_;
    QString labelFolder_;
    QString group_;
    bool preselected_ = false;
    bool helperAvailable_ = true;
    std::vector<ProductEntry> entries_;
    std::vector<int> sorted_;  // entry indexes in the order of their lines
    QString searchText_;
    int current_ = -1;
    QString resultFileName_;

    QLineEdit* search_ = nullptr;
    QListWidget* products_ = nullptr;
    QListWidget* groups_ = nullptr;
    CaptionStatic* description_ = nullptr;
    PreviewFrame* preview_ = nullptr;
    QPushButton* select_ = nullptr;
};

}  // namespace qvproductpick
