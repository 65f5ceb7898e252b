/*
 * Checks that a save either replaces the target completely or leaves it as it was. The fixture
 * first puts known old bytes into a fresh temporary folder; the tests then write through the
 * one-call writeFile() or through open, write and commit. Afterwards they compare the target's
 * bytes, and several also list the folder, where a leftover temporary file would show up as a
 * second entry.
 */
#include "platform/AtomicFile.h"

#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "FileSizeLimit.h"

using qv::AtomicFile;
using qv::testing::fileBytes;
using qv::testing::FileSizeLimit;
using qv::testing::folderEntries;

namespace {

const QByteArray kOld = QByteArrayLiteral("the old file, which must survive");

// Multiples of 7 alone would repeat after 256 bytes; the i / 251 term shifts them, so misplaced
// blocks show. Byte 0 is 0, while byte 256 is 1792 + 1, which is 1 modulo 256.
QByteArray pattern(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

class AtomicFileTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on the old file
    // being there.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(AtomicFile::writeFile(target(), kOld));
    }
    QString target() const { return dir.filePath(QStringLiteral("picture.png")); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(AtomicFileTest, ReplacesTheOldFileAndLeavesNothingElse) {
    const QByteArray bytes = pattern(300000);
    QString reason;
    ASSERT_TRUE(AtomicFile::writeFile(target(), bytes, &reason)) << qPrintable(reason);
    EXPECT_EQ(fileBytes(target()), bytes);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"picture.png"});
}

TEST_F(AtomicFileTest, ManySmallWritesAndLargeOnesKeepTheirOrder) {
    QByteArray expected;
    AtomicFile file(target());
    ASSERT_TRUE(file.open());
    // Piece 0 has 70000 bytes, pieces 1 to 6 have 2 to 7 bytes, piece 7 has 70007. A large piece
    // thus arrives while small ones may still be waiting, and must not overtake them.
    for (int i = 0; i < 400; ++i) {
        // Small pieces are gathered; every seventh is larger than the gathering buffer.
        const QByteArray piece = pattern(i % 7 == 0 ? 70000 + i : 1 + i % 300);
        expected += piece;
        ASSERT_EQ(file.write(piece), piece.size());
    }
    EXPECT_EQ(fileBytes(target()), kOld) << "nothing replaced before the commit";
    ASSERT_TRUE(file.commit()) << qPrintable(file.errorString());
    EXPECT_EQ(fileBytes(target()), expected);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"picture.png"});
}

// A writer that learns a length only at the end seeks back to fill it in, with
// bytes still gathered in the buffer and with the file past them.
TEST_F(AtomicFileTest, SeekingBackFillsInEarlierBytes) {
    const QByteArray body = pattern(150000);
    AtomicFile file(target());
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write("????head", 8), 8);  // still in the gathering buffer
    ASSERT_EQ(file.write(body), body.size());
    ASSERT_EQ(file.write("tail", 4), 4);
    EXPECT_EQ(file.pos(), 8 + body.size() + 4);
    EXPECT_EQ(file.size(), 8 + body.size() + 4);
    // Overwrites the four question marks and leaves "head" in place.
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write("LEN:", 4), 4);
    // The overwrite must not have shortened the file: size() is still 8 + 150000 + 4 = 150012, so
    // the "!" lands after "tail" and not over "head".
    ASSERT_TRUE(file.seek(file.size()));
    ASSERT_EQ(file.write("!", 1), 1);
    ASSERT_TRUE(file.commit()) << qPrintable(file.errorString());
    EXPECT_EQ(fileBytes(target()), "LEN:head" + body + "tail!");
}

// Every way a save can fail leaves the old bytes, no temporary file and the system's reason.
TEST_F(AtomicFileTest, AFailedSaveKeepsTheOldFileAndNamesTheReason) {
    struct Case {
        const char* name;
        std::function<bool(AtomicFile&)> run;  // false when the save failed
        const char* reason;                    // part of the message
    };
    const QByteArray big = pattern(200000);
    const std::vector<Case> cases = {
        {"disk full in one large write",
         [&](AtomicFile& f) {
             // A file size limit plays the full disk, which is why the expected reason is the
             // system's text for EFBIG. It is a local of the lambda, so it ends before the checks
             // below read the files.
             FileSizeLimit full(4096);
             return f.open() && f.write(big) == big.size() && f.commit();
         },
         "File too large"},
        {"disk full while small writes are gathered",
         [&](AtomicFile& f) {
             FileSizeLimit full(4096);
             if (!f.open()) return false;
             // The results of these 2000 writes are dropped on purpose: an error in the middle has
             // to be remembered and make commit() fail.
             for (int i = 0; i < big.size(); i += 100) f.write(big.constData() + i, 100);
             return f.commit();
         },
         "File too large"},
        {"never committed",
         [&](AtomicFile& f) { return f.open() && f.write(big) == big.size() && false; }, ""},
        {"cancelled",
         [&](AtomicFile& f) {
             // The writes succeed, so it is the commit() after cancel() that has to refuse.
             const bool ok = f.open() && f.write(big) == big.size();
             f.cancel();
             return ok && f.commit();
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString reason;
        {
            // The inner block destroys the file before the folder is listed, because an
            // uncommitted save may leave its clean-up to the destructor. The message is copied out
            // first, while the object still exists.
            AtomicFile file(target());
            EXPECT_FALSE(c.run(file));
            reason = file.errorString();
        }
        EXPECT_EQ(fileBytes(target()), kOld);
        EXPECT_EQ(folderEntries(dir.path()), QStringList{"picture.png"});
        // An empty reason marks the cases where nothing went wrong in the system, so there is no
        // message to compare.
        if (*c.reason) {
            EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << qPrintable(reason);
            EXPECT_FALSE(reason.contains(QLatin1String("Unknown error"))) << qPrintable(reason);
        }
    }
}

TEST_F(AtomicFileTest, AFolderThatCannotTakeTheFileIsNamed) {
    QString reason;
    EXPECT_FALSE(AtomicFile::writeFile(dir.filePath("missing/picture.png"), "x", &reason));
    EXPECT_TRUE(reason.contains("No such file or directory")) << qPrintable(reason);

    // Root writes anywhere; the permission case is for everyone else.
    if (geteuid() == 0) return;
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(AtomicFile::writeFile(locked + "/old.png", kOld));
    // The folder can still be entered and read, but no new file can be created in it.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(AtomicFile::writeFile(locked + "/old.png", "new", &reason));
    // Write permission comes back before the checks, since the temporary folder could not
    // otherwise be emptied when the test ends.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(reason.contains("Permission denied")) << qPrintable(reason);
    EXPECT_EQ(fileBytes(locked + "/old.png"), kOld);
}

// An open mode that includes reading is refused, and a commit() after the refused open must fail
// too without touching the target.
TEST_F(AtomicFileTest, OnlyWritingIsOffered) {
    AtomicFile file(target());
    EXPECT_FALSE(file.open(QIODevice::ReadWrite));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(fileBytes(target()), kOld);
}
