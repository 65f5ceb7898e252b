/*
 * Turns the sponsor lists into packed little-endian files and back. Loading starts with the list
 * file, and only when its header and eight-byte head are complete does it replace the lists and go
 * on to the picture and sound files through one shared record reader. The standard contents go the
 * other way: the suite header with the matching kind byte comes first, integers or whole records
 * are appended, and the bytes are returned without touching the disk. Picture and sound entries
 * stay raw bytes in memory.
 */
#include "SponsorFiles.h"

#include <algorithm>
#include <cstring>

#include <QFile>

#include "platform/SuiteFileHeader.h"

namespace qvsettings {
namespace {

// Shifting the unsigned form writes negative values as two's complement: -1 becomes FF FF FF FF.
void putInt32(std::uint8_t* out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Each byte is widened to unsigned 32 bits first, because a plain int shifted by 24 could reach
// the sign bit.
std::int32_t getInt32(const std::uint8_t* in) {
    return static_cast<std::int32_t>(std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 |
                                     std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24);
}

void appendInt32(QByteArray& out, std::int32_t value) {
    std::uint8_t b[4];
    putInt32(b, value);
    out.append(reinterpret_cast<const char*>(b), 4);
}

// Reads exactly `size` bytes; false at the end of the file or on an error.
bool readExactly(QFile& file, void* out, qint64 size) {
    // A short read returns fewer bytes and an error returns -1, so one comparison covers both.
    return file.read(static_cast<char*>(out), size) == size;
}

// Reads whole records of `Entry::kSize` bytes after the header until the file ends.
template <class Entry>
std::vector<Entry> readRecords(const QString& path) {
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    char skipped[qv::SuiteFileHeader::kSize];
    if (file.read(skipped, sizeof skipped) != sizeof skipped) return entries;
    // One buffer serves every read and push_back copies it. An incomplete last record only reaches
    // this buffer and is dropped.
    Entry entry;
    while (readExactly(file, entry.bytes.data(), Entry::kSize)) entries.push_back(entry);
    return entries;
}

}  // namespace

SponsorPictureEntry SponsorPictureEntry::make(std::int32_t sponsor, std::int32_t pictureResource,
                                              std::int32_t pageResource, std::int32_t first,
                                              std::int32_t second, const QByteArray& pictureLibrary,
                                              const QByteArray& pageLibrary) {
    SponsorPictureEntry e;
    putInt32(e.bytes.data() + 0, sponsor);
    putInt32(e.bytes.data() + 4, pictureResource);
    putInt32(e.bytes.data() + 8, pageResource);
    putInt32(e.bytes.data() + 12, first);
    putInt32(e.bytes.data() + 16, second);
    // The cap of 254 leaves byte 274 at the zero set by the initialiser, so the name stays
    // terminated before the next field starts at 275.
    std::memcpy(e.bytes.data() + 20, pictureLibrary.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(pictureLibrary.size()), 254));
    // The same cap ends at byte 528 at the latest, which keeps byte 529, the last of the record,
    // zero.
    std::memcpy(e.bytes.data() + 275, pageLibrary.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(pageLibrary.size()), 254));
    return e;
}

std::int32_t SponsorPictureEntry::sponsorNumber() const {
    return getInt32(bytes.data());
}

void SponsorLists::clear() {
    sponsors.clear();
    pictures.clear();
    sounds.clear();
}

QByteArray SponsorFiles::header(std::uint8_t kind) {
    qv::SuiteFileHeader h;
    h.version = 1;
    h.byte10 = 1;
    h.byte11 = 1;
    h.kind = kind;
    const auto bytes = h.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

void SponsorFiles::load(const QString& listPath, const QString& picturePath,
                        const QString& soundPath, SponsorLists* lists) {
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly)) return;
    char skipped[qv::SuiteFileHeader::kSize];
    std::uint8_t head[8];
    if (file.read(skipped, sizeof skipped) != sizeof skipped || !readExactly(file, head, 8)) return;
    const std::int32_t count = getInt32(head);  // head + 4: reserved, ignored
    // Cleared only after the head was read in full, so a truncated list file leaves the old lists
    // in place.
    lists->clear();
    std::uint8_t number[4];
    // A zero or negative count runs no round, and a count that is too large ends at the first
    // incomplete number.
    for (std::int32_t i = 0; i < count && readExactly(file, number, 4); ++i)
        lists->sponsors.push_back(getInt32(number));
    file.close();
    lists->pictures = readRecords<SponsorPictureEntry>(picturePath);
    lists->sounds = readRecords<SponsorSoundEntry>(soundPath);
}

QByteArray SponsorFiles::standardListFile() {
    QByteArray out = header(kListKind);
    appendInt32(out, 2);  // count
    appendInt32(out, 0);  // reserved
    appendInt32(out, 0);
    appendInt32(out, 1);
    return out;
}

QByteArray SponsorFiles::standardPictureFile() {
    QByteArray out = header(kPictureKind);
    // The result is 21 + 2 * 530 = 1081 bytes.
    for (const SponsorPictureEntry& e :
         {SponsorPictureEntry::make(0, 100, 100, 430, 140, "MSPBMP1.DLL", "MSPHTML1.DLL"),
          SponsorPictureEntry::make(1, 101, 101, 340, 220, "MSPBMP1.DLL", "MSPHTML1.DLL")})
        out.append(reinterpret_cast<const char*>(e.bytes.data()), SponsorPictureEntry::kSize);
    return out;
}

}  // namespace qvsettings
