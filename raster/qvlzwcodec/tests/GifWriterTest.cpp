// The exported functions: writing with every option, the files' bytes, and
// interoperability with giflib's tools and ImageMagick in both directions.

#include <gtest/gtest.h>

#include "GifTestSupport.h"
#include "TestPaths.h"
#include "platform/PlainLibrary.h"
#include "qvlzwcodec.h"

namespace {

using gif_test::colour;
using gif_test::DibView;
using gif_test::MessageRecorder;
using gif_test::palette;
using gif_test::Rgb;
using gif_test::rle8Dib;
using Texts = std::vector<std::string>;

// Each test gets a directory of its own, which QTemporaryDir deletes with the fixture, so fixed
// names such as "o.gif" cannot collide between tests.
class GifFiles : public testing::Test {
protected:
    QTemporaryDir dir;
    std::string path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
};

// The screen pixels of a GIF file as ImageMagick decodes them (first image).
std::vector<Rgb> magickPixels(const std::string& file, int width, int height) {
    // "[0]" picks the first image, and rgb:- writes bare red, green and blue bytes to standard
    // output. The error output is dropped so that no message text mixes with the pixels.
    const std::string raw = gif_test::run("convert '" + file + "[0]' -depth 8 rgb:- 2>/dev/null");
    std::vector<Rgb> px;
    // A missing tool, a failed decode or an image of another size gives an empty vector, so
    // callers assert the size before they index. A 37 × 21 picture must give 2,331 bytes.
    if (raw.size() != static_cast<std::size_t>(width) * height * 3) return px;
    for (std::size_t i = 0; i < raw.size(); i += 3)
        px.push_back({static_cast<std::uint8_t>(raw[i]), static_cast<std::uint8_t>(raw[i + 1]),
                      static_cast<std::uint8_t>(raw[i + 2])});
    return px;
}

TEST_F(GifFiles, VersionCheckAndOrdinals) {
    EXPECT_EQ(QVCONV_GIFGetVersion(), 0x0200);
    // Six signature bytes and one more are no complete GIF, yet the file has to pass: the check
    // looks at the signature and not at the structure behind it.
    gif_test::writeFile(path("a.gif"), {'G', 'I', 'F', '8', '7', 'a', 0});
    gif_test::writeFile(path("b.gif"), {'G', 'I', 'F', '8', '8', 'a'});
    EXPECT_EQ(QVCONV_CheckIsGIFFile(path("a.gif").c_str()), 1);
    EXPECT_EQ(QVCONV_CheckIsGIFFile(path("b.gif").c_str()), 0);
    EXPECT_EQ(QVCONV_CheckIsGIFFile(path("missing.gif").c_str()), 0);

    // Loads the library at run time and looks its functions up by ordinal. The address comparisons
    // hold only if the ordinal and the linked name lead to the same loaded function.
    qv::PlainLibrary library;
    ASSERT_TRUE(library.load((qv::testing::binDir() + QStringLiteral("/qvlzwcodec.so"))))
        << library.errorString().toStdString();
    EXPECT_EQ(library.function<int (*)(int)>(1)(0), 1);
    EXPECT_EQ(library.function<void*>(2), reinterpret_cast<void*>(&QVCONV_GIF2DIB));
    EXPECT_EQ(library.function<void*>(4), reinterpret_cast<void*>(&QVCONV_DIB2GIF));
    EXPECT_EQ(library.function<void*>(6), reinterpret_cast<void*>(&QVCONV_DIB2GIF2));
    EXPECT_EQ(library.function<void*>(8), reinterpret_cast<void*>(&QVCONV_CheckIsGIFFile));
    EXPECT_EQ(library.function<std::uint16_t (*)()>(10)(), 0x0200);
}

TEST_F(GifFiles, FailuresShowTheirMessagesInTheLibrarysBoxes) {
    MessageRecorder recorder;
    EXPECT_EQ(QVCONV_GIF2DIB(path("missing.gif").c_str()), nullptr);
    // The second member is the version, here 88, which is neither of the two versions the other
    // tests write. The next three choose the global table, interlacing and grey.
    GifWriteOptions options{512, 88, 1, 0, 0};
    qv::GlobalMemory dib(gif_test::makeDib(4, 4, 8, palette(4), [](int x, int) { return x; }));
    EXPECT_EQ(QVCONV_DIB2GIF2(path("v88.gif").c_str(), dib.get(), &options), 0);
    EXPECT_EQ(gif_test::readFile(path("v88.gif")).size(), 0u) << "the file stays, empty";
    EXPECT_EQ(QVCONV_DIB2GIF(path("null.gif").c_str(), nullptr), 0);
    EXPECT_EQ(QVCONV_DIB2GIF(path("nodir/x.gif").c_str(), dib.get()), 0);
    // The recorder collects over all four calls, so the texts must come in call order: unreadable
    // file, unknown version, no DIB, and a path whose folder doesn't exist.
    EXPECT_EQ(recorder.texts(),
              (Texts{"GIF-Datei nicht lesbar!", "Unbekanntes GIF-Format!", "Keine DIB vorhanden!",
                     "GIF-Datei konnte nicht erzeugt werden!"}));
    for (const auto& m : recorder.messages) {
        EXPECT_EQ(m.caption, "QVLZWCODEC.DLL");
        EXPECT_EQ(m.style, qv::MB_OK | qv::MB_ICONWARNING | qv::MB_TASKMODAL);
    }
    // The version question has a caption of its own.
    gif_test::writeFile(path("v90.gif"), {'G',  'I', 'F', '9', '0', 'a', 1, 0, 1, 0,
                                          0x80, 0,   0,   0,   0,   0,   9, 9, 9, 0x3B});
    // Drops the four earlier messages, so that the count below covers this call alone.
    recorder.messages.clear();
    // The recorder answers the question with Cancel. The call must then return null without a
    // second box, although the file holds only a two-entry colour table and the trailer, with no
    // image to read.
    recorder.answer = qv::IDCANCEL;
    EXPECT_EQ(QVCONV_GIF2DIB(path("v90.gif").c_str()), nullptr);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].caption, "QVLZWCODEC_DLL");
    EXPECT_EQ(recorder.messages[0].style, qv::MB_OKCANCEL | qv::MB_ICONQUESTION | qv::MB_TASKMODAL);
}

TEST_F(GifFiles, ACompressedDibIsDecodedFirst) {
    qv::GlobalMemory dib(rle8Dib(palette(16)));
    MessageRecorder recorder;
    // The round trip shows the decoding: a GIF written from run-length bytes taken as pixels would
    // not give back the uniform colours checked below.
    ASSERT_EQ(QVCONV_DIB2GIF(path("rle.gif").c_str(), dib.get()), 1);
    EXPECT_EQ(recorder.texts(), Texts{});
    qv::GlobalMemory back(QVCONV_GIF2DIB(path("rle.gif").c_str()));
    ASSERT_TRUE(back);
    DibView v(back.get());
    // Only the first four columns of the top two rows are compared; each of these rows has to hold
    // one colour there, entry 9 and then entry 7.
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(v.rgb(x, 0), colour(9));
        EXPECT_EQ(v.rgb(x, 1), colour(7));
    }
}

// One depth and what the written file must show for it. A clrUsed of 0 means the full table of 1
// << bits colours; entries is the table length in the file. One bit still has a minimum code size
// of 2, the smallest that GIF allows.
struct TableCase {
    const char* name;
    int bits;
    std::uint32_t clrUsed;
    int minCodeSize;
    int entries;
};

class GifWriterTable : public GifFiles, public testing::WithParamInterface<TableCase> {};

TEST_P(GifWriterTable, TheTableFillsToTheDepthWithBlack) {
    const auto c = GetParam();
    // The palette gets exactly the colours in use, and the pixels stay below that number. With
    // clrUsed 0 only indices 0 and 1 occur, so the file's table size has to come from the depth
    // and not from the pixels.
    qv::GlobalMemory dib(gif_test::makeDib(
        9, 3, c.bits, palette(c.clrUsed ? c.clrUsed : 1 << c.bits),
        [&](int x, int y) { return (x + y) % (c.clrUsed ? c.clrUsed : 2); }, c.clrUsed));
    GifWriteOptions options{512, 87, 1, 0, 0};
    ASSERT_EQ(QVCONV_DIB2GIF2(path("t.gif").c_str(), dib.get(), &options), 1);
    const auto bytes = gif_test::readFile(path("t.gif"));
    // 13 bytes are the signature and screen descriptor, 11 the image descriptor and the minimum
    // code size. Asserting this first keeps the fixed offsets below inside the file.
    ASSERT_GT(bytes.size(), 13u + 3 * c.entries + 11);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
    // Bit 7 announces a global table, bits 4 to 6 hold the colour resolution and bits 0 to 2 the
    // table size, both less one. Four bits give 0x80 | 0x30 | 3 = 0xB3.
    EXPECT_EQ(bytes[10], 0x80 | ((c.bits - 1) << 4) | (c.bits - 1));
    const std::uint32_t used = c.clrUsed ? c.clrUsed : 1u << c.bits;
    for (int i = 0; i < c.entries; ++i) {
        // Entries past the used colours must be black: with five colours of four bits, entries 5
        // to 15.
        const Rgb expected = static_cast<std::uint32_t>(i) < used ? colour(i) : Rgb{0, 0, 0};
        EXPECT_EQ((Rgb{bytes[13 + 3 * i], bytes[14 + 3 * i], bytes[15 + 3 * i]}), expected) << i;
    }
    // The image descriptor follows the table directly, at 13 + 48 = 61 for 16 entries. Its flags
    // come after the separator and four 16-bit words, at offset 9. There the size bits are filled
    // in although bit 7, the local table flag, is clear.
    const std::size_t image = 13 + 3 * c.entries;
    EXPECT_EQ(bytes[image], 0x2C);
    EXPECT_EQ(bytes[image + 9], c.bits - 1);
    EXPECT_EQ(bytes[image + 10], c.minCodeSize);
    EXPECT_EQ(bytes.back(), 0x3B);
}

INSTANTIATE_TEST_SUITE_P(Depths, GifWriterTable,
                         testing::Values(TableCase{"oneBit", 1, 0, 2, 2},
                                         TableCase{"fourBitsFiveColours", 4, 5, 4, 16},
                                         TableCase{"eightBits", 8, 0, 8, 256},
                                         TableCase{"eightBitsTwenty", 8, 20, 8, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GifFiles, A24BitPictureBecomesAGreyGif89aWithAGlobalTable) {
    // The callback returns 0xRRGGBB for 24 bits. Its three components differ in most places, so
    // equal components in the file's table can't simply come from a grey source.
    qv::GlobalMemory dib(gif_test::makeDib(
        16, 8, 24, {}, [](int x, int y) { return (x * 16u) << 16 | (y * 30u) << 8 | 77u; }));
    ASSERT_EQ(QVCONV_DIB2GIF(path("grey.gif").c_str(), dib.get()), 1);
    const auto bytes = gif_test::readFile(path("grey.gif"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    // 0xF7 is the global table flag, a colour resolution of 8 bits and a table of 256 entries,
    // which the loop below can therefore read in full.
    EXPECT_EQ(bytes[10], 0xF7);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(bytes[13 + 3 * i], bytes[14 + 3 * i]) << i;
        ASSERT_EQ(bytes[13 + 3 * i], bytes[15 + 3 * i]) << i;
    }
}

// Every option combination, read back by ours, by ImageMagick, giftext and gif2rgb.
struct OptionCase {
    // A global value of 0 asks for a local table; bits is the depth of the source DIB, not of the
    // file.
    int gifVersion, global, interlaced, bits;
};

class GifWriterOptions : public GifFiles, public testing::WithParamInterface<OptionCase> {};

TEST_P(GifWriterOptions, WrittenFilesReadBackWithTheSamePixelsEverywhere) {
    const auto c = GetParam();
    // Neither size is a multiple of 8, so packed rows end inside a byte and the interlace passes
    // are uneven: 21 rows split into 3, 3, 5 and 10.
    const int width = 37, height = 21;
    const int colours = c.bits == 24 ? 0 : 1 << c.bits;
    auto pixel = [&](int x, int y) -> std::uint32_t {
        if (c.bits == 24)
            return ((x * 7u) & 0xFF) << 16 | ((y * 12u) & 0xFF) << 8 | ((x * y) & 0xFF);
        // The modulo keeps the index inside the palette, and the product term breaks the regular
        // pattern, so swapped or shifted rows show up. For 16 colours, x = 10 and y = 4 give 30 +
        // 20 + 5 = 55, index 7.
        return static_cast<std::uint32_t>((x * 3 + y * 5 + (x * y) / 7) % colours);
    };
    qv::GlobalMemory dib(gif_test::makeDib(width, height, c.bits, palette(colours), pixel));
    // 24 bits: two passes, grey and median cut.
    for (int grey : {1, 0}) {
        // Paletted depths run once, with grey set; the comparison with the source below then also
        // shows that the flag leaves their colours alone.
        if (c.bits != 24 && grey == 0) continue;
        GifWriteOptions options{512, c.gifVersion, c.global, c.interlaced, grey};
        const std::string file = path("o.gif");
        MessageRecorder recorder;
        ASSERT_EQ(QVCONV_DIB2GIF2(file.c_str(), dib.get(), &options), 1);
        EXPECT_EQ(recorder.texts(), Texts{});
        qv::GlobalMemory back(QVCONV_GIF2DIB(file.c_str()));
        ASSERT_TRUE(back);
        DibView ours(back.get());
        ASSERT_EQ(ours.width(), width);
        ASSERT_EQ(ours.height(), height);
        // A 24-bit source loses colours on the way to at most 256 entries, so it can't be compared
        // exactly. For it the outside decoders below only confirm our reading of the file.
        if (c.bits != 24) {
            DibView source(dib.get());
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(ours.rgb(x, y), source.rgb(x, y)) << x << "," << y;
        }
        if (gif_test::haveTool("convert")) {
            const auto magick = magickPixels(file, width, height);
            ASSERT_EQ(magick.size(), static_cast<std::size_t>(width * height));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(magick[y * width + x], ours.rgb(x, y)) << x << "," << y;
        }
        if (gif_test::haveTool("giftext")) {
            // Starting at -1 means that the check passes only when run has stored a status of 0.
            int status = -1;
            const std::string text = gif_test::run("giftext '" + file + "' 2>&1", &status);
            EXPECT_EQ(status, 0) << text;
            // Neither text contains the other, so finding the expected one is enough to tell the
            // two layouts apart.
            EXPECT_NE(text.find(c.interlaced ? "Image is Interlaced" : "Image is Non Interlaced"),
                      std::string::npos)
                << text;
        }
        if (gif_test::haveTool("gif2rgb")) {
            int status = -1;
            // The option -1 writes one file of interleaved red, green and blue bytes instead of a
            // file per component, hence the index 3 * (y * width + x) below.
            gif_test::run("gif2rgb -1 -o '" + path("o.rgb") + "' '" + file + "' 2>&1", &status);
            EXPECT_EQ(status, 0);
            const auto rgb = gif_test::readFile(path("o.rgb"));
            ASSERT_EQ(rgb.size(), static_cast<std::size_t>(width * height * 3));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ((Rgb{rgb[3 * (y * width + x)], rgb[3 * (y * width + x) + 1],
                                   rgb[3 * (y * width + x) + 2]}),
                              ours.rgb(x, y));
        }
    }
}

// Builds the full product of two versions, two table places, two row orders and four depths: 32
// cases, with the depth changing fastest.
std::vector<OptionCase> allOptions() {
    std::vector<OptionCase> cases;
    for (int v : {87, 89})
        for (int g : {0, 1})
            for (int i : {0, 1})
                for (int bits : {1, 4, 8, 24}) cases.push_back({v, g, i, bits});
    return cases;
}

// Test names must be unique and may hold only letters and digits here, so each option adds a word,
// as in v87LocalInterlaced4bit.
std::string optionName(const testing::TestParamInfo<OptionCase>& info) {
    const auto& c = info.param;
    std::string name = "v";
    name += std::to_string(c.gifVersion);
    name += c.global ? "Global" : "Local";
    if (c.interlaced) name += "Interlaced";
    name += std::to_string(c.bits);
    name += "bit";
    return name;
}

INSTANTIATE_TEST_SUITE_P(Combinations, GifWriterOptions, testing::ValuesIn(allOptions()),
                         optionName);

// Files written by ImageMagick and giflib, read by ours.
class GifForeignFiles : public GifFiles {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests of this fixture may call
        // convert without asking again.
        if (!gif_test::haveTool("convert")) GTEST_SKIP() << "ImageMagick is not installed";
    }
    // A PPM picture of at most `colours` colours.
    std::string ppm(const std::string& name, int width, int height, int colours, int seed) {
        // The text header of a binary PPM; 255 is the largest component value, so each pixel takes
        // three bytes.
        std::string data =
            "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The modulo bounds the number of colours and the seed shifts the pattern, so two
                // pictures can differ. With 16 colours and seed 1, x = 10 and y = 4 give 15 + 28 +
                // 1 + 7 = 51, colour 3.
                const Rgb c = colour(((x / 3) * 5 + y * 7 + seed + (x * y) % 11) % colours);
                data += static_cast<char>(c.r);
                data += static_cast<char>(c.g);
                data += static_cast<char>(c.b);
            }
        gif_test::writeFile(path(name), std::vector<std::uint8_t>(data.begin(), data.end()));
        return path(name);
    }
};

TEST_F(GifForeignFiles, ImageMagickFilesReadWithItsPixels) {
    struct Case {
        const char* name;
        int width, height, colours;
        const char* options;
    };
    // The cases vary depth, size and row order. The 300 columns of full.gif also need the high
    // byte of the width word.
    const Case cases[] = {{"two.gif", 29, 11, 2, ""},
                          {"sixteen.gif", 40, 17, 16, ""},
                          {"full.gif", 300, 200, 256, ""},
                          {"interlaced.gif", 61, 45, 200, "-interlace GIF"},
                          {"gif87.gif", 20, 20, 50, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source =
            ppm(std::string(c.name) + ".ppm", c.width, c.height, c.colours, 1);
        const std::string file = path(c.name);
        // The format prefix makes ImageMagick write the older GIF87a; without one, the file's
        // extension decides.
        const std::string prefix = std::string(c.name) == "gif87.gif" ? "gif87:" : "";
        gif_test::run("convert '" + source + "' " + c.options + " " + prefix + "'" + file + "'");
        MessageRecorder recorder;
        qv::GlobalMemory dib(QVCONV_GIF2DIB(file.c_str()));
        ASSERT_TRUE(dib);
        EXPECT_EQ(recorder.texts(), Texts{});
        DibView ours(dib.get());
        const auto magick = magickPixels(file, c.width, c.height);
        ASSERT_EQ(magick.size(), static_cast<std::size_t>(c.width * c.height));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(ours.rgb(x, y), magick[y * c.width + x]) << x << "," << y;
    }
}

TEST_F(GifForeignFiles, SeveralImagesOnOneScreenAreEachDrawnAtTheirPlace) {
    const std::string a = ppm("a.ppm", 30, 20, 7, 0);
    const std::string b = ppm("b.ppm", 12, 9, 5, 3);
    const std::string file = path("multi.gif");
    // The first picture sets a 40 × 30 screen and lies at its origin, the second at column 25, row
    // 18. The two overlap in columns 25 to 29 of rows 18 and 19.
    gif_test::run("convert -page 40x30+0+0 '" + a + "' -page +25+18 '" + b + "' -dispose none '" +
                  file + "'");
    qv::GlobalMemory dib(QVCONV_GIF2DIB(file.c_str()));
    ASSERT_TRUE(dib);
    DibView ours(dib.get());
    ASSERT_EQ(ours.width(), 40);
    ASSERT_EQ(ours.height(), 30);
    const auto first = magickPixels(file, 30, 20);
    // "[1]" is the second image alone, without its offset, so the raw bytes cover 12 × 9 pixels
    // and not the screen.
    const std::string raw = gif_test::run("convert '" + file + "[1]' -depth 8 rgb:- 2>/dev/null");
    ASSERT_EQ(first.size(), 600u);
    ASSERT_EQ(raw.size(), 12u * 9 * 3);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // The second image's area comes first because a later image covers an earlier one
            // where they overlap. Screen pixel (26, 19) is its pixel (1, 1), at byte 3 × 13 = 39.
            if (x >= 25 && x < 37 && y >= 18 && y < 27) {
                const std::size_t i = 3 * ((y - 18) * 12 + (x - 25));
                ASSERT_EQ(ours.rgb(x, y), (Rgb{static_cast<std::uint8_t>(raw[i]),
                                               static_cast<std::uint8_t>(raw[i + 1]),
                                               static_cast<std::uint8_t>(raw[i + 2])}))
                    << x << "," << y;
            } else if (x < 30 && y < 20) {
                ASSERT_EQ(ours.rgb(x, y), first[y * 30 + x]) << x << "," << y;
            } else {
                // Where no image reaches, the screen must keep index 0.
                ASSERT_EQ(ours.index(x, y), 0u);
            }
        }
}

TEST_F(GifForeignFiles, GiflibFilesReadWithItsPixels) {
    if (!gif_test::haveTool("gifbuild")) GTEST_SKIP() << "giflib-tools are not installed";
    // gifbuild compiles a text description; giflib's own encoder writes the data.
    const std::string source = path("built.txt");
    // Each digit of the image rows is an index into the screen map. In interlaced order four rows
    // go 0, 2, 1, 3, and since they all differ, a wrong order is noticed.
    std::string text =
        "screen width 6\nscreen height 4\nscreen colors 4\nscreen background 0\npixel aspect byte "
        "0\n\n"
        "screen map\n\tsort flag off\n\trgb 000 000 000 is 0\n\trgb 255 000 000 is 1\n"
        "\trgb 000 255 000 is 2\n\trgb 000 000 255 is 3\nend\n\n"
        "image # 1\nimage left 0\nimage top 0\nimage interlaced\nimage bits 6 by 4\n"
        "012301\n123012\n230123\n301230\n";
    gif_test::writeFile(source, std::vector<std::uint8_t>(text.begin(), text.end()));
    int status = -1;
    gif_test::run("gifbuild '" + source + "' > '" + path("built.gif") + "' 2>/dev/null", &status);
    // A description that this gifbuild can't compile says nothing about our reader, so the test is
    // skipped and not failed.
    if (status != 0) GTEST_SKIP() << "gifbuild refused the description";
    qv::GlobalMemory dib(QVCONV_GIF2DIB(path("built.gif").c_str()));
    ASSERT_TRUE(dib);
    DibView ours(dib.get());
    const Rgb map[] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // Each row of the description starts one index later than the row above, which makes (x + y) %
    // 4 the expected index: row 3 starts with 3, then 0.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(ours.rgb(x, y), map[(x + y) % 4]) << x << "," << y;
}

}  // namespace
