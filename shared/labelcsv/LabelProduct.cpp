/*
 * Turns one line of a label-product list into the label-sheet item of its template. fromLine
 * applies its checks in a fixed order: field count, conversion to Windows-1252, empty description,
 * product code, length of the three texts, then the ranges of the numbers. The first check that
 * fails ends the work with a null item. The item is filled locally and moved into the result last,
 * so a caller gets either a complete item or none.
 */
#include "labelcsv/LabelProduct.h"

#include <QCoreApplication>

#include <locale.h>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "model/DiscSheetItemText.h"
#include "platform/WinText.h"

namespace qv {
namespace {

// The "C" locale for number parsing: the program's locale may use a decimal comma.
locale_t cLocale() {
    // Made on first use and kept for the whole run; C++ guards the initialisation of a local
    // static against concurrent first calls.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// Field numbers, 1-based as in the list's description.
enum Field : int {
    // Counting from 1 lets a name index the array f in fromLine directly, while line.fields needs
    // the number minus one. The order is the file format: a name inserted in the middle shifts
    // every later field.
    kCode = 1,
    kDescription,
    kSizeText,
    kColorText,
    kSheetWidth,
    kSheetHeight,
    kColumns,
    kRows,
    kLabelWidth,
    kLabelHeight,
    kLeft,
    kTop,
    kGapX,
    kGapY,
    kExtra,
    kOrientation,
    kShape,
    kHoleDiameter,
    kText1,
    kText2,
    kText3,
};

}  // namespace

// Taken by value because the comma is replaced in the function's own copy. "63,5" becomes "63.5"
// and gives 63.5, but "1.234,5" becomes "1.234.5" and gives 1.234, since parsing stops at the
// second point.
double LabelProduct::toDouble(QByteArray field) {
    field.replace(',', '.');
    // A copy ends with NUL for strtod; a NUL inside the field ends the number as in C.
    return strtod_l(field.constData(), nullptr, cLocale());
}

int LabelProduct::toInt(const QByteArray& field) {
    // strtol saturates at the range of long, and the two checks then narrow that to int. A plain
    // cast could wrap a huge count into one that looks plausible.
    const long v = strtol_l(field.constData(), nullptr, 10, cLocale());
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return int(v);
}

// Apart from case the whole field must match, so a blank beside the word makes it false; fromLine
// then stores orientation 2.
bool LabelProduct::isPortrait(const QByteArray& field) {
    return field.compare("hochformat", Qt::CaseInsensitive) == 0;
}

bool LabelProduct::isSafeProductCode(const QString& code) {
    for (const QChar c : code)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;  // NUL and control characters
    // ".." is refused anywhere in the code, so "a..b" fails as well. The backslash is refused on
    // every platform, not just where it separates folders.
    return !code.contains(u'/') && !code.contains(u'\\') && !code.contains(QStringLiteral(".."));
}

LabelProduct LabelProduct::fromLine(const CsvLine& line, CsvEncoding encoding) {
    LabelProduct out;
    const QString where =
        QCoreApplication::translate("LabelProduct", "Zeile %1").arg(line.lineNumber);
    // Has to come first: the loop below indexes line.fields up to kFieldCount - 1 without another
    // check.
    if (!line.isComplete()) {
        out.problem = QCoreApplication::translate(
                          "LabelProduct", "%1: nur %2 von %3 Feldern, die Zeile wird übersprungen.")
                          .arg(where)
                          .arg(line.fields.size())
                          .arg(CsvLine::kFieldCount);
        return out;
    }
    // Every field as Windows-1252 bytes, the form the template file stores.
    std::array<QByteArray, CsvLine::kFieldCount + 1> f;
    // f has one slot more than there are fields; f[0] stays empty so that the Field numbers fit as
    // indexes.
    for (int i = 1; i <= CsvLine::kFieldCount; ++i) {
        const QByteArray& raw = line.fields[i - 1];
        if (encoding == CsvEncoding::Windows1252) {
            f[i] = raw;
            continue;
        }
        // One character without a Windows-1252 form refuses the whole line, so no replacement
        // character gets into a template. The length check further down counts the converted
        // bytes: "ü" is two bytes in UTF-8 but one here.
        const QString text = QString::fromUtf8(raw);
        const auto bytes = WinText::encode(text);
        if (!bytes) {
            out.problem = QCoreApplication::translate(
                              "LabelProduct",
                              "%1, Feld %2: \"%3\" enthält Zeichen ohne Windows-1252-Form, "
                              "die Zeile wird übersprungen.")
                              .arg(where)
                              .arg(i)
                              .arg(text);
            return out;
        }
        f[i] = *bytes;
    }
    // Tested after the conversion, so a line without a description still reports a problem if one
    // of its fields cannot be converted.
    if (f[kDescription].isEmpty()) return out;

    out.productCode = WinText::decode(f[kCode]);
    if (!isSafeProductCode(out.productCode)) {
        out.problem = QCoreApplication::translate(
                          "LabelProduct",
                          "%1: Der Produktcode \"%2\" benennt keine Datei im Zielordner "
                          "(\"/\", \"\\\" und \"..\" sind nicht erlaubt), die Zeile wird "
                          "übersprungen.")
                          .arg(where, out.productCode);
        return out;
    }
    // A text of exactly kMaxTextBytes bytes passes. The code, description, size text and colour
    // text get no length check here; qvlabelgen checks those itself before it converts.
    for (int i : {kText1, kText2, kText3}) {
        if (f[i].size() > CSheetItemText::kMaxTextBytes) {
            out.problem = QCoreApplication::translate(
                              "LabelProduct",
                              "%1, Feld %2: Der Text ist länger als %3 Zeichen, die Zeile "
                              "wird übersprungen.")
                              .arg(where)
                              .arg(i)
                              .arg(CSheetItemText::kMaxTextBytes);
            return out;
        }
    }

    // Read before the other numbers because it decides the class of the item. An empty or
    // non-numeric field gives 0 and so the plain CSheetItemText.
    const int shape = toInt(f[kShape]);
    std::unique_ptr<CSheetItemText> item;
    if (shape == 1)
        item = std::make_unique<CDiscSheetItemText>();
    else
        item = std::make_unique<CSheetItemText>();
    KeldorPara& p = item->m_para;
    p.Shape = shape;
    p.setProductBytes(f[kCode], f[kDescription], f[kSizeText], f[kColorText]);

    // For shape 1 LabelHeight holds the hole diameter: with "120" in field 10 and "41" in field 18
    // it becomes 41, and field 10 is not used as a length. Keeping the field number in a variable
    // lets the range message below name the field the value came from.
    const int heightField = shape == 1 ? kHoleDiameter : kLabelHeight;
    struct Length {
        int field;
        double* target;
    };
    // The table serves twice, for reading the lengths and for checking them. Its pointers lead
    // into item's m_para, so item has to stay in place until the check is done.
    const Length lengths[] = {{kSheetWidth, &p.SheetWidth},
                              {kSheetHeight, &p.SheetHeight},
                              {kLabelWidth, &p.LabelWidth},
                              {heightField, &p.LabelHeight},
                              {kLeft, &p.Left},
                              {kTop, &p.Top},
                              {kGapX, &p.GapX},
                              {kGapY, &p.GapY}};
    for (const Length& l : lengths) *l.target = toDouble(f[l.field]);
    // The list has no right or bottom margin, so both repeat the opposite side. The range check of
    // Left and Top below therefore covers them too.
    p.Right = p.Left;
    p.Bottom = p.Top;
    p.Extra = toDouble(f[kExtra]);
    p.Columns = toInt(f[kColumns]);
    p.Rows = toInt(f[kRows]);
    p.Orientation = isPortrait(f[kOrientation]) ? 1 : 2;

    // Values no sheet can have would make drawing the template overflow or run
    // for hours; such a line is refused instead.
    for (const Length& l : lengths) {
        // Written as a negated "<=" so that NaN is refused: strtod accepts "nan", and every
        // comparison with NaN is false, so a plain ">" would let it through. Exactly 10000 and
        // -10000 pass.
        if (!(std::fabs(*l.target) <= kMaxLengthMm)) {
            out.problem = QCoreApplication::translate(
                              "LabelProduct",
                              "%1, Feld %2: \"%3\" ist keine Länge zwischen -%4 und %4 mm, "
                              "die Zeile wird übersprungen.")
                              .arg(where)
                              .arg(l.field)
                              .arg(WinText::decode(f[l.field]))
                              .arg(kMaxLengthMm);
            return out;
        }
    }
    for (int i : {kColumns, kRows}) {
        const int v = i == kColumns ? p.Columns : p.Rows;
        // 0 and 1000 pass, 1001 does not. A number too big for int arrives from toInt as INT_MAX
        // and is refused here.
        if (v < 0 || v > kMaxLabelsPerLine) {
            out.problem = QCoreApplication::translate(
                              "LabelProduct",
                              "%1, Feld %2: %3 Etiketten liegen nicht zwischen 0 und %4, "
                              "die Zeile wird übersprungen.")
                              .arg(where)
                              .arg(i)
                              .arg(v)
                              .arg(kMaxLabelsPerLine);
            return out;
        }
    }

    item->m_strText1 = WinText::decode(f[kText1]);
    item->m_strText2 = WinText::decode(f[kText2]);
    item->m_strText3 = WinText::decode(f[kText3]);
    out.item = std::move(item);
    return out;
}

}  // namespace qv
