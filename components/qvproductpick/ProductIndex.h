#pragma once

#include <QHash>
#include <QIODevice>
#include <QString>

#include "ProductCatalogue.h"

namespace qvproductpick {

// What the product dialog read from each label template, kept in a file of the
// user's cache so that the next opening reads only templates that changed: an
// entry counts while its file has the same name, size and time of change.
// The file is only ever a cache: one that cannot be read, or is of another
// version, is as good as none, and it is written whole or not at all.
class ProductIndex {
public:
    struct Stamp {
        qint64 size = -1;
        qint64 modified = 0;  // milliseconds since the epoch
        bool operator==(const Stamp&) const = default;
    };

    // The index file of a label folder in the user's cache.
    static QString defaultFile(const QString& labelFolder);

    // False (and empty) when the file is missing, damaged or of another version.
    bool load(const QString& indexFile);
    bool load(QIODevice& device);
    // Writes the entries atomically; false when the file cannot be written.
    bool save(const QString& indexFile) const;

    // The texts known for `fileName` at `stamp` (without the search text,
    // which is made again); null when unknown or stale.
    const ProductEntry* find(const QString& fileName, const Stamp& stamp) const;
    void put(const ProductEntry& entry, const Stamp& stamp);
    void clear() { entries_.clear(); }
    int size() const { return int(entries_.size()); }

private:
    struct Known {
        Stamp stamp;
        ProductEntry entry;
    };
    QHash<QString, Known> entries_;  // by file name
};

}  // namespace qvproductpick
