// The public BMP suite: good files of the kinds we support read with the same
// pixels as ImageMagick reads them; good files of other kinds are refused with
// our message; bad and questionable files give a picture or a clean refusal,
// and whatever is read survives the conversions.
#include <gtest/gtest.h>

#include <set>

#include <QDir>

#include "DibTestSupport.h"
#include "LogicalPalette.h"
#include "TestPaths.h"
#include "qvrasterkit.h"

using namespace qv;
using namespace qv::rktest;

namespace {

QString suiteDir(const char* part) {
    return (qv::testing::testdataDir() + QStringLiteral("/bmpsuite/")) + QString::fromUtf8(part);
}

// Sorted by name, so the files are visited in the same order on each run.
QStringList bmpFiles(const char* part) {
    return QDir(suiteDir(part)).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
}

// Kinds the library does not read: 16 and 32 bits, bit fields, headers of other sizes.
const std::set<QString> kUnsupportedGood = {"pal8v4.bmp",       "pal8v5.bmp",  "rgb16-565.bmp",
                                            "rgb16-565pal.bmp", "rgb16.bmp",   "rgb16bfdef.bmp",
                                            "rgb32.bmp",        "rgb32bf.bmp", "rgb32bfdef.bmp"};

// Complete texts, function name included, that a refused file may produce while being read.
// Messages of RLEtoDIB are matched by their prefix in the test instead.
const std::set<QString> kReadRefusals = {
    QString::fromUtf8("ReadDIBInfo: Fehler beim Lesen des BMP-Dateikopfs!"),
    QString::fromUtf8("ReadDIBInfo: Keine gültige BMP-Datei!"),
    QString::fromUtf8("ReadDIBInfo: Fehler beim Lesen des DIB-Informationsblocks!"),
    QString::fromUtf8("ReadDIBInfo: Unbekanntes DIB-Format!"),
    QString::fromUtf8("ReadDIB: Fehler beim Lesen der BMP-Datei!"),
    QString::fromUtf8("ReadDIB: Zu wenig Speicher für DIB vorhanden!")};

// Reads a file and unpacks it if it is compressed, so callers get an uncompressed picture or null
// from either step. The compressed block stays alive during decoding, as it is replaced only once
// RLEtoDIB has returned.
GlobalMemory readDecoded(const QString& path) {
    GlobalMemory dib(ReadDIB(path.toLocal8Bit().constData()));
    if (dib && factsOf(dib.get()).compression != 0) dib = GlobalMemory(RLEtoDIB(dib.get()));
    return dib;
}

// Runs what a caller would run on a picture just read; nothing may crash.
void exercise(HDIB dib) {
    // The depth picks the one conversion to 24 bits that fits; the reductions below then run on
    // that result whatever the file held.
    const int bits = GetDIBBitPerPixel(dib);
    std::vector<GlobalMemory> results;
    results.emplace_back(CopyDIB(dib));
    results.emplace_back(SmallSizeDIB(dib));
    results.emplace_back(CropDIB(dib, 3, 2, 9, 7));
    results.emplace_back(GrayDIB(dib));
    std::unique_ptr<LogicalPalette> palette(CreateDIBPalette(dib));
    GlobalMemory rgb(bits == 1   ? DIB1To24(dib)
                     : bits == 4 ? DIB4To24(dib)
                     : bits == 8 ? DIB8To24(dib)
                                 : CopyDIB(dib));
    // A failed ASSERT leaves just this function; the calling test carries on with its next file.
    ASSERT_TRUE(rgb);
    results.emplace_back(DIB24To1(rgb.get()));
    results.emplace_back(DIB24To4(rgb.get()));
    // 3 is RC_DIFFUSION | RC_MEDIANCUT; the next call runs with neither flag.
    results.emplace_back(ReduceColors(rgb.get(), 8, 3));
    results.emplace_back(ReduceColors(rgb.get(), 5, 0));
    for (const GlobalMemory& r : results) EXPECT_TRUE(r);
}

}  // namespace

TEST(BmpSuite, GoodFilesReadLikeImageMagickOrAreRefused) {
    const QStringList files = bmpFiles("g");
    // Checked before the skip below, so missing test data fails the test even on a machine without
    // ImageMagick.
    ASSERT_GE(files.size(), 20) << "the BMP suite is missing under "
                                << qv::testing::testdataDir().toStdString();
    if (!haveMagick()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    int compared = 0;
    for (const QString& name : files) {
        const QString path = suiteDir("g") + '/' + name;
        // A new log for each file, so the texts checked below belong to that file alone.
        MessageLog log;
        GlobalMemory dib = readDecoded(path);
        if (kUnsupportedGood.count(name)) {
            // Exactly two messages are expected, in this order: the header reader's reason first,
            // then the one from ReadDIB that called it.
            EXPECT_FALSE(dib) << name.toStdString();
            EXPECT_EQ(log.texts(),
                      (QStringList{QString::fromUtf8("ReadDIBInfo: Unbekanntes DIB-Format!"),
                                   QString::fromUtf8("ReadDIB: Fehler beim Lesen der BMP-Datei!")}))
                << name.toStdString();
            continue;
        }
        ASSERT_TRUE(dib) << name.toStdString() << ": " << log.joined().toStdString();
        int w = 0, h = 0;
        std::vector<Colour> magick;
        ASSERT_TRUE(magickPixels(path, &w, &h, &magick)) << name.toStdString();
        // Both lists run from the top left pixel, row by row, so they can be compared element by
        // element.
        const std::vector<Colour> ours = rgbTopDown(dib.get());
        EXPECT_TRUE(magick == ours) << name.toStdString() << ": " << describe(magick, ours, w);
        exercise(dib.get());
        ++compared;
    }
    // Also catches a listed name that is no longer in the directory. With 24 files and 9 listed
    // names 15 must be compared; if one listed file were gone, 23 files would still give 15 while
    // 14 are expected.
    EXPECT_EQ(compared, files.size() - int(kUnsupportedGood.size()));
}

TEST(BmpSuite, BadAndQuestionableFilesGiveAPictureOrACleanRefusal) {
    for (const char* part : {"b", "q"}) {
        const QStringList files = bmpFiles(part);
        ASSERT_FALSE(files.isEmpty()) << part;
        for (const QString& name : files) {
            const QString path = suiteDir(part) + '/' + name;
            MessageLog log;
            GlobalMemory dib = readDecoded(path);
            // A refusal must come with at least one message, and each message must be a known one.
            // When a picture does come back, its messages are not examined.
            if (!dib) {
                ASSERT_FALSE(log.texts().isEmpty()) << name.toStdString();
                for (const QString& text : log.texts())
                    EXPECT_TRUE(kReadRefusals.count(text) ||
                                text.startsWith(QStringLiteral("RLEtoDIB")))
                        << name.toStdString() << ": " << text.toStdString();
                continue;
            }
            // Damaged files that were read nevertheless have to pass every conversion, just like
            // the good ones.
            exercise(dib.get());
        }
    }
}
