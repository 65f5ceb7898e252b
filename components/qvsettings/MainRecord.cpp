/*
 * Converts between the record's raw bytes and its numbers and names by byte offset, so that the
 * file layout depends neither on compiler padding nor on the machine's byte order.
 */
#include "MainRecord.h"

#include <algorithm>
#include <cstring>

namespace qvsettings {

MainRecord MainRecord::defaults() {
    MainRecord r;
    r.setInt32At(kLanguageId, 1031);
    r.setByteAt(kShowChooseProgWnd, 1);
    r.setByteAt(kWithSound, 1);
    r.setInt32At(kLastSponsorId, 0);
    r.setInt32At(kStartupWndDisplayTime, 2000);
    r.setInt32At(kDisplayMainSponsorMode, 2);
    r.setNameAt(kSndDataFileName, "QVMAINSPSND.DAT");
    r.setNameAt(kBmpDataFileName, "QVMAINSPBMP.DAT");
    r.setNameAt(kCurMainSpConfigFileName, "QVMAINSP.CFG");
    return r;
}

std::int32_t MainRecord::int32At(std::size_t offset) const {
    // Least significant byte first: 1031 is 0x0407 and lies in the file as 07 04 00 00.
    const std::uint32_t v = std::uint32_t(bytes_[offset]) | std::uint32_t(bytes_[offset + 1]) << 8 |
                            std::uint32_t(bytes_[offset + 2]) << 16 |
                            std::uint32_t(bytes_[offset + 3]) << 24;
    return static_cast<std::int32_t>(v);
}

void MainRecord::setInt32At(std::size_t offset, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

QByteArray MainRecord::nameAt(std::size_t offset) const {
    const auto* begin = reinterpret_cast<const char*>(bytes_.data() + offset);
    // A field without a terminator ends after 255 bytes, so the scan stays inside the field.
    const std::size_t length = strnlen(begin, kNameSize - 1);
    return QByteArray(begin, static_cast<qsizetype>(length));
}

void MainRecord::setNameAt(std::size_t offset, const QByteArray& text) {
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(text.size()), kNameSize - 1);
    // Clearing all 256 bytes first supplies the terminator, since at most 255 are copied, and
    // leaves nothing of a longer old name.
    std::fill_n(bytes_.begin() + offset, kNameSize, std::uint8_t{0});
    std::memcpy(bytes_.data() + offset, text.constData(), length);
}

void MainRecord::overlay(QByteArrayView data) {
    // Ten bytes, for example, replace the language, both flags and the last sponsor id; the
    // display time at offset 10 stays.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(data.size()), kSize);
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (n) std::memcpy(bytes_.data(), data.data(), n);
}

QByteArray MainRecord::toBytes() const {
    return QByteArray(reinterpret_cast<const char*>(bytes_.data()), kSize);
}

}  // namespace qvsettings
