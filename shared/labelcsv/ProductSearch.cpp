/*
 * Finds products by bringing the typed words and the product texts into the same spelling with
 * fold, then testing each word as a plain substring.
 */
#include "labelcsv/ProductSearch.h"

namespace qv {

ProductSearch::ProductSearch(const QString& typed) {
    words_ = fold(typed).split(u' ', Qt::SkipEmptyParts);
}

// Words may stand in any order and inside longer ones: "37" is found in "70x37". With no words
// typed, every product matches.
bool ProductSearch::matches(const QString& folded) const {
    for (const QString& word : words_)
        if (!folded.contains(word)) return false;
    return true;
}

QString ProductSearch::fold(const QString& text) {
    QString lower = text.toLower();
    QString out;
    out.reserve(lower.size());
    const auto isBlank = [](QChar c) { return c.isSpace(); };
    for (qsizetype i = 0; i < lower.size(); ++i) {
        QChar c = lower[i];
        if (c == QChar(0x00D7)) c = u'x';  // ×
        if (c == u',') c = u'.';
        if (isBlank(c)) {
            if (!out.isEmpty() && !out.endsWith(u' ')) out += u' ';
            continue;
        }
        if (c == u'x' && !out.isEmpty()) {
            // "70 x 37": the blanks before the x go when a digit stands before
            // them and a digit follows after blanks.
            QString kept = out;
            if (kept.endsWith(u' ')) kept.chop(1);
            // For "70 x 37", out is "70 " when the x arrives; the blank is chopped, j stops at the
            // 3 and out becomes "70x". Setting i to j - 1 lets the loop's ++i land on that 3. In
            // "fax 3" no digit precedes the x, so the blank stays.
            qsizetype j = i + 1;
            while (j < lower.size() && isBlank(lower[j])) ++j;
            if (!kept.isEmpty() && kept.back().isDigit() && j < lower.size() &&
                lower[j].isDigit()) {
                out = kept + u'x';
                i = j - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace qv
