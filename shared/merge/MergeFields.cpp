/*
 * Finds field names in guillemets in a text and replaces them with the values of one record. Both
 * names() and fill() go through walk(), which cuts text into plain pieces and fields.
 */
#include "merge/MergeFields.h"

#include "merge/AddressList.h"

namespace qv {
namespace {

// Calls `field(name)` for each «name» of the line and `plain(text)` for the rest.
template <typename Plain, typename Field>
void walk(const QString& line, Plain plain, Field field) {
    qsizetype pos = 0;
    while (pos < line.size()) {
        const qsizetype open = line.indexOf(QChar(MergeFields::kOpen), pos);
        // An opening mark without a closing one after it is plain text, as is the rest of the
        // line.
        const qsizetype close = open < 0 ? -1 : line.indexOf(QChar(MergeFields::kClose), open + 1);
        if (open < 0 || close < 0) {
            plain(line.mid(pos));
            return;
        }
        plain(line.mid(pos, open - pos));
        // Passes the name and also the form with its marks, which fill() puts back for unknown
        // names.
        field(line.mid(open + 1, close - open - 1), line.mid(open, close - open + 1));
        pos = close + 1;
    }
}

}  // namespace

QStringList MergeFields::names(const QString& text) {
    QStringList out;
    walk(
        text, [](const QString&) {},
        [&](const QString& name, const QString&) {
            if (!name.isEmpty() && !out.contains(name)) out << name;
        });
    return out;
}

QString MergeFields::fill(const QString& text, const AddressList& list, int record) {
    // Lines end in CR LF; a text with bare line feeds keeps them.
    const QString lineEnd = text.contains(u'\n') && !text.contains(QStringLiteral("\r\n"))
                                ? QStringLiteral("\n")
                                : QStringLiteral("\r\n");
    const QStringList lines = text.split(lineEnd);
    QStringList out;
    for (const QString& line : lines) {
        QString filled;
        bool hadField = false;
        walk(
            line, [&](const QString& plain) { filled += plain; },
            [&](const QString& name, const QString& written) {
                // An unknown name does not count as a field, so it alone never causes a line to be
                // trimmed or dropped.
                if (list.fieldIndex(name) < 0) {
                    filled += written;
                    return;
                }
                hadField = true;
                QString value = list.value(record, name);
                // CR LF has to go first; replacing single CRs before it would turn one break into
                // two.
                value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                value.replace(u'\r', u'\n');
                filled += value.replace(u'\n', lineEnd);
            });
        if (hadField) {
            // Blanks left at the end by empty fields ("«PLZ» «Ort»") go too.
            while (!filled.isEmpty() && filled.back().isSpace()) filled.chop(1);
            // With both values empty, "«PLZ» «Ort»" leaves one blank, which is cut, and the line
            // is dropped. Blank lines without fields stay.
            if (filled.trimmed().isEmpty()) continue;
        }
        out << filled;
    }
    return out.join(lineEnd);
}

}  // namespace qv
