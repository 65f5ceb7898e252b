// The TIFF reader on files built in memory: colour models, strips and their
// codings, byte orders, resolution, and the refusals with their messages.

#include <gtest/gtest.h>

#include "PackBits.h"
#include "TiffLzw.h"
#include "TiffReader.h"
#include "TiffTestSupport.h"

namespace {

using tiff_test::DibView;
using tiff_test::RecordingSink;
using tiff_test::Rgb;
using tiff_test::TiffBuilder;
using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::string>;

// Hands TIFF files built as byte vectors to the reader and checks the DIB it returns and the texts
// it sends to its sink. A TiffBuilder gathers tags and strips, build() lays them out as a file,
// this helper passes the bytes to a TiffReader, and DibView looks at the result. Pictures that are
// accepted must give exact pixels without a text, while the refusal cases must give a null handle
// and one exact, ordered list of texts. The caller owns the returned handle, so the tests put it
// into a GlobalMemory at once.
qv::HDIB readBytes(const Bytes& file, RecordingSink& sink) {
    qv::tiff::TiffReader reader(sink);
    return reader.read(file);
}

// A grey picture of the given size and depth with rows packed as TIFF keeps them.
TiffBuilder grey(int width, int height, int bits, int photometric = 1) {
    // Only width (256), height (257), bits per sample (258) and photometric (262) are set here.
    // Compression, samples per pixel and rows per strip stay away, so a test that adds nothing
    // also relies on the reader's defaults for them. The caller still has to add the strip.
    TiffBuilder b;
    b.longs(256, {static_cast<std::uint32_t>(width)})
        .longs(257, {static_cast<std::uint32_t>(height)});
    b.shorts(258, {static_cast<std::uint32_t>(bits)})
        .shorts(262, {static_cast<std::uint32_t>(photometric)});
    return b;
}

// Sample bits must arrive unchanged, and the photometric value may show only in the colour table.
// That is why the table and the raw rows are checked separately instead of the final colours.
TEST(TiffReader, GreyPicturesOfEveryDepthGetTheirRamp) {
    for (int bits : {1, 4, 8})
        for (int photometric : {0, 1}) {
            SCOPED_TRACE(std::to_string(bits) + " bits, photometric " +
                         std::to_string(photometric));
            const int width = 19, height = 3;
            // Rows are padded to whole bytes: 19 pixels take 3 bytes at 1 bit, 10 at 4 bits and 19
            // at 8 bits.
            const std::size_t rowBytes = (width * bits + 7) / 8;
            Bytes data(rowBytes * height);
            // The factor 29 is odd and there are at most 57 bytes, so no value occurs twice and a
            // row in the wrong place can't go unnoticed.
            for (std::size_t i = 0; i < data.size(); ++i)
                data[i] = static_cast<std::uint8_t>(i * 29 + 3);
            auto b = grey(width, height, bits, photometric).strip(data);
            RecordingSink sink;
            qv::GlobalMemory dib(readBytes(b.build(), sink));
            ASSERT_TRUE(dib);
            EXPECT_EQ(sink.texts, Texts{});
            DibView v(dib.get());
            EXPECT_EQ(v.bits(), bits);
            // Offset 32 of the DIB header is the number of colours used: 2, 16 or 256 here.
            EXPECT_EQ(v.u32(32), 1u << bits);
            // The distance between neighbouring greys is 255 / (2^bits - 1), so that the last
            // entry reaches exactly 255.
            const int step = bits == 1 ? 255 : bits == 4 ? 17 : 1;
            const std::uint32_t last = (1u << bits) - 1;
            for (std::uint32_t i = 0; i <= last; ++i) {
                // Photometric 1 counts up from black, 0 counts down from white. At 4 bits, entry 3
                // is 3 * 17 = 51 for photometric 1 and (15 - 3) * 17 = 204 for photometric 0.
                const auto g = static_cast<std::uint8_t>((photometric ? i : last - i) * step);
                ASSERT_EQ(v.tableEntry(i), (Rgb{g, g, g})) << i;
            }
            for (int y = 0; y < height; ++y) {
                // The DIB keeps its bottom row first, so row 0 of the file lies two strides into
                // the pixels of this picture of 3 rows. The stride can be longer than rowBytes,
                // and the padding behind rowBytes is not compared.
                const std::uint8_t* row =
                    v.pixels() + tiff_test::strideOf(width, bits) * (height - 1 - y);
                // Whole bytes are compared, so the unused bits at the end of a 1 or 4 bit row have
                // to be copied too.
                ASSERT_TRUE(std::equal(row, row + rowBytes, data.begin() + y * rowBytes)) << y;
            }
        }
}

TEST(TiffReader, BigEndianPaletteLzwReadsTheColourMapsHighBytes) {
    const int width = 10, height = 6;
    Bytes data(width * height);
    // The index wraps at 256, but 7 is odd, so the 60 pixels have 60 different indices.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
    Bytes coded;
    qv::tiff::TiffLzwEncoder encoder;
    encoder.encode(data, coded);
    // True selects big-endian order, which the builder then uses for the header, the directory and
    // the 16-bit values of the colour map.
    TiffBuilder b(true);
    b.shorts(256, {width}).shorts(257, {height}).shorts(258, {8}).shorts(259, {5}).shorts(262, {3});
    std::vector<std::uint32_t> map(768);
    for (int i = 0; i < 256; ++i) {
        // The map holds 256 reds, then 256 greens, then 256 blues, each as 16 bits. The low bytes
        // are chosen to mislead: red 5 is 0x05FF, where the high byte gives 5, the low byte 255
        // and rounding 6. The three colours have different low bytes, so a mix-up of bytes shows
        // in at least one of them.
        map[i] = i * 256 + 0xFF;
        map[256 + i] = (255 - i) * 256;
        map[512 + i] = (i ^ 0x3C) * 256 + 0x80;
    }
    b.shorts(320, map).strip(coded);
    RecordingSink sink;
    qv::GlobalMemory dib(readBytes(b.build(), sink));
    ASSERT_TRUE(dib);
    EXPECT_EQ(sink.texts, Texts{});
    DibView v(dib.get());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixel (5, 0) has index 35, so it must come out as red 35, green 220 and blue 35 ^
            // 0x3C = 31.
            const int i = data[y * width + x];
            ASSERT_EQ(v.rgb(x, y),
                      (Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                           static_cast<std::uint8_t>(i ^ 0x3C)}));
        }
}

// One way of storing the same kind of picture. The name becomes part of the test's name, so it
// must be unique and made of letters, digits and underscores.
struct StripCase {
    const char* name;
    // TIFF's own code: 1 for none, 5 for LZW, 32773 for PackBits.
    int compression;
    int rowsPerStrip;  // 0: no tag
    // 0 leaves the tag out; 2 stores each sample as the difference from the same sample of the
    // pixel to its left.
    int predictor;
    int bits;  // 8 grey or 24 RGB
    // Stores the offsets and byte counts of the strips as 16-bit values instead of the builder's
    // 32-bit ones.
    bool shortStripTags;
};

class TiffReaderStrips : public testing::TestWithParam<StripCase> {};

// The test plays the writer: it cuts a known picture into strips, applies the predictor and then
// the coding to each, and expects the reader to undo both in the opposite order and join the
// strips again.
TEST_P(TiffReaderStrips, RowsComeFromEveryStripInOrder) {
    const auto c = GetParam();
    const int width = 23, height = 17, samples = c.bits / 8;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * samples;
    Bytes picture(rowBytes * height);  // the values the reader must give back
    // The second term adds 3 for each further row. It makes the pattern depend on the row, so
    // strips or rows that are swapped change the pixels. Sums above 255 wrap in the cast.
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<std::uint8_t>((i * i) % 251 + (i / rowBytes) * 3);
    TiffBuilder b;
    b.longs(256, {width}).longs(257, {height});
    if (samples == 3)
        b.shorts(258, {8, 8, 8}).shorts(262, {2}).shorts(277, {3});
    else
        b.shorts(258, {8}).shorts(262, {1});
    b.shorts(259, {static_cast<std::uint32_t>(c.compression)});
    // Without the tag the reader has to take the whole picture as one strip.
    if (c.rowsPerStrip) b.shorts(278, {static_cast<std::uint32_t>(c.rowsPerStrip)});
    if (c.predictor) b.shorts(317, {static_cast<std::uint32_t>(c.predictor)});
    const int rows = c.rowsPerStrip ? c.rowsPerStrip : height;
    for (int first = 0; first < height; first += rows) {
        // The last strip holds what is left: 17 rows in strips of 5 give 5, 5, 5 and 2.
        const int n = std::min(rows, height - first);
        Bytes strip(picture.begin() + first * rowBytes, picture.begin() + (first + n) * rowBytes);
        if (c.predictor == 2)
            for (int r = 0; r < n; ++r)
                for (std::size_t k = rowBytes - 1; k >= static_cast<std::size_t>(samples); --k)
                    strip[r * rowBytes + k] = static_cast<std::uint8_t>(
                        strip[r * rowBytes + k] - strip[r * rowBytes + k - samples]);
        Bytes coded;
        if (c.compression == 5) {
            // Each strip gets a fresh encoder, since strips are decoded independently and no LZW
            // table may carry over from the one before.
            qv::tiff::TiffLzwEncoder encoder;
            encoder.encode(strip, coded);
        } else if (c.compression == 32773) {
            // PackBits works row by row, so that no run crosses the end of a row. The rows of a
            // strip are collected one after another in the same vector.
            for (int r = 0; r < n; ++r)
                qv::tiff::PackBits::encodeRow(
                    std::span<const std::uint8_t>(strip.data() + r * rowBytes, rowBytes), coded);
        } else {
            coded = strip;
        }
        b.strip(coded);
    }
    if (c.shortStripTags) {
        // The builder must not add its own 32-bit strip tags, or the file would hold tags 273 and
        // 279 twice.
        b.withStripTags = false;
        const Bytes probe = b.build();  // where the strips are: the same layout without the tags
        std::vector<std::uint32_t> offsets, counts;
        // The builder puts the strips directly behind the 8-byte header with no gap between them,
        // so each offset is 8 plus the sizes of the strips before it. The files are small enough
        // for these positions to fit in 16 bits.
        std::uint32_t at = 8;
        for (const auto& s : b.strips) {
            offsets.push_back(at);
            counts.push_back(static_cast<std::uint32_t>(s.size()));
            at += static_cast<std::uint32_t>(s.size());
        }
        b.shorts(273, offsets).shorts(279, counts);
    }
    RecordingSink sink;
    qv::GlobalMemory dib(readBytes(b.build(), sink));
    ASSERT_TRUE(dib);
    EXPECT_EQ(sink.texts, Texts{});
    DibView v(dib.get());
    ASSERT_EQ(v.bits(), c.bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &picture[y * rowBytes + x * samples];
            // A grey sample has to appear in all three colours, because the grey table maps each
            // value to itself.
            const Rgb expected = samples == 3 ? Rgb{p[0], p[1], p[2]} : Rgb{p[0], p[0], p[0]};
            ASSERT_EQ(v.rgb(x, y), expected) << x << "," << y;
        }
}

// 17 rows per strip equal the height and give one strip, while 1 row gives 17 strips. The last
// case has a predictor without compression: the differences must be summed up there as well.
INSTANTIATE_TEST_SUITE_P(Codings, TiffReaderStrips,
                         testing::Values(StripCase{"noneOneStripWithoutRowsPerStrip", 1, 0, 0, 8,
                                                   false},
                                         StripCase{"noneStripsOf5", 1, 5, 0, 24, false},
                                         StripCase{"packBitsStripsOf4", 32773, 4, 0, 8, false},
                                         StripCase{"packBitsRgb", 32773, 3, 0, 24, true},
                                         StripCase{"lzwGreyPredictor", 5, 6, 2, 8, false},
                                         StripCase{"lzwRgbPredictor", 5, 17, 2, 24, false},
                                         StripCase{"lzwRgbStripsOf1", 5, 1, 0, 24, true},
                                         StripCase{"nonePredictor", 1, 0, 2, 8, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ResolutionCase {
    const char* name;
    // Pixels per unit as a fraction, used for both directions.
    std::uint32_t num, den;  // 0/0: no resolution tags
    int unit;                // 0: no unit tag
    std::uint32_t perMetre;
};

class TiffReaderResolution : public testing::TestWithParam<ResolutionCase> {};

TEST_P(TiffReaderResolution, BecomesPixelsPerMetre) {
    const auto c = GetParam();
    auto b = grey(2, 2, 8).strip({1, 2, 3, 4});
    // Only 0/0 leaves the tags out. 5/0 is written, so that the reader meets a zero denominator.
    if (c.num || c.den) b.rational(282, c.num, c.den).rational(283, c.num, c.den);
    if (c.unit) b.shorts(296, {static_cast<std::uint32_t>(c.unit)});
    RecordingSink sink;
    qv::GlobalMemory dib(readBytes(b.build(), sink));
    ASSERT_TRUE(dib);
    // Offsets 24 and 28 of the DIB header are the horizontal and vertical pixels per metre.
    EXPECT_EQ(DibView(dib.get()).u32(24), c.perMetre);
    EXPECT_EQ(DibView(dib.get()).u32(28), c.perMetre);
}

// Unit 3 is the centimetre, 2 the inch. 72 per inch is 72 / 0.0254 = 2834.6 and is cut to 2834,
// not rounded. Without a unit tag, or with unit 1, a given value counts as per inch. With no
// resolution at all the result is 0, except that unit 1 gives 2953. A zero denominator gives 0 and
// no division.
INSTANTIATE_TEST_SUITE_P(Values, TiffReaderResolution,
                         testing::Values(ResolutionCase{"cm2953", 2953, 100, 3, 2953},
                                         ResolutionCase{"cm3780", 3780, 100, 3, 3779},
                                         ResolutionCase{"inch72", 72, 1, 2, 2834},
                                         ResolutionCase{"inch300", 300, 1, 0, 11811},
                                         ResolutionCase{"noneInch", 0, 0, 0, 0},
                                         ResolutionCase{"noneUnit1", 0, 0, 1, 2953},
                                         ResolutionCase{"unit1Value", 72, 1, 1, 2834},
                                         ResolutionCase{"zeroDenominator", 5, 0, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    // A function rather than finished bytes, so that the file is only built when its test runs.
    std::function<Bytes()> file;
    Texts messages;
};

class TiffReaderRefusal : public testing::TestWithParam<RefusalCase> {};

// The whole list is compared, so a missing text, an additional one or a different order fails,
// even if the result is null as expected.
TEST_P(TiffReaderRefusal, ShowsEveryMessageAndGivesNull) {
    const auto& c = GetParam();
    RecordingSink sink;
    qv::GlobalMemory dib(readBytes(c.file(), sink));
    EXPECT_FALSE(dib);
    EXPECT_EQ(sink.texts, c.messages);
}

Bytes with(std::function<void(TiffBuilder&)> change, int bits = 8) {
    auto b = grey(4, 2, bits).strip(Bytes(8, 1));
    // The change runs before build(), so it can add tags, replace strip data or switch the strip
    // tags off. The builder does not replace a tag that is already there: a second 256, 257, 258
    // or 262 is stored behind the first, as its sort is stable, and the cases using one count on
    // the later entry.
    change(b);
    return b.build();
}

// The cases go from the header through the directory and the refused features to failures while
// decoding. In big-endian order the bytes 42, 0 read as 0x2A00, which is not 42, and the directory
// offset 0xFFF0 lies far behind the end of an 8-byte file. In tooFewStrips one row per strip asks
// for two strips, but the file has one.
INSTANTIATE_TEST_SUITE_P(
    Files, TiffReaderRefusal,
    testing::Values(
        RefusalCase{"byteOrder",
                    [] {
                        return Bytes{'X', 'X', 42, 0};
                    },
                    {"Falsche Byte-Reihenfolge!\nKeine TIFF-Datei!"}},
        RefusalCase{
            "empty", [] { return Bytes{}; }, {"Falsche Byte-Reihenfolge!\nKeine TIFF-Datei!"}},
        RefusalCase{
            "magic", [] { return Bytes{'I', 'I', 43, 0, 8, 0, 0, 0}; }, {"Falsche TIFF-Kennung!"}},
        RefusalCase{"magicInTheOtherOrder",
                    [] { return Bytes{'M', 'M', 42, 0, 0, 0, 0, 8}; },
                    {"Falsche TIFF-Kennung!"}},
        RefusalCase{"noDirectory",
                    [] { return Bytes{'I', 'I', 42, 0, 0, 0, 0, 0}; },
                    {"Kein IFD-Eintrag!"}},
        RefusalCase{"directoryBeyondTheEnd",
                    [] { return Bytes{'I', 'I', 42, 0, 0xF0, 0xFF, 0, 0}; },
                    {"TIFF-Datenbereich ist nicht vorhanden!"}},
        RefusalCase{"noStrips",
                    [] { return with([](TiffBuilder& b) { b.withStripTags = false; }); },
                    {"TIFF-Datenbereich ist nicht vorhanden!"}},
        RefusalCase{"fax3",
                    [] { return with([](TiffBuilder& b) { b.shorts(259, {3}); }); },
                    {"Gruppe 3 Fax-Format wird nicht unterstützt!"}},
        RefusalCase{"fax4",
                    [] { return with([](TiffBuilder& b) { b.shorts(259, {4}); }); },
                    {"Gruppe 4 Fax-Format wird nicht unterstützt!"}},
        RefusalCase{"jpeg",
                    [] { return with([](TiffBuilder& b) { b.shorts(259, {6}); }); },
                    {"JPEG-Format wird nicht unterstützt!"}},
        RefusalCase{
            "fillOrder2AndPredictorAt4Bits",
            [] { return with([](TiffBuilder& b) { b.shorts(266, {2}).shorts(317, {2}); }, 4); },
            {"Dieser Datenaufbau (Fillorder != 1) wird nicht unterstützt!",
             "Predictor wird für dieses Farbformat nicht unterstützt!"}},
        RefusalCase{"everyRefusalTogether",
                    [] {
                        // Six refused features in one file must give six texts, so the reader may
                        // not stop at the first. Their order is not that of the sorted directory:
                        // the text for tag 338 comes before the one for 317.
                        return with(
                            [](TiffBuilder& b) {
                                b.shorts(259, {6})
                                    .shorts(266, {2})
                                    .shorts(284, {2})
                                    .shorts(338, {2})
                                    .shorts(317, {2})
                                    .longs(322, {16});
                            },
                            1);
                    },
                    {"JPEG-Format wird nicht unterstützt!",
                     "Dieser Datenaufbau (Fillorder != 1) wird nicht unterstützt!",
                     "Die Aufteilung in Farbebenen wird nicht unterstützt!",
                     "ExtraSamples werden nicht unterstützt!",
                     "Predictor wird für dieses Farbformat nicht unterstützt!",
                     "Dieser Bildaufbau (Tiled Image) wird nicht unterstützt!"}},
        RefusalCase{"mask",
                    [] { return with([](TiffBuilder& b) { b.shorts(262, {4}); }); },
                    {"Transparenzmasken-Farbformat wird nicht unterstützt!"}},
        RefusalCase{"cmyk",
                    [] { return with([](TiffBuilder& b) { b.shorts(262, {5}); }); },
                    {"CMYK-Farbformat wird nicht unterstützt!"}},
        RefusalCase{"ycbcr",
                    [] { return with([](TiffBuilder& b) { b.shorts(262, {6}); }); },
                    {"YCbCr-Farbformat wird nicht unterstützt!"}},
        RefusalCase{"lab",
                    [] { return with([](TiffBuilder& b) { b.shorts(262, {8}); }); },
                    {"CIE L*a*b*-Farbformat wird nicht unterstützt!"}},
        RefusalCase{"greyOf16Bits",
                    [] { return with([](TiffBuilder&) {}, 16); },
                    {"Falsches Farbformat in der TIFF-Datei!"}},
        RefusalCase{"paletteOf1Bit",
                    [] {
                        return with(
                            [](TiffBuilder& b) {
                                // The map has the right size for 1 bit, 3 * 2 values, so the depth
                                // itself must be the reason for the refusal.
                                b.shorts(262, {3}).shorts(320, std::vector<std::uint32_t>(6));
                            },
                            1);
                    },
                    {"Falsches Farbformat in der TIFF-Datei!"}},
        RefusalCase{"paletteWithoutMap",
                    [] { return with([](TiffBuilder& b) { b.shorts(262, {3}); }); },
                    {"Falsches Farbformat in der TIFF-Datei!"}},
        RefusalCase{"rgbOf16Bits",
                    [] {
                        return with([](TiffBuilder& b) {
                            b.shorts(258, {16, 16, 16}).shorts(262, {2}).shorts(277, {3});
                        });
                    },
                    {"Falsches Farbformat in der TIFF-Datei!"}},
        RefusalCase{"ccitt1d",
                    [] { return with([](TiffBuilder& b) { b.shorts(259, {2}); }, 1); },
                    {"CCITT-Komprimierung wird nicht unterstützt!",
                     "Fehler beim Dekodieren der TIFF-Datei!"}},
        RefusalCase{
            "deflate",
            [] { return with([](TiffBuilder& b) { b.shorts(259, {8}); }); },
            {"Unbekanntes Komprimierungsformat!", "Fehler beim Dekodieren der TIFF-Datei!"}},
        RefusalCase{"badLzw",
                    [] {
                        return with([](TiffBuilder& b) {
                            b.shorts(259, {5});
                            // The bytes are replaced before build(), so offset and count fit them
                            // and only the coding can fail.
                            b.strips[0] = {0x80, 0x10, 0x72, 0x00};
                        });
                    },
                    {"Fehler beim Dekodieren der TIFF-Datei!"}},
        RefusalCase{"tooFewStrips",
                    [] { return with([](TiffBuilder& b) { b.shorts(278, {1}); }); },
                    {"Fehler beim Dekodieren der TIFF-Datei!"}},
        RefusalCase{"zeroWidth",
                    [] { return with([](TiffBuilder& b) { b.longs(256, {0}); }); },
                    {"Fehler beim Dekodieren der TIFF-Datei!"}},
        RefusalCase{"zeroHeight",
                    [] { return with([](TiffBuilder& b) { b.longs(257, {0}); }); },
                    {"Fehler beim Dekodieren der TIFF-Datei!"}},
        RefusalCase{"hugePicture",
                    [] {
                        return with([](TiffBuilder& b) {
                            // The number of pixels no longer fits in 32 bits. The case expects the
                            // text about memory, not the one about decoding.
                            b.longs(256, {0xFFFFFFFF}).longs(257, {0xFFFFFFFF});
                        });
                    },
                    {"Zu wenig Speicher für DIB vorhanden!"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TiffReader, StripsBeyondTheEndOfTheFileOrLongerThanTheirRowsAreCut) {
    struct Case {
        int compression;
        Bytes strip;
        std::uint32_t offset, count;
    };
    // The encoded run is only 80 bytes long but expands to 5120, which tests the limit on the
    // output rather than on the input.
    Bytes longRun;
    for (int k = 0; k < 40; ++k)
        longRun.insert(longRun.end(), {0x81, 9});  // 128 × 40 bytes for 8 bytes of rows
    // The first offset lies behind the file, the second count reaches past its end, and the last
    // two strips are where they should be but hold far more data than the 8 bytes of the picture.
    const Case cases[] = {{1, Bytes(8, 5), 0xFFFFFF00u, 8},
                          {1, Bytes(3, 5), 8, 0xFFFFFFF0u},
                          {32773, longRun, 8, static_cast<std::uint32_t>(longRun.size())},
                          {5, Bytes(4000, 0x55), 8, 4000}};
    for (const auto& c : cases) {
        auto b = grey(4, 2, 8);
        // Offset and count are given by hand because the builder would always write true ones.
        b.withStripTags = false;
        b.shorts(259, {static_cast<std::uint32_t>(c.compression)})
            .longs(273, {c.offset})
            .longs(279, {c.count})
            .strip(c.strip);
        RecordingSink sink;
        qv::GlobalMemory dib(readBytes(b.build(), sink));
        // Either read (what is there) or refused with the decoding message: never outside a buffer.
        EXPECT_TRUE(dib || sink.texts == Texts{"Fehler beim Dekodieren der TIFF-Datei!"});
    }
}

}  // namespace
