#pragma once

#include <vector>

#include <QMap>
#include <QString>
#include <QStringList>

#include "labelcsv/DatabaseProduct.h"

namespace qv {

// What reading the label database gave.
struct LabelDatabaseContents {
    std::vector<DatabaseProduct> products;  // originals first in file order, then aliases
    int aliases = 0;                        // products among them that are aliases ("equiv")
    // Products our label-sheet item cannot express, one reason per product
    // ("Avery 5160: several layouts on one sheet").
    QStringList skipped;
    // Files that could not be read, with the reason.
    QStringList errors;
};

// Reads the label database of the gLabels project: the folder of its
// "*-templates.xml" files with "paper-sizes.xml" beside them. A product
// becomes a DatabaseProduct when it has one label shape of those we draw
// (rectangles with or without rounded corners, round labels, CD/DVD labels
// without cut edges, ellipses) in one layout on a sheet of known size; an "equiv" alias takes
// the geometry, categories and description of the product it names (same
// brand). Everything else is counted with its reason.
class LabelDatabase {
public:
    static LabelDatabaseContents read(const QString& folder);

    // The paper sizes of "paper-sizes.xml": id -> name, width and height in mm.
    struct Paper {
        QString name;
        double width = 0.0;
        double height = 0.0;
    };
    static QMap<QString, Paper> readPaperSizes(const QString& path, QString* error);
};

}  // namespace qv
