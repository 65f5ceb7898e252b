// The LZW decoder and encoder of GIF data on their own.

#include <map>
#include <random>

#include <gtest/gtest.h>

#include "GifLzwDecoder.h"
#include "GifLzwEncoder.h"
#include "GifTestSupport.h"

namespace {

using gif_test::CodeWriter;
using qv::gif::GifLzwDecoder;
using qv::gif::GifLzwEncoder;

// Joins the sub-blocks of encoded image data.
std::vector<std::uint8_t> unblock(const std::vector<std::uint8_t>& blocks) {
    std::vector<std::uint8_t> data;
    std::size_t at = 0;
    // A sub-block is a length byte followed by that many data bytes, so `at` hops from length to
    // length until it meets the zero terminator: {2, a, b, 1, c, 0} gives a, b, c and leaves at =
    // 5.
    while (at < blocks.size() && blocks[at] != 0) {
        const std::size_t n = blocks[at];
        data.insert(data.end(), blocks.begin() + at + 1, blocks.begin() + at + 1 + n);
        at += n + 1;
    }
    EXPECT_EQ(at + 1, blocks.size()) << "the terminator ends the data";
    return data;
}

// A plain encoder written for the tests: a map for the strings, the decoder's
// own rule for the code width, and a choice of never clearing a full table.
std::vector<std::uint8_t> referenceEncode(int m, const std::vector<std::uint8_t>& in,
                                          bool clearWhenFull) {
    CodeWriter w;
    // With m = 2, codes 0 to 3 are the indices themselves, 4 is clear, 5 is the end code and 6 the
    // first free one.
    const std::uint32_t clear = 1u << m;
    std::map<std::pair<std::uint32_t, std::uint8_t>, std::uint32_t> table;
    std::uint32_t next = clear + 2;
    // What the reader knows: its next free code and width.
    std::uint32_t readerNext = clear + 2;
    int width = m + 1;
    bool readerHasOld = false;
    // The first code after a clear adds no entry on the reading side, so readerNext trails `next`
    // by one. The width has to follow readerNext, or writer and reader would change width at
    // different codes.
    auto emitCode = [&](std::uint32_t code) {
        w.put(code, width);
        if (code == clear) {
            readerNext = clear + 2;
            width = m + 1;
            readerHasOld = false;
            return;
        }
        if (readerHasOld && readerNext < 4096) {
            ++readerNext;
            // The low bits turn zero when readerNext reaches 1 << width. For m = 2, three codes
            // after a clear leave readerNext at 6, 7 and 8, and 8 & 7 = 0 makes the following code
            // 4 bits wide. At 4096 the width stays 12.
            if ((readerNext & ((1u << width) - 1)) == 0 && readerNext < 4096) ++width;
        }
        readerHasOld = true;
    };
    emitCode(clear);
    if (!in.empty()) {
        std::uint32_t string = in[0];
        for (std::size_t i = 1; i < in.size(); ++i) {
            // The key is the code of the string so far and the next byte, so a match lengthens the
            // string without its bytes being stored.
            const auto it = table.find({string, in[i]});
            if (it != table.end()) {
                string = it->second;
                continue;
            }
            emitCode(string);
            // A full table is either cleared, with the clear code written before `next` restarts,
            // or kept frozen and still searched for matches.
            if (next < 4096) {
                table[{string, in[i]}] = next++;
            } else if (clearWhenFull) {
                emitCode(clear);
                table.clear();
                next = clear + 2;
            }
            string = in[i];
        }
        // The string still being matched when the input ends has not been written yet.
        emitCode(string);
    }
    emitCode(clear + 1);
    w.finish();
    return w.bytes;
}

// The fixed seed makes the data repeatable. Values stay below 1 << m, so they are valid root
// codes. With runEvery = 37, stretches of 37 random values alternate with 37 ones; zero gives
// plain noise and skips the division.
std::vector<std::uint8_t> noise(std::size_t n, int m, unsigned seed, int runEvery = 0) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = (runEvery && (i / runEvery) % 2)
                   ? 1
                   : static_cast<std::uint8_t>(rng() & ((1u << m) - 1));
    return v;
}

struct LzwCase {
    const char* name;
    int minCodeSize;
    std::size_t length;
    int runEvery;
};

class GifLzwRoundTrip : public testing::TestWithParam<LzwCase> {};

// Three streams of the same input go through one decoder object, so state left over from an
// earlier decode would show up in the next.
TEST_P(GifLzwRoundTrip, OurEncoderAndThePlainEncoderDecodeToTheInput) {
    const auto& c = GetParam();
    const auto input = noise(c.length, c.minCodeSize, 7, c.runEvery);
    std::vector<std::uint8_t> ours;
    auto encoder = std::make_unique<GifLzwEncoder>();
    encoder->encode(c.minCodeSize, input, ours);
    auto decoder = std::make_unique<GifLzwDecoder>();
    for (const auto& data : {unblock(ours), referenceEncode(c.minCodeSize, input, true),
                             referenceEncode(c.minCodeSize, input, false)}) {
        // The indices start kRootBytes into the buffer; the 0xEE fill keeps unwritten places from
        // passing as decoded ones.
        std::vector<std::uint8_t> out(GifLzwDecoder::bufferSize(input.size()), 0xEE);
        const auto result = decoder->decode(c.minCodeSize, data, out.data(), input.size());
        EXPECT_EQ(result.stop, GifLzwDecoder::Stop::EndCode);
        ASSERT_EQ(result.produced, input.size());
        EXPECT_TRUE(
            std::equal(input.begin(), input.end(), out.begin() + GifLzwDecoder::kRootBytes));
    }
    // Our encoder's output is the plain encoder's, code for code.
    EXPECT_EQ(unblock(ours), referenceEncode(c.minCodeSize, input, true));
}

// Noise fills the table, while long runs of one value make the encoder use an entry right after
// adding it, so the decoder meets a code it is still making. The empty case has no indices between
// its clear and end codes.
INSTANTIATE_TEST_SUITE_P(
    Streams, GifLzwRoundTrip,
    testing::Values(LzwCase{"empty", 8, 0, 0}, LzwCase{"onePixel", 2, 1, 0},
                    LzwCase{"twoBitNoise", 2, 50000, 0}, LzwCase{"fourBitNoise", 4, 70000, 0},
                    LzwCase{"eightBitNoise", 8, 200000, 0}, LzwCase{"eightBitRuns", 8, 300000, 37},
                    LzwCase{"longRuns", 8, 100000, 5000}, LzwCase{"sevenBits", 7, 9000, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GifLzwDecoder, AStreamThatFillsAll4096CodesBeforeItsClearCodeDecodes) {
    // Codes 258 to 4095 are 3838 entries, and a code adds at most one, so 60000 bytes of noise use
    // them up early and the rest is read with a frozen table.
    const auto first = noise(60000, 8, 3);
    const auto second = noise(3000, 8, 4);
    // Without clearing: width stays 12 and nothing is added once 4096 entries exist.
    auto data = referenceEncode(8, first, false);
    auto decoder = std::make_unique<GifLzwDecoder>();
    std::vector<std::uint8_t> out(GifLzwDecoder::bufferSize(first.size()));
    auto result = decoder->decode(8, data, out.data(), first.size());
    ASSERT_EQ(result.stop, GifLzwDecoder::Stop::EndCode);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), out.begin() + GifLzwDecoder::kRootBytes));
}

TEST(GifLzwDecoder, MoreIndicesThanTheBufferHoldsAreCountedNotStored) {
    const auto input = noise(5000, 8, 5, 50);
    std::vector<std::uint8_t> ours;
    GifLzwEncoder encoder;
    encoder.encode(8, input, ours);
    // Room for 1000 indices out of 5000, plus 64 guard bytes past the size the decoder is
    // promised.
    std::vector<std::uint8_t> out(GifLzwDecoder::bufferSize(1000) + 64, 0xEE);
    GifLzwDecoder decoder;
    const auto result = decoder.decode(8, unblock(ours), out.data(), 1000);
    EXPECT_EQ(result.produced, input.size());
    EXPECT_TRUE(
        std::equal(input.begin(), input.begin() + 1000, out.begin() + GifLzwDecoder::kRootBytes));
    // Checking starts at bufferSize(1000), not at index 1000: the decoder may use the slack inside
    // its own buffer, but nothing beyond it.
    for (std::size_t i = GifLzwDecoder::bufferSize(1000); i < out.size(); ++i)
        ASSERT_EQ(out[i], 0xEE) << i;
}

TEST(GifLzwDecoder, ACodeBeyondTheNextFreeCodeStopsWithThatCode) {
    CodeWriter w;
    // 65 follows the clear and adds no entry, so 258 would still be accepted as the entry being
    // made, while 300 cannot be.
    w.put(256, 9);
    w.put(65, 9);
    w.put(300, 9);  // next free is 258
    w.finish();
    GifLzwDecoder decoder;
    std::vector<std::uint8_t> out(GifLzwDecoder::bufferSize(16));
    const auto result = decoder.decode(8, w.bytes, out.data(), 16);
    EXPECT_EQ(result.stop, GifLzwDecoder::Stop::InvalidCode);
    EXPECT_EQ(result.invalidCode, 300);
}

TEST(GifLzwDecoder, DataWithoutEndCodeStopsAtItsEnd) {
    // Minimum code size 2 makes 4 the clear code. The five codes take 4 * 3 + 4 = 16 bits, exactly
    // two bytes, so no padding bits remain to be taken for another code.
    CodeWriter w;
    w.put(4, 3);
    w.put(1, 3);
    w.put(2, 3);
    w.put(7, 3);  // the entry being made: 2, 2 (the width grows to 4 after it)
    w.put(3, 4);
    w.finish();
    GifLzwDecoder decoder;
    // The fill of 9 shows that the decoder itself zeroes the three places it has no indices for.
    std::vector<std::uint8_t> out(GifLzwDecoder::bufferSize(8), 9);
    const auto result = decoder.decode(2, w.bytes, out.data(), 8);
    EXPECT_EQ(result.stop, GifLzwDecoder::Stop::DataEnd);
    ASSERT_EQ(result.produced, 5u);
    const auto indices = out.begin() + GifLzwDecoder::kRootBytes;
    EXPECT_EQ((std::vector<std::uint8_t>(indices, indices + 8)),
              (std::vector<std::uint8_t>{1, 2, 2, 2, 3, 0, 0, 0}));
}

}  // namespace
