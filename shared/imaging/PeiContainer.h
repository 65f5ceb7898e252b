#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

namespace qv {

// A sealed picture file (".pei"), little-endian:
//   0  "tirvan AG" (9 bytes), 1, 1, '$', '2'
//   13 int32 key number K          17 int32 T, the password table's size in bytes
//   21 T bytes: T / 8 doubles; entry 0 = K / password length, entry i = K / code of
//      the i-th character (a signed 8-bit Windows-1252 code); the rest is filler
//   21 + T int32 width, int32 height, int32 S = picture bytes + 1, then the picture
//      (PNG, its pixels sealed).
// The table can be read back from the file by anyone: a sealed picture is kept
// from casual viewers, not from someone who has the file.
struct PeiContainer {
    static constexpr int kMaxTableBytes = 640;  // what the reader's table holds
    static constexpr int kHeaderBytes = 21;

    // Results of reading and of the password check.
    enum Result : int {
        Match = 1,
        Mismatch = 0,
        NoFileName = -151,
        CannotOpen = -100,
        ReadError = -102,
        WrongHeader = -104,
    };

    std::int32_t key = 0;
    std::vector<double> table;
    std::int32_t width = 0;
    std::int32_t height = 0;
    qint64 pictureOffset = 0;  // from the start of the file
    qint64 pictureLength = 0;

    // Reads the container's header, table and picture frame from the file's
    // bytes. Refuses (WrongHeader) a wrong signature, a table larger than
    // kMaxTableBytes, not a multiple of 8, empty, with a zero or non-finite
    // entry, K = 0; refuses (ReadError) a file that ends early or a picture
    // frame that does not fit the file or the imaging layer's limits.
    static Result parse(const QByteArray& bytes, PeiContainer* out);
    static Result readFile(const QString& path, PeiContainer* out, QByteArray* bytes = nullptr);

    // The password check: the length must be K / entry 0 and each character's
    // code K / entry i, both rounded to the nearest integer. A password longer
    // than the table can describe, or without a Windows-1252 form, is a mismatch.
    Result check(const QString& password) const;

    // A container for `png` (the sealed picture's PNG bytes) and the password,
    // the table filled up to tableBytes with filler entries.
    static QByteArray build(const QByteArray& png, std::int32_t width, std::int32_t height,
                            const QString& password, std::int32_t key,
                            int tableBytes = kMaxTableBytes);
};

// The signed 8-bit codes of a password (Windows-1252); empty when a
// character has none.
std::vector<int> passwordCodes(const QString& password, bool* ok);

// Nearest integer of a quotient, halves rounding up: floor(q + 0.5).
std::int64_t roundedQuotient(double q);

}  // namespace qv
