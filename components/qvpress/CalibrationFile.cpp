/*
 * Turns calibration records into the bytes of the calibration file and back, field by field, so
 * the layout does not depend on the machine's byte order or on struct padding. Loading runs
 * through parse(), saving through serialize() and an atomic write. Reading is lenient and yields
 * the whole records it finds, while writing gives up on the entire list if one name does not fit.
 */
#include "CalibrationFile.h"

#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/FileNames.h"
#include "platform/WinText.h"

namespace qvpress {

namespace {

// Starts at the highest byte, p[3], and works down to p[0]. The cast to uint8 keeps a byte of 0x80
// or more from being sign-extended over the others. Bytes 02 01 00 00 give 0x0102, which is 258.
std::int32_t readInt32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(p[i]);
    return std::int32_t(v);
}

double readDouble(const char* p) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | std::uint8_t(p[i]);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void appendInt32(QByteArray& out, std::int32_t value) {
    const auto v = std::uint32_t(value);
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

void appendDouble(QByteArray& out, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) out.append(char((bits >> (8 * i)) & 0xFF));
}

}  // namespace

QString CalibrationFile::path(const QString& programDir) {
    return qv::FileNames::join(programDir, QStringLiteral("bin/internal/calibinfo.dat"));
}

CalibrationList CalibrationFile::load(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The count is not trusted: only records that are really there are read.
    return parse(file.readAll());
}

CalibrationList CalibrationFile::parse(const QByteArray& bytes) {
    CalibrationList list;
    if (bytes.size() < 4) return list;
    const std::int32_t count = readInt32(bytes.constData());
    qsizetype offset = 4;
    // A zero or negative count reads nothing, and a count larger than the data stops at the last
    // whole record: with 600 bytes and a count of 5, two records fit (4 + 2 * 275 = 554) and the
    // remaining 46 bytes are ignored.
    for (std::int32_t i = 0; i < count && bytes.size() - offset >= kRecordSize;
         ++i, offset += kRecordSize) {
        const char* p = bytes.constData() + offset;
        CalibrationRecord r;
        // The search stops at the end of the field, so a name without a terminating zero is taken
        // at its full 255 bytes and does not run into the orientation.
        const void* end = std::memchr(p, 0, kNameSize);
        r.deviceName = QByteArray(p, end ? static_cast<const char*>(end) - p : kNameSize);
        r.orientation = std::uint8_t(p[kNameSize]);
        r.value1 = readDouble(p + kNameSize + 4);
        r.value2 = readDouble(p + kNameSize + 12);
        list.push_back(std::move(r));
    }
    return list;
}

std::optional<QByteArray> CalibrationFile::serialize(const CalibrationList& list, QString* error) {
    QByteArray out;
    out.reserve(4 + qsizetype(list.size()) * kRecordSize);
    appendInt32(out, std::int32_t(list.size()));
    for (const CalibrationRecord& r : list) {
        // The field keeps a terminating zero.
        if (r.deviceName.size() >= kNameSize || r.deviceName.contains('\0')) {
            if (error)
                *error =
                    QCoreApplication::translate(
                        "qvpress", "The printer name \"%1\" is too long for the calibration file.")
                        .arg(QString::fromLatin1(r.deviceName));
            return std::nullopt;
        }
        QByteArray name = r.deviceName;
        // Adds at least one zero, because names of 255 bytes or more were refused above; a 10-byte
        // name gets 245.
        name.append(QByteArray(kNameSize - name.size(), '\0'));
        out.append(name);
        out.append(char(r.orientation));
        out.append(QByteArray(3, '\0'));
        appendDouble(out, r.value1);
        appendDouble(out, r.value2);
    }
    return out;
}

bool CalibrationFile::save(const QString& filePath, const CalibrationList& list, QString* error) {
    const std::optional<QByteArray> bytes = serialize(list, error);
    // Serializing comes first, so a name that does not fit leaves the file on disk as it was.
    if (!bytes) return false;
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    if (QString reason; !qv::AtomicFile::writeFile(filePath, *bytes, &reason)) {
        if (error)
            *error =
                QCoreApplication::translate("qvpress", "Cannot write %1: %2").arg(filePath, reason);
        return false;
    }
    return true;
}

const CalibrationRecord* CalibrationFile::find(const CalibrationList& list,
                                               const QByteArray& deviceName, int orientation) {
    for (const CalibrationRecord& r : list)
        if (r.deviceName == deviceName && r.orientation == orientation) return &r;
    return nullptr;
}

// The pointer leads into the vector itself: the record can be changed in place, but the pointer
// must not be used after the list has grown.
CalibrationRecord* CalibrationFile::find(CalibrationList& list, const QByteArray& deviceName,
                                         int orientation) {
    for (CalibrationRecord& r : list)
        if (r.deviceName == deviceName && r.orientation == orientation) return &r;
    return nullptr;
}

std::optional<QByteArray> CalibrationFile::encodeName(const QString& deviceName) {
    return qv::WinText::encode(deviceName);
}

}  // namespace qvpress
