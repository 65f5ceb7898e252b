#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace qv {

// One line of the label-product list: its fields as the raw bytes of the file.
struct CsvLine {
    static constexpr int kFieldCount = 21;

    int lineNumber = 0;        // 1-based, counting line ends (LF) from the start of the file
    QList<QByteArray> fields;  // at most kFieldCount; fields after the 21st are dropped

    bool isComplete() const { return fields.size() == kFieldCount; }
};

// Splits the label-product list into lines of fields.
//
// A field ends at ';', at CR or at LF; the separator is not part of the field
// and there is no quoting. A line ends at LF, CR LF, a CR that is the last
// byte, or the end of the data, so lists written with LF alone read the same
// as those with CR LF, and a last line without a line end is still a line. A
// lone CR inside a line separates fields like ';'. Once a line has its 21
// fields, everything up to and including the next LF is skipped (fields beyond
// the 21st are ignored). A line that holds nothing but its line end is passed
// over; a line with fewer than 21 fields is returned as it is, for the caller
// to report.
//
// The reader works on a view of bytes and never reads past its end.
class LabelCsvReader {
public:
    explicit LabelCsvReader(QByteArrayView data) : data_(data) {}

    // Passes over the first line (the list's header), whatever it holds.
    void skipHeader();
    // The next line; false at the end of the data.
    bool next(CsvLine* line);

private:
    // Skips up to and including the next LF.
    void skipLineRest();

    QByteArrayView data_;
    qsizetype pos_ = 0;
    int lineNumber_ = 0;
};

}  // namespace qv
