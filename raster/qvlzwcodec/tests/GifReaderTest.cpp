// The GIF reader on files built in memory: depth rule, placement and clipping,
// interlaced rows, colour tables and the messages of broken files.

#include <gtest/gtest.h>

#include "GifReader.h"
#include "GifTestSupport.h"

namespace {

using gif_test::DibView;
using gif_test::GifBuilder;
using gif_test::RecordingSink;
using gif_test::Rgb;
using Texts = std::vector<std::string>;

// Green differs for each i from 0 to 255, so a matching colour also proves the right table entry.
// Red wraps from i = 86 on: 258 is stored as 2.
Rgb ramp(int i) {
    return {static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(255 - i),
            static_cast<std::uint8_t>(i ^ 0x55)};
}

// Rows are stored top to bottom without padding, and the modulo keeps each index inside a table of
// `colours` entries. A seed of 1 makes the top left index 1, which tells it from a blank screen.
std::vector<std::uint8_t> pattern(int width, int height, int colours, int seed = 0) {
    std::vector<std::uint8_t> v(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            v[y * width + x] = static_cast<std::uint8_t>((x * 7 + y * 3 + seed) % colours);
    return v;
}

// A fresh reader for each call keeps state from passing between files. The caller takes over the
// returned handle; the tests hold it in a GlobalMemory.
qv::HDIB readBytes(const std::vector<std::uint8_t>& file, RecordingSink& sink) {
    qv::gif::GifReader reader(sink);
    return reader.read(file);
}

// sizeField is the three-bit table size of the GIF flags, standing for 2 << sizeField entries: 0
// is 2 colours, 7 is 256.
struct DepthCase {
    int sizeField;
    bool globalTable;
    int depth;
};

class GifReaderDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(GifReaderDepth, TheColourTableSizeFieldChoosesTheDepth) {
    const auto c = GetParam();
    const int entries = 2 << c.sizeField;
    GifBuilder b;
    // The size field is written even when the 0x80 bit is clear. The depth is expected to follow
    // it although the colours then come from the local table.
    b.screen(13, 5, (c.globalTable ? 0x80 : 0) | c.sizeField);
    if (c.globalTable) b.table(entries, ramp);
    b.descriptor(0, 0, 13, 5, c.globalTable ? 0 : (0x80 | c.sizeField));
    if (!c.globalTable) b.table(entries, ramp);
    const auto indices = pattern(13, 5, entries);
    // GIF data uses a minimum code size of at least 2, so a two-colour picture gets 2 rather than
    // 1.
    b.data(std::max(2, c.sizeField + 1), indices).trailer();

    RecordingSink sink;
    qv::GlobalMemory dib(readBytes(b.bytes, sink));
    ASSERT_TRUE(dib);
    EXPECT_EQ(sink.texts, Texts{});
    DibView v(dib.get());
    EXPECT_EQ(v.bits(), c.depth);
    // Offsets count from the start of the BITMAPINFOHEADER. For size field 4 the depth is 8, so
    // biClrUsed is 256 while biClrImportant keeps the 32 entries of the file.
    EXPECT_EQ(v.u32(32), 1u << c.depth) << "biClrUsed";
    EXPECT_EQ(v.u32(36), static_cast<std::uint32_t>(entries)) << "biClrImportant";
    EXPECT_EQ(v.u32(24), 2953u);
    // Header, room for 256 four-byte colours at any depth, and five rows padded to whole 32-bit
    // words: 13 pixels take 16 bytes at 8 bits, 8 at 4 bits and 4 at 1 bit.
    EXPECT_GE(dib.size(), 40 + 1024 + gif_test::strideOf(13, c.depth) * 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 13; ++x) {
            ASSERT_EQ(v.index(x, y), indices[y * 13 + x]) << x << "," << y;
            ASSERT_EQ(v.rgb(x, y), ramp(indices[y * 13 + x]));
        }
}

// Fields 0, 1, 3 and 4 sit on the edges of the rule: 2 entries give 1 bit, 4 to 16 give 4 bits,
// and 32 or more give 8.
INSTANTIATE_TEST_SUITE_P(Fields, GifReaderDepth,
                         testing::Values(DepthCase{0, true, 1}, DepthCase{1, true, 4},
                                         DepthCase{2, false, 4}, DepthCase{3, true, 4},
                                         DepthCase{4, true, 8}, DepthCase{5, false, 8},
                                         DepthCase{7, true, 8}));

TEST(GifReader, SizeFieldZeroWithALargerLocalTableGivesTheBlankOneBitDib) {
    GifBuilder b;
    // Screen flags 0 mean no global table and size field 0, hence 1 bit. The local flags 0x81
    // announce 2 << 1 = 4 colours, which such a picture cannot index, so the image is refused with
    // a message and the DIB stays blank.
    b.screen(10, 4, 0x00)
        .descriptor(0, 0, 10, 4, 0x81)
        .table(4, ramp)
        .data(2, pattern(10, 4, 4))
        .trailer();
    RecordingSink sink;
    qv::GlobalMemory dib(readBytes(b.bytes, sink));
    ASSERT_TRUE(dib);
    EXPECT_EQ(sink.texts, Texts{"Falsche Farbinformation im Image Descriptor"});
    DibView v(dib.get());
    EXPECT_EQ(v.bits(), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(v.index(x, y), 0u);
}

// left and top place the image on the screen and may put part or all of it outside; sizeField sets
// the depth, as in the cases above.
struct PlacementCase {
    const char* name;
    int screenWidth, screenHeight, left, top, width, height;
    bool interlaced;
    int sizeField;
};

class GifReaderPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(GifReaderPlacement, TheVisiblePartOfTheImageLandsAtItsPlace) {
    const auto c = GetParam();
    const int entries = 2 << c.sizeField;
    // The file holds the rows in pass order when interlaced.
    const auto image = pattern(c.width, c.height, entries, 1);
    std::vector<std::uint8_t> stored;
    std::vector<int> order;
    if (c.interlaced) {
        // For 19 rows the passes give 0, 8, 16, then 4, 12, then 2, 6, 10, 14, 18, then the nine
        // odd rows, so each row is stored once.
        for (int r = 0; r < c.height; r += 8) order.push_back(r);
        for (int r = 4; r < c.height; r += 8) order.push_back(r);
        for (int r = 2; r < c.height; r += 4) order.push_back(r);
        for (int r = 1; r < c.height; r += 2) order.push_back(r);
    } else {
        for (int r = 0; r < c.height; ++r) order.push_back(r);
    }
    for (int r : order)
        stored.insert(stored.end(), image.begin() + r * c.width, image.begin() + (r + 1) * c.width);
    GifBuilder b;
    b.screen(c.screenWidth, c.screenHeight, 0x80 | c.sizeField).table(entries, ramp);
    b.descriptor(c.left, c.top, c.width, c.height, c.interlaced ? 0x40 : 0)
        .data(std::max(2, c.sizeField + 1), stored)
        .trailer();
    RecordingSink sink;
    qv::GlobalMemory dib(readBytes(b.bytes, sink));
    ASSERT_TRUE(dib);
    EXPECT_EQ(sink.texts, Texts{});
    DibView v(dib.get());
    const int left = c.left;
    for (int y = 0; y < c.screenHeight; ++y)
        for (int x = 0; x < c.screenWidth; ++x) {
            // Screen position back to image position. With left 12 and width 15 on a 20-pixel
            // screen, columns 12 to 19 show image columns 0 to 7 and the other seven are dropped.
            // Pixels outside the image must keep index 0.
            const int ix = x - left, iy = y - c.top;
            const bool inside = ix >= 0 && iy >= 0 && ix < c.width && iy < c.height;
            const std::uint32_t expected = inside ? image[iy * c.width + ix] : 0;
            ASSERT_EQ(v.index(x, y), expected) << x << "," << y;
        }
}

// In the interlaced 30-row case the ten visible rows come from all four passes, so clipping cannot
// simply stop after ten stored rows. The 4-bit and 1-bit cases begin or end inside a byte, whose
// other pixels must survive: left 11 at 1 bit starts at the fourth bit of byte 1. Widths 13 and 8
// at 8 bits cover rows with and without padding. The last two images lie wholly off the screen and
// give no message.
INSTANTIATE_TEST_SUITE_P(
    Images, GifReaderPlacement,
    testing::Values(PlacementCase{"top10Of20RowsHeight30", 16, 20, 0, 10, 16, 30, false, 7},
                    PlacementCase{"top10Of20RowsHeight30Interlaced", 16, 20, 0, 10, 16, 30, true,
                                  7},
                    PlacementCase{"interlacedWhole", 9, 19, 0, 0, 9, 19, true, 7},
                    PlacementCase{"wholeScreenPaddedRows", 13, 7, 0, 0, 13, 7, false, 7},
                    PlacementCase{"wholeScreenUnpaddedRows", 8, 5, 0, 0, 8, 5, false, 7},
                    PlacementCase{"rightEdgeClipped", 20, 10, 12, 3, 15, 4, false, 7},
                    PlacementCase{"oddLeftAt4Bits", 20, 6, 5, 1, 7, 3, false, 3},
                    PlacementCase{"leftInsideAByteAt1Bit", 30, 6, 11, 2, 13, 3, false, 0},
                    PlacementCase{"oddWidthAt4Bits", 11, 5, 2, 0, 5, 5, false, 2},
                    PlacementCase{"belowTheScreen", 8, 8, 0, 8, 4, 4, false, 7},
                    PlacementCase{"rightOfTheScreen", 8, 8, 8, 0, 4, 4, false, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GifReader, LaterImagesAreDrawnOverEarlierOnesAndLocalTablesOverwriteTheirEntries) {
    GifBuilder b;
    b.screen(8, 4, 0x82).table(8, ramp);
    b.descriptor(0, 0, 8, 4, 0).data(3, std::vector<std::uint8_t>(32, 5));
    b.raw({0x21, 0xF9, 4, 1, 0, 0, 5, 0});  // graphic control: no effect
    // The second image covers columns 4 to 7 of rows 2 and 3, and its table of 2 << 1 = 4 colours
    // replaces entries 0 to 3.
    b.descriptor(4, 2, 4, 2, 0x81).table(4, [](int i) {
        return Rgb{9, 9, static_cast<std::uint8_t>(i)};
    });
    b.data(2, std::vector<std::uint8_t>(8, 3)).trailer();
    RecordingSink sink;
    qv::GlobalMemory dib(readBytes(b.bytes, sink));
    ASSERT_TRUE(dib);
    EXPECT_EQ(sink.texts, Texts{});
    DibView v(dib.get());
    EXPECT_EQ(v.index(0, 0), 5u);
    EXPECT_EQ(v.index(5, 3), 3u);
    // The DIB has one colour table for the whole screen, so a later local table also changes the
    // colours of pixels drawn before it.
    EXPECT_EQ(v.tableEntry(3), (Rgb{9, 9, 3}));
    EXPECT_EQ(v.tableEntry(5), ramp(5)) << "entries beyond the local table keep their colours";
    // biClrImportant follows the table read last: 4, no longer the 8 of the global one.
    EXPECT_EQ(v.u32(36), 4u);
}

// dibReturned says whether a picture comes back despite the error; messages must match in number,
// text and order.
struct BrokenCase {
    const char* name;
    std::function<void(GifBuilder&)> build;
    bool dibReturned;
    Texts messages;
};

class GifReaderBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(GifReaderBroken, GivesItsMessagesAndNoCrash) {
    const auto& c = GetParam();
    GifBuilder b;
    c.build(b);
    RecordingSink sink;
    // The sink declines questions, so a file of unknown version ends at its question and gives no
    // DIB.
    sink.answer = false;
    qv::GlobalMemory dib(readBytes(b.bytes, sink));
    EXPECT_EQ(static_cast<bool>(dib), c.dibReturned);
    EXPECT_EQ(sink.texts, c.messages);
}

// The shared beginning of most cases: a 4 x 2 screen and a two-colour global table, with no image
// and no trailer. Used on its own it is a file that ends too early.
const auto kGood = [](GifBuilder& b) { b.screen(4, 2, 0x80).table(2, ramp); };

// Errors met before the DIB exists, such as a wrong signature, a cut screen descriptor or a screen
// too large to allocate, return null. Later errors still return the DIB with its message.
INSTANTIATE_TEST_SUITE_P(
    Files, GifReaderBroken,
    testing::Values(
        BrokenCase{"notAGif",
                   [](GifBuilder& b) {
                       b.raw({'P', 'N', 'G'});
                   },
                   false,
                   {"Keine GIF-Datei!"}},
        BrokenCase{"empty", [](GifBuilder&) {}, false, {"Keine GIF-Datei!"}},
        BrokenCase{"unknownVersionDeclined",
                   [](GifBuilder& b) { b.screen(4, 2, 0, "GIF88a"); },
                   false,
                   {"Unbekannte GIF-Version: 88a\n\rWeiter?"}},
        BrokenCase{"noScreenDescriptor",
                   [](GifBuilder& b) {
                       // A single byte of the seven-byte screen descriptor follows the signature.
                       b.raw({'G', 'I', 'F', '8', '9', 'a', 4});
                   },
                   false,
                   {"Vorzeitiges Ende der GIF-Datei!"}},
        BrokenCase{"endsAfterTheTable", kGood, true, {"Vorzeitiges Ende der GIF-Datei!"}},
        BrokenCase{"endCodeThenTerminatorAndTrailer",
                   [](GifBuilder& b) {
                       kGood(b);
                       // Eight indices fill the 4 x 2 image exactly; this well-formed file is the
                       // counterpart to the broken ones and must stay silent.
                       b.descriptor(0, 0, 4, 2, 0).data(2, {1, 0, 1, 0, 1, 1, 0, 0}).trailer();
                   },
                   true,
                   {}},
        BrokenCase{"illegalBlock",
                   [](GifBuilder& b) {
                       kGood(b);
                       // 0x99 is neither an extension (0x21), an image (0x2C) nor the trailer
                       // (0x3B).
                       b.raw({0x99});
                   },
                   true,
                   {"Illegaler GIF-Block!"}},
        BrokenCase{"noColourTable",
                   [](GifBuilder& b) {
                       // Neither the screen nor the image flags have the 0x80 bit, so no colours
                       // are defined anywhere.
                       b.screen(4, 2, 0).descriptor(0, 0, 4, 2, 0).data(2, {1, 1}).trailer();
                   },
                   true,
                   {"Dieses GIF-Bild besitzt keine Farbtabelle!"}},
        BrokenCase{"invalidCode",
                   [](GifBuilder& b) {
                       kGood(b);
                       // Codes are packed from the low bit up: 0xCC holds 4, then 1, then two set
                       // bits, and the low bit of 0x01 completes the 7.
                       b.descriptor(0, 0, 4, 2, 0)
                           .blocks(2, {0xCC, 0x01})
                           .trailer();  // clear(4), 1, then 7 > 6
                   },
                   true,
                   {"Ungültiger LZW-Code 7!"}},
        BrokenCase{
            "dataEndsShort",
            [](GifBuilder& b) {
                kGood(b);
                // After the two 3-bit codes, 0x0C has two bits left, too few for another code.
                b.descriptor(0, 0, 4, 2, 0).blocks(2, {0x0C}).trailer();  // clear, 1, then nothing
            },
            true,
            {"Fehler im LZW-Teil des GIF-Bildes!"}},
        BrokenCase{"subBlockCutOff",
                   [](GifBuilder& b) {
                       kGood(b);
                       // Minimum code size 2, then a sub-block that claims 40 bytes and has one.
                       // The block reader reports the cut first, then the decoder reports the
                       // missing data, so two messages are expected.
                       b.descriptor(0, 0, 4, 2, 0).raw({2, 40, 0x0C});
                   },
                   true,
                   {"Fehler in Leseschleife!", "Fehler im LZW-Teil des GIF-Bildes!"}},
        BrokenCase{"extensionCutOff",
                   [](GifBuilder& b) {
                       kGood(b);
                       // The extension's sub-block claims 10 bytes, but the file ends after one.
                       b.raw({0x21, 0xFE, 10, 'a'});
                   },
                   true,
                   {"Vorzeitiges Ende der GIF-Datei!"}},
        BrokenCase{"codeSizeTwelve",
                   [](GifBuilder& b) {
                       kGood(b);
                       // Minimum code size 12 would start with 13-bit codes, beyond the 12 bits
                       // GIF allows.
                       b.descriptor(0, 0, 4, 2, 0).blocks(12, {0, 0, 0}).trailer();
                   },
                   true,
                   {"Fehler im LZW-Teil des GIF-Bildes!"}},
        BrokenCase{"hugeScreen",
                   [](GifBuilder& b) { b.screen(65535, 65535, 0x87); },
                   false,
                   {"Zu wenig Speicher für DIB vorhanden!"}},
        BrokenCase{"hugeImageOnASmallScreen",
                   [](GifBuilder& b) {
                       kGood(b);
                       // The image claims 65535 * 65535 pixels, over four billion, but only 4 x 2
                       // of them are visible. The reader must cope without a message about memory.
                       b.descriptor(0, 0, 65535, 65535, 0).data(2, {1, 1, 1, 1}).trailer();
                   },
                   true,
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An 8-bit image that fills the screen is decoded in its place: when it does
// not decode, the screen is left blank (index 0), as for any image, and the
// colour table the decoder worked beside is whole.
TEST(GifReader, AWholeScreenImageThatDoesNotDecodeLeavesTheScreenBlank) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
        Texts messages;
    };
    // The 9-bit codes run from the low bit up. In 0, 11, 176, 4 the first takes byte 0 and the low
    // bit of 11: 256. The next takes 11 >> 1 = 5 and two zero bits of 176. The last is 176 >> 2 =
    // 44 plus 4 << 6 = 256, so 300. The shorter data leaves six bits, less than a code.
    const Case cases[] = {
        {"invalidCode", {0, 11, 176, 4}, {"Ungültiger LZW-Code 300!"}},         // clear, 5, 300
        {"dataEndsShort", {0, 11, 0}, {"Fehler im LZW-Teil des GIF-Bildes!"}},  // clear, 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GifBuilder b;
        b.screen(6, 3, 0x87).table(256, ramp).descriptor(0, 0, 6, 3, 0).blocks(8, c.data).trailer();
        RecordingSink sink;
        qv::GlobalMemory dib(readBytes(b.bytes, sink));
        ASSERT_TRUE(dib);
        EXPECT_EQ(sink.texts, c.messages);
        DibView v(dib.get());
        // Index 5 was decoded before the error, so a leftover at the first pixel would show here.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x) EXPECT_EQ(v.index(x, y), 0u) << x << "," << y;
        for (int i = 0; i < 256; ++i) ASSERT_EQ(v.tableEntry(i), ramp(i)) << i;
    }
}

TEST(GifReader, AnUnknownVersionReadOnWhenConfirmed) {
    GifBuilder b;
    // The recording sink keeps its default answer here, unlike in the broken-file tests, and
    // reading goes on past the question.
    b.screen(2, 1, 0x80, "GIF90a")
        .table(2, ramp)
        .descriptor(0, 0, 2, 1, 0)
        .data(2, {1, 0})
        .trailer();
    RecordingSink sink;
    qv::GlobalMemory dib(readBytes(b.bytes, sink));
    ASSERT_TRUE(dib);
    EXPECT_EQ(DibView(dib.get()).index(0, 0), 1u);
}

}  // namespace
