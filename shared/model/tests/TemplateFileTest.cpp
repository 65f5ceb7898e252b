// The template file byte by byte: files built field by field here are read,
// and what the page writes is compared with bytes built the same way.
#include <gtest/gtest.h>

#include <ostream>

#include <QBuffer>
#include <QFileDevice>
#include <QImage>
#include <QTemporaryDir>

#include "ByteBuilder.h"
#include "FileSizeLimit.h"
#include "ModelTestSupport.h"
#include "imaging/PictureStream.h"
#include "model/AuxLine.h"
#include "model/BkTexture.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/DiscMark.h"
#include "model/DiscSheetItemText.h"
#include "model/SheetItem.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"

using qv::testing::ByteBuilder;
using namespace qv;
using namespace qv::testing;

namespace {

// A version-2 file head: header, an empty preview, the page size.
ByteBuilder fileHead(std::uint8_t version = 2, double w = 210, double h = 297) {
    ByteBuilder b;
    // The empty preview still takes 12 bytes, for width, height and length. With the 21-byte
    // header and two doubles for the page size, this head is 49 bytes long.
    b.header(version).picture(0, 0, {}).f64(w).f64(h);
    return b;
}

// Tag 4 with the common part takes 53 bytes and the four end coordinates 32, together 85. The
// common values must equal the defaults of a new CDesignLine, because the tests set only the ends
// before they compare bytes.
void lineRecord(ByteBuilder& b, double x0, double y0, double x1, double y1) {
    b.objectCommon(4, 0, 5, 10, 10, 0, 0, 0, 0xFFFFFF, 0).f64(x0).f64(y0).f64(x1).f64(y1);
}

// The texture a load appends: common part, default block, empty picture.
void emptyTexture(ByteBuilder& b) {
    // This is 262 bytes up to the picture and 12 for the empty picture. Every successful load here
    // adds one such texture behind the file's own items, so the expected bytes of a loaded and
    // saved page need one more than the file had.
    b.i32(1002).f64(0).f64(0).keldor().picture(0, 0, {});
}

}  // namespace

TEST(TemplateFile, OneObjectWritesOnlyTheLastSeparator) {
    CDesignPage page;
    auto line = std::make_unique<CDesignLine>();
    line->SetLine(1, 2, 3, 4);
    page.Add(std::move(line));
    // Starts at a value other than success, so the check below also shows that the code was really
    // set.
    int code = 1;
    const QByteArray file = saveToBytes(page, &code);
    ASSERT_EQ(code, TemplateCode::kOk);

    ByteBuilder head;
    head.header(2);
    // Only the header and the part behind the preview are compared, which keeps the test
    // independent of how the preview is drawn and encoded.
    EXPECT_EQ(file.left(21), head.bytes());
    ByteBuilder rest;
    rest.f64(210).f64(297);
    lineRecord(rest, 1, 2, 3, 4);
    // The -1 ends the object list and the 0 is the number of items.
    rest.i32(-1).i32(0);
    EXPECT_EQ(afterPreview(file), rest.bytes());
    // Page size 16, line record 85, end marker 4 and item count 4 make 109 bytes.
    EXPECT_EQ(afterPreview(file).size(), 16 + 85 + 4 + 4);
}

TEST(TemplateFile, ObjectsAreSeparatedByMinusTwo) {
    CDesignPage page;
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_unique<CDesignLine>();
        line->SetLine(i, i, i, i);
        page.Add(std::move(line));
    }
    ByteBuilder rest;
    rest.f64(210).f64(297);
    for (int i = 0; i < 3; ++i) {
        lineRecord(rest, i, i, i, i);
        // The first two lines are each followed by -2 and the last one by -1, so a reader knows
        // after every record whether another follows.
        rest.i32(i < 2 ? -2 : -1);
    }
    rest.i32(0);
    EXPECT_EQ(afterPreview(saveToBytes(page)), rest.bytes());
}

TEST(TemplateFile, PreviewStreamHoldsThePreviewPicture) {
    CDesignPage page;
    page.Add(std::make_unique<CDesignLine>());
    const QByteArray file = saveToBytes(page);
    // The preview starts right behind the 21-byte header: width at 21, height at 25, length at 29
    // and the encoded picture from 33 on.
    EXPECT_EQ(int32At(file, 21), 107);
    EXPECT_EQ(int32At(file, 25), 150);
    const std::int32_t length = int32At(file, 29);
    ASSERT_GT(length, 1);
    // The stored length is one more than the number of picture bytes, so one is taken off; an
    // empty picture accordingly stores 1.
    const Bitmap preview = PictureStream::decode(file.mid(33, length - 1));
    EXPECT_EQ(preview.size(), QSize(107, 150));
}

TEST(TemplateFile, VersionOneFileHasNoItemSectionButGetsTheTexture) {
    // Version 1 ends with the object list. A reader that expected an item count here would run
    // into the end of the data.
    ByteBuilder b = fileHead(1);
    lineRecord(b, 1, 2, 3, 4);
    b.i32(-1);  // and nothing after it
    CDesignPage page;
    ASSERT_EQ(loadFromBytes(page, b.bytes()), TemplateCode::kOk);
    EXPECT_EQ(page.GetSize(), 1);
    // The single item is the texture added by the load, as the file itself has none.
    ASSERT_EQ(page.GetItemCount(), 1);
    auto* texture = dynamic_cast<CBkTexture*>(page.GetItem(0));
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->m_bmpTexture.isAllocated());
    EXPECT_TRUE(page.GetShowTextures());
    EXPECT_EQ(page.GetPathName(), QStringLiteral("memory.lqd"));
}

TEST(TemplateFile, TextRecordRoundTripsEveryField) {
    ByteBuilder obj;
    // Mirror 3, opaque 7 and reserved 99 are different on purpose: if two neighbouring fields were
    // swapped in reading, the getters below would show it. The calls follow the order of the
    // fields in the file.
    obj.objectCommon(1, 12.5, 6.25, 11, 22, 3, 7, 99, 0x123456, 1)
        .str("Ab\r\nCde")
        .str("Arial")
        .u8(0x5A)  // the reserved byte
        .u8(1)
        .u8(0)
        .u8(1)
        .i32(6)
        .i32(20);
    // 73 bytes are fixed; the text adds 7, counting the carriage return and line feed, and the
    // font name adds 5.
    EXPECT_EQ(obj.size(), 73 + 7 + 5);
    ByteBuilder file = fileHead();
    file.raw(obj.bytes()).i32(-1).i32(0);

    CDesignPage page;
    ASSERT_EQ(loadFromBytes(page, file.bytes()), TemplateCode::kOk);
    auto* text = dynamic_cast<CDesignText*>(page.GetAt(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetAngle(), 12.5);
    EXPECT_EQ(text->GetHeight(), 6.25);
    EXPECT_EQ(text->GetX(), 11);
    EXPECT_EQ(text->GetY(), 22);
    EXPECT_EQ(text->GetMirror(), 3);
    EXPECT_EQ(text->GetOpaque(), 7);
    EXPECT_EQ(text->GetReserved(), 99);
    EXPECT_EQ(text->GetColor(), 0x123456u);
    EXPECT_EQ(text->GetShadow(), 1);
    EXPECT_EQ(text->GetText(), QStringLiteral("Ab\r\nCde"));
    EXPECT_EQ(text->GetLines(), (QStringList{"Ab", "Cde"}));
    EXPECT_EQ(text->GetFont(), QStringLiteral("Arial"));
    EXPECT_EQ(text->GetReservedByte(), 0x5A);
    EXPECT_TRUE(text->GetBold());
    EXPECT_FALSE(text->GetItalic());
    EXPECT_TRUE(text->GetUnderline());
    EXPECT_EQ(text->GetAlign(), 6);
    EXPECT_EQ(text->GetLineSpacing(), 20);
    // Scale and origin are not part of the record, so these are the values a loaded object starts
    // with.
    EXPECT_EQ(text->GetScale(), 1.0);
    EXPECT_EQ(text->GetOrigin(), QPoint(25, 25));

    // Written back: the same record, then the items with the appended texture.
    ByteBuilder expected;
    // The file had 0 items, but the saved count is 1 because of the added texture.
    expected.f64(210).f64(297).raw(obj.bytes()).i32(-1).i32(1);
    emptyTexture(expected);
    const QByteArray saved = saveToBytes(page);
    EXPECT_EQ(afterPreview(saved), expected.bytes());
}

TEST(TemplateFile, CalendarRecordRoundTripsTheKeptInteger) {
    ByteBuilder obj;
    // Two of the colours have no getter check below; the byte comparison at the end covers them.
    // The integer 12345 must come back unchanged as well.
    obj.objectCommon(3, 0, 125, 10, 160, 0, 100, 0, 0, 0)
        .str("Arial")
        .str("Times New Roman")
        .i32(2031)
        .i32(7)
        .i32(2)
        .f64(190)
        .i32(0)
        .i32(12345)
        .i32(1)
        .i32(0)
        .i32(1)
        .i32(1)
        .i32(0x0000FF)
        .i32(0xFFFEFF)
        .i32(0x00AA00)
        .i32(2);
    // 121 fixed bytes, 5 for "Arial" and 15 for "Times New Roman".
    EXPECT_EQ(obj.size(), 121 + 5 + 15);
    ByteBuilder file = fileHead();
    file.raw(obj.bytes()).i32(-1).i32(0);
    CDesignPage page;
    ASSERT_EQ(loadFromBytes(page, file.bytes()), TemplateCode::kOk);
    auto* cal = dynamic_cast<CDesignCalendar*>(page.GetAt(0));
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->GetYear(), 2031);
    EXPECT_EQ(cal->GetMonth(), 7);
    EXPECT_EQ(cal->GetLanguage(), 2);
    EXPECT_EQ(cal->GetWidth(), 190);
    EXPECT_EQ(cal->GetShortNames(), 0);
    EXPECT_EQ(cal->GetKept(), 12345);
    EXPECT_EQ(cal->GetDayWeight(), 1);
    EXPECT_EQ(cal->GetHeadWeight(), 0);
    EXPECT_EQ(cal->GetDayItalic(), 1);
    EXPECT_EQ(cal->GetHeadItalic(), 1);
    EXPECT_EQ(cal->GetHeadColor(), 0x00AA00u);
    EXPECT_EQ(cal->GetOrientation(), 2);
    ByteBuilder expected;
    expected.f64(210).f64(297).raw(obj.bytes()).i32(-1).i32(1);
    emptyTexture(expected);
    EXPECT_EQ(afterPreview(saveToBytes(page)), expected.bytes());
}

TEST(TemplateFile, EveryItemKindRoundTrips) {
    // One item of each kind, kept apart from the rest of the file because the same bytes are
    // expected again in the output. An item that reads too many or too few bytes would shift all
    // those behind it.
    ByteBuilder items;
    items.i32(20).f64(47).f64(16.5).f64(20.5).f64(58);  // disc mark, 36 bytes
    items.i32(50).f64(1).f64(2).keldor(0, "L7160", "Address labels");
    items.i32(55).f64(0).f64(0).keldor().str("one").str("").str("three");
    items.i32(1000).f64(0).f64(0).keldor(1, "CD1", "Disc", 1, 2, 117, 41, 46.5, 21.5, 0, 3);
    items.i32(1001).f64(0).f64(0).keldor();
    items.i32(1003).f64(0).f64(0).keldor();
    items.i32(1100).f64(0).f64(0).keldor(1).str("a").str("b").str("c");
    items.i32(1002).f64(0).f64(0).keldor().picture(0, 0, {});
    ByteBuilder file = fileHead();
    lineRecord(file, 0, 0, 1, 1);
    file.i32(-1).i32(8).raw(items.bytes());

    CDesignPage page;
    ASSERT_EQ(loadFromBytes(page, file.bytes()), TemplateCode::kOk);
    // Eight from the file and one added by the load. The file already ends with an empty texture,
    // and that does not stop the load from adding another.
    ASSERT_EQ(page.GetItemCount(), 9);
    const int kinds[9] = {20, 50, 55, 1000, 1001, 1003, 1100, 1002, 1002};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(page.GetItem(i)->Kind(), kinds[i]) << i;
    EXPECT_EQ(static_cast<CSheetItem*>(page.GetItem(1))->m_para.productCode(),
              QStringLiteral("L7160"));
    EXPECT_EQ(static_cast<CSheetItemText*>(page.GetItem(2))->m_strText3, QStringLiteral("three"));
    EXPECT_EQ(static_cast<CDiscSheetItemText*>(page.GetItem(6))->m_strText1, QStringLiteral("a"));
    // The mark's 47 and 58 add up to 105, the middle of the 210 wide page.
    EXPECT_DOUBLE_EQ(page.GetItem(0)->GetCenterX(), 105);

    ByteBuilder expected;
    expected.f64(210).f64(297);
    lineRecord(expected, 0, 0, 1, 1);
    expected.i32(-1).i32(9).raw(items.bytes());
    emptyTexture(expected);
    const QByteArray saved = saveToBytes(page);
    EXPECT_EQ(afterPreview(saved), expected.bytes());

    // Read and written again: the same bytes but one more empty texture.
    CDesignPage again;
    ASSERT_EQ(loadFromBytes(again, saved), TemplateCode::kOk);
    // Each round of loading and saving makes the file one texture longer, so a second pass is
    // expected to differ from the first in exactly this way.
    emptyTexture(expected);
    QByteArray expectedBytes = expected.bytes();
    // The item count lies behind the page size, the line and the end marker, at 16 + 85 + 4 = 105.
    // It is patched from 9 to 10 because the earlier bytes were already built with the old count.
    expectedBytes.replace(16 + 85 + 4, 4, ByteBuilder().i32(10).bytes());
    EXPECT_EQ(afterPreview(saveToBytes(again)), expectedBytes);
}

TEST(TemplateFile, TextureWithoutPictureWritesZeroZeroOne) {
    CDesignPage page;
    page.Add(std::make_unique<CDesignLine>());
    page.AddItem(std::make_unique<CBkTexture>());
    const QByteArray file = saveToBytes(page);
    EXPECT_EQ(file.right(12), ByteBuilder().i32(0).i32(0).i32(1).bytes());
    // The first four terms are the file with one line and the last two the texture, 383 bytes in
    // all. The page was never loaded, so nothing was added to it.
    EXPECT_EQ(afterPreview(file).size(), 16 + 85 + 4 + 4 + 262 + 12);
}

TEST(TemplateFile, ImagePicturesRoundTripPixelForPixel) {
    QImage img(5, 3, QImage::Format_RGB32);
    // Every pixel gets its colour from its position, so swapped rows, columns or channels would
    // show. The mask keeps blue within a byte: at x 4, y 2 the product is 296, which becomes 40.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) img.setPixel(x, y, qRgb(x * 50, y * 100, (x * y * 37) & 0xFF));
    CDesignPage page;
    page.AddImage(Bitmap(img, 24), 1, 2, 30, 40, 0, 1);
    auto texture = std::make_unique<CBkTexture>();
    // Given a size other than the image's, so that the two pictures cannot be mistaken for each
    // other.
    texture->m_bmpTexture = Bitmap(img.scaled(2, 2), 24);
    page.AddItem(std::move(texture));
    const QByteArray saved = saveToBytes(page);
    CDesignPage loaded;
    ASSERT_EQ(loadFromBytes(loaded, saved), TemplateCode::kOk);
    auto* image = dynamic_cast<CDesignImage*>(loaded.GetAt(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetAngle(), 30);
    EXPECT_EQ(image->GetMirror(), 1);
    EXPECT_EQ(image->GetColor(), 0u);
    ASSERT_EQ(image->GetPicture().size(), QSize(5, 3));
    // The top byte of a picture without transparency carries no meaning, so it is set before
    // comparing with the source, where qRgb made it 0xFF.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image->GetPicture().image().pixel(x, y) | 0xFF000000u, img.pixel(x, y));
    auto* tex = dynamic_cast<CBkTexture*>(loaded.GetItem(0));
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->m_bmpTexture.size(), QSize(2, 2));
    // Written again: the same bytes, with the texture this load appended.
    const QByteArray first = afterPreview(saved);
    ByteBuilder appended;
    emptyTexture(appended);
    QByteArray expected = first + appended.bytes();
    // Finds the item count behind a picture of unknown length: page size 16, common part 53, three
    // picture integers 12, the picture bytes and the end marker 4. The length is the third of
    // those integers, hence the 8, and is one more than the number of bytes.
    const qsizetype itemsAt = 16 + 53 + 12 + int32At(first, 16 + 53 + 8) - 1 + 4;
    // Confirms the computed offset before the count there is overwritten; a wrong offset would
    // otherwise spoil other bytes and give a confusing failure.
    ASSERT_EQ(int32At(expected, itemsAt), 1);
    expected.replace(itemsAt, 4, ByteBuilder().i32(2).bytes());
    EXPECT_EQ(afterPreview(saveToBytes(loaded)), expected);
}

// Loaded for their sizes only (qvbatch info), pictures stay undecoded: the
// objects report the sizes their streams declare, a stream damaged after its
// header included, and every record after a picture is still read.
TEST(TemplateFile, SizesOnlyLoadReadsEveryRecordWithoutPixels) {
    const QByteArray png = PictureStream::encode(Bitmap(QImage(7, 4, QImage::Format_RGB32), 24));
    QByteArray damaged = png;
    // Flips every byte from 40 on. The start of the stream, which declares the size, stays
    // readable while the pixel data behind it does not.
    for (qsizetype i = 40; i < damaged.size(); ++i) damaged[i] = static_cast<char>(~damaged[i]);
    const QByteArray texture =
        PictureStream::encode(Bitmap(QImage(3, 2, QImage::Format_RGB32), 24));
    ByteBuilder b = fileHead();
    b.objectCommon(2, 0, 30, 1, 2, 0, 0, 0, 0, 0).picture(7, 4, png).i32(-2);
    b.objectCommon(2, 0, 30, 1, 2, 0, 0, 0, 0, 0).picture(7, 4, damaged).i32(-2);
    // The record claims 5 x 5, but the stream is no picture. Both ways of loading report 0 x 0 for
    // it, so the reported size comes from the stream and not from the record.
    b.objectCommon(2, 0, 30, 1, 2, 0, 0, 0, 0, 0).picture(5, 5, "no picture").i32(-2);
    lineRecord(b, 1, 2, 3, 4);
    b.i32(-1).i32(1).i32(1002).f64(0).f64(0).keldor().picture(3, 2, texture);
    struct Case {
        PictureLoad load;
        QSize first, damaged;
    };
    // The damaged picture is where the two ways differ: its header still gives 7 x 4 when only
    // sizes are read, but decoding it fails and leaves 0 x 0. Neither case makes the load as a
    // whole fail.
    for (const Case& c : {Case{PictureLoad::SizesOnly, {7, 4}, {7, 4}},
                          Case{PictureLoad::Pixels, {7, 4}, {0, 0}}}) {
        SCOPED_TRACE(c.load == PictureLoad::SizesOnly ? "sizes only" : "pixels");
        QBuffer buffer;
        buffer.setData(b.bytes());
        buffer.open(QIODevice::ReadOnly);
        CDesignPage page;
        ASSERT_EQ(page.LoadFrom(buffer, QStringLiteral("memory.lqd"), c.load), TemplateCode::kOk);
        ASSERT_EQ(page.GetSize(), 4);
        const auto* first = dynamic_cast<CDesignImage*>(page.GetAt(0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetPictureSize(), c.first);
        EXPECT_EQ(first->GetPicture().isAllocated(), c.load == PictureLoad::Pixels);
        EXPECT_EQ(dynamic_cast<CDesignImage*>(page.GetAt(1))->GetPictureSize(), c.damaged);
        EXPECT_EQ(dynamic_cast<CDesignImage*>(page.GetAt(2))->GetPictureSize(), QSize(0, 0));
        const auto* line = dynamic_cast<CDesignLine*>(page.GetAt(3));
        ASSERT_NE(line, nullptr);
        // The line comes after three pictures, so its last coordinate is right only if each
        // picture was passed over by its exact length.
        EXPECT_EQ(line->m_dEndY, 4);
        const auto* tex = dynamic_cast<CBkTexture*>(page.GetItem(0));
        ASSERT_NE(tex, nullptr);
        // A texture that was not decoded has no bitmap to ask, and its size is then kept in
        // m_storedSize.
        EXPECT_EQ(tex->m_bmpTexture.isAllocated() ? tex->m_bmpTexture.size() : tex->m_storedSize,
                  QSize(3, 2));
    }
}

TEST(TemplateFile, UnknownTagsAndKindsAreSkipped) {
    ByteBuilder b = fileHead();
    // An unknown tag adds no object and takes up nothing but its own 4 bytes, so reading can go on
    // only if a separator or a known record follows directly.
    b.i32(99).i32(-2);  // an unknown tag: directly the separator
    lineRecord(b, 0, 0, 1, 1);
    b.i32(-1);
    // The count includes the unknown kind, which leaves no item behind.
    b.i32(2).i32(77);  // an unknown kind consumes only its 4 bytes
    b.i32(1001).f64(0).f64(0).keldor();
    CDesignPage page;
    ASSERT_EQ(loadFromBytes(page, b.bytes()), TemplateCode::kOk);
    EXPECT_EQ(page.GetSize(), 1);
    // The known item plus the texture added by the load; the unknown one is not among them.
    ASSERT_EQ(page.GetItemCount(), 2);
    EXPECT_EQ(page.GetItem(0)->Kind(), 1001);
}

// One byte of an otherwise valid file is replaced, and code is what the load must then return.
struct HeaderCase {
    int offset;
    std::uint8_t value;
    int code;
};
// Readable test names in ctest's list.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << "byte-" << c.offset << "-is-" << int(c.value) << "-gives" << c.code;
}

class TemplateHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(TemplateHeader, IsCheckedWhereItMatters) {
    ByteBuilder b = fileHead();
    lineRecord(b, 0, 0, 1, 1);
    b.i32(-1).i32(0);
    // Works on a fresh copy of the bytes, so each case differs from a loadable file in a single
    // place.
    QByteArray bytes = b.bytes();
    bytes[GetParam().offset] = char(GetParam().value);
    CDesignPage page;
    EXPECT_EQ(loadFromBytes(page, bytes), GetParam().code);
}

// Bytes 0 to 8 and byte 12 are compared, and a wrong value gives -104. Byte 9 accepts 1 but
// refuses 0 and 3. The changes at 10, 11, 13, 16, 17 and 20 are ignored, so a file that differs
// there still loads.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TemplateHeader,
    ::testing::Values(HeaderCase{0, 'T', -104}, HeaderCase{1, 'I', -104}, HeaderCase{2, 0, -104},
                      HeaderCase{3, 'x', -104}, HeaderCase{4, 'A', -104}, HeaderCase{5, 'N', -104},
                      HeaderCase{6, '_', -104}, HeaderCase{7, 'a', -104}, HeaderCase{8, 'g', -104},
                      HeaderCase{9, 0, -104}, HeaderCase{9, 3, -104}, HeaderCase{9, 1, 0},
                      HeaderCase{12, 0x32, -104}, HeaderCase{10, 0xEE, 0}, HeaderCase{11, 0, 0},
                      HeaderCase{13, 0x12, 0}, HeaderCase{16, 0x7F, 0}, HeaderCase{17, 0xFF, 0},
                      HeaderCase{20, 0x01, 0}));

TEST(TemplateFileOnDisk, EmptyPageIsNotSavedAndTheFileStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.lqd");
    // The old content serves as a marker: if the save opened the file for writing before it
    // noticed the empty page, these bytes would be gone.
    ASSERT_TRUE(writeFile(path, "previous"));
    CDesignPage page;
    EXPECT_EQ(page.Save(path), TemplateCode::kNothingToSave);
    EXPECT_EQ(page.GetLastError(),
              QStringLiteral("The design is empty: there is nothing to save."));
    EXPECT_EQ(readFile(path), QByteArray("previous"));
}

TEST(TemplateFileOnDisk, FailedSaveLeavesThePreviousFileIntact) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.lqd");
    ASSERT_TRUE(writeFile(path, "previous"));
    CDesignPage page;
    page.Add(std::make_unique<CDesignLine>());
    // A text without a Windows-1252 form cannot be written: the save fails half-way.
    page.AddText(QString::fromUtf8("\u4e2d\u6587"), "Arial", 0, 5, 0, 0, 0, 0, 0);
    EXPECT_EQ(page.Save(path), TemplateCode::kWriteFailed);
    // The message has to name the character that could not be written, so the user can find it in
    // the design.
    EXPECT_TRUE(page.GetLastError().contains(QString::fromUtf8("\u4e2d")))
        << page.GetLastError().toStdString();
    EXPECT_EQ(readFile(path), QByteArray("previous"));
    // The folder must hold nothing else, so a partly written file may not be left lying beside the
    // old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.lqd"});
}

TEST(TemplateFileOnDisk, AFullDiskLeavesThePreviousFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.lqd");
    ASSERT_TRUE(writeFile(path, "previous"));
    CDesignPage page;
    page.Add(std::make_unique<CDesignLine>());
    page.AddText(QStringLiteral("a text long enough to need more than the room there is"), "Arial",
                 0, 5, 0, 0, 0, 0, 0);
    {
        // Allows files of 64 bytes at most, which the page exceeds. The inner block ends the
        // limit's lifetime before the results are checked.
        qv::testing::FileSizeLimit full(64);
        EXPECT_EQ(page.Save(path), TemplateCode::kWriteFailed);
    }
    // This is the system's own wording for the error, so the cause is passed on and not replaced
    // by a general message.
    EXPECT_TRUE(page.GetLastError().contains(QStringLiteral("File too large")))
        << page.GetLastError().toStdString();
    EXPECT_EQ(readFile(path), QByteArray("previous"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.lqd"});
}

TEST(TemplateFileOnDisk, SaveIntoAMissingFolderCannotCreate) {
    QTemporaryDir dir;
    CDesignPage page;
    page.Add(std::make_unique<CDesignLine>());
    // Saving does not create folders on the way to the file. The code differs from the one for a
    // write that fails later.
    EXPECT_EQ(page.Save(dir.filePath("no/such/folder/x.lqd")), TemplateCode::kOpenFailed);
}

TEST(TemplateFileOnDisk, ReadOnlyTemplatesOpen) {
    QTemporaryDir dir;
    const QString path = dir.filePath("shipped.lqd");
    CDesignPage page;
    page.AddText("Hello", "Arial", 0, 5, 10, 10, 0, 0, 0);
    ASSERT_EQ(page.Save(path), 0);
    // Takes away the right to write, so a load that opened the file for both reading and writing
    // would fail here.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    CDesignPage loaded;
    EXPECT_EQ(loaded.Load(path), 0);
    EXPECT_EQ(loaded.GetSize(), 1);
    EXPECT_EQ(loaded.GetPathName(), path);
    // A successful load leaves no error text behind, while the failed one below on the same page
    // sets one.
    EXPECT_TRUE(loaded.GetLastError().isEmpty());
    EXPECT_EQ(loaded.Load(dir.filePath("missing.lqd")), TemplateCode::kOpenFailed);
    EXPECT_TRUE(
        loaded.GetLastError().startsWith(QStringLiteral("The template file cannot be opened")));
}

TEST(TemplateFileOnDisk, SavedFileReadsBackAndWritesTheSameBytes) {
    QTemporaryDir dir;
    CDesignPage page;
    page.AddText("Two\r\nlines", "Verdana", 15, 12, 20, 30, 0, 1, 0x0000FF);
    page.AddCalendar(2024, 2, "Arial", "Times New Roman", 0, 125, 190, 10, 160, 0, 0, 0xFF,
                     0xFFFFFF);
    page.AddItem(std::make_unique<CSheetItem>());
    ASSERT_EQ(page.Save(dir.filePath("a.lqd")), 0);
    CDesignPage first;
    // This load adds a texture, so b.lqd holds two items where a.lqd held one. That is why a.lqd
    // is not part of the comparison.
    ASSERT_EQ(first.Load(dir.filePath("a.lqd")), 0);
    ASSERT_EQ(first.Save(dir.filePath("b.lqd")), 0);
    CDesignPage second;
    ASSERT_EQ(second.Load(dir.filePath("b.lqd")), 0);
    second.RemoveItem(second.GetItemCount() - 1);  // the texture this load appended
    ASSERT_EQ(second.Save(dir.filePath("c.lqd")), 0);
    // Whole files are compared, the preview included, so the same page must also give the same
    // preview bytes each time it is saved.
    EXPECT_EQ(readFile(dir.filePath("b.lqd")), readFile(dir.filePath("c.lqd")));
}
