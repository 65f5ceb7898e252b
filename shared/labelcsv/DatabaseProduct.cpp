/*
 * Converts between the label database's notation and the label-product list's. toMillimetres turns
 * a length text into a number for the product's members, and toCsvLine later writes those members
 * as the list's fields, using the other text functions for the readable parts. Nothing is cached
 * or shared, so a product must have its sheet, shape, counts and pitch filled in before toCsvLine
 * is called.
 */
#include "labelcsv/DatabaseProduct.h"

#include <cmath>

namespace qv {
namespace {

// A length for a list field: the database's precision, '.' as the decimal
// point, no exponent, no trailing zeros.
QByteArray field(double mm) {
    // Six decimals guarantee a point in a finite number's text, so the loop strips decimals only:
    // 63.5 goes from "63.500000" to "63.5", and 100 from "100.000000" to "100." and then "100".
    QByteArray text = QByteArray::number(std::round(mm * 1e6) / 1e6, 'f', 6);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
}

// "63,5" for a size text: tenths of a millimetre, German decimal comma.
QString shortLength(double mm) {
    // One decimal is enough for reading: 63.46 becomes "63,5", and 70.04 becomes "70.0" and then
    // "70".
    QString text = QString::number(std::round(mm * 10.0) / 10.0, 'f', 1);
    if (text.endsWith(QStringLiteral(".0"))) text.chop(2);
    return text.replace(u'.', u',');
}

struct CategoryWords {
    const char* id;
    const char* words;
};

// German first (the program's language), then the database's English name
// and the words people type for it.
constexpr CategoryWords kCategoryWords[] = {
    {"label", "Etiketten, labels"},
    {"round-label", "Runde Etiketten, round labels, Kreis, circle"},
    {"elliptical-label", "Ovale Etiketten, elliptical labels, oval"},
    {"square-label", "Quadratische Etiketten, square labels"},
    {"rectangle-label", "Rechteckige Etiketten, rectangular labels"},
    {"card", "Karten, cards"},
    {"business-card", "Visitenkarten, business cards"},
    {"name-badge", "Namensschilder, name badges"},
    {"media", "CD/DVD-Etiketten, CD/DVD and other media, disc"},
    {"mail", "Adressetiketten, Versandetiketten, address labels, mailing and shipping labels"},
    {"foldable", "Faltkarten, foldable cards"},
    {"photo", "Fotoprodukte, photo products"},
    {"filing", "Ordneretiketten, filing labels, Ordnerrücken"},
};

}  // namespace

QString DatabaseProduct::categoryWords(const QString& id) {
    for (const CategoryWords& c : kCategoryWords)
        if (id == QLatin1String(c.id)) return QString::fromUtf8(c.words);
    // An id without an entry stands for itself, so the product can still be found by it.
    return id;
}

QString DatabaseProduct::sizeText() const {
    if (shape == Shape::Rectangle || shape == Shape::Ellipse)
        return shortLength(width) + QStringLiteral(" × ") + shortLength(height) +
               QStringLiteral(" mm");
    return QStringLiteral("Ø ") + shortLength(width) + QStringLiteral(" mm");
}

double DatabaseProduct::toMillimetres(const QString& length, bool* ok) {
    struct Unit {
        const char* suffix;
        double mm;
    };
    static constexpr Unit kUnits[] = {
        {"mm", 1.0}, {"cm", 10.0}, {"in", 25.4}, {"pt", 25.4 / 72.0}, {"pc", 25.4 / 6.0}};
    QString text = length.trimmed();
    double factor = 25.4 / 72.0;  // a bare number is in points
    for (const Unit& u : kUnits) {
        if (text.endsWith(QLatin1String(u.suffix))) {
            // Each suffix in the table has two letters, which this fixed count relies on. "8.5in"
            // leaves "8.5", and 8.5 * 25.4 gives 215.9 mm.
            text.chop(2);
            factor = u.mm;
            break;
        }
    }
    bool good = false;
    const double value = text.trimmed().toDouble(&good);
    good = good && std::isfinite(value);
    if (ok) *ok = good;
    return good ? value * factor : 0.0;
}

CsvLine DatabaseProduct::toCsvLine() const {
    // Ellipses are drawn in the rectangle of a rectangular sheet (shape 2).
    const bool rectangle = shape == Shape::Rectangle || shape == Shape::Ellipse;
    // A single column or row has no pitch of its own (the database often says 0).
    const double gapX = columns > 1 ? pitchX - width : 0.0;
    // The list wants the space between labels, not the pitch: a pitch of 40 with labels 37 high
    // gives 3.
    const double gapY = rows > 1 ? pitchY - height : 0.0;

    QStringList words;
    for (const QString& id : categories) words << categoryWords(id);
    QString text2 = paperName.isEmpty() ? shortLength(sheetWidth) + QStringLiteral(" × ") +
                                              shortLength(sheetHeight) + QStringLiteral(" mm")
                                        : paperName;
    // The product is formed in 64 bits because both counts come from a file and could overflow an
    // int. Three columns and eight rows give ", 24 je Bogen".
    text2 += QStringLiteral(", %1 je Bogen").arg(qint64(columns) * rows);
    if (!words.isEmpty()) text2 += QStringLiteral("; ") + words.join(QStringLiteral("; "));

    CsvLine line;
    // Fields are known by position alone, so an entry must not be moved or dropped. Round labels
    // and discs write "0" as height, their width being the diameter. A square sheet counts as
    // "Hochformat".
    line.fields = {
        part.toUtf8(),
        (brand + QLatin1Char(' ') + description).toUtf8(),
        sizeText().toUtf8(),
        QByteArray(),
        field(sheetWidth),
        field(sheetHeight),
        QByteArray::number(columns),
        QByteArray::number(rows),
        field(width),
        rectangle ? field(height) : QByteArray("0"),
        field(left),
        field(top),
        field(gapX),
        field(gapY),
        field(shape == Shape::Rectangle ? cornerRadius : 0.0),
        sheetHeight >= sheetWidth ? QByteArray("Hochformat") : QByteArray("Querformat"),
        shape == Shape::Ellipse ? QByteArray("2")
        : rectangle             ? QByteArray("0")
                                : QByteArray("1"),
        field(shape == Shape::Disc ? holeDiameter : 0.0),
        fullName().toUtf8(),
        text2.toUtf8(),
        brand.toUtf8(),
    };
    return line;
}

}  // namespace qv
