#pragma once

#include <QDialog>

namespace qv {
struct AddressList;
}

// The preview of an address list before it is used (object name
// "qvcomposer-addresslist"): the file, how it was read (encoding, delimiter),
// the number of records, the records left out with their lines, and the first
// records under their field names. "Use list" accepts, "Cancel" rejects.
class CAddressListDialog : public QDialog {
public:
    CAddressListDialog(const qv::AddressList& list, const QString& path, QWidget* parent);

    static constexpr int kPreviewRows = 10;
};
