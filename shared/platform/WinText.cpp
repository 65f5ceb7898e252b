/*
 * Converts between Windows-1252 bytes and QString one unit at a time. Bytes below 0x80 and from
 * 0xA0 up equal their Unicode values, so just the 32 places between go through kHigh, by index
 * when decoding and by search when encoding.
 */
#include "platform/WinText.h"

#include <array>

namespace qv {
namespace {

// 0x80..0x9F; 0 marks the five bytes without a character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Gives the byte, or -1 for none: U+20AC is found at index 0 and gives 0x80, U+0178 at index 31
// gives 0x9F.
int encodeChar(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c && c != 0) return 0x80 + i;
    return -1;
}

}  // namespace

QString WinText::decode(const char* bytes, qsizetype length) {
    QString out;
    out.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b < 0xA0) {
            // The five undefined bytes map to the C1 control of the same value, as Windows does.
            const char16_t c = kHigh[b - 0x80];
            out += QChar(c ? c : b);
        } else {
            out += QChar(b);
        }
    }
    return out;
}

QString WinText::decode(const QByteArray& bytes) {
    return decode(bytes.constData(), bytes.size());
}

std::optional<QByteArray> WinText::encode(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        int b = encodeChar(c);
        if (b < 0 && c >= 0x80 && c < 0xA0) b = c;  // the undefined bytes round-trip
        if (b < 0) return std::nullopt;
        out += static_cast<char>(b);
    }
    return out;
}

// A null QChar is an unambiguous answer here, since U+0000 itself encodes as byte 0 and is never
// reported.
bool WinText::isEncodable(const QString& text) {
    return firstUnencodable(text).isNull();
}

// Works on UTF-16 units, so for a character beyond U+FFFF the result is its high surrogate alone.
QChar WinText::firstUnencodable(const QString& text) {
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (encodeChar(c) < 0 && !(c >= 0x80 && c < 0xA0)) return ch;
    }
    return {};
}

}  // namespace qv
