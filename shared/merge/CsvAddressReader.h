#pragma once

#include <QByteArrayView>

#include "merge/AddressList.h"

namespace qv {

// Reads an address list in CSV form: the first record holds the field names.
// Detected, not asked for: a byte-order mark (UTF-8 or UTF-16), else UTF-8
// when the bytes are valid UTF-8 and Windows-1252 otherwise; the delimiter as
// the one of ';', ',', tab and '|' found most often in the first line outside
// quotes. Fields may be quoted with '"' (a doubled quote stands for one) and
// then hold delimiters and line breaks. Blanks around unquoted values are
// dropped. Empty lines are passed over. A record with fewer fields than the
// names, with more (other than empty ones at its end) or with a quote left
// open is reported with its line number and skipped, so it never shifts the
// fields of the records after it.
class CsvAddressReader {
public:
    static AddressList read(QByteArrayView data);
};

}  // namespace qv
