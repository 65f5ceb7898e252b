/*
 * Converts the e-mail and online texts to the bytes of the settings file and back. Records carry
 * no field number, so their position alone tells which text they hold, and both directions must
 * walk the fields in the same order. Decoding checks each length against the bytes left before it
 * reads a text.
 */
#include "EmailSettingsFile.h"

#include <algorithm>

namespace qvsettings {

// The names must stay in the order of EmailField. A number outside the fields gives an empty
// string, not a null pointer.
const char* EmailSettingsFile::propertyName(int field) {
    static constexpr const char* kNames[kEmailFieldCount] = {
        "EmailOwnEmailAdress",   "EmailOwnName",
        "EmailPasswordForSMTP",  "EmailSMTPServerName",
        "EmailUserNameForSMTP",  "EmailModemTransferRate",
        "EmailDialUpConnection", "EmailServiceEmailAddress",
        "EmailPOP3ServerName",   "EmailPOP3AccountName",
        "EmailPOP3Password",     "OnlineUseLAN",
        "OnlineUseModemIfNoLAN"};
    return field >= 0 && field < kEmailFieldCount ? kNames[field] : "";
}

QByteArray EmailSettingsFile::encodeRecord(const QByteArray& text) {
    // One byte of the longest record is kept for the closing zero.
    const qsizetype length = std::min<qsizetype>(text.size(), kMaxRecordLength - 1);
    const auto stored = static_cast<std::uint32_t>(length + 1);
    QByteArray out;
    out.reserve(4 + length + 1);
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>(stored >> (8 * i)));
    // "AB" (41 42) is stored as 42 44, so its whole record is 03 00 00 00 42 44 00.
    for (qsizetype i = 0; i < length; ++i)
        out.append(static_cast<char>(static_cast<std::uint8_t>(text[i]) + i + 1));
    out.append('\0');
    return out;
}

QByteArray EmailSettingsFile::encode(const EmailTexts& texts) {
    QByteArray out;
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>(kSignature >> (8 * i)));
    // A password still gets an empty record, 01 00 00 00 00, so the later records keep their
    // places. Decoding such a file therefore empties the password texts.
    for (int field = 0; field < kEmailFieldCount; ++field)
        out += encodeRecord(isPassword(field) ? QByteArray() : texts[field]);
    return out;
}

EmailSettingsFile::Decoded EmailSettingsFile::decode(QByteArrayView file, EmailTexts* texts) {
    Decoded result;
    if (file.size() < 4) return result;
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
    const auto size = static_cast<std::size_t>(file.size());
    auto int32At = [data](std::size_t at) {
        return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 |
               std::uint32_t(data[at + 2]) << 16 | std::uint32_t(data[at + 3]) << 24;
    };
    if (int32At(0) != kSignature) {
        result.status = Status::Foreign;
        return result;
    }
    result.status = Status::Read;
    std::size_t at = 4;
    for (int field = 0; field < kEmailFieldCount; ++field) {
        // The position never passes the end of the file, so this unsigned subtraction cannot wrap.
        if (size - at < 4) break;
        const std::uint32_t length = int32At(at);
        if (length < 1 || length > kMaxRecordLength) break;
        // Comes after the test for four bytes, which keeps the difference from wrapping.
        if (size - at - 4 < length) break;
        at += 4;
        QByteArray text;
        for (std::uint32_t i = 0; i + 1 < length; ++i) {
            // The cast brings the result back into 0 to 255: a stored 16 at position 200 gives 16
            // - 201 = -185, which becomes 71.
            const auto b = static_cast<std::uint8_t>(data[at + i] - (i + 1));
            if (b == 0) break;  // the text ends at its first zero
            text.append(static_cast<char>(b));
        }
        // Moves on by the full length even if the text ended early, so the next record is still
        // found.
        at += length;
        (*texts)[field] = text;
        result.recordsRead = field + 1;
    }
    return result;
}

}  // namespace qvsettings
