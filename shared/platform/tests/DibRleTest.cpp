// The RLE pixel streams of DIBs: what each code does to a small picture, and
// that damaged streams are cut at the picture's and the stream's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DibRle.h"

namespace {

// Decodes into a zeroed picture of 4 × 3 pixels (rows bottom-up as stored)
// and gives the rows as digits, one row a line, stored order.
std::string decode(const std::vector<std::uint8_t>& stream, int bits) {
    constexpr int kWidth = 4, kHeight = 3;
    const std::size_t stride = 4;  // both depths fit into 4 bytes a row
    std::vector<std::uint8_t> pixels(stride * kHeight + 4, 0xEE);  // 4 guard bytes
    std::fill(pixels.begin(), pixels.begin() + stride * kHeight, 0);
    qv::decodeRle(stream.data(), stream.size(), bits, kWidth, kHeight, stride, pixels.data());
    for (std::size_t i = stride * kHeight; i < pixels.size(); ++i)
        EXPECT_EQ(pixels[i], 0xEE) << "written past the picture";
    std::string rows;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* row = pixels.data() + stride * std::size_t(y);
            const int v = bits == 8 ? row[x] : (x & 1) ? (row[x / 2] & 15) : (row[x / 2] >> 4);
            rows += static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
        }
        rows += '\n';
    }
    return rows;
}

TEST(DibRle, CodesOfBothDepths) {
    const struct {
        const char* what;
        int bits;
        std::vector<std::uint8_t> stream;
        const char* rows;
    } cases[] = {
        {"run, line end, run", 8, {3, 7, 0, 0, 2, 5, 0, 1}, "7770\n5500\n0000\n"},
        {"absolute run padded to a word", 8, {0, 3, 1, 2, 3, 0, 2, 9, 0, 1}, "1239\n0000\n0000\n"},
        {"delta right 1 and up 1", 8, {1, 4, 0, 2, 1, 1, 1, 6, 0, 1}, "4000\n0060\n0000\n"},
        {"end of picture stops early", 8, {1, 1, 0, 1, 4, 9}, "1000\n0000\n0000\n"},
        {"RLE4 run alternates its nibbles", 4, {4, 0x5A, 0, 1}, "5a5a\n0000\n0000\n"},
        {"RLE4 absolute run", 4, {0, 3, 0x12, 0x30, 0, 1}, "1230\n0000\n0000\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.stream, c.bits), c.rows) << c.what;
}

TEST(DibRle, DamagedStreamsAreCutAtTheEdges) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> stream;
        const char* rows;
    } cases[] = {
        {"run past the row end", {9, 3, 0, 0, 1, 2}, "3333\n2000\n0000\n"},
        {"absolute run past the row end", {0, 6, 1, 2, 3, 4, 5, 6, 1, 8}, "1234\n0000\n0000\n"},
        {"delta out of the picture", {0, 2, 9, 9, 1, 5}, "0000\n0000\n0000\n"},
        {"line ends past the last row", {0, 0, 0, 0, 0, 0, 0, 0, 4, 1}, "0000\n0000\n0000\n"},
        {"absolute run cut by the stream's end", {0, 4, 7, 8}, "7800\n0000\n0000\n"},
        {"delta cut by the stream's end", {1, 3, 0, 2, 1}, "3000\n0000\n0000\n"},
        {"half a code", {2}, "0000\n0000\n0000\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.stream, 8), c.rows) << c.what;
}

}  // namespace
