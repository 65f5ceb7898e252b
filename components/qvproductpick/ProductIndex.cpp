/*
 * Holds the texts read from label templates in a hash keyed by file name and moves the whole hash
 * to and from one binary stream. load fills the hash, find answers while size and time of change
 * still match, put adds or replaces an entry, and save writes everything back. The stream is
 * magic, version and count, then nine fields per entry, so load and save must keep the same field
 * order.
 */
#include "ProductIndex.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace qvproductpick {

namespace {

constexpr quint32 kMagic = 0x51565049;  // "QVPI"
constexpr quint32 kVersion = 1;
// Far beyond any label folder; a count past it means a damaged file.
constexpr quint32 kMaxEntries = 1000000;

}  // namespace

QString ProductIndex::defaultFile(const QString& labelFolder) {
    // The absolute path gives a relative and an absolute spelling of one folder the same key; 16
    // hex digits keep the file name short.
    const QByteArray key =
        QCryptographicHash::hash(QFileInfo(labelFolder).absoluteFilePath().toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/lumetrion/products-") + QString::fromLatin1(key) +
           QStringLiteral(".index");
}

// Cleared here too, because a failing open never reaches the other overload.
bool ProductIndex::load(const QString& indexFile) {
    entries_.clear();
    QFile file(indexFile);
    return file.open(QIODevice::ReadOnly) && load(file);
}

bool ProductIndex::load(QIODevice& device) {
    entries_.clear();
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion ||
        count > kMaxEntries)
        return false;
    QHash<QString, Known> read;
    // The count is the file's word: room is made for what real folders hold.
    read.reserve(qsizetype(std::min<quint32>(count, 4096)));
    for (quint32 i = 0; i < count; ++i) {
        Known k;
        in >> k.entry.fileName >> k.stamp.size >> k.stamp.modified >> k.entry.text1 >>
            k.entry.text2 >> k.entry.group >> k.entry.code >> k.entry.description >>
            k.entry.sizeText;
        if (in.status() != QDataStream::Ok) return false;
        // A name that occurs twice keeps its later entry, so size() can end below the count.
        read.insert(k.entry.fileName, std::move(k));
    }
    // Bytes left after the last counted entry also mean a damaged file. The hash is replaced only
    // after this check, so a failed load leaves it empty.
    if (!in.atEnd()) return false;
    entries_ = std::move(read);
    return true;
}

bool ProductIndex::save(const QString& indexFile) const {
    if (!QDir().mkpath(QFileInfo(indexFile).absolutePath())) return false;
    QSaveFile file(indexFile);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << quint32(entries_.size());
    for (const Known& k : entries_)
        out << k.entry.fileName << k.stamp.size << k.stamp.modified << k.entry.text1
            << k.entry.text2 << k.entry.group << k.entry.code << k.entry.description
            << k.entry.sizeText;
    if (out.status() != QDataStream::Ok) {
        // Leaves an index file that is already there untouched.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

const ProductEntry* ProductIndex::find(const QString& fileName, const Stamp& stamp) const {
    const auto found = entries_.constFind(fileName);
    return found != entries_.cend() && found->stamp == stamp ? &found->entry : nullptr;
}

void ProductIndex::put(const ProductEntry& entry, const Stamp& stamp) {
    entries_.insert(entry.fileName, Known{stamp, entry});
}

}  // namespace qvproductpick
