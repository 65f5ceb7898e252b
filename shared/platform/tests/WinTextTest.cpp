/*
 * Checks conversion between text and the single-byte Windows code page, where the euro sign is
 * 0x80. What the code page can hold survives the round trip; other text is refused as a whole.
 */
#include "platform/WinText.h"

#include <gtest/gtest.h>

using qv::WinText;

TEST(WinText, CharactersOfTheCodePageRoundTrip) {
    const QString text = QString::fromUtf8("Glückwunschkarten € „Grüße“ – ©Œ…");
    const auto bytes = WinText::encode(text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), text.size());
    // One character gives one byte, so an index into the text also fits the bytes.
    EXPECT_EQ(static_cast<unsigned char>(bytes->at(text.indexOf(QChar(0x20AC)))), 0x80);
    EXPECT_EQ(static_cast<unsigned char>(bytes->at(2)), 0xFC);  // ü
    EXPECT_EQ(WinText::decode(*bytes), text);
}

TEST(WinText, EveryByteDecodesAndEncodesBack) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const auto again = WinText::encode(WinText::decode(all));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, all);
}

TEST(WinText, TextOutsideTheCodePageIsRefusedNotAltered) {
    // One foreign character is enough: the "ó" in the last word could be encoded, its first letter
    // cannot.
    for (const char* s : {"Ελλάδα", "日本", "smile 😀", "Łódź"}) {
        const QString text = QString::fromUtf8(s);
        EXPECT_FALSE(WinText::encode(text).has_value()) << s;
        EXPECT_FALSE(WinText::isEncodable(text));
        EXPECT_FALSE(WinText::firstUnencodable(text).isNull());
    }
    EXPECT_TRUE(WinText::firstUnencodable(QStringLiteral("plain")).isNull());
}
