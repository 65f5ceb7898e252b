// The strip codings on their own: TIFF LZW and PackBits.

#include <random>

#include <gtest/gtest.h>

#include "PackBits.h"
#include "TiffLzw.h"

namespace {

using qv::tiff::PackBits;
using qv::tiff::TiffLzwDecoder;
using qv::tiff::TiffLzwEncoder;
using Bytes = std::vector<std::uint8_t>;

// Alternates stretches of runEvery random bytes below range with equally long stretches of 7,
// random first; a runEvery of 0 gives random bytes throughout.
Bytes sample(std::size_t n, unsigned seed, int runEvery, int range) {
    std::mt19937 rng(seed);
    Bytes v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = (runEvery && (i / runEvery) % 2) ? 7 : static_cast<std::uint8_t>(rng() % range);
    return v;
}

struct LzwCase {
    const char* name;
    std::size_t length;
    int runEvery, range;
};

class TiffLzwRoundTrip : public testing::TestWithParam<LzwCase> {};

TEST_P(TiffLzwRoundTrip, DecodesWhatItEncoded) {
    const auto c = GetParam();
    const Bytes input = sample(c.length, 11, c.runEvery, c.range);
    Bytes coded;
    auto encoder = std::make_unique<TiffLzwEncoder>();
    encoder->encode(input, coded);
    EXPECT_LE(coded.size(), TiffLzwEncoder::worstCase(input.size()));
    ASSERT_GE(coded.size(), 2u);
    // The clear code 256 in nine bits is 1 0000 0000, so its top eight bits make 0x80.
    EXPECT_EQ(coded[0], 0x80) << "the clear code comes first";
    auto decoder = std::make_unique<TiffLzwDecoder>();
    // The capacity exceeds the input by 100 bytes, so the decoder has to stop at the end of the
    // data and not because the room is used up.
    const auto result = decoder->decode(coded, input.size() + 100);
    EXPECT_TRUE(result.ok);
    ASSERT_EQ(result.produced, input.size());
    EXPECT_TRUE(std::equal(input.begin(), input.end(), decoder->output()));
}

// The empty case still yields a clear code and an end. The noise case has far more codes than the
// 4096 that twelve bits can number, so the table must be cleared in midstream.
INSTANTIATE_TEST_SUITE_P(Strips, TiffLzwRoundTrip,
                         testing::Values(LzwCase{"empty", 0, 0, 256}, LzwCase{"one", 1, 0, 256},
                                         LzwCase{"noise", 100000, 0, 256},
                                         LzwCase{"fewValues", 80000, 0, 3},
                                         LzwCase{"runs", 150000, 41, 256},
                                         LzwCase{"longRuns", 90000, 9000, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TiffLzwDecoder, StopsAtTheCapacityAndAtBadCodes) {
    const Bytes input = sample(20000, 3, 17, 256);
    Bytes coded;
    TiffLzwEncoder encoder;
    encoder.encode(input, coded);
    TiffLzwDecoder decoder;
    // Running into the capacity counts as success: the first 500 bytes are delivered and ok stays
    // true.
    auto result = decoder.decode(coded, 500);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.produced, 500u);
    EXPECT_TRUE(std::equal(input.begin(), input.begin() + 500, decoder.output()));
    // Clear (256), 'A', then 400, beyond the next free code 258.
    const Bytes bad = {0x80, 0x10, 0x72, 0x00};
    // Read in groups of nine bits from the top, the bytes give 100000000, 001000001 and 110010000,
    // that is 256, 65 and 400.
    result = decoder.decode(bad, 100);
    EXPECT_FALSE(result.ok);
    // The old coding (least significant bit first) is not read.
    EXPECT_FALSE(decoder.decode(Bytes{0x00, 0x01, 0x02}, 100).ok);
}

struct PackCase {
    const char* name;
    Bytes row;
    Bytes coded;
};

class PackBitsRows : public testing::TestWithParam<PackCase> {};

TEST_P(PackBitsRows, EncodeAsDescribedAndDecodeBack) {
    const auto& c = GetParam();
    Bytes coded;
    PackBits::encodeRow(c.row, coded);
    EXPECT_EQ(coded, c.coded);
    EXPECT_LE(coded.size(), PackBits::worstCase(c.row.size()));
    // The buffer has ten spare bytes, but decode is told the row's own size as its capacity.
    Bytes out(c.row.size() + 10);
    EXPECT_EQ(PackBits::decode(coded, out.data(), c.row.size()), c.row.size());
    EXPECT_TRUE(std::equal(c.row.begin(), c.row.end(), out.begin()));
}

Bytes repeat(std::size_t n, std::uint8_t v) {
    return Bytes(n, v);
}
// Neighbouring bytes differ, so the encoder finds no run in them.
Bytes counting(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i);
    return b;
}
Bytes join(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const auto& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

// A leading byte n up to 127 announces n + 1 literal bytes, and one above 128 repeats the next
// byte 257 - n times: 0xFF means 2 and 0x81 means 128. Hence 130 equal bytes split into 128 and 2,
// and 130 differing ones into literals of the same lengths.
INSTANTIATE_TEST_SUITE_P(
    Rows, PackBitsRows,
    testing::Values(PackCase{"single", {5}, {0, 5}}, PackCase{"pair", {5, 5}, {0xFF, 5}},
                    PackCase{"literalThenRun", {1, 2, 3, 3, 3}, {1, 1, 2, 0xFE, 3}},
                    PackCase{"runThenLiteral", {9, 9, 9, 1, 2}, {0xFE, 9, 1, 1, 2}},
                    PackCase{"runOf128", repeat(128, 4), {0x81, 4}},
                    PackCase{"runOf130", repeat(130, 4), {0x81, 4, 0xFF, 4}},
                    PackCase{"literalOf130", counting(130),
                             join({{127}, counting(128), {1, 128, 129}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackBitsDecode, StopsAtTheCapacityAndSkips128) {
    Bytes out(8 + 4, 0xEE);
    // 128 is passed over, then 0xF0 asks for 257 - 240 = 17 copies of 1, of which 8 fit; the ninth
    // byte must keep its 0xEE.
    EXPECT_EQ(PackBits::decode(Bytes{128, 0xF0, 1, 1, 2, 3, 4, 5}, out.data(), 8), 8u);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 9), (Bytes{1, 1, 1, 1, 1, 1, 1, 1, 0xEE}));
    // The leading 5 announces six bytes, but two are left, and just those are counted.
    EXPECT_EQ(PackBits::decode(Bytes{5, 1, 2}, out.data(), 8), 2u)
        << "a literal cut off by the end of the strip";
}

}  // namespace
