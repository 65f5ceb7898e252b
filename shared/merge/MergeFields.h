#pragma once

#include <QString>
#include <QStringList>

namespace qv {

struct AddressList;

// Field names written in guillemets in a design's texts, «Name» «Strasse»
// «PLZ» «Ort», filled from one record of an address list. A name the list
// does not have stays as it is written; values are put in as plain text (a
// value holding «…» is not filled again). A line that held fields loses the
// blanks empty fields leave at its end, and is taken out when nothing is left,
// so an empty field leaves no blank line. Lines of a design text end in CR LF; a value's own line
// breaks become lines of the text.
class MergeFields {
public:
    static constexpr char16_t kOpen = u'\u00AB';   // «
    static constexpr char16_t kClose = u'\u00BB';  // »

    // The field names a text holds, each once, in order.
    static QStringList names(const QString& text);
    static bool hasFields(const QString& text) { return !names(text).isEmpty(); }
    static QString fill(const QString& text, const AddressList& list, int record);
    // "«Name»": what the "insert field" button puts into a text.
    static QString placeholder(const QString& field) {
        return QChar(kOpen) + field + QChar(kClose);
    }
};

}  // namespace qv
