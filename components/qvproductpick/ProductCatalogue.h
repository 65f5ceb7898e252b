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
    QString group;        // text 3: the product group
    QString fileName;     // the template's own file name in the label folder

    // "code; description", the product list's line.
    QString line() const { return code + QStringLiteral("; ") + description; }
};

// The label templates of a folder ("*.lqd", case ignored), each read through
// the template helper. Files come in the order of their names (case ignored),
// so that "the first template found" is the same on every machine. A file the
// helper cannot read gives an entry with empty texts.
class ProductCatalogue {
public:
    static std::vector<ProductEntry> read(const QString& labelFolder, ILQDHelper& helper);

    // The template files of the folder, sorted by name without regard to case.
    static QStringList templateFiles(const QString& labelFolder);

    // The seven groups of the dialog's list: "All products" first, then the
    // print-media firm's groups, each equal to text 3 of its templates.
    static const QStringList& groups();
};

}  // namespace qvproductpick
