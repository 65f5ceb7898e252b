#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>

namespace qvsettings {

// The thirteen e-mail and online texts, in the order of their records in the
// e-mail settings file ("QVEmailData.dat" in the program directory).
enum EmailField : int {
    OwnEmailAdress,
    OwnName,
    PasswordForSMTP,
    SMTPServerName,
    UserNameForSMTP,
    ModemTransferRate,
    DialUpConnection,
    ServiceEmailAddress,
    POP3ServerName,
    POP3AccountName,
    POP3Password,
    OnlineUseLAN,
    OnlineUseModemIfNoLAN,
    kEmailFieldCount
};

using EmailTexts = std::array<QByteArray, kEmailFieldCount>;

// The e-mail settings file: the signature 18 FD FE FF, then one record per
// text: int32 length L (text length + 1, 1 to 256) and L bytes, the text with
// the byte at position i stored as (byte + i + 1) mod 256, then a zero byte.
// The two password records are always written empty.
class EmailSettingsFile {
public:
    static constexpr std::uint32_t kSignature = 0xFFFEFD18u;
    static constexpr std::size_t kMaxRecordLength = 256;
    // The longest file a reader needs to look at.
    static constexpr std::size_t kMaxFileSize = 4 + kEmailFieldCount * (4 + kMaxRecordLength);

    static constexpr bool isPassword(int field) {
        return field == PasswordForSMTP || field == POP3Password;
    }
    // The interface property name of a field ("EmailPasswordForSMTP", "OnlineUseLAN").
    static const char* propertyName(int field);

    // One record; texts longer than 255 bytes are cut to 255.
    static QByteArray encodeRecord(const QByteArray& text);
    // The whole file; password texts are not written.
    static QByteArray encode(const EmailTexts& texts);

    enum class Status {
        TooShort,  // fewer than four bytes: leave file and texts alone
        Foreign,   // not our signature: the file is to be replaced
        Read,      // records read (see recordsRead)
    };
    struct Decoded {
        Status status = Status::TooShort;
        int recordsRead = 0;  // texts [0, recordsRead) were replaced
    };
    // Reads the records in order into `texts`, stopping at the first short read
    // or at a length outside 1 to 256; texts after that keep their values.
    static Decoded decode(QByteArrayView file, EmailTexts* texts);
};

}  // namespace qvsettings
