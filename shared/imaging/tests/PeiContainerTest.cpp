/*
 * Checks the container format of PeiContainer from both ends: build makes the bytes, and parse,
 * check and readFile take them apart again. The container helper wraps one small PNG in a 13-byte
 * header, a key, a table of doubles and a picture frame; the tests then read it back, look at
 * single offsets or damage single fields. The results share one enumeration, so Match from parse
 * or readFile means the container was read, while Match from check means the password fits. A
 * container has to be parsed before check has anything to compare with.
 */
#include <cstring>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "imaging/PeiContainer.h"

using qv::PeiContainer;

namespace {

const QByteArray kPng = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944415478"
    "9c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082");

// tableBytes counts bytes, not entries: the default 640 holds 80 doubles of 8 bytes.
QByteArray container(const QString& password, int key, int tableBytes = 640) {
    return PeiContainer::build(kPng, 1, 1, password, key, tableBytes);
}

TEST(PeiContainer, PasswordCheck) {
    struct Case {
        const char* stored;
        int key;
        const char* typed;
        PeiContainer::Result expected;
    };
    const Case cases[] = {
        {"abc", 1000, "abc", PeiContainer::Match},
        {"abc", 1000, "abd", PeiContainer::Mismatch},
        {"abc", 1000, "ab", PeiContainer::Mismatch},  // only the length differs
        {"abc", 1000, "abcd", PeiContainer::Mismatch},
        {"abc", 1000, "ABC", PeiContainer::Mismatch},
        {"abc", 1000, "", PeiContainer::Mismatch},
        // 9 / (9 / 7) comes out just below 7: a truncated length refused it.
        {"abcdefg", 9, "abcdefg", PeiContainer::Match},
        {"Müller", -77, "Müller", PeiContainer::Match},  // codes above 127 are negative
        {"Müller", -77, "Muller", PeiContainer::Mismatch},
        {"0123456789", 31337, "0123456789", PeiContainer::Match},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.typed);
        PeiContainer parsed;
        // This has to stop the test on failure, since check on a container that was not parsed
        // would say nothing about the password.
        ASSERT_EQ(PeiContainer::parse(container(QString::fromUtf8(c.stored), c.key), &parsed),
                  PeiContainer::Match);
        EXPECT_EQ(parsed.check(QString::fromUtf8(c.typed)), c.expected);
    }
}

TEST(PeiContainer, ReadsTheFrameOfThePicture) {
    PeiContainer parsed;
    ASSERT_EQ(PeiContainer::parse(container("abc", 1000), &parsed), PeiContainer::Match);
    EXPECT_EQ(parsed.key, 1000);
    EXPECT_EQ(parsed.table.size(), 80u);
    EXPECT_EQ(parsed.width, 1);
    EXPECT_EQ(parsed.height, 1);
    // 21 bytes come before the table, 640 are the table, and 12 hold width, height and length, so
    // the picture starts at 673.
    EXPECT_EQ(parsed.pictureOffset, 21 + 640 + 12);
    EXPECT_EQ(parsed.pictureLength, kPng.size());
    // The layout byte for byte: header, K, T.
    const QByteArray bytes = container("abc", 1000);
    // The explicit 13 keeps the literal's closing zero out of the comparison.
    EXPECT_EQ(bytes.left(13), QByteArray("tirvan AG\x01\x01$2", 13));
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 13), 1000);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 17), 640);
    // Entry 0 is the key divided by the password length, and entry 1 the key divided by the first
    // character code, 1000 / 97.
    EXPECT_EQ(qFromLittleEndian<double>(bytes.constData() + 21), 1000.0 / 3);
    EXPECT_EQ(qFromLittleEndian<double>(bytes.constData() + 29), 1000.0 / 'a');
}

// Overwrites four bytes in place and never grows the array, so offset + 4 must lie within it.
void putInt(QByteArray& bytes, int offset, qint32 value) {
    qToLittleEndian(value, bytes.data() + offset);
}

TEST(PeiContainer, DamagedContainersAreRefused) {
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
        PeiContainer::Result expected;
    };
    // Offset 661: width is here, height 4 bytes on and the length field 8 bytes on. It holds only
    // for the default table size.
    const int frame = 21 + 640;
    const Case cases[] = {
        {"signature", [](QByteArray& b) { b[0] = 'T'; }, PeiContainer::WrongHeader},
        {"version byte", [](QByteArray& b) { b[9] = 2; }, PeiContainer::WrongHeader},
        {"kind byte", [](QByteArray& b) { b[12] = '3'; }, PeiContainer::WrongHeader},
        {"key zero", [](QByteArray& b) { putInt(b, 13, 0); }, PeiContainer::WrongHeader},
        {"table larger than the reader's", [](QByteArray& b) { putInt(b, 17, 648); },
         PeiContainer::WrongHeader},
        {"table not in doubles", [](QByteArray& b) { putInt(b, 17, 636); },
         PeiContainer::WrongHeader},
        {"table negative", [](QByteArray& b) { putInt(b, 17, -8); }, PeiContainer::WrongHeader},
        {"zero entry", [](QByteArray& b) { std::memset(b.data() + 29, 0, 8); },
         PeiContainer::WrongHeader},
        {"cut in the header", [](QByteArray& b) { b.truncate(15); }, PeiContainer::ReadError},
        {"cut in the table", [](QByteArray& b) { b.truncate(300); }, PeiContainer::ReadError},
        {"picture past the end", [&](QByteArray& b) { putInt(b, frame + 8, 1 << 30); },
         PeiContainer::ReadError},
        {"picture length zero", [&](QByteArray& b) { putInt(b, frame + 8, 1); },
         PeiContainer::ReadError},
        {"picture length negative", [&](QByteArray& b) { putInt(b, frame + 8, -5); },
         PeiContainer::ReadError},
        {"width zero", [&](QByteArray& b) { putInt(b, frame, 0); }, PeiContainer::ReadError},
        {"huge picture",
         [&](QByteArray& b) {
             // Each side fits a qint32, but the product, 3,600,000,000, does not.
             putInt(b, frame, 60000);
             putInt(b, frame + 4, 60000);
         },
         PeiContainer::ReadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so damage does not add up.
        QByteArray bytes = container("abc", 1000);
        c.damage(bytes);
        PeiContainer parsed;
        EXPECT_EQ(PeiContainer::parse(bytes, &parsed), c.expected);
    }
}

TEST(PeiContainer, ATableTooSmallForThePasswordNeverMatches) {
    PeiContainer parsed;
    // 16 bytes hold two doubles, the length and one character, while "abc" needs four. The
    // container still parses, so the refusal has to come from check.
    ASSERT_EQ(PeiContainer::parse(container("abc", 1000, 16), &parsed), PeiContainer::Match);
    EXPECT_EQ(parsed.check("abc"), PeiContainer::Mismatch);
}

TEST(PeiContainer, FileResults) {
    PeiContainer parsed;
    EXPECT_EQ(PeiContainer::readFile(QString(), &parsed), PeiContainer::NoFileName);
    EXPECT_EQ(PeiContainer::readFile("/nonexistent/x.pei", &parsed), PeiContainer::CannotOpen);
    QTemporaryDir dir;
    QFile file(dir.filePath("x.pei"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(container("abc", 1000));
    // Closing flushes the buffered bytes; before that readFile could find a short file.
    file.close();
    EXPECT_EQ(PeiContainer::readFile(file.fileName(), &parsed), PeiContainer::Match);
}

}  // namespace
