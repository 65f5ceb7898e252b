/*
 * Turns the bytes of a CSV file into field names and records. The bytes are decoded first, the
 * delimiter is then found in the decoded text, and a splitter hands out one record at a time. The
 * first record that is not empty gives the names and with them the number of values each later
 * record must have; records that do not fit are reported and left out.
 */
#include "merge/CsvAddressReader.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "platform/WinText.h"

namespace qv {
namespace {

// The text of the list and the name of its encoding.
QString decodeText(QByteArrayView data, QString* encoding) {
    // The mark is removed, since it would otherwise become part of the first field name.
    if (data.startsWith("\xEF\xBB\xBF")) {
        *encoding = QStringLiteral("UTF-8");
        return QString::fromUtf8(data.sliced(3));
    }
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        *encoding = QStringLiteral("UTF-16");
        QStringDecoder utf16(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                         : QStringDecoder::Utf16BE);
        return utf16.decode(data.sliced(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(data);
    // Plain ASCII is valid UTF-8 and is reported as such. A single byte like 0xdf in "weiß"
    // followed by a delimiter is not valid and leads to Windows-1252 below.
    if (!utf8.hasError()) {
        *encoding = QStringLiteral("UTF-8");
        return text;
    }
    *encoding = QStringLiteral("Windows-1252");
    return WinText::decode(data.data(), data.size());
}

// The candidate found most often in the first line outside quotes (';' wins a tie).
QChar detectDelimiter(const QString& text) {
    const QChar candidates[] = {u';', u',', u'\t', u'|'};
    int counts[4] = {0, 0, 0, 0};
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote switches twice and so leaves the state as it was.
        if (c == u'"') quoted = !quoted;
        if (quoted) continue;
        if (c == u'\n' || c == u'\r') break;
        for (int i = 0; i < 4; ++i)
            if (c == candidates[i]) ++counts[i];
    }
    int best = 0;
    // Only a larger count replaces the best one, so the earlier candidate wins a tie: "a,b;c" has
    // one of each and gives ';'. A line with no candidate gives ';' too.
    for (int i = 1; i < 4; ++i)
        if (counts[i] > counts[best]) best = i;
    return candidates[best];
}

struct Record {
    QStringList fields;
    int line = 0;           // where the record starts, from 1
    bool unclosed = false;  // the data ended inside quotes
};

// Splits the text into records; `next` walks it.
class Splitter {
public:
    Splitter(const QString& text, QChar delimiter) : text_(text), delimiter_(delimiter) {}

    // Reads one record from the current position and returns false once the text is used up. A
    // line break at the very end therefore adds no empty record, and a last line without a break
    // still counts.
    bool next(Record* record) {
        if (pos_ >= text_.size()) return false;
        *record = Record{};
        record->line = line_;
        QString field;
        bool quotedField = false;  // the current field began with a quote
        bool inQuotes = false;
        auto endField = [&] {
            // Blanks inside quotes belong to the value, so only unquoted fields are trimmed.
            record->fields << (quotedField ? field : field.trimmed());
            field.clear();
            quotedField = false;
        };
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_++];
            if (inQuotes) {
                if (c == u'"') {
                    // Two quotes inside a quoted field stand for one and do not end it: "a""b"
                    // gives a"b.
                    if (pos_ < text_.size() && text_[pos_] == u'"') {
                        field += u'"';
                        ++pos_;
                    } else {
                        inQuotes = false;
                    }
                    continue;
                }
                // Breaks inside quotes stay in the value but still count as lines, so later line
                // numbers stay right. In CR LF the CR is not counted, only the LF.
                if (c == u'\n' || (c == u'\r' && !(pos_ < text_.size() && text_[pos_] == u'\n')))
                    ++line_;
                field += c;
                continue;
            }
            // A quote opens a quoted field only at its start, with at most blanks before it, and
            // those are dropped. Anywhere else it is ordinary text, as in 5" disc.
            if (c == u'"' && field.trimmed().isEmpty() && !quotedField) {
                field.clear();
                quotedField = true;
                inQuotes = true;
                continue;
            }
            if (c == delimiter_) {
                endField();
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                // Takes CR LF as one break; otherwise the LF would give an empty record and count
                // a second line.
                if (c == u'\r' && pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
                ++line_;
                endField();
                return true;
            }
            field += c;
        }
        // An open quote takes in everything up to the end of the data, delimiters and line breaks
        // included, so such a record can only be the last one.
        record->unclosed = inQuotes;
        endField();
        return true;
    }

private:
    // Kept as a reference, so the text must outlive the splitter.
    const QString& text_;
    QChar delimiter_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

// A line of blanks counts as empty because its one field is trimmed. A line of delimiters does
// not, since it has several fields.
bool isEmptyLine(const Record& r) {
    return r.fields.size() == 1 && r.fields.front().isEmpty();
}

}  // namespace

AddressList CsvAddressReader::read(QByteArrayView data) {
    AddressList list;
    const QString text = decodeText(data, &list.encoding);
    list.delimiter = detectDelimiter(text);
    Splitter splitter(text, list.delimiter);
    Record record;
    while (splitter.next(&record)) {
        if (isEmptyLine(record)) continue;
        if (list.fields.isEmpty()) {
            list.fields = record.fields;
            // Nameless columns get a name by position, so "Name;;Ort" gives "Feld 2" in the middle
            // and the column can still be used.
            for (qsizetype i = 0; i < list.fields.size(); ++i)
                if (list.fields[i].isEmpty()) list.fields[i] = QStringLiteral("Feld %1").arg(i + 1);
            continue;
        }
        const qsizetype want = list.fields.size();
        // Checked before the count, because the fields behind an open quote have run together and
        // their number would mislead.
        if (record.unclosed) {
            list.problems << QCoreApplication::translate(
                                 "AddressList",
                                 "line %1: a quote is not closed; the record is skipped")
                                 .arg(record.line);
            continue;
        }
        // Drops empty fields only beyond the wanted number. With three names "a;b;c;;" is cut to
        // three values, while "a;b;" keeps its empty third one.
        while (record.fields.size() > want && record.fields.back().isEmpty())
            record.fields.removeLast();
        if (record.fields.size() != want) {
            list.problems << QCoreApplication::translate(
                                 "AddressList", "line %1: %2 of %3 fields; the record is skipped")
                                 .arg(record.line)
                                 .arg(record.fields.size())
                                 .arg(want);
            continue;
        }
        list.records.push_back(record.fields);
    }
    return list;
}

}  // namespace qv
