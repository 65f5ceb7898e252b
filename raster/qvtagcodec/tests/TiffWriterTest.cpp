// The exported functions: the files the writer makes (directory, strips,
// colour map, resolution) and interoperability with libtiff's tools and
// ImageMagick in both directions.

#include <regex>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "TiffTestSupport.h"
#include "platform/PlainLibrary.h"
#include "qvtagcodec.h"

namespace {

using tiff_test::colour;
using tiff_test::DibView;
using tiff_test::MessageRecorder;
using tiff_test::palette;
using tiff_test::Rgb;
using tiff_test::rle8Dib;
using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::string>;

// Calls the library's exported functions on DIBs made in memory and on files in a temporary
// folder. Written files are checked in three ways: by parsing their directory bytes, by reading
// them back with QVCONV_TIF2DIB, and by letting libtiff's tools and ImageMagick decode them; in
// the other direction, files made by those tools are read here. This function supplies the
// repeatable pixel pattern for the written pictures of the directory and interoperability tests.
// Message boxes are caught by a MessageRecorder, which has to exist before the call whose texts
// are compared. Checks with external tools depend on those being installed.
std::uint32_t pixelOf(int bits, int x, int y) {
    // Each byte follows its own rule, so swapped colours show. Pixel (10, 3) is 70, 39 and 35,
    // packed as 0x462723.
    if (bits == 24) return ((x * 7u) & 0xFF) << 16 | ((y * 13u) & 0xFF) << 8 | ((x * y + 5) & 0xFF);
    // x / 3 keeps neighbours equal for a while and so gives the codings some runs, and the
    // remainder keeps the value within the depth. At 4 bits, pixel (10, 3) is (3 + 15 + 4) % 16 =
    // 6.
    return static_cast<std::uint32_t>((x / 3 + y * 5 + (x * y) / 7) % (1 << bits));
}

// One directory entry of a little-endian file.
struct Entry {
    std::uint16_t tag, type;
    // The value field holds the data itself if it fits in four bytes, otherwise its position in
    // the file. A single 16-bit value can be read as 32 bits because the file is little-endian and
    // the rest of the field is zero.
    std::uint32_t count, value;
};
std::uint32_t le32(const Bytes& b, std::size_t at) {
    // The top byte is converted before the shift, as a byte of 128 or more would otherwise be
    // shifted into the sign of an int. All four bytes must lie within the vector.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t le16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// The position of the directory is at byte 4 of the header. It starts with a 16-bit count,
// followed by entries of 12 bytes: in a directory at 100, entry 2 begins at 100 + 2 + 24 = 126.
std::vector<Entry> directory(const Bytes& b) {
    std::vector<Entry> entries;
    const std::uint32_t at = le32(b, 4);
    for (int i = 0; i < le16(b, at); ++i) {
        const std::size_t e = at + 2 + 12 * i;
        entries.push_back({le16(b, e), le16(b, e + 2), le32(b, e + 4), le32(b, e + 8)});
    }
    return entries;
}

class TiffFiles : public testing::Test {
protected:
    // Each test has its own fixture object and so its own folder, which is deleted with its files
    // at the end.
    QTemporaryDir dir;
    std::string path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    int write(qv::HDIB dib, const std::string& name, int compression, int stripKilobytes = 10,
              TiffWriteOptions* used = nullptr) {
        // The depth comes from the DIB itself. The options are a local copy because the function
        // can change them, as it does for coloured 1-bit pictures.
        TiffWriteOptions options{1024, DibView(dib).bits(), compression, stripKilobytes};
        const int result = QVCONV_DIB2TIF2(path(name).c_str(), dib, &options);
        // Hands the options back as the writer left them.
        if (used) *used = options;
        return result;
    }
};

// The pixels of a TIFF file as ImageMagick (through libtiff) decodes them.
std::vector<Rgb> magickPixels(const std::string& file, int width, int height) {
    const std::string raw = tiff_test::run("convert '" + file + "[0]' -depth 8 rgb:- 2>/dev/null");
    std::vector<Rgb> px;
    // Any failure of the tool ends here as a wrong size. The callers compare the size of the
    // result before they index it, so an empty vector fails the test.
    if (raw.size() != static_cast<std::size_t>(width) * height * 3) return px;
    for (std::size_t i = 0; i < raw.size(); i += 3)
        px.push_back({static_cast<std::uint8_t>(raw[i]), static_cast<std::uint8_t>(raw[i + 1]),
                      static_cast<std::uint8_t>(raw[i + 2])});
    return px;
}

TEST_F(TiffFiles, VersionCheckAndOrdinals) {
    EXPECT_EQ(QVCONV_TIFGetVersion(), 0x0400);
    // The number 42 must be read in the order named by the first two bytes, so bad.tif fails
    // although it holds the same two bytes as mm.tif. Eight bytes of header are enough for a yes,
    // even with no directory behind them; four are not, although the number is right.
    tiff_test::writeFile(path("ii.tif"), {'I', 'I', 42, 0, 8, 0, 0, 0});
    tiff_test::writeFile(path("mm.tif"), {'M', 'M', 0, 42, 0, 0, 0, 8});
    tiff_test::writeFile(path("bad.tif"), {'I', 'I', 0, 42, 8, 0, 0, 0});
    tiff_test::writeFile(path("short.tif"), {'I', 'I', 42, 0});
    EXPECT_EQ(QVCONV_CheckIsTIFFile(path("ii.tif").c_str()), 1);
    EXPECT_EQ(QVCONV_CheckIsTIFFile(path("mm.tif").c_str()), 1);
    EXPECT_EQ(QVCONV_CheckIsTIFFile(path("bad.tif").c_str()), 0);
    EXPECT_EQ(QVCONV_CheckIsTIFFile(path("short.tif").c_str()), 0);
    EXPECT_EQ(QVCONV_CheckIsTIFFile(path("missing.tif").c_str()), 0);

    qv::PlainLibrary library;
    ASSERT_TRUE(library.load((qv::testing::binDir() + QStringLiteral("/qvtagcodec.so"))))
        << library.errorString().toStdString();
    EXPECT_EQ(library.function<int (*)(int)>(1)(0), 1);
    // Comparing addresses shows that the ordinal leads to the very function this test is linked
    // with.
    EXPECT_EQ(library.function<void*>(2), reinterpret_cast<void*>(&QVCONV_TIF2DIB));
    EXPECT_EQ(library.function<void*>(4), reinterpret_cast<void*>(&QVCONV_DIB2TIF));
    EXPECT_EQ(library.function<void*>(6), reinterpret_cast<void*>(&QVCONV_DIB2TIF2));
    EXPECT_EQ(library.function<void*>(8), reinterpret_cast<void*>(&QVCONV_CheckIsTIFFile));
    EXPECT_EQ(library.function<std::uint16_t (*)()>(10)(), 0x0400);
}

TEST_F(TiffFiles, FailuresShowTheirMessagesInTheLibrarysBoxes) {
    // One recorder covers all five failures, and the list at the end compares their texts in the
    // order of the calls.
    MessageRecorder recorder;
    EXPECT_EQ(QVCONV_TIF2DIB(path("missing.tif").c_str()), nullptr);
    EXPECT_EQ(QVCONV_DIB2TIF(path("null.tif").c_str(), nullptr), 0);
    qv::GlobalMemory dib(tiff_test::makeDib(4, 4, 8, palette(4), [](int x, int) { return x; }));
    EXPECT_EQ(QVCONV_DIB2TIF(path("nodir/x.tif").c_str(), dib.get()), 0);
    {
        qv::GlobalLockGuard lock(dib.get());
        // Byte 0 is the low byte of the header's size. Setting it to 12, the size of the old OS/2
        // header, makes the writer take the DIB for one of those. The DIB can't be used for
        // anything else afterwards, so the call with the missing folder comes first.
        lock.data()[0] = 12;
    }
    EXPECT_EQ(QVCONV_DIB2TIF(path("os2.tif").c_str(), dib.get()), 0);
    // A width of zero must be refused with a text before there are any pixels to write.
    qv::GlobalMemory empty(tiff_test::makeDib(0, 5, 8, palette(4), [](int, int) { return 0; }));
    EXPECT_EQ(QVCONV_DIB2TIF(path("empty.tif").c_str(), empty.get()), 0);
    EXPECT_EQ(recorder.texts(),
              (Texts{"TIFF-Datei nicht lesbar!", "Keine DIB vorhanden!",
                     "TIFF-Datei konnte nicht erzeugt werden!",
                     "Keine Unterstützung für OS/2-Bitmap!", "Fehler in Bitmap!"}));
    for (const auto& m : recorder.messages) {
        EXPECT_EQ(m.caption, "QVTAGCODEC.DLL");
        EXPECT_EQ(m.style, qv::MB_OK | qv::MB_ICONWARNING | qv::MB_TASKMODAL);
    }
}

// The call fails and shows its text, but a readable file is left behind whose compression entry
// says 1. The text depends on the depth too: compression 2 is named as CCITT at 1 bit only.
TEST_F(TiffFiles, AnUnknownCompressionLeavesAFileOfNoStripsWithCompression1) {
    for (const auto& [bits, compression, text] :
         {std::tuple{1, 2, "CCITT-Komprimierung wird nicht unterstützt!"},
          std::tuple{8, 2, "Unbekanntes Komprimierungsformat!"},
          std::tuple{8, 7, "Unbekanntes Komprimierungsformat!"}}) {
        qv::GlobalMemory dib(tiff_test::makeDib(5, 3, bits, {{0, 0, 0}, {255, 255, 255}},
                                                [](int x, int) { return x & 1; }));
        MessageRecorder recorder;
        EXPECT_EQ(write(dib.get(), "c.tif", compression), 0);
        EXPECT_EQ(recorder.texts(), Texts{text});
        const auto file = tiff_test::readFile(path("c.tif"));
        // Makes sure there is something behind the header before the directory is parsed.
        ASSERT_GT(file.size(), 8u);
        EXPECT_EQ(directory(file)[5].tag, 259);
        EXPECT_EQ(directory(file)[5].value, 1u);
    }
}

TEST_F(TiffFiles, TheDirectoryHoldsItsEntriesInTheirOrder) {
    struct Case {
        int bits;
        std::vector<Rgb> table;
        std::uint32_t clrUsed;
        int photometric;
    };
    // A 1-bit picture gets photometric 1 if its table starts with black and 0 if it starts with
    // white. Pictures with a palette get 3 and 24-bit ones 2. The 8-bit case uses only 20 of its
    // 256 colours.
    const Case cases[] = {{1, {{0, 0, 0}, {255, 255, 255}}, 0, 1},
                          {1, {{255, 255, 255}, {0, 0, 0}}, 2, 0},
                          {4, palette(16), 0, 3},
                          {8, palette(20), 20, 3},
                          {24, {}, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        qv::GlobalMemory dib(tiff_test::makeDib(
            100, 80, c.bits, c.table,
            [&](int x, int y) {
                // Keeps the pixels within the 20 colours in use; the large divisor leaves the
                // other pictures' values as they are.
                return pixelOf(c.bits, x, y) % (c.clrUsed ? c.clrUsed : 0xFFFFFFFF);
            },
            c.clrUsed, c.bits == 24 ? 0 : 1u << c.bits));
        MessageRecorder recorder;
        ASSERT_EQ(write(dib.get(), "d.tif", 32773), 1);
        EXPECT_EQ(recorder.texts(), Texts{});
        const auto file = tiff_test::readFile(path("d.tif"));
        EXPECT_EQ(le32(file, 4) % 2, 0u) << "the directory starts at an even position";
        auto entries = directory(file);
        const bool palette = c.bits == 4 || c.bits == 8;
        ASSERT_EQ(entries.size(), palette ? 20u : 19u);
        if (!palette) {
            // The twelve bytes of the colour map's entry stay, as zeros, before the next-directory
            // zero.
            const std::size_t behind = le32(file, 4) + 2 + 19 * 12;
            // Sixteen bytes: twelve of the missing entry and four of the offset of the next
            // directory.
            for (int k = 0; k < 16; ++k) ASSERT_EQ(file[behind + k], 0) << k;
            // A stand-by entry of zeros, so that index 19 exists for every depth in the checks
            // below.
            entries.push_back({0, 0, 0, 0});
        }
        // TIFF wants the tags in ascending order. The checks below rely on these positions, such
        // as 6 for photometric, 8 for the strip offsets and 11 for the rows per strip.
        const std::uint16_t tags[] = {254, 255, 256, 257, 258, 259, 262, 266, 273, 274,
                                      277, 278, 279, 282, 283, 284, 296, 305, 306, 320};
        for (int i = 0; i < 19; ++i) EXPECT_EQ(entries[i].tag, tags[i]) << i;
        EXPECT_EQ(entries[6].value, static_cast<std::uint32_t>(c.photometric));
        // As many whole rows as fit into 10 KB, counted without the padding of the DIB. At 1 bit a
        // row is 13 bytes, giving 787 rows per strip, which may exceed the 80 rows of the picture.
        const std::uint32_t rows = 10240 / ((100 * c.bits + 7) / 8);
        EXPECT_EQ(entries[11].value, std::min<std::uint32_t>(rows, 65535));
        EXPECT_EQ(entries[16].value, 3u);
        const std::string software(file.begin() + entries[17].value,
                                   file.begin() + entries[17].value + entries[17].count);
        // The explicit length of 23 includes the terminating zero, which belongs to the entry's
        // count.
        EXPECT_EQ(software, std::string("QVTAGCODEC.DLL 1.0.2.4", 23));
        ASSERT_EQ(entries[18].count, 20u);
        // The count of 20 includes the zero, which is left out here. Only the form is checked
        // because the time changes with each run.
        const std::string date(file.begin() + entries[18].value,
                               file.begin() + entries[18].value + 19);
        EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d{4}:\d\d:\d\d \d\d:\d\d:\d\d)")))
            << date;
        // A fraction is stored outside its entry as two 32-bit numbers. 2953/100 per centimetre,
        // the unit checked above, is 2953 pixels per metre.
        EXPECT_EQ(le32(file, entries[13].value), 2953u);
        EXPECT_EQ(le32(file, entries[13].value + 4), 100u);
        if (c.bits == 4 || c.bits == 8) {
            EXPECT_EQ(entries[19].tag, 320);
            const std::uint32_t n = 1u << c.bits;
            ASSERT_EQ(entries[19].count, 3 * n);
            const std::uint32_t used = c.clrUsed ? c.clrUsed : n;
            for (std::uint32_t i = 0; i < n; ++i) {
                // Table entries that the DIB does not use are written as black, so that the map
                // always has its full length.
                const Rgb e = i < used ? colour(static_cast<int>(i)) : Rgb{0, 0, 0};
                // Multiplying by 257 repeats the byte, turning 0x12 into 0x1212 and 255 into
                // 65535, so the high byte alone gives the colour back.
                ASSERT_EQ(le16(file, entries[19].value + 2 * i), e.r * 257) << i;
                ASSERT_EQ(le16(file, entries[19].value + 2 * (n + i)), e.g * 257) << i;
                ASSERT_EQ(le16(file, entries[19].value + 2 * (2 * n + i)), e.b * 257) << i;
            }
        } else {
            EXPECT_EQ(entries[19].tag, 0) << "twelve zero bytes in place of the colour map";
            EXPECT_EQ(entries[19].count, 0u);
        }
        if (c.bits == 24) {
            EXPECT_EQ(entries[11].value, 34u) << "34 rows per strip at 100 pixels and 10 KB";
            EXPECT_EQ(entries[4].count, 3u);
            // Three 16-bit values take six bytes and lie outside the entry; the first and the
            // third are looked at.
            EXPECT_EQ(le16(file, entries[4].value), 8);
            EXPECT_EQ(le16(file, entries[4].value + 4), 8);
            // 80 rows in strips of 34 make three strips: 34, 34 and 12 rows.
            EXPECT_EQ(entries[8].count, 3u);
        }
    }
}

// Red and white can't be told by the black or white of a 1-bit TIFF. This is a warning and not a
// failure: the call returns 1, and the new depth is reported in the caller's options.
TEST_F(TiffFiles, AColoured1BitPictureIsWrittenWith4Bits) {
    qv::GlobalMemory dib(tiff_test::makeDib(9, 4, 1, {{255, 0, 0}, {255, 255, 255}},
                                            [](int x, int y) { return (x + y) & 1; }));
    MessageRecorder recorder;
    TiffWriteOptions used{};
    ASSERT_EQ(write(dib.get(), "red.tif", 1, 10, &used), 1);
    EXPECT_EQ(recorder.texts(),
              Texts{"1-Bit-DIB enthält Farben!\nEs wird eine 4-Bit-TIFF-Grafik erzeugt!"});
    EXPECT_EQ(used.bitsPerPixel, 4);
    qv::GlobalMemory back(QVCONV_TIF2DIB(path("red.tif").c_str()));
    ASSERT_TRUE(back);
    DibView v(back.get());
    EXPECT_EQ(v.bits(), 4);
    // The colours must survive the change of depth, not just the indices.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(v.rgb(x, y), (((x + y) & 1) ? Rgb{255, 255, 255} : Rgb{255, 0, 0}));
}

TEST_F(TiffFiles, ResolutionPassesThroughADivisionAndATruncation) {
    // The value is written as hundredths per centimetre and multiplied again when read. 37.80 has
    // no exact binary form, so 3780 can come back just below itself and is cut to 3779, while the
    // other two values survive.
    for (const auto& [written, read] :
         {std::pair{2953u, 2953u}, std::pair{3780u, 3779u}, std::pair{11811u, 11811u}}) {
        qv::GlobalMemory dib(tiff_test::makeDib(3, 2, 8, palette(4), [](int x, int) { return x; }));
        {
            qv::GlobalLockGuard lock(dib.get());
            // Offsets 24 and 28 are the two resolution fields. The guard's block ends before the
            // writer is called, so the DIB is unlocked by then.
            std::memcpy(lock.data() + 24, &written, 4);
            std::memcpy(lock.data() + 28, &written, 4);
        }
        ASSERT_EQ(QVCONV_DIB2TIF(path("r.tif").c_str(), dib.get()), 1);
        qv::GlobalMemory back(QVCONV_TIF2DIB(path("r.tif").c_str()));
        ASSERT_TRUE(back);
        EXPECT_EQ(DibView(back.get()).u32(24), read) << written;
        EXPECT_EQ(DibView(back.get()).u32(28), read) << written;
    }
}

TEST_F(TiffFiles, ACompressedDibIsDecodedFirst) {
    qv::GlobalMemory dib(rle8Dib(palette(16)));
    MessageRecorder recorder;
    // The run-length coded DIB goes in as it is. The pixels are compared after a round trip, with
    // no text allowed, as decoding it is not worth a warning.
    ASSERT_EQ(QVCONV_DIB2TIF(path("rle.tif").c_str(), dib.get()), 1);
    EXPECT_EQ(recorder.texts(), Texts{});
    qv::GlobalMemory back(QVCONV_TIF2DIB(path("rle.tif").c_str()));
    ASSERT_TRUE(back);
    DibView v(back.get());
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(v.rgb(x, 0), colour(9));
        EXPECT_EQ(v.rgb(x, 1), colour(7));
    }
}

struct WriteCase {
    // The compression is TIFF's code, and the strip size is the target in KB from which the writer
    // works out the rows per strip.
    int bits, compression, stripKilobytes;
};

// Uses WithParamInterface because TiffFiles is already a testing::Test; TestWithParam would bring
// in a second one.
class TiffWriterInterop : public TiffFiles, public testing::WithParamInterface<WriteCase> {};

TEST_P(TiffWriterInterop, WrittenFilesReadWithTheSamePixelsEverywhere) {
    const auto c = GetParam();
    // Odd sizes reach the edges: at 1 bit a row ends with three unused bits, and at 24 bits its
    // 903 bytes need padding in the DIB. With 10 KB that makes 11 rows per strip and a last strip
    // of 3, with 1 KB a single row each, and with 200 KB one strip for all.
    const int width = 301, height = 47;
    // The 1-bit table is plain black and white, as a coloured one would be written with 4 bits and
    // a message.
    const std::vector<Rgb> table = c.bits == 1 ? std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}}
                                               : palette(1 << std::min(c.bits, 8));
    qv::GlobalMemory dib(tiff_test::makeDib(width, height, c.bits, table,
                                            [&](int x, int y) { return pixelOf(c.bits, x, y); }));
    MessageRecorder recorder;
    ASSERT_EQ(write(dib.get(), "w.tif", c.compression, c.stripKilobytes), 1);
    EXPECT_EQ(recorder.texts(), Texts{});
    const std::string file = path("w.tif");
    DibView source(dib.get());

    // First the library's own reader, which would not notice a mistake that reader and writer
    // share; the tools below are there for that.
    qv::GlobalMemory back(QVCONV_TIF2DIB(file.c_str()));
    ASSERT_TRUE(back);
    DibView ours(back.get());
    ASSERT_EQ(ours.bits(), c.bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(ours.rgb(x, y), source.rgb(x, y)) << x << "," << y;

    if (tiff_test::haveTool("tiffinfo")) {
        int status = -1;
        // -D makes tiffinfo read the image data too, not just the directory. Its output is
        // searched as well as its status checked.
        const std::string info = tiff_test::run("tiffinfo -D '" + file + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << info;
        EXPECT_EQ(info.find("Error"), std::string::npos) << info;
        // libtiff decodes every strip: copy it without compression and read that back.
        tiff_test::run("tiffcp -c none '" + file + "' '" + path("plain.tif") + "' 2>&1", &status);
        EXPECT_EQ(status, 0);
        // This copy holds what libtiff understood of the strips, so a difference here points at
        // the coding in the first file.
        qv::GlobalMemory plain(QVCONV_TIF2DIB(path("plain.tif").c_str()));
        ASSERT_TRUE(plain);
        DibView p(plain.get());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(p.rgb(x, y), source.rgb(x, y)) << x << "," << y;
    }
    if (tiff_test::haveTool("convert")) {
        const auto magick = magickPixels(file, width, height);
        ASSERT_EQ(magick.size(), static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(magick[y * width + x], source.rgb(x, y)) << x << "," << y;
    }
}

std::vector<WriteCase> writeCases() {
    std::vector<WriteCase> cases;
    // Four depths, three codings and three strip sizes give 36 tests.
    for (int bits : {1, 4, 8, 24})
        for (int compression : {1, 5, 32773})
            for (int kb : {1, 10, 200}) cases.push_back({bits, compression, kb});
    return cases;
}

std::string writeCaseName(const testing::TestParamInfo<WriteCase>& info) {
    const auto& c = info.param;
    // Only the three codes from writeCases() occur, so what is neither 1 nor 5 is PackBits. A name
    // such as "24bitLzw10kb" holds all three parameters and is therefore unique.
    const char* coding = c.compression == 1 ? "None" : c.compression == 5 ? "Lzw" : "PackBits";
    std::string name = std::to_string(c.bits);
    name += "bit";
    name += coding;
    name += std::to_string(c.stripKilobytes);
    name += "kb";
    return name;
}

INSTANTIATE_TEST_SUITE_P(Combinations, TiffWriterInterop, testing::ValuesIn(writeCases()),
                         writeCaseName);

// Files written by libtiff's tools and ImageMagick, read by ours.
class TiffForeignFiles : public TiffFiles {
protected:
    void SetUp() override {
        // The check sits in SetUp so that a machine without the tools skips the test before any
        // file is made.
        if (!tiff_test::haveTool("convert") || !tiff_test::haveTool("tiffcp"))
            GTEST_SKIP() << "ImageMagick or libtiff-tools missing";
    }
    std::string pnm(const std::string& name, int width, int height, bool colour, int colours) {
        // A binary PNM file is a short text header, P6 for colour or P5 for grey, followed by the
        // bare samples.
        std::string data = std::string(colour ? "P6\n" : "P5\n") + std::to_string(width) + " " +
                           std::to_string(height) + "\n255\n";
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The pattern gives pairs of equal pixels and indices below the wanted number of
                // colours.
                const int i = ((x / 2) * 3 + y * 7 + (x * y) % 13) % colours;
                const Rgb c = colour
                                  ? tiffColour(i)
                                  : Rgb{static_cast<std::uint8_t>(i * 255 / (colours - 1)), 0, 0};
                data += static_cast<char>(c.r);
                if (colour) {
                    data += static_cast<char>(c.g);
                    data += static_cast<char>(c.b);
                }
            }
        tiff_test::writeFile(path(name), Bytes(data.begin(), data.end()));
        return path(name);
    }
    static Rgb tiffColour(int i) {
        // The last component differs for every index below 200, so 180 indices mean 180 different
        // colours, still few enough for a palette of 256.
        return {static_cast<std::uint8_t>(i * 53), static_cast<std::uint8_t>(i * 19 + 7),
                static_cast<std::uint8_t>(200 - i)};
    }
};

TEST_F(TiffForeignFiles, LibtiffAndImageMagickFilesReadWithTheirPixels) {
    // The number of colours decides which depth a source can take: 12 fit into a 4-bit palette,
    // 180 need 8 bits, and 2 greys fit into 1 bit.
    const std::string rgb = pnm("rgb.ppm", 123, 57, true, 180);
    const std::string few = pnm("few.ppm", 77, 31, true, 12);
    const std::string grey = pnm("grey.pgm", 91, 40, false, 256);
    const std::string grey16 = pnm("grey16.pgm", 91, 40, false, 16);
    const std::string grey2 = pnm("grey2.pgm", 91, 40, false, 2);
    struct Case {
        const char* name;
        std::string make;  // shell commands; $S the source, $O the file to read
        int bits;
    };
    // Most files are first written plain by ImageMagick and then recoded by tiffcp, which offers
    // what is to be tested: -B for big-endian order, -r for the rows per strip and lzw:2 for LZW
    // with the horizontal predictor.
    const Case cases[] = {
        {"rgbNone", "convert '" + rgb + "' -compress none $O", 24},
        {"rgbLzw", "convert '" + rgb + "' -compress none $T && tiffcp -c lzw $T $O", 24},
        {"rgbLzwPredictor", "convert '" + rgb + "' -compress none $T && tiffcp -c lzw:2 -r 9 $T $O",
         24},
        {"rgbBigEndianLzwPredictor",
         "convert '" + rgb + "' -compress none $T && tiffcp -B -c lzw:2 $T $O", 24},
        {"rgbPackBits", "convert '" + rgb + "' -compress none $T && tiffcp -c packbits -r 5 $T $O",
         24},
        {"rgbBigEndianNone",
         "convert '" + rgb + "' -compress none $T && tiffcp -B -c none -r 1 $T $O", 24},
        {"paletteLzw", "convert '" + rgb + "' -type palette -compress lzw $O", 8},
        {"paletteBigEndianLzw",
         "convert '" + rgb + "' -type palette -compress none $T && tiffcp -B -c lzw $T $O", 8},
        {"palette4Lzw", "convert '" + few + "' -type palette -depth 4 -compress lzw $O", 4},
        {"grey8LzwPredictor", "convert '" + grey + "' -compress none $T && tiffcp -c lzw:2 $T $O",
         8},
        {"grey8PackBitsBigEndian",
         "convert '" + grey + "' -compress none $T && tiffcp -B -c packbits $T $O", 8},
        {"grey4", "convert '" + grey16 + "' -depth 4 -compress none $O", 4},
        {"grey1", "convert '" + grey2 + "' -depth 1 -compress none $O", 1},
        {"grey1Lzw", "convert '" + grey2 + "' -depth 1 -compress lzw $O", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = path(std::string(c.name) + ".tif"), temp = path("temp.tif");
        std::string command = c.make;
        // Puts the quoted paths in place of the two-character marks. The search starts from the
        // beginning each time, so a path must not contain a mark itself.
        for (auto [key, value] : {std::pair{std::string("$O"), "'" + out + "'"},
                                  std::pair{std::string("$T"), "'" + temp + "'"}})
            for (std::size_t at; (at = command.find(key)) != std::string::npos;)
                command.replace(at, 2, value);
        int status = -1;
        tiff_test::run(command + " 2>&1", &status);
        ASSERT_EQ(status, 0) << command;
        MessageRecorder recorder;
        qv::GlobalMemory dib(QVCONV_TIF2DIB(out.c_str()));
        ASSERT_TRUE(dib) << (recorder.texts().empty() ? "" : recorder.texts()[0]);
        DibView ours(dib.get());
        EXPECT_EQ(ours.bits(), c.bits);
        // The expected pixels come from the finished TIFF and not from the source, so a change of
        // colours by the tools does not matter. If our dimensions are wrong, the result is empty
        // and the next check fails.
        const auto magick = magickPixels(out, ours.width(), ours.height());
        ASSERT_EQ(magick.size(), static_cast<std::size_t>(ours.width() * ours.height()));
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                ASSERT_EQ(ours.rgb(x, y), magick[y * ours.width() + x]) << x << "," << y;
    }
}

}  // namespace
