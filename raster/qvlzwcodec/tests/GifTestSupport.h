#pragma once

// Helpers of the GIF tests: recording of the reader's and writer's messages,
// a small GIF file builder and a code packer; message boxes, DIBs, palettes
// and the reference tools come from the helpers shared with the TIFF tests.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include "GifLzwEncoder.h"
#include "GifMessageSink.h"
#include "platform/GlobalMemory.h"
#include "platformui/MessageLayer.h"
#include "rastercommon/tests/RasterTestSupport.h"

namespace gif_test {

// Records what the in-memory reader and writer tell the user.
class RecordingSink final : public qv::gif::GifMessageSink {
public:
    bool answer = true;
    std::vector<std::string> texts;
    void warn(const std::string& text) override { texts.push_back(text); }
    bool askContinue(const std::string& text) override {
        texts.push_back(text);
        return answer;
    }
};

// The helpers shared with the other codec tests (MessageRecorder, Rgb,
// makeDib, DibView, run, haveTool, readFile, writeFile, colour, palette, rle8Dib ...).
using namespace raster_test;

// Builds GIF files byte by byte.
class GifBuilder {
public:
    std::vector<std::uint8_t> bytes;
    GifBuilder& raw(std::initializer_list<int> v) {
        for (int b : v) bytes.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    GifBuilder& word(int v) { return raw({v & 0xFF, (v >> 8) & 0xFF}); }
    GifBuilder& screen(int width, int height, int flags, const char* signature = "GIF89a") {
        bytes.insert(bytes.end(), signature, signature + 6);
        word(width).word(height);
        return raw({flags, 0, 0});
    }
    GifBuilder& table(int entries, const std::function<Rgb(int)>& colour) {
        for (int i = 0; i < entries; ++i) {
            const Rgb c = colour(i);
            raw({c.r, c.g, c.b});
        }
        return *this;
    }
    GifBuilder& descriptor(int left, int top, int width, int height, int flags) {
        raw({0x2C});
        word(left).word(top).word(width).word(height);
        return raw({flags});
    }
    // LZW data of the indices (our encoder), with the minimum code size.
    GifBuilder& data(int minCodeSize, const std::vector<std::uint8_t>& indices) {
        raw({minCodeSize});
        qv::gif::GifLzwEncoder encoder;
        encoder.encode(minCodeSize, indices, bytes);
        return *this;
    }
    // Raw data bytes, put into sub-blocks, with the terminator.
    GifBuilder& blocks(int minCodeSize, const std::vector<std::uint8_t>& data) {
        raw({minCodeSize});
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, data.size() - at);
            bytes.push_back(static_cast<std::uint8_t>(n));
            bytes.insert(bytes.end(), data.begin() + at, data.begin() + at + n);
        }
        bytes.push_back(0);
        return *this;
    }
    GifBuilder& trailer() { return raw({0x3B}); }
};

// Packs codes least significant bit first (for hand-made streams).
class CodeWriter {
public:
    std::vector<std::uint8_t> bytes;
    void put(std::uint32_t code, int width) {
        bits_ |= static_cast<std::uint64_t>(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(bits_));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    void finish() {
        if (count_ > 0) bytes.push_back(static_cast<std::uint8_t>(bits_));
        count_ = 0;
        bits_ = 0;
    }

private:
    std::uint64_t bits_ = 0;
    int count_ = 0;
};

}  // namespace gif_test
