#pragma once

#include <QString>
#include <QStringList>

#include "labelcsv/LabelCsvReader.h"

namespace qv {

// One product of the label database (the gLabels project's templates), with
// every length in millimetres, as our label-sheet item can hold it: one
// layout of equal labels in rows and columns.
struct DatabaseProduct {
    enum class Shape { Rectangle, Round, Disc, Ellipse };

    QString brand;           // "Zweckform"
    QString part;            // "3474"
    QString description;     // "Address Labels"
    QString equivOf;         // the part this one is an alias of; empty for an original
    QStringList categories;  // the database's category ids ("label", "mail", …)
    QString paperName;       // "A4", "US Letter", or empty for a sheet of its own size
    double sheetWidth = 0.0;
    double sheetHeight = 0.0;

    Shape shape = Shape::Rectangle;
    double width = 0.0;         // rectangle and ellipse width; round and disc: outer diameter
    double height = 0.0;        // rectangle and ellipse height; round and disc: outer diameter
    double cornerRadius = 0.0;  // rectangles
    double holeDiameter = 0.0;  // discs
    int columns = 0;
    int rows = 0;
    double left = 0.0;  // the first label's left edge on the sheet
    double top = 0.0;
    double pitchX = 0.0;  // from one label's left edge to the next one's
    double pitchY = 0.0;

    // "Zweckform 3474": the product's full name and the stem of its template file.
    QString fullName() const { return brand + QLatin1Char(' ') + part; }
    // "70 × 37 mm", "Ø 117 mm".
    QString sizeText() const;
    // The product as a line of the label-product list (21 UTF-8 fields): part
    // as product code, brand and description as description, the size text, no
    // colour; sheet, counts, label size, first label, gaps from the pitch, the
    // corner radius as the extra value, orientation by the sheet, shape and
    // hole; text 1 the full name, text 2 paper, label count and the categories
    // in German and English words (for searching), text 3 the brand (the
    // product dialog's maker group).
    CsvLine toCsvLine() const;

    // A length of the database ("12.5mm", "8.5in", "544.252pt", "3cm", "2pc"; a
    // bare number is in points) in millimetres; 0 and *ok false when it is none.
    static double toMillimetres(const QString& length, bool* ok);
    // The words a category id is searched by ("Adressetiketten, address labels, …").
    static QString categoryWords(const QString& id);
};

}  // namespace qv
