#pragma once

#include <vector>

#include <QString>

class ILQDHelper;

namespace qvproductpick {

// One label template as the product dialog lists it.
struct ProductEntry {
    QString text1;        // text 1 of the first layout item (carried, not shown)
    QString text2;        // text 2 (carried, not shown)
    QString code;         // product code of the label-sheet block
    QString description;  // product description
    QString group;  // text 3: the product group (a maker's name for the label database's products)
    QString sizeText;    // the block's product size text ("70 × 37 mm")
    QString fileName;    // the template's own file name in the label folder
    QString searchText;  // every text above, folded for the search field (ProductSearch::fold)

    // "code; description", the product list's line.
    QString line() const { return code + QStringLiteral("; ") + description; }
};

// The label templates of a folder ("*.lqd", case ignored), each read through
// the template helper. Files come in the order of their names (case ignored),
// so that "the first template found" is the same on every machine. A file the
// helper cannot read gives an entry with empty texts. With an index file
// (ProductIndex), only templates that are new or changed since it was written
// are read, and the index is brought up to date.
class ProductCatalogue {
public:
    static std::vector<ProductEntry> read(const QString& labelFolder, ILQDHelper& helper,
                                          const QString& indexFile = {});

    // The template files of the folder, sorted by name without regard to case.
    static QStringList templateFiles(const QString& labelFolder);

    // The dialog's group list: "All products" first, then our six product
    // groups (text 3 of our own label templates), then every other text 3 the
    // entries carry (the makers of the label database's products), sorted
    // without regard to case.
    static QStringList groups(const std::vector<ProductEntry>& entries);
};

}  // namespace qvproductpick
