/*
 * Checks the calibration file's byte layout, its reading of damaged input, the lookup of records
 * and the behaviour of a failed save. The helpers build the expected bytes by hand, independently
 * of CalibrationFile, so that a mistake shared by its writer and reader still shows up. Tests on
 * the byte level use parse and serialize directly; those that need a real file work in a temporary
 * folder that goes away with the test.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "CalibrationFile.h"
#include "FileSizeLimit.h"

using qvpress::CalibrationFile;
using qvpress::CalibrationList;
using qvpress::CalibrationRecord;

namespace {

QByteArray le32(std::int32_t v) {
    QByteArray b;
    // Shifting fixes the byte order whatever the machine's own, and the unsigned cast makes
    // negative values well defined: -1 becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) b.append(char((std::uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}

QByteArray leDouble(double d) {
    std::uint64_t bits;
    // Copying the bytes is the permitted way to see a double's bit pattern; reading it through a
    // cast pointer would be undefined.
    std::memcpy(&bits, &d, 8);
    QByteArray b;
    for (int i = 0; i < 8; ++i) b.append(char((bits >> (8 * i)) & 0xFF));
    return b;
}

// One record as the file holds it, the three unused bytes given.
QByteArray record(const QByteArray& name, std::uint8_t orientation, double v1, double v2,
                  const QByteArray& unused = QByteArray(3, '\0')) {
    QByteArray r = name;
    // Zeros fill the name field to 255 bytes. With 1 for the orientation, 3 unused and two doubles
    // of 8 this makes 275.
    r.append(QByteArray(255 - name.size(), '\0'));
    r.append(char(orientation));
    r.append(unused);
    r.append(leDouble(v1));
    r.append(leDouble(v2));
    return r;
}

}  // namespace

TEST(CalibrationFile, LayoutIsCountThen275ByteRecords) {
    const CalibrationList list{{"HP LaserJet", 1, 1.5, -0.5}, {"PDF", 2, 0.25, 3}};
    const auto bytes = CalibrationFile::serialize(list);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 4 + 2 * 275);
    // Comparing everything also pins the unused bytes to zero when written.
    EXPECT_EQ(*bytes, le32(2) + record("HP LaserJet", 1, 1.5, -0.5) + record("PDF", 2, 0.25, 3));
}

TEST(CalibrationFile, RoundTripIsByteExact) {
    QTemporaryDir dir;
    const QString path = CalibrationFile::path(dir.path());
    EXPECT_TRUE(path.endsWith(QLatin1String("/bin/internal/calibinfo.dat")));
    // "A" and "a" must stay separate records, and 254 bytes is the longest name that can be saved.
    const CalibrationList list{
        {"A", 1, 1, 2}, {"a", 1, 3, 4}, {QByteArray(254, 'x'), 2, -1e-3, 1e9}};
    ASSERT_TRUE(CalibrationFile::save(path, list));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    EXPECT_EQ(CalibrationFile::load(path), list);
    ASSERT_TRUE(CalibrationFile::save(path, CalibrationFile::load(path)));
    // QFile refuses to open a file that is already open, and opening it again by path reads what
    // the second save wrote.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), first);
}

TEST(CalibrationFile, UnusedBytesAreSkippedWhenRead) {
    const QByteArray bytes = le32(1) + record("PDF", 2, 1, 2, QByteArray("\xAA\xBB\xCC", 3));
    EXPECT_EQ(CalibrationFile::parse(bytes), (CalibrationList{{"PDF", 2, 1, 2}}));
}

TEST(CalibrationFile, ShortOrLyingFilesGiveWhatIsThere) {
    // The count is only a claim: reading must stop at the whole records present and also at the
    // count if that is smaller. A cut after 4 + 275 + 100 bytes leaves one record, and 0x7FFFFFFF
    // times 275 would overflow 32 bits if computed carelessly.
    const QByteArray two = record("One", 1, 1, 1) + record("Two", 2, 2, 2);
    struct Case {
        const char* what;
        QByteArray bytes;
        size_t records;
    };
    const Case cases[] = {
        {"empty", QByteArray(), 0},
        {"count cut short", QByteArray("\x02\x00", 2), 0},
        {"count only", le32(2), 0},
        {"second record cut", le32(2) + two.left(275 + 100), 1},
        {"count larger than the file", le32(1000000), 0},
        {"huge count, two records", le32(0x7FFFFFFF) + two, 2},
        {"negative count", le32(-1) + two, 0},
        {"count smaller than the records", le32(1) + two, 1},
        {"name without terminator", le32(1) + QByteArray(255, 'n') + QByteArray(20, '\0'), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CalibrationFile::parse(c.bytes).size(), c.records);
    }
    // An unterminated name has to stop at the end of its field. Such a name can be read but not
    // written back, since serialize refuses 255 bytes.
    EXPECT_EQ(CalibrationFile::parse(le32(1) + QByteArray(255, 'n') + QByteArray(20, '\0'))[0]
                  .deviceName.size(),
              255);
}

TEST(CalibrationFile, MissingFileIsAnEmptyList) {
    QTemporaryDir dir;
    EXPECT_TRUE(CalibrationFile::load(CalibrationFile::path(dir.path())).empty());
}

TEST(CalibrationFile, NamesMatchExactlyWithCase) {
    const CalibrationList list{
        {"pdf", 1, 1, 1}, {"PDF", 2, 2, 2}, {"PDF", 1, 3, 3}, {"PDF", 1, 4, 4}};
    // An assertion, so that a missing record ends the test before the next line dereferences the
    // null pointer.
    ASSERT_NE(CalibrationFile::find(list, "PDF", 1), nullptr);
    EXPECT_EQ(CalibrationFile::find(list, "PDF", 1)->value1, 3);  // the first match
    EXPECT_EQ(CalibrationFile::find(list, "PDF", 2)->value1, 2);
    EXPECT_EQ(CalibrationFile::find(list, "pdf", 2), nullptr);
    // A trailing space or a mere prefix must not match either.
    EXPECT_EQ(CalibrationFile::find(list, "PDF ", 1), nullptr);
    EXPECT_EQ(CalibrationFile::find(list, "PD", 1), nullptr);
}

TEST(CalibrationFile, NamesTooLongForTheFieldAreRefused) {
    QString error;
    // One byte of the 255 is needed for the terminating zero, so 254 is the limit.
    EXPECT_FALSE(CalibrationFile::serialize({{QByteArray(255, 'x'), 1, 0, 0}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(CalibrationFile::serialize({{QByteArray(254, 'x'), 1, 0, 0}}));
}

// A save that cannot be finished (the disk full after 300 bytes) keeps the
// calibration that was there and says why.
TEST(CalibrationFile, AFailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = CalibrationFile::path(dir.path());
    ASSERT_TRUE(CalibrationFile::save(path, {{"A", 1, 1, 2}, {"B", 2, 3, 4}}));
    const QByteArray old = qv::testing::fileBytes(path);
    const QStringList entries = qv::testing::folderEntries(QFileInfo(path).path());
    QString error;
    {
        // Two records take 4 + 2 * 275 = 554 bytes, so a limit of 300 stops the write inside the
        // second one.
        qv::testing::FileSizeLimit full(300);
        EXPECT_FALSE(CalibrationFile::save(path, {{"C", 1, 5, 6}, {"D", 2, 7, 8}}, &error));
    }
    EXPECT_TRUE(error.contains(QLatin1String("File too large"))) << qPrintable(error);
    EXPECT_EQ(qv::testing::fileBytes(path), old);
    // The same folder entries as before mean that no partly written temporary file was left
    // behind.
    EXPECT_EQ(qv::testing::folderEntries(QFileInfo(path).path()), entries);
}
