// libtiff's own test pictures: the kinds this reader supports give libtiff's
// pixels (tiff2rgba); the others give
// their refusal messages and a null result; directory loops end.

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "TiffReader.h"
#include "TiffTestSupport.h"

namespace {

namespace fs = std::filesystem;
using tiff_test::DibView;
using tiff_test::RecordingSink;
using tiff_test::Rgb;
using Texts = std::vector<std::string>;

// Reads the TIFF pictures of this folder, one parameterised test for each file. A file named in
// kRefused must give null and exactly the listed texts; another one must give no text and the same
// pixels as libtiff's tiff2rgba. tiffNames() lists the folder for the test parameters, so a new
// picture is tested as soon as it lies there and needs an entry only if it is to be refused.
// Without the external tools the pixel comparison is skipped, but the other checks still run.
const fs::path kImages = fs::path(qv::testing::testdataDir().toStdString()) / "tiff-images";

// The files this reader refuses, with its messages; every other file must give
// libtiff's pixels.
const std::map<std::string, Texts> kRefused = {
    {"32bpp-None.tiff", {"ExtraSamples werden nicht unterstützt!"}},
    {"deflate-last-strip-extra-data.tiff",
     {"Unbekanntes Komprimierungsformat!", "Fehler beim Dekodieren der TIFF-Datei!"}},
    {"logluv-3c-16b.tiff", {"Falsches Farbformat in der TIFF-Datei!"}},
    {"minisblack-1c-16b.tiff", {"Falsches Farbformat in der TIFF-Datei!"}},
    {"minisblack-2c-8b-alpha.tiff",
     {"Die Aufteilung in Farbebenen wird nicht unterstützt!",
      "ExtraSamples werden nicht unterstützt!"}},
    {"ojpeg_chewey_subsamp21_multi_strip.tiff", {"JPEG-Format wird nicht unterstützt!"}},
    {"ojpeg_single_strip_no_rowsperstrip.tiff", {"JPEG-Format wird nicht unterstützt!"}},
    {"ojpeg_zackthecat_subsamp22_single_strip.tiff",
     {"TIFF-Datenbereich ist nicht vorhanden!"}},  // tiled
    {"palette-1c-1b.tiff",
     {"Falsches Farbformat in der TIFF-Datei!"}},  // palettes have 4 or 8 bits
    {"quad-lzw-compat.tiff", {"Fehler beim Dekodieren der TIFF-Datei!"}},  // the old LZW coding
    {"quad-tile.jpg.tiff", {"TIFF-Datenbereich ist nicht vorhanden!"}},
    {"rgb-3c-16b.tiff", {"Falsches Farbformat in der TIFF-Datei!"}},
    {"test_float64_predictor2_be_lzw.tif",
     {"Predictor wird für dieses Farbformat nicht unterstützt!"}},
    {"test_float64_predictor2_le_lzw.tif",
     {"Predictor wird für dieses Farbformat nicht unterstützt!"}},
    {"testfax3_bug54_1dnoEOL.tif", {"Gruppe 3 Fax-Format wird nicht unterstützt!"}},
    {"testfax3_bug_513.tiff", {"Gruppe 3 Fax-Format wird nicht unterstützt!"}},
    {"testfax4.tiff", {"Gruppe 4 Fax-Format wird nicht unterstützt!"}},
    {"tiff_with_subifd_chain.tif", {"TIFF-Datenbereich ist nicht vorhanden!"}},  // tiled
    {"webp_lossless_rgba_alpha_fully_opaque.tif", {"ExtraSamples werden nicht unterstützt!"}},
};

// The first picture of a file as libtiff's RGBA interface gives it.
std::string libtiffPixels(const std::string& file, const std::string& temp) {
    // Starts as a failure, so a status that is never set can't pass for success.
    int status = -1;
    tiff_test::run("tiff2rgba -c none '" + file + "' '" + temp + "' 2>/dev/null", &status);
    // An empty result is not skipped: the caller compares the size with width * height * 3 and
    // fails.
    if (status != 0) return {};
    // "[0]" takes the first picture only, and dropping alpha leaves three bytes per pixel without
    // padding, as the comparison expects.
    return tiff_test::run("convert '" + temp + "[0]' -alpha off -depth 8 rgb:- 2>/dev/null");
}

std::vector<std::string> tiffNames() {
    std::vector<std::string> names;
    // A folder that does not exist makes the iterator throw, so the tests can't silently run on
    // nothing.
    for (const auto& e : fs::directory_iterator(kImages)) {
        const auto ext = e.path().extension().string();
        // The extensions are compared exactly, so a name ending in ".TIF" would be left out.
        if (ext == ".tif" || ext == ".tiff") names.push_back(e.path().filename().string());
    }
    // The order of a directory listing is unspecified; sorting keeps the order of the tests the
    // same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

class TiffSuite : public testing::TestWithParam<std::string> {};

TEST_P(TiffSuite, ReadsLikeLibtiffOrRefusesWithItsMessages) {
    const std::string name = GetParam();
    const auto file = tiff_test::readFile((kImages / name).string());
    RecordingSink sink;
    qv::tiff::TiffReader reader(sink);
    qv::GlobalMemory dib(reader.read(file));
    const auto refused = kRefused.find(name);
    // Refusals are settled before the tools are looked for, since they need no reference picture.
    if (refused != kRefused.end()) {
        EXPECT_FALSE(dib);
        EXPECT_EQ(sink.texts, refused->second);
        return;
    }
    ASSERT_TRUE(dib) << (sink.texts.empty() ? "" : sink.texts.front());
    EXPECT_EQ(sink.texts, Texts{});
    // By now the file has been read without a text, so only the comparison of pixels is lost.
    if (!tiff_test::haveTool("tiff2rgba") || !tiff_test::haveTool("convert"))
        GTEST_SKIP() << "no reference tools";
    // The folder and the converted file in it are removed at the end of the test; the pixels are
    // already in memory then.
    QTemporaryDir dir;
    const std::string raw =
        libtiffPixels((kImages / name).string(), dir.filePath("rgba.tif").toStdString());
    DibView ours(dib.get());
    // Besides checking the dimensions, this keeps the indexing of raw below within its bounds. The
    // cast comes first so that the product is not computed as an int.
    ASSERT_EQ(raw.size(), static_cast<std::size_t>(ours.width()) * ours.height() * 3);
    // Find the first differing pixel, then report it (one assertion per file keeps large files
    // quick).
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            // The reference has its top row first and no padding: in a picture 100 pixels wide,
            // pixel (3, 2) starts at 3 * (200 + 3) = 609.
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * ours.width() + x);
            const Rgb expected{static_cast<std::uint8_t>(raw[i]),
                               static_cast<std::uint8_t>(raw[i + 1]),
                               static_cast<std::uint8_t>(raw[i + 2])};
            const Rgb got = ours.rgb(x, y);
            if (!(got == expected)) {
                ASSERT_EQ(got, expected) << x << "," << y;
            }
        }
}

// Test names may hold only letters, digits and underscores, so "quad-tile.jpg.tiff" becomes
// "quad_tile_jpg_tiff". Two files whose names differ only in such signs would get the same name,
// which gtest does not accept.
INSTANTIATE_TEST_SUITE_P(Files, TiffSuite, testing::ValuesIn(tiffNames()), [](const auto& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    // The cast in the loop above matters for bytes over 127, as isalnum is undefined for negative
    // values.
    return n;
});

}  // namespace
