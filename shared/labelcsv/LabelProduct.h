#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "labelcsv/LabelCsvReader.h"
#include "model/SheetItemText.h"

namespace qv {

// How the bytes of a label-product list are to be read. The lists of the
// program's own tool are Windows-1252, like its template files; the list kept
// in the source tree is UTF-8 and is converted to Windows-1252 first.
enum class CsvEncoding { Windows1252, Utf8 };

// One product line of the list turned into the label-sheet item of its
// template. Field order (1-based): code, description, size text, colour text,
// sheet width, sheet height, columns, rows, label width, label height, left
// margin, top margin, gap x, gap y, extra, orientation, shape, hole diameter,
// text 1, text 2, text 3.
struct LabelProduct {
    // Limits that keep a sheet drawable: lengths in millimetres and label counts.
    static constexpr double kMaxLengthMm = 10000.0;
    static constexpr int kMaxLabelsPerLine = 1000;

    // Kind 1100 when the shape is 1 (round labels), else kind 55; null when the
    // line gives no template.
    std::unique_ptr<CSheetItemText> item;
    // The whole product code: it names the template file (the block keeps 9 characters).
    QString productCode;
    // Why a line gives no template, in words for the list's author, starting with
    // its line number. Empty both for a template and for a line without a
    // description, which is passed over silently.
    QString problem;

    static LabelProduct fromLine(const CsvLine& line, CsvEncoding encoding);

    // A decimal number as the C library's atof reads it in the "C" locale after
    // every ',' has become '.': leading blanks, sign, digits, fraction and
    // exponent; whatever follows is ignored; no number gives 0.
    static double toDouble(QByteArray field);
    // An integer as atoi reads it; values beyond the int range saturate.
    static int toInt(const QByteArray& field);
    // "hochformat" in any case means portrait.
    static bool isPortrait(const QByteArray& field);
    // A product code names a file inside the output folder: it holds no '/',
    // no '\\', no "..", no NUL and no other control character.
    static bool isSafeProductCode(const QString& code);
};

}  // namespace qv
