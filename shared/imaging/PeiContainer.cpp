/*
 * Reads, checks and builds sealed picture containers held in a byte array. parse() works from the
 * front, checking each size before using offsets derived from it, and yields the fields plus the
 * picture's position and length, without copying or decoding the picture. check() then divides the
 * parsed key by table entries to get back the password's length and character codes. build()
 * writes the same layout, using the divisions that check() reverses.
 */
#include "PeiContainer.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <QFile>
#include <QtEndian>

#include "platform/WinText.h"

namespace qv {

namespace {

constexpr char kSignature[] = "tirvan AG";
constexpr qint64 kMaxPixels = 100'000'000;  // the imaging layer's limit
constexpr std::int32_t kMaxSide = 65535;

std::int32_t readInt32(const QByteArray& bytes, qint64 offset) {
    return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

}  // namespace

std::int64_t roundedQuotient(double q) {
    const double r = std::floor(q + 0.5);
    // The range test comes before the cast, since converting a NaN, infinite or too large double
    // to an integer is undefined. The smallest int64 marks such a quotient; it equals no password
    // length or character code, so check() reports a mismatch.
    if (!std::isfinite(r) || r > double(std::numeric_limits<std::int32_t>::max()) ||
        r < double(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(r);
}

std::vector<int> passwordCodes(const QString& password, bool* ok) {
    std::vector<int> codes;
    const std::optional<QByteArray> bytes = WinText::encode(password);
    *ok = bytes.has_value();
    if (*ok) {
        for (char c : *bytes) {
            // The sign matters: byte 0xE9 gives -23, not 233, whatever the signedness of the
            // platform's plain char.
            codes.push_back(static_cast<signed char>(c));
        }
    }
    return codes;
}

PeiContainer::Result PeiContainer::parse(const QByteArray& bytes, PeiContainer* out) {
    if (bytes.size() < kHeaderBytes) {
        return ReadError;
    }
    if (std::memcmp(bytes.constData(), kSignature, 9) != 0 || bytes[9] != 1 || bytes[12] != '2') {
        return WrongHeader;
    }
    // Filled locally and moved to out only on a match, so a refused file leaves the caller's
    // container as it was.
    PeiContainer c;
    c.key = readInt32(bytes, 13);
    const std::int32_t tableBytes = readInt32(bytes, 17);
    if (c.key == 0 || tableBytes <= 0 || tableBytes > kMaxTableBytes || tableBytes % 8 != 0) {
        return WrongHeader;
    }
    // With the largest table, 640 bytes, the frame begins at 661 and the picture at 673.
    const qint64 frame = qint64(kHeaderBytes) + tableBytes;
    if (bytes.size() < frame + 12) {
        return ReadError;
    }
    c.table.resize(static_cast<std::size_t>(tableBytes / 8));
    for (std::size_t i = 0; i < c.table.size(); ++i) {
        c.table[i] = qFromLittleEndian<double>(bytes.constData() + kHeaderBytes + 8 * i);
        // check() divides by these entries, so zero is refused here.
        if (!std::isfinite(c.table[i]) || c.table[i] == 0.0) {
            return WrongHeader;
        }
    }
    c.width = readInt32(bytes, frame);
    c.height = readInt32(bytes, frame + 4);
    const std::int32_t stored = readInt32(bytes, frame + 8);
    c.pictureOffset = frame + 12;
    // Widened before subtracting, so the smallest int32 cannot overflow.
    c.pictureLength = qint64(stored) - 1;
    if (c.width <= 0 || c.height <= 0 || c.width > kMaxSide || c.height > kMaxSide ||
        qint64(c.width) * c.height > kMaxPixels) {
        return ReadError;
    }
    if (c.pictureLength < 1 || c.pictureLength > bytes.size() - c.pictureOffset) {
        return ReadError;
    }
    *out = std::move(c);
    return Match;
}

PeiContainer::Result PeiContainer::readFile(const QString& path, PeiContainer* out,
                                            QByteArray* bytesOut) {
    if (path.isEmpty()) {
        return NoFileName;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return CannotOpen;
    }
    const QByteArray bytes = file.readAll();
    const Result result = parse(bytes, out);
    // Handed over even when parse() refuses the content; pictureOffset counts into these bytes.
    if (bytesOut) {
        *bytesOut = bytes;
    }
    return result;
}

PeiContainer::Result PeiContainer::check(const QString& password) const {
    bool ok = false;
    const std::vector<int> codes = passwordCodes(password, &ok);
    if (!ok || table.empty()) {
        return Mismatch;
    }
    const std::int64_t length = roundedQuotient(double(key) / table[0]);
    // One entry holds the length, so 80 entries describe at most 79 characters; this bound also
    // keeps table[i + 1] in range below.
    if (length != static_cast<std::int64_t>(codes.size()) || codes.size() + 1 > table.size()) {
        return Mismatch;
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // With K = 1000 and code 97, the stored entry is about 10.309, and 1000 / 10.309 rounds
        // back to 97.
        if (roundedQuotient(double(key) / table[i + 1]) != codes[i]) {
            return Mismatch;
        }
    }
    return Match;
}

QByteArray PeiContainer::build(const QByteArray& png, std::int32_t width, std::int32_t height,
                               const QString& password, std::int32_t key, int tableBytes) {
    bool ok = false;
    const std::vector<int> codes = passwordCodes(password, &ok);
    QByteArray out;
    out.append(kSignature, 9);
    out.append(char(1)).append(char(1)).append('$').append('2');
    auto appendInt = [&out](std::int32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto appendDouble = [&out](double v) {
        char b[8];
        qToLittleEndian(v, b);
        out.append(b, 8);
    };
    appendInt(key);
    appendInt(tableBytes);
    const int entries = tableBytes / 8;
    for (int i = 0; i < entries; ++i) {
        double value;
        if (i == 0) {
            value = double(key) / double(codes.size());
        } else if (static_cast<std::size_t>(i) <= codes.size()) {
            value = double(key) / double(codes[static_cast<std::size_t>(i - 1)]);
        } else {
            // The divisor stays within 37 to 187, so with a nonzero key filler passes parse()'s
            // entry test; i = 4 gives 37 + 61 = 98.
            value = double(key) / double(37 + (i * 53) % 151);  // filler
        }
        appendDouble(value);
    }
    appendInt(width);
    appendInt(height);
    appendInt(static_cast<std::int32_t>(png.size() + 1));
    out.append(png);
    return out;
}

}  // namespace qv
