// The container file byte for byte, and the reader against damaged files.
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "PromoContainer.h"
#include "imaging/PictureStream.h"

namespace qvpromoimages {
namespace {

// The tests decode numbers themselves, so they do not depend on the code they check.
std::int32_t int32At(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<std::int32_t>(bytes.constData() + at);
}

// Overwrites four bytes in place, which must already exist. The unsigned parameter allows values
// such as 0xFFFFFFF0.
void putInt32(QByteArray& bytes, qint64 at, std::uint32_t value) {
    qToLittleEndian<std::uint32_t>(value, bytes.data() + at);
}

StoredPicture solidPicture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    StoredPicture stored;
    EXPECT_TRUE(PromoContainer::encode(qv::Bitmap(image), stored));
    return stored;
}

// Sizes and colours all differ, so a mixed-up entry or record is recognised by its picture.
std::vector<StoredPicture> threePictures() {
    return {solidPicture(4, 3, qRgb(255, 0, 0)), solidPicture(5, 2, qRgb(0, 255, 0)),
            solidPicture(1, 1, qRgb(0, 0, 255))};
}

// Takes a copy of the bytes because QBuffer needs a pointer to an array it may modify.
bool parseBytes(QByteArray bytes, std::vector<StoredPicture>& out, QString* error) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return PromoContainer::parse(buffer, out, error);
}

// Uses literal offsets instead of the class constants, so a changed constant fails here rather
// than silently changing the file format.
TEST(ContainerFormat, ThreePicturesLayoutByteForByte) {
    const std::vector<StoredPicture> pictures = threePictures();
    const QByteArray file = PromoContainer::serialize(pictures);

    // Header: "tirvan AG", 1, 1, '2', '4', 0xFFFF, two bytes, int32 0.
    const QByteArray header(
        "tirvan AG\x01\x01"
        "24\xFF\xFF\x00\x00\x00\x00\x00\x00",
        21);
    // The literal above is split before "24" because a hex escape takes in every hex digit that
    // follows. The explicit length 21 is needed because the bytes contain zeros.
    EXPECT_EQ(file.left(21), header);
    EXPECT_EQ(int32At(file, 21), 3);

    qint64 expectedOffset = 825;
    for (int i = 0; i < 3; ++i) {
        // The entries of the three pictures start at bytes 25, 33 and 41.
        const qint64 entry = 25 + 8 * i;
        const qint64 size = 12 + pictures[i].png.size();
        EXPECT_EQ(int32At(file, entry), expectedOffset) << "picture " << i;
        EXPECT_EQ(int32At(file, entry + 4), size) << "picture " << i;
        // The record: width, height, length = bytes + 1, the PNG bytes.
        EXPECT_EQ(int32At(file, expectedOffset), pictures[i].width);
        EXPECT_EQ(int32At(file, expectedOffset + 4), pictures[i].height);
        EXPECT_EQ(int32At(file, expectedOffset + 8), pictures[i].png.size() + 1);
        EXPECT_EQ(file.mid(expectedOffset + 12, pictures[i].png.size()), pictures[i].png);
        // Each record must start where the one before it ends, without a gap.
        expectedOffset += size;
    }
    EXPECT_EQ(file.size(), expectedOffset);
    // The 97 entries without a picture are zero.
    EXPECT_EQ(file.mid(25 + 3 * 8, 97 * 8), QByteArray(97 * 8, '\0'));
    EXPECT_EQ(pictures[0].width, 4);
    EXPECT_EQ(pictures[0].height, 3);
}

TEST(ContainerFormat, EmptyContainerIsHeaderCountAndZeroDirectory) {
    const QByteArray file = PromoContainer::serialize({});
    // 21 bytes of header, 4 of count and 100 entries of 8 bytes make 825.
    ASSERT_EQ(file.size(), 825);
    EXPECT_EQ(int32At(file, 21), 0);
    EXPECT_EQ(file.mid(25), QByteArray(800, '\0'));
    // Starts with one picture, so an empty list afterwards shows that a successful read replaces
    // the old contents.
    std::vector<StoredPicture> back{solidPicture(1, 1, 0)};
    QString error;
    EXPECT_TRUE(parseBytes(file, back, &error)) << error.toStdString();
    EXPECT_TRUE(back.empty());
}

TEST(ContainerFormat, RoundTripKeepsEveryPictureAndReadsPixels) {
    const std::vector<StoredPicture> pictures = threePictures();
    QByteArray file = PromoContainer::serialize(pictures);
    std::vector<StoredPicture> back;
    QString error;
    ASSERT_TRUE(parseBytes(file, back, &error)) << error.toStdString();
    EXPECT_EQ(back, pictures);

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    qv::Bitmap second;
    // Picture 1 is neither the first nor the fallback, so its size and colour prove that the index
    // was followed.
    ASSERT_TRUE(PromoContainer::readPicture(buffer, 1, second, &error)) << error.toStdString();
    EXPECT_EQ(second.size(), QSize(5, 2));
    EXPECT_EQ(second.image().pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(second.bitsPerPixel(), 24);
}

// Numbers beyond the pictures and entries without a picture give the first one.
TEST(ContainerFormat, PictureNumbersOutsideTheContainerGiveTheFirst) {
    QByteArray file = PromoContainer::serialize(threePictures());
    // Entry 2 without a picture (offset 0) although the count says 3.
    QByteArray holed = file;
    // Clears the offset at byte 41 and leaves the size at 45, so the zero offset alone must mark
    // the entry as having no picture.
    putInt32(holed, 25 + 2 * 8, 0);
    struct Case {
        const char* name;
        QByteArray* bytes;
        std::uint32_t index;
    } cases[] = {{"past the count", &file, 3},
                 {"past the directory", &file, 100},
                 {"largest number", &file, 0xFFFFFFFFu},
                 {"entry without picture", &holed, 2}};
    for (const Case& c : cases) {
        QBuffer buffer(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        qv::Bitmap picture;
        QString error;
        ASSERT_TRUE(PromoContainer::readPicture(buffer, c.index, picture, &error))
            << c.name << ": " << error.toStdString();
        // 4 by 3 is the size of the first picture and of no other in the container.
        EXPECT_EQ(picture.size(), QSize(4, 3)) << c.name;
    }
}

// Applies one kind of damage at a time to a fresh copy of a valid file. Some cases fail
// indirectly: a count of 4 makes the reader follow the fourth entry, whose offset 0 lies inside
// the front part, and cutting 3 bytes makes the last entry reach past the end.
TEST(ContainerFormat, DamagedFilesAreRefusedWithAReason) {
    const QByteArray good = PromoContainer::serialize(threePictures());
    // Byte 29 holds the size of entry 0, four bytes behind its offset at 25.
    const std::uint32_t firstSize = std::uint32_t(int32At(good, 29));
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"empty file", [](QByteArray& b) { b.clear(); }},
        {"cut inside the directory", [](QByteArray& b) { b.truncate(500); }},
        {"cut inside the last picture", [](QByteArray& b) { b.chop(3); }},
        {"101 pictures", [](QByteArray& b) { putInt32(b, 21, 101); }},
        {"negative count", [](QByteArray& b) { putInt32(b, 21, 0xFFFFFFFFu); }},
        {"count beyond the entries", [](QByteArray& b) { putInt32(b, 21, 4); }},
        {"offset inside the directory", [](QByteArray& b) { putInt32(b, 25, 100); }},
        {"offset past the end", [](QByteArray& b) { putInt32(b, 25, 0x7FFFFFF0u); }},
        {"size past the end", [&](QByteArray& b) { putInt32(b, 25 + 16 + 4, firstSize * 4); }},
        {"offset and size wrap around",
         [](QByteArray& b) {
             // In 32 bits, 0xFFFFFFF0 + 0x20 wraps to 16, which would seem to lie inside the file.
             // The reader must compare without such a wrap.
             putInt32(b, 25, 0xFFFFFFF0u);
             putInt32(b, 29, 0x20u);
         }},
        {"size smaller than a record head", [](QByteArray& b) { putInt32(b, 29, 8); }},
        {"record length disagrees with the entry",
         [](QByteArray& b) { putInt32(b, 825 + 8, 0x7FFFFFFFu); }},
        {"record length zero", [](QByteArray& b) { putInt32(b, 825 + 8, 0); }},
    };
    for (const Case& c : cases) {
        QByteArray bytes = good;
        c.damage(bytes);
        // The list begins with one picture, so a reader that clears or partly fills it before
        // failing is caught.
        std::vector<StoredPicture> out{solidPicture(2, 2, 0)};
        QString error;
        EXPECT_FALSE(parseBytes(bytes, out, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_EQ(out.size(), 1u) << c.name << ": the list must stay as it was";
    }
}

TEST(ContainerFormat, WritingReplacesTheFileOnlyWhenComplete) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("advimg.dat"));
    QString error;
    ASSERT_TRUE(PromoContainer::writeFile(path, threePictures(), &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares with a second serialization, which relies on equal pictures encoding to equal PNG
    // bytes.
    EXPECT_EQ(file.readAll(), PromoContainer::serialize(threePictures()));
    // Closed here because the same object is opened again at the end of the test.
    file.close();

    // A folder that does not exist: a clear failure, no stray file.
    const QString missing = dir.filePath(QStringLiteral("nofolder/advimg.dat"));
    // The temporary file is created next to its target, so a missing folder already fails on
    // opening.
    EXPECT_FALSE(PromoContainer::writeFile(missing, threePictures(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
    // No temporary files are left beside the container.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("advimg.dat")});

    // A 101st picture is refused before anything is written.
    std::vector<StoredPicture> tooMany(101, solidPicture(1, 1, 0));
    // The path still holds the container written above; reading it again shows that the refused
    // list did not change it.
    EXPECT_FALSE(PromoContainer::writeFile(path, tooMany, &error));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), PromoContainer::serialize(threePictures()));
}

}  // namespace
}  // namespace qvpromoimages
