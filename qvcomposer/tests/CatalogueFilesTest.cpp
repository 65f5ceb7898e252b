// The catalogue's readers of outside files: category lists, category files and
// the previews stored in design templates. Also run under the sanitizers.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "catalogue/PreviewReader.h"
#include "catalogue/ProfileFile.h"
#include "imaging/Bitmap.h"
#include "imaging/PictureStream.h"

namespace {

TEST(ProfileFile, ReadsAsTheProfileFunctionsDo) {
    // The bytes FC and DF are ü and ß in Latin-1. The literal is split after \xDF because the
    // following "e" is a hex digit and would be read as part of the escape.
    const CProfileFile f = CProfileFile::FromBytes(
        "; comment\r\n[TemplateCategory]\r\ncount = 3\r\nName0=\"Einladungen\"\r\n"
        "Name0=second wins not\r\nName1=  Gr\xFC\xDF"
        "e  \r\nCategoryID0=15abc\r\n"
        "CategoryID1=-4\r\nCategoryID2=x\r\n[other]\r\nName2=elsewhere\r\n");
    EXPECT_EQ(f.GetInt("TEMPLATECATEGORY", "Count"), 3);
    // Section and key ignore case, the quotes around the value are dropped, and the first of two
    // Name0 lines wins.
    EXPECT_EQ(f.GetString("templatecategory", "NAME0"), "Einladungen");
    EXPECT_EQ(f.GetString("TEMPLATECATEGORY", "Name1"), QString::fromUtf8("Grüße"));
    // Digits count up to the first other character, so "15abc" is 15 and "x" is 0.
    EXPECT_EQ(f.GetInt("TEMPLATECATEGORY", "CategoryID0"), 15);
    EXPECT_EQ(f.GetInt("TEMPLATECATEGORY", "CategoryID1"), -4);
    EXPECT_EQ(f.GetInt("TEMPLATECATEGORY", "CategoryID2"), 0);
    // Name2 exists only under [other]; a key must not be found across a section border.
    EXPECT_EQ(f.GetString("TEMPLATECATEGORY", "Name2"), "");
    EXPECT_EQ(f.GetString("missing", "Count"), "");
}

TEST(ProfileFile, LongValuesAndHugeNumbersAreCut) {
    const CProfileFile f = CProfileFile::FromBytes("[s]\nlong=" + QByteArray(300, 'a') +
                                                   "\nbig=99999999999999\nutf=\n");
    EXPECT_EQ(f.GetString("s", "long").size(), CProfileFile::kMaxValueLength);
    // Too big for an int, so the number stops at the largest one instead of wrapping.
    EXPECT_EQ(f.GetInt("s", "big"), 0x7FFFFFFF);
    // The leading EF BB BF is the UTF-8 byte order mark. With it C3 BC is one ü, where the Latin-1
    // reading of the first test would give two characters.
    const CProfileFile utf8 = CProfileFile::FromBytes(
        "\xEF\xBB\xBF[s]\nname=Gr\xC3\xBC\xC3\x9F"
        "e\n");
    EXPECT_EQ(utf8.GetString("s", "name"), QString::fromUtf8("Grüße"));
    EXPECT_FALSE(CProfileFile(QStringLiteral("/no/such/file.cfg")).IsLoaded());
}

// A template file's head: header, then the preview record.
QByteArray TemplateHead(qint32 w, qint32 h, const QByteArray& stream, qint32 lengthDelta = 0) {
    // Nine bytes of magic, so the version byte that follows sits at offset 9, where the wrong
    // version case changes it.
    QByteArray bytes("tirvan AG", 9);
    bytes += char(2);
    bytes += char(1);
    bytes += char(0x78);
    bytes += char(0x31);
    // The length is given because the bytes contain zeros, which would end a plain C string. The
    // fixed head is 21 bytes up to here.
    bytes += QByteArray("\xFF\xFF\x00\x00\x00\x00\x00\x00", 8);
    uchar n[4];
    // Width, height and length, little-endian. The length counts one more than the stream: 500
    // bytes are written as 501. `lengthDelta` falsifies it, so an empty stream with -1 gives 0.
    for (qint32 v : {w, h, qint32(stream.size() + 1 + lengthDelta)}) {
        qToLittleEndian(v, n);
        bytes += QByteArray(reinterpret_cast<char*>(n), 4);
    }
    return bytes + stream;
}

// A null image means the reader refused the bytes.
QImage ReadBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return CPreviewReader::Read(buffer);
}

TEST(PreviewReader, ReadsAGoodPreviewAndRefusesBrokenOnes) {
    QImage picture(106, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QByteArray png = qv::PictureStream::encode(qv::Bitmap(picture, 24));
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(ReadBytes(TemplateHead(106, 150, png)).size(), QSize(106, 150));

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray wrongMagic = TemplateHead(106, 150, png);
    wrongMagic[0] = 'x';
    QByteArray wrongVersion = TemplateHead(106, 150, png);
    wrongVersion[9] = 3;
    // A PNG whose own header claims 30000 × 30000.
    QByteArray bigPng = png;
    uchar side[4];
    qToBigEndian<quint32>(30000, side);
    // A PNG keeps its width at offset 16 and its height at 20, both big-endian. The record around
    // it still says 106 × 150, so the size there gives no hint.
    bigPng.replace(16, 4, QByteArray(reinterpret_cast<char*>(side), 4));
    bigPng.replace(20, 4, QByteArray(reinterpret_cast<char*>(side), 4));
    // Each case damages one thing in an otherwise good head, so a failure points at one check. The
    // cut at 20 bytes ends inside the 21-byte fixed head, before any size.
    const Case cases[] = {
        {"empty", {}},
        {"cut header", TemplateHead(106, 150, png).left(20)},
        {"wrong magic", wrongMagic},
        {"wrong version", wrongVersion},
        {"zero size", TemplateHead(0, 150, png)},
        {"huge size", TemplateHead(100000, 100000, png)},
        {"length past the end", TemplateHead(106, 150, png, 10)},
        {"length below one", TemplateHead(106, 150, {}, -1)},
        {"not a picture", TemplateHead(106, 150, QByteArray(500, 'z'))},
        {"huge picture inside", TemplateHead(106, 150, bigPng)},
    };
    for (const Case& c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_TRUE(CPreviewReader::Read(buffer).isNull()) << c.what;
    }
    // Framing alone decides whether a design is listed.
    QBuffer framed;
    // The same bytes that Read refuses above as "not a picture": HasPreview accepts them without
    // decoding the stream.
    framed.setData(TemplateHead(106, 150, QByteArray(500, 'z')));
    framed.open(QIODevice::ReadOnly);
    EXPECT_TRUE(CPreviewReader::HasPreview(framed));
}

}  // namespace
