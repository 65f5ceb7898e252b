/*
 * Converts identifiers between their text form and 16 bytes kept in the order of the text.
 */
#include "platform/Guid.h"

namespace qv {

std::optional<Guid> Guid::fromString(std::string_view text) {
    Guid guid;
    if (!parse(text, guid.bytes_)) return std::nullopt;
    return guid;
}

std::string Guid::toString() const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "{";
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes_[i] >> 4];
        out += kHex[bytes_[i] & 0x0F];
    }
    out += '}';
    return out;
}

}  // namespace qv
