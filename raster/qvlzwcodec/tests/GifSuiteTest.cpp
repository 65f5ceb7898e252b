// The public GIF test suite: every file that describes a picture gives the
// reference's colours inside the first image's rectangle; broken files give
// the reader's messages, never a crash or a hang.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <QImage>

#include <gtest/gtest.h>

#include "GifReader.h"
#include "GifTestSupport.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;
using gif_test::DibView;
using gif_test::RecordingSink;
using gif_test::Rgb;
using Texts = std::vector<std::string>;

const fs::path kSuite = fs::path(qv::testing::testdataDir().toStdString()) / "gif-suite";

// The key = value lines of one section of a .conf file.
std::map<std::string, std::string> section(const fs::path& conf, const std::string& name) {
    std::map<std::string, std::string> values;
    std::ifstream in(conf);
    std::string line, current;
    const std::regex header(R"(\s*\[(.*)\]\s*)"), pair(R"(\s*([\w-]+)\s*=\s*(.*?)\s*)");
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, header))
            current = m[1];
        else if (current == name && std::regex_match(line, m, pair))
            values[m[1]] = m[2];
    }
    return values;
}

struct Rect {
    int left, top, width, height;
    bool contains(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
};

// The rectangles of the images of a GIF file, in file order (a walk of the blocks).
std::vector<Rect> imageRects(const std::vector<std::uint8_t>& f) {
    std::vector<Rect> rects;
    if (f.size() < 13) return rects;
    std::size_t at = 13;
    if (f[10] & 0x80) at += 3u * (2u << (f[10] & 7));
    auto skipBlocks = [&] {
        while (at < f.size() && f[at] != 0) at += f[at] + 1u;
        ++at;
    };
    while (at < f.size()) {
        const std::uint8_t b = f[at++];
        if (b == 0x21) {
            ++at;
            skipBlocks();
        } else if (b == 0x2C && at + 9 <= f.size()) {
            auto w = [&](std::size_t i) { return f[at + i] | f[at + i + 1] << 8; };
            rects.push_back({w(0), w(2), w(4), w(6)});
            const std::uint8_t flags = f[at + 8];
            at += 9;
            if (flags & 0x80) at += 3u * (2u << (flags & 7));
            ++at;
            skipBlocks();
        } else if (b != 0) {
            break;
        }
    }
    return rects;
}

struct SuiteFile {
    std::string name;
};

std::vector<std::string> suiteNames() {
    std::vector<std::string> names;
    std::ifstream tests(kSuite / "TESTS");
    std::string name;
    while (tests >> name) names.push_back(name);
    return names;
}

// Files where this reader answers differently from the reference, as it is
// meant to: the messages it gives (the pixels are then not compared).
const std::map<std::string, Texts> kExpectedMessages = {
    // The image has no data: its next bytes are taken as the data.
    {"image-zero-width", {"Fehler im LZW-Teil des GIF-Bildes!"}},
    {"image-zero-height", {"Vorzeitiges Ende der GIF-Datei!"}},
    {"image-zero-size", {"Vorzeitiges Ende der GIF-Datei!"}},
    // The screen's table size field 0 makes a 1-bit picture: larger local tables are refused.
    {"high-color", {"Falsche Farbinformation im Image Descriptor"}},
};

// Files the suite calls broken that this reader reads without a message: an
// empty screen, indices beyond the table (not compared with its size) and a
// plain-text extension (skipped like every extension).
const std::set<std::string> kReadWithoutMessage = {"zero-width", "zero-height", "zero-size",
                                                   "invalid-colors", "plain-text"};

class GifSuite : public testing::TestWithParam<std::string> {};

TEST_P(GifSuite, ReadsLikeTheReference) {
    const std::string name = GetParam();
    const fs::path conf = kSuite / (name + ".conf");
    const auto config = section(conf, "config");
    const auto file = gif_test::readFile((kSuite / config.at("input")).string());
    ASSERT_FALSE(file.empty());
    RecordingSink sink;
    qv::gif::GifReader reader(sink);
    qv::GlobalMemory dib(reader.read(file));

    const std::string frames = config.count("frames") ? config.at("frames") : "";
    if (kReadWithoutMessage.count(name)) {
        EXPECT_TRUE(dib);
        EXPECT_EQ(sink.texts, Texts{});
        return;
    }
    if (frames.empty()) {
        // A broken file: the reader says so.
        EXPECT_FALSE(sink.texts.empty()) << "no message for a broken file";
        return;
    }
    ASSERT_TRUE(dib) << (sink.texts.empty() ? "" : sink.texts[0]);
    if (kExpectedMessages.count(name)) {
        EXPECT_EQ(sink.texts, kExpectedMessages.at(name));
        return;
    }
    EXPECT_EQ(sink.texts, Texts{});

    const auto frame = section(conf, frames.substr(0, frames.find(',')));
    const int width = std::stoi(config.at("width")), height = std::stoi(config.at("height"));
    QImage reference;
    if (frame.count("pixels")) {
        const auto raw = gif_test::readFile((kSuite / frame.at("pixels")).string());
        ASSERT_EQ(raw.size(), static_cast<std::size_t>(width) * height * 4);
        reference = QImage(raw.data(), width, height, width * 4, QImage::Format_RGBA8888).copy();
    } else {
        reference.load(QString::fromStdString((kSuite / frame.at("image")).string()));
        reference = reference.convertToFormat(QImage::Format_RGBA8888);
    }
    ASSERT_EQ(reference.width(), width);
    ASSERT_EQ(reference.height(), height);
    DibView ours(dib.get());
    ASSERT_EQ(ours.width(), width);
    ASSERT_EQ(ours.height(), height);

    // Pixels of the first image that no later image covers.
    const auto rects = imageRects(file);
    if (rects.empty()) return;  // no image: nothing but the blank screen
    int compared = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!rects[0].contains(x, y)) continue;
            bool covered = false;
            for (std::size_t i = 1; i < rects.size(); ++i)
                covered = covered || rects[i].contains(x, y);
            const QRgb expected = reference.pixel(x, y);
            if (covered || qAlpha(expected) != 255) continue;
            ASSERT_EQ(ours.rgb(x, y), (Rgb{static_cast<std::uint8_t>(qRed(expected)),
                                           static_cast<std::uint8_t>(qGreen(expected)),
                                           static_cast<std::uint8_t>(qBlue(expected))}))
                << x << "," << y;
            ++compared;
        }
    RecordProperty("compared", compared);
}

// Read from the open file block by block, every file gives the same DIB and
// the same messages as from memory.
TEST_P(GifSuite, ReadsTheSameFromTheOpenFile) {
    const std::string name = GetParam();
    const auto config = section(kSuite / (name + ".conf"), "config");
    const fs::path path = kSuite / config.at("input");
    const auto bytes = gif_test::readFile(path.string());
    RecordingSink fromMemory, fromFile;
    qv::gif::GifReader memoryReader(fromMemory), fileReader(fromFile);
    qv::GlobalMemory expected(memoryReader.read(bytes));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    qv::GlobalMemory dib(fileReader.read(file));
    std::fclose(file);
    EXPECT_EQ(fromFile.texts, fromMemory.texts);
    ASSERT_EQ(bool(dib), bool(expected));
    if (!dib) return;
    qv::GlobalLockGuard a(dib.get()), b(expected.get());
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, GifSuite, testing::ValuesIn(suiteNames()), [](const auto& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
