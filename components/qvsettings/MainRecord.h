#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>

namespace qvsettings {

// The main settings record as it lies in the main settings file after the
// 21-byte header: packed, little-endian, 786 bytes. The bytes are kept as read,
// so a file saved again keeps whatever it held behind the texts' terminators.
class MainRecord {
public:
    static constexpr std::size_t kSize = 786;
    static constexpr std::size_t kNameSize = 256;  // each file name field, zero-terminated

    // Field offsets inside the record.
    static constexpr std::size_t kLanguageId = 0;
    static constexpr std::size_t kShowChooseProgWnd = 4;
    static constexpr std::size_t kWithSound = 5;
    static constexpr std::size_t kLastSponsorId = 6;
    static constexpr std::size_t kStartupWndDisplayTime = 10;
    static constexpr std::size_t kDisplayMainSponsorMode = 14;
    static constexpr std::size_t kSndDataFileName = 18;
    static constexpr std::size_t kBmpDataFileName = 274;
    static constexpr std::size_t kCurMainSpConfigFileName = 530;

    // The record of a new installation: language 1031, both flags set, 2000,
    // mode 2 and the standard sponsor file names.
    static MainRecord defaults();

    std::int32_t int32At(std::size_t offset) const;
    void setInt32At(std::size_t offset, std::int32_t value);
    std::uint8_t byteAt(std::size_t offset) const { return bytes_[offset]; }
    void setByteAt(std::size_t offset, std::uint8_t value) { bytes_[offset] = value; }
    // The text of a name field up to its terminator (at most 255 bytes).
    QByteArray nameAt(std::size_t offset) const;
    // Stores at most 255 bytes, the terminator and zeros to the end of the field.
    void setNameAt(std::size_t offset, const QByteArray& text);

    // Replaces the leading bytes with `data` (at most kSize bytes); the rest
    // keeps its values, as when a short file fills only part of the record.
    void overlay(QByteArrayView data);
    QByteArray toBytes() const;

    bool operator==(const MainRecord&) const = default;

private:
    std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace qvsettings
