/*
 * Loads an address list from a file and looks up its values by field name. load() turns away
 * folders, unreadable files and files that are too large, then lets the vCard or the CSV reader
 * parse the bytes.
 */
#include "merge/AddressList.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "merge/CsvAddressReader.h"
#include "merge/VCardReader.h"

namespace qv {

// The name must match exactly, case included. Gives -1 for an unknown name and the first position
// for a repeated one.
int AddressList::fieldIndex(const QString& field) const {
    return int(fields.indexOf(field));
}

QString AddressList::value(int index, const QString& field) const {
    const int f = fieldIndex(field);
    if (index < 0 || index >= size() || f < 0) return {};
    return records[std::size_t(index)].value(f);
}

bool AddressList::load(const QString& path, AddressList* list, QString* error) {
    *list = AddressList{};
    QFile file(path);
    // A folder is asked for separately so that the message can say so in plain words.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("AddressList", "cannot open the address list '%1': %2")
                     .arg(path, QFileInfo(path).isDir()
                                    ? QCoreApplication::translate("AddressList", "it is a folder")
                                    : file.errorString());
        return false;
    }
    if (file.size() > kMaxBytes) {
        *error = QCoreApplication::translate("AddressList",
                                             "the address list '%1' is larger than %2 MiB")
                     .arg(path)
                     .arg(kMaxBytes / (1024 * 1024));
        return false;
    }
    // The read has its own bound, so memory stays limited even if size() does not tell the true
    // length.
    const QByteArray data = file.read(kMaxBytes + 1);
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool vcard = VCardReader::looksLikeVCard(data) || suffix == QLatin1String("vcf") ||
                       suffix == QLatin1String("vcard");
    *list = vcard ? VCardReader::read(data) : CsvAddressReader::read(data);
    // An empty file ends here too, while a list with names but no records loads.
    if (list->fields.isEmpty()) {
        *error =
            QCoreApplication::translate("AddressList", "the address list '%1' has no field names")
                .arg(path);
        return false;
    }
    return true;
}

}  // namespace qv
