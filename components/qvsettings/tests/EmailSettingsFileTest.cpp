/*
 * Pins the byte format of the e-mail settings file: a four-byte signature, then for each text a
 * little-endian length and the shifted text with its closing zero. Parameterised cases cover
 * single records and the ways a file can break off after a good record; the other tests cover a
 * full round trip, short or foreign input and random bytes. Several tests fill the output with
 * sample texts before decoding, so that a value the decoder must leave alone can be recognised
 * afterwards.
 */
#include "EmailSettingsFile.h"

#include <random>

#include <gtest/gtest.h>

namespace qvsettings {
namespace {

struct RecordCase {
    QByteArray text;
    QByteArray stored;
};
// GoogleTest finds this by argument-dependent lookup; the cut to 20 bytes keeps the 300-character
// case readable.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << '"' << c.text.left(20).toStdString() << '"';
}

class EmailRecordTest : public ::testing::TestWithParam<RecordCase> {};

// Each byte is raised by its position counted from 1, so "abc" is stored as 62 64 66. The length 4
// includes the closing zero, which is why an empty text has length 1.
TEST_P(EmailRecordTest, TextIsStoredWithPositionOffsets) {
    EXPECT_EQ(EmailSettingsFile::encodeRecord(GetParam().text).toHex(), GetParam().stored.toHex());
}

// In the wrapped case the first two zeros are text and the third is the terminator, so only the
// length tells where a record ends. The 300-character text is cut to 255, giving the length 256,
// stored as 00 01 00 00.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmailRecordTest,
    ::testing::Values(RecordCase{"", QByteArray::fromHex("0100000000")},
                      RecordCase{"abc", QByteArray::fromHex("0400000062646600")},
                      // 0xFF + 1 wraps to 0x00; 0xFE + 2 wraps as well
                      RecordCase{"\xFF\xFE", QByteArray::fromHex("030000000000"
                                                                 "00")},
                      RecordCase{QByteArray(300, 'a'), QByteArray::fromHex("00010000") + [] {
                                     QByteArray b;
                                     // The sum wraps here too: at i = 158 it is 97 + 159 = 256,
                                     // stored as 0.
                                     for (int i = 0; i < 255; ++i)
                                         b.append(static_cast<char>(('a' + i + 1) & 0xFF));
                                     return b + QByteArray(1, '\0');
                                 }()}));

// The last two bytes lie above 0x7F, so texts outside ASCII are covered as well.
EmailTexts sampleTexts() {
    EmailTexts t;
    for (int i = 0; i < kEmailFieldCount; ++i)
        t[i] = QByteArray(EmailSettingsFile::propertyName(i)) + "-value-\xE4\xFC";
    return t;
}

TEST(EmailSettingsFileTest, RoundTripKeepsEveryTextButThePasswords) {
    const EmailTexts written = sampleTexts();
    const QByteArray file = EmailSettingsFile::encode(written);
    EXPECT_EQ(file.left(4), QByteArray::fromHex("18FDFEFF"));
    EmailTexts read;
    const auto decoded = EmailSettingsFile::decode(file, &read);
    EXPECT_EQ(decoded.status, EmailSettingsFile::Status::Read);
    EXPECT_EQ(decoded.recordsRead, kEmailFieldCount);
    // Password records are written empty but still count as records, so the later texts keep their
    // places.
    for (int i = 0; i < kEmailFieldCount; ++i)
        EXPECT_EQ(read[i], EmailSettingsFile::isPassword(i) ? QByteArray() : written[i]) << i;
    // The texts read back lack the passwords, yet encode to the same bytes, because encoding drops
    // passwords anyway.
    EXPECT_EQ(EmailSettingsFile::encode(read), file);
}

TEST(EmailSettingsFileTest, ShortAndForeignFiles) {
    EmailTexts texts = sampleTexts();
    EXPECT_EQ(EmailSettingsFile::decode(QByteArray::fromHex("18FDFE"), &texts).status,
              EmailSettingsFile::Status::TooShort);
    // Only the last signature byte differs and a valid empty record follows, so the signature
    // alone must cause the refusal.
    EXPECT_EQ(EmailSettingsFile::decode(QByteArray::fromHex("18FDFEFE0100000000"), &texts).status,
              EmailSettingsFile::Status::Foreign);
    EXPECT_EQ(texts, sampleTexts());
}

struct StopCase {
    const char* label;
    QByteArray tail;  // after the signature and one good record
};
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.label;
}

class EmailStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(EmailStopTest, ReadingStopsAndLaterTextsKeepTheirValues) {
    EmailTexts texts = sampleTexts();
    const QByteArray file = QByteArray::fromHex("18FDFEFF") +
                            EmailSettingsFile::encodeRecord("first") + GetParam().tail;
    const auto decoded = EmailSettingsFile::decode(file, &texts);
    EXPECT_EQ(decoded.recordsRead, 1);
    EXPECT_EQ(texts[0], QByteArray("first"));
    for (int i = 1; i < kEmailFieldCount; ++i) EXPECT_EQ(texts[i], sampleTexts()[i]);
}

// Zero is refused because even an empty text has length 1. 0x0101 is 257, one over the limit, with
// enough bytes behind it that only the length can stop the reading. The last case announces 16
// bytes and supplies 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmailStopTest,
    ::testing::Values(
        StopCase{"End", QByteArray()}, StopCase{"PartialLength", QByteArray::fromHex("0400")},
        StopCase{"ZeroLength", QByteArray::fromHex("00000000")},
        StopCase{"LengthOver256", QByteArray::fromHex("01010000") + QByteArray(257, 'x')},
        StopCase{"NegativeLength", QByteArray::fromHex("FFFFFFFF") + QByteArray(10, 'x')},
        StopCase{"RecordCutShort", QByteArray::fromHex("10000000") + QByteArray(5, 'x')}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EmailSettingsFileTest, RandomBytesNeverReadPastTheEnd) {
    // The fixed seed gives the same files in each run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (int round = 0; round < 2000; ++round) {
        QByteArray file = QByteArray::fromHex("18FDFEFF");
        const int size = static_cast<int>(gen() % 600);
        for (int i = 0; i < size; ++i) {
            // Mostly small lengths, so that records are actually read.
            file.append(static_cast<char>(gen() % 4 == 0 ? gen() % 16 : gen()));
        }
        EmailTexts texts;
        const auto decoded = EmailSettingsFile::decode(file, &texts);
        EXPECT_LE(decoded.recordsRead, kEmailFieldCount);
        for (const QByteArray& t : texts) EXPECT_LE(t.size(), 255);
    }
}

}  // namespace
}  // namespace qvsettings
