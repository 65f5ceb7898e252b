#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A 128-bit class or interface identifier in the registry's text form
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
class Guid {
public:
    constexpr Guid() = default;
    // Parses the braced text form at compile time; an ill-formed literal fails to compile.
    consteval explicit Guid(const char* text) : bytes_(parseOrThrow(text)) {}

    static std::optional<Guid> fromString(std::string_view text);
    std::string toString() const;  // upper-case hex, braced

    constexpr bool isNull() const {
        for (auto b : bytes_)
            if (b != 0) return false;
        return true;
    }
    constexpr bool operator==(const Guid&) const = default;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

private:
    static constexpr int hexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // Returns false on a malformed text; fills `out` otherwise.
    static constexpr bool parse(std::string_view text, std::array<std::uint8_t, 16>& out) {
        if (text.size() == 38) {
            if (text.front() != '{' || text.back() != '}') return false;
            text = text.substr(1, 36);
        }
        if (text.size() != 36) return false;
        std::size_t byte = 0;
        for (std::size_t i = 0; i < 36;) {
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                if (text[i] != '-') return false;
                ++i;
                continue;
            }
            const int hi = hexValue(text[i]);
            const int lo = hexValue(text[i + 1]);
            if (hi < 0 || lo < 0) return false;
            out[byte++] = static_cast<std::uint8_t>(hi * 16 + lo);
            i += 2;
        }
        return byte == 16;
    }
    static consteval std::array<std::uint8_t, 16> parseOrThrow(const char* text) {
        std::array<std::uint8_t, 16> out{};
        if (!parse(std::string_view(text), out)) throw "malformed GUID literal";
        return out;
    }

    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace qv
