#include "labelcsv/LabelCsvReader.h"

namespace qv {

void LabelCsvReader::skipLineRest() {
    while (pos_ < data_.size()) {
        if (data_[pos_++] == '\n') break;
    }
}

void LabelCsvReader::skipHeader() {
    if (pos_ >= data_.size()) return;
    ++lineNumber_;
    skipLineRest();
}

bool LabelCsvReader::next(CsvLine* line) {
    while (pos_ < data_.size()) {
        ++lineNumber_;
        line->lineNumber = lineNumber_;
        line->fields.clear();
        QByteArray field;
        bool blank = true;  // nothing but a line end so far
        for (;;) {
            if (pos_ >= data_.size()) {  // a last line without a line end
                line->fields.append(field);
                break;
            }
            const char c = data_[pos_++];
            // CR LF, LF, or a CR that is the last byte of the data end the line.
            if (c == '\n' || (c == '\r' && (pos_ == data_.size() || data_[pos_] == '\n'))) {
                if (c == '\r' && pos_ < data_.size()) ++pos_;
                line->fields.append(field);
                break;
            }
            if (c == ';' || c == '\r') {
                blank = false;
                line->fields.append(field);
                field.clear();
                if (line->fields.size() == CsvLine::kFieldCount) {
                    skipLineRest();
                    break;
                }
                continue;
            }
            blank = false;
            field.append(c);
        }
        if (blank) continue;  // an empty line is no product line
        return true;
    }
    return false;
}

}  // namespace qv
