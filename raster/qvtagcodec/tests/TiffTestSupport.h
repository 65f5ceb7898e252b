#pragma once

// Helpers of the TIFF tests: recording of the reader's and writer's messages
// and a TIFF file builder; message boxes, DIBs, palettes and the reference
// tools come from the helpers shared with the GIF tests.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include "TiffLzw.h"
#include "TiffMessageSink.h"
#include "platform/GlobalMemory.h"
#include "platformui/MessageLayer.h"
#include "rastercommon/tests/RasterTestSupport.h"

namespace tiff_test {

// Records what the in-memory reader and writer tell the user.
class RecordingSink final : public qv::tiff::TiffMessageSink {
public:
    std::vector<std::string> texts;
    void warn(const std::string& text) override { texts.push_back(text); }
};

// The helpers shared with the other codec tests (MessageRecorder, Rgb,
// makeDib, DibView, run, haveTool, readFile, writeFile, colour, palette, rle8Dib ...).
using namespace raster_test;

// Builds TIFF files in either byte order: tags and strips; StripOffsets and
// StripByteCounts are added for the strips unless `withStripTags` is false.
class TiffBuilder {
public:
    explicit TiffBuilder(bool bigEndian = false) : big_(bigEndian) {}
    bool withStripTags = true;
    std::vector<std::vector<std::uint8_t>> strips;

    TiffBuilder& shorts(std::uint16_t tag, std::vector<std::uint32_t> values) {
        return add(tag, 3, values, 2);
    }
    TiffBuilder& longs(std::uint16_t tag, std::vector<std::uint32_t> values) {
        return add(tag, 4, values, 4);
    }
    TiffBuilder& rational(std::uint16_t tag, std::uint32_t num, std::uint32_t den) {
        Entry e{tag, 5, 1, {}};
        put(e.data, num, 4);
        put(e.data, den, 4);
        entries_.push_back(e);
        return *this;
    }
    TiffBuilder& strip(std::vector<std::uint8_t> data) {
        strips.push_back(std::move(data));
        return *this;
    }

    std::vector<std::uint8_t> build() const {
        std::vector<std::uint8_t> out;
        out.push_back(big_ ? 'M' : 'I');
        out.push_back(big_ ? 'M' : 'I');
        put(out, 42, 2);
        put(out, 0, 4);
        std::vector<std::uint32_t> offsets, counts;
        for (const auto& s : strips) {
            offsets.push_back(static_cast<std::uint32_t>(out.size()));
            counts.push_back(static_cast<std::uint32_t>(s.size()));
            out.insert(out.end(), s.begin(), s.end());
        }
        if (out.size() & 1) out.push_back(0);
        auto all = entries_;
        if (withStripTags) {
            Entry o{273, 4, static_cast<std::uint32_t>(offsets.size()), {}},
                c{279, 4, static_cast<std::uint32_t>(counts.size()), {}};
            for (auto v : offsets) put(o.data, v, 4);
            for (auto v : counts) put(c.data, v, 4);
            all.push_back(o);
            all.push_back(c);
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        const auto ifd = static_cast<std::uint32_t>(out.size());
        for (int k = 0; k < 4; ++k)
            out[4 + k] = static_cast<std::uint8_t>(big_ ? ifd >> (24 - 8 * k) : ifd >> (8 * k));
        std::uint32_t extra = ifd + 2 + 12 * static_cast<std::uint32_t>(all.size()) + 4;
        std::vector<std::uint8_t> values;
        put(out, static_cast<std::uint32_t>(all.size()), 2);
        for (const auto& e : all) {
            put(out, e.tag, 2);
            put(out, e.type, 2);
            put(out, e.count, 4);
            if (e.data.size() <= 4) {
                auto d = e.data;
                d.resize(4, 0);
                out.insert(out.end(), d.begin(), d.end());
            } else {
                put(out, extra + static_cast<std::uint32_t>(values.size()), 4);
                values.insert(values.end(), e.data.begin(), e.data.end());
            }
        }
        put(out, 0, 4);
        out.insert(out.end(), values.begin(), values.end());
        return out;
    }

private:
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count;
        std::vector<std::uint8_t> data;
    };
    TiffBuilder& add(std::uint16_t tag, std::uint16_t type,
                     const std::vector<std::uint32_t>& values, int size) {
        Entry e{tag, type, static_cast<std::uint32_t>(values.size()), {}};
        for (auto v : values) put(e.data, v, size);
        entries_.push_back(e);
        return *this;
    }
    void put(std::vector<std::uint8_t>& out, std::uint32_t v, int size) const {
        for (int k = 0; k < size; ++k)
            out.push_back(
                static_cast<std::uint8_t>(big_ ? v >> (8 * (size - 1 - k)) : v >> (8 * k)));
    }
    bool big_;
    std::vector<Entry> entries_;
};

}  // namespace tiff_test
