#pragma once

#include <vector>

#include <QChar>
#include <QString>
#include <QStringList>

namespace qv {

// An address list read for printing labels: field names and records of text.
// Nothing of it is ever taken for a path, a command or markup.
struct AddressList {
    QStringList fields;                // the field names, in the list's order
    std::vector<QStringList> records;  // each with exactly fields.size() values
    // Records that were left out, each starting with its line number
    // ("line 7: 2 of 4 fields; the record is skipped").
    QStringList problems;
    QString encoding;  // "UTF-8", "UTF-16" or "Windows-1252"
    QChar delimiter;   // CSV: the field separator found; vCard: none

    int size() const { return int(records.size()); }
    // The value of `field` in record `index`; empty for an unknown field.
    QString value(int index, const QString& field) const;
    int fieldIndex(const QString& field) const;

    // The largest list read (bytes): far beyond any address book.
    static constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;

    // Reads a CSV or vCard file (vCard by its content "BEGIN:VCARD" or the
    // ".vcf"/".vcard" name). False with `error` in words when the file cannot
    // be read or holds no field names.
    static bool load(const QString& path, AddressList* list, QString* error);
};

}  // namespace qv
