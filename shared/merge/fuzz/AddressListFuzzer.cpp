// The address-list readers (CSV and vCard) and the filling of «fields» on
// arbitrary bytes: every record has one value per field name, and filling a
// text from every record stays within the list.
#include <cstddef>
#include <cstdint>

#include <QByteArrayView>

#include "merge/AddressList.h"
#include "merge/CsvAddressReader.h"
#include "merge/MergeFields.h"
#include "merge/VCardReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int kind = 0; kind < 2; ++kind) {
        const qv::AddressList list =
            kind == 0 ? qv::CsvAddressReader::read(bytes) : qv::VCardReader::read(bytes);
        QString text;
        for (const QString& field : list.fields)
            text += qv::MergeFields::placeholder(field) + QStringLiteral("\r\n");
        for (int r = 0; r < list.size() && r < 50; ++r) {
            if (list.records[std::size_t(r)].size() != list.fields.size()) __builtin_trap();
            (void)qv::MergeFields::fill(text, list, r);
        }
    }
    return 0;
}
