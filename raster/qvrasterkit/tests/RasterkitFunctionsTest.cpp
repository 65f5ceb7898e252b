// The DIB functions on small pictures built here: header rules, row ends,
// bit orders, halving, RLE streams, crops, depth conversions, colour reduction
// and the library's failure messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ByteSource.h"
#include "DeviceBitmap.h"
#include "DibReader.h"
#include "DibTestSupport.h"
#include "LogicalPalette.h"
#include "ProgressWindow.h"
#include "TestPaths.h"
#include "platform/PlainLibrary.h"
#include "qvrasterkit.h"

using namespace qv;
using namespace qv::rktest;

namespace {

// All channels differ within each colour, so swapped red and blue would show up.
const std::vector<Colour> kTwo = {{10, 20, 30}, {200, 210, 220}};

// Gives n colours that differ from each other for n up to 256, since blue falls by one per entry.
// Example: ramp(5)[2] is (127, 14, 253). Green wraps from entry 37 on (259 becomes 3), and the max
// keeps ramp(1) from dividing by zero.
std::vector<Colour> ramp(int n) {
    std::vector<Colour> t;
    for (int i = 0; i < n; ++i)
        t.push_back(Colour{std::uint8_t(i * 255 / std::max(1, n - 1)), std::uint8_t(i * 7),
                           std::uint8_t(255 - i)});
    return t;
}

// Takes over the handle a library function returns, so that the block is released with the scope.
// A null handle gives an object that fails ASSERT_TRUE.
GlobalMemory own(HDIB dib) {
    return GlobalMemory(dib);
}

// Overwrites a field of a finished DIB with the low bytes of value. The offset is not checked
// against the block size. Fields of two bytes need bytes = 2, or the write runs into the next
// field.
void setHeaderField(HDIB dib, std::size_t offset, std::uint32_t value, int bytes = 4) {
    GlobalLockGuard lock(dib);
    std::memcpy(lock.data() + offset, &value, std::size_t(bytes));
}

}  // namespace

// Loads the shared library at run time, because the ordinals can only be looked up there and not
// through the linked names.
TEST(RasterkitLibrary, ExportsAllFunctionsAtTheirOrdinals) {
    PlainLibrary lib;
    ASSERT_TRUE(lib.load((qv::testing::binDir() + QStringLiteral("/qvrasterkit.so"))))
        << lib.errorString().toStdString();
    const std::map<int, const char*> expected = {{1, "WEP"},
                                                 {2, "GetDIBWidth"},
                                                 {3, "GetDIBHeight"},
                                                 {4, "GetDIBBitPerPixel"},
                                                 {5, "GetColorsInPalette"},
                                                 {6, "CreateDIBPalette"},
                                                 {7, "DrawDIB"},
                                                 {8, "StretchDIB"},
                                                 {9, "DrawDDB"},
                                                 {10, "StretchDDB"},
                                                 {11, "IsBMPFile"},
                                                 {12, "ReadDIB"},
                                                 {13, "WriteDIB"},
                                                 {14, "DIBtoDDB"},
                                                 {15, "DDBtoDIB"},
                                                 {16, "CopyDIB"},
                                                 {17, "CropDIB"},
                                                 {18, "RLEtoDIB"},
                                                 {19, "GrayDIB"},
                                                 {21, "ReduceColors"},
                                                 {22, "DIBGetVersion"},
                                                 {24, "SmallSizeDIB"},
                                                 {25, "DIB1To4"},
                                                 {26, "DIB1To8"},
                                                 {27, "DIB1To24"},
                                                 {28, "DIB4To8"},
                                                 {29, "DIB4To24"},
                                                 {30, "DIB8To24"},
                                                 {31, "DIB4To1"},
                                                 {32, "DIB8To1"},
                                                 {33, "DIB8To4"},
                                                 {34, "DIB24To1"},
                                                 {35, "DIB24To4"},
                                                 {36, "DIB24To8"},
                                                 {37, "GetDIBBits"},
                                                 {91, "DlgConversion"}};
    // 19 entries for 1 to 19, two for 21 and 22, 14 for 24 to 37, and 91. A repeated ordinal in
    // the map would be dropped silently and shows up here.
    ASSERT_EQ(expected.size(), 36u);
    for (const auto& [ordinal, name] : expected) {
        void* byOrdinal = lib.procAddress(ordinal);
        // The null check is needed as well as the comparison: two failed lookups would be equal
        // and pass.
        EXPECT_NE(byOrdinal, nullptr) << ordinal;
        EXPECT_EQ(byOrdinal, lib.procAddress(name)) << name;
    }
    // Samples from the gaps in the numbering; these ordinals have to stay empty.
    for (int unassigned : {20, 23, 38, 90}) EXPECT_EQ(lib.procAddress(unassigned), nullptr);
    // The function type has to match the real signature of the ordinal, since nothing checks it on
    // the call. 22 is DIBGetVersion and 1 is WEP.
    auto version = lib.function<std::uint16_t (*)()>(22);
    EXPECT_EQ(version(), 0x1000);
    EXPECT_EQ(lib.function<int (*)(int)>(1)(12345), 1);
}

// --- failures -----------------------------------------------------------------

struct NullCase {
    const char* label;
    std::function<bool()> call;  // true when the result is null / 0
    const char* message;         // nullptr: no message
};

// Calls the functions with null and compares the whole message text. Odd spellings such as
// "DIB24to8" are part of what is expected, so a tidied text in the library breaks this test.
TEST(RasterkitFailures, NullHandlesAreRefusedWithTheFunctionsName) {
    // Where several arguments are null, the text tells which check comes first: DrawDIB without
    // painter and DIB complains about the DIB. WriteDIB gets a file name, so that only the DIB is
    // at fault.
    const std::vector<NullCase> cases = {
        {"width", [] { return GetDIBWidth(nullptr) == 0; }, "GetDIBWidth: Keine DIB vorhanden!"},
        {"height", [] { return GetDIBHeight(nullptr) == 0; }, "GetDIBHeight: Keine DIB vorhanden!"},
        {"bpp", [] { return GetDIBBitPerPixel(nullptr) == 0; },
         "GetDIBBitPerPixel: Keine DIB vorhanden!"},
        {"colours", [] { return GetColorsInPalette(nullptr) == 0; }, nullptr},
        {"bits", [] { return GetDIBBits(nullptr) == nullptr; }, nullptr},
        {"palette", [] { return CreateDIBPalette(nullptr) == nullptr; },
         "CreateDIBPalette: Keine DIB vorhanden!"},
        {"draw", [] { return DrawDIB(nullptr, nullptr, nullptr, 0, 0) == 0; },
         "DrawDIB: Keine DIB vorhanden!"},
        {"stretch", [] { return StretchDIB(nullptr, nullptr, nullptr, 0, 0, 1, 1) == 0; },
         "StretchDIB: Keine DIB vorhanden!"},
        {"drawddb", [] { return DrawDDB(nullptr, nullptr, nullptr, 0, 0) == 0; },
         "DrawDDB: Keine DDB vorhanden!"},
        {"stretchddb", [] { return StretchDDB(nullptr, nullptr, nullptr, 0, 0, 1, 1) == 0; },
         "StretchDDB: Keine DDB vorhanden!"},
        {"isbmp", [] { return IsBMPFile(nullptr) == 0; }, nullptr},
        {"read", [] { return ReadDIB(nullptr) == nullptr; }, "ReadDIB: Keine Dateiname vorhanden!"},
        {"write", [] { return WriteDIB("x.bmp", nullptr) == 0; }, "WriteDIB: Keine DIB vorhanden!"},
        {"toddb", [] { return DIBtoDDB(nullptr, nullptr) == nullptr; },
         "DIBtoDDB: Keine DIB vorhanden!"},
        {"fromddb", [] { return DDBtoDIB(nullptr, nullptr, 0, 0) == nullptr; },
         "DDBtoDIB: Keine DDB vorhanden!"},
        {"copy", [] { return CopyDIB(nullptr) == nullptr; }, "CopyDIB: Keine DIB vorhanden!"},
        {"crop", [] { return CropDIB(nullptr, 0, 0, 1, 1) == nullptr; },
         "CropDIB: Keine DIB vorhanden!"},
        {"rle", [] { return RLEtoDIB(nullptr) == nullptr; }, "RLEtoDIB: Keine DIB vorhanden!"},
        {"gray", [] { return GrayDIB(nullptr) == nullptr; }, "GrayDIB: Keine DIB vorhanden!"},
        {"reduce", [] { return ReduceColors(nullptr, 8, 3) == nullptr; },
         "ReduceColors: Keine DIB vorhanden!"},
        {"small", [] { return SmallSizeDIB(nullptr) == nullptr; },
         "SmallSizeDIB: Keine DIB vorhanden!"},
        {"1to4", [] { return DIB1To4(nullptr) == nullptr; }, "DIB1To4: Keine DIB vorhanden!"},
        {"1to8", [] { return DIB1To8(nullptr) == nullptr; }, "DIB1To8: Keine DIB vorhanden!"},
        {"1to24", [] { return DIB1To24(nullptr) == nullptr; }, "DIB1To24: Keine DIB vorhanden!"},
        {"4to8", [] { return DIB4To8(nullptr) == nullptr; }, "DIB4To8: Keine DIB vorhanden!"},
        {"4to24", [] { return DIB4To24(nullptr) == nullptr; }, "DIB4To24: Keine DIB vorhanden!"},
        {"8to24", [] { return DIB8To24(nullptr) == nullptr; }, "DIB8To24: Keine DIB vorhanden!"},
        {"4to1", [] { return DIB4To1(nullptr) == nullptr; }, "DIB4To1: Keine DIB vorhanden!"},
        {"8to1", [] { return DIB8To1(nullptr) == nullptr; }, "DIB8To1: Keine DIB vorhanden!"},
        {"8to4", [] { return DIB8To4(nullptr) == nullptr; }, "DIB8To4: Keine DIB vorhanden!"},
        {"24to1", [] { return DIB24To1(nullptr) == nullptr; }, "DIB24To1: Keine DIB vorhanden!"},
        {"24to4", [] { return DIB24To4(nullptr) == nullptr; }, "DIB24To4: Keine DIB vorhanden!"},
        {"24to8", [] { return DIB24To8(nullptr, 0) == nullptr; }, "DIB24to8: Keine DIB vorhanden!"},
    };
    for (const NullCase& c : cases) {
        // A fresh log per case keeps the texts of earlier cases out of the comparison.
        MessageLog log;
        EXPECT_TRUE(c.call()) << c.label;
        // Rows without a text demand silence, not just a null result: these functions report
        // failure through their return value alone.
        if (c.message)
            EXPECT_EQ(log.joined(), QString::fromUtf8(c.message)) << c.label;
        else
            EXPECT_TRUE(log.texts().isEmpty()) << c.label << ": " << log.joined().toStdString();
        EXPECT_TRUE(log.captionsOk()) << c.label;
    }
}

// One refusal: a valid DIB of the given depth is built, then its header size and compression are
// overwritten, so that the call meets exactly one kind of DIB it does not take.
struct RefusalCase {
    const char* label;
    int bits;
    // 40 is the normal header and 12 the OS/2 one. Only the size field changes; the block behind
    // it keeps the layout of a 40-byte header.
    std::uint32_t headerSize;
    std::uint32_t compression;
    // Functions with more arguments or another return type are wrapped in a lambda to fit this
    // signature.
    std::function<HDIB(HDIB)> call;
    const char* message;
};

// Each case expects a null result and exactly one message. A second message would appear in the
// joined text behind a separator and fail the comparison.
TEST(RasterkitFailures, WrongKindsAreRefusedWithTheirTexts) {
    // The name in a text is not always that of the called function. DIB8To1 on a 4-bit DIB reports
    // DIB8To24, because the refusal comes from the step it goes through first.
    const std::vector<RefusalCase> cases = {
        {"1to4 depth", 4, 40, 0, DIB1To4, "DIB1To4: Es liegt keine 1-Bit-DIB vor!"},
        {"4to8 depth", 8, 40, 0, DIB4To8, "DIB4To8: Es liegt keine 4-Bit-DIB vor!"},
        {"4to8 rle", 4, 40, 2, DIB4To8, "DIB4to8: Es liegt eine RLE-DIB vor!"},
        {"8to24 depth", 4, 40, 0, DIB8To24, "DIB8To24: Es liegt keine 8-Bit-DIB vor!"},
        {"8to24 rle", 8, 40, 1, DIB8To24, "DIB8To24: Es liegt eine RLE-DIB vor!"},
        {"24to1 depth", 8, 40, 0, DIB24To1, "_DIB24To1: Es liegt keine 24-Bit-DIB vor!"},
        {"24to4 depth", 8, 40, 0, DIB24To4, "_DIB24To4: Es liegt keine 24-Bit-DIB vor!"},
        {"8to1 via 8to24", 4, 40, 0, DIB8To1, "DIB8To24: Es liegt keine 8-Bit-DIB vor!"},
        {"24to8 depth", 8, 40, 0, [](HDIB d) { return DIB24To8(d, 0); },
         "DIB24to8: Keine 24-Bit-DIB!"},
        {"reduce depth", 8, 40, 0, [](HDIB d) { return ReduceColors(d, 8, 0); },
         "ReduceColors: Bitmap ist bereits reduziert!"},
        {"reduce bpp", 24, 40, 0, [](HDIB d) { return ReduceColors(d, 9, 0); },
         "ReduceColors: uBPP > 8!"},
        {"reduce rle", 24, 40, 1, [](HDIB d) { return ReduceColors(d, 8, 0); },
         "ReduceColors: Keine Unterstützung für RLE-Bitmaps!"},
        {"reduce os2", 24, 12, 0, [](HDIB d) { return ReduceColors(d, 8, 0); },
         "ReduceColors: Keine Unterstützung für OS/2-Bitmaps!"},
        {"crop rle", 8, 40, 1, [](HDIB d) { return CropDIB(d, 0, 0, 1, 1); },
         "CropDIB: Keine Unterstützung für RLE-Bitmaps!"},
        {"crop os2", 8, 12, 0, [](HDIB d) { return CropDIB(d, 0, 0, 1, 1); },
         "CropDIB: Keine Unterstützung für OS/2-Bitmaps!"},
        {"gray rle", 24, 40, 1, GrayDIB, "GrayDIB: Keine Unterstützung für RLE-Bitmaps!"},
        {"gray os2", 24, 12, 0, GrayDIB, "GrayDIB: Keine Unterstützung für OS/2-Bitmaps!"},
        {"small rle", 8, 40, 1, SmallSizeDIB, "SmallSizeDIB: Es liegt eine RLE-DIB vor!"},
        {"small os2", 8, 12, 0, SmallSizeDIB,
         "SmallSizeDIB: Keine Unterstützung für OS/2-Bitmaps!"},
        {"rle plain", 8, 40, 0, RLEtoDIB, "RLEtoDIB: Es liegt keine RLE-Bitmap vor!"},
        {"rle os2", 8, 12, 1, RLEtoDIB, "RLEtoDIB: Keine Unterstützung für OS/2-Bitmaps!"},
        {"1to4 os2", 1, 12, 0, DIB1To4, "DIB1To4: Keine Unterstützung für OS/2-Bitmaps!"},
        {"24to1 os2", 24, 12, 0, DIB24To1, "_DIB24To1: Keine Unterstützung für OS/2-Bitmaps!"},
        {"24to4 os2", 24, 12, 0, DIB24To4, "_DIB24To4: Keine Unterstützung für OS/2-Bitmaps!"},
        {"palette os2", 8, 12, 0,
         [](HDIB d) { return reinterpret_cast<HDIB>(CreateDIBPalette(d)); },
         "CreateDIBPalette: Keine Unterstützung von OS/2 DIBs!"},
    };
    for (const RefusalCase& c : cases) {
        // Depths below 24 bits get a full table, 16 entries for 4 bits; 24-bit DIBs get none.
        GlobalMemory dib =
            makeDib(4, 3, c.bits, c.bits < 24 ? ramp(1 << c.bits) : std::vector<Colour>{},
                    [](int x, int y) { return std::uint32_t(x + y); });
        // The header is changed after building, since makeDib itself produces a 40-byte header.
        // Offset 0 is the header size, 16 the compression.
        setHeaderField(dib.get(), 0, c.headerSize);
        setHeaderField(dib.get(), 16, c.compression);
        MessageLog log;
        EXPECT_EQ(c.call(dib.get()), nullptr) << c.label;
        EXPECT_EQ(log.joined(), QString::fromUtf8(c.message)) << c.label;
        EXPECT_TRUE(log.captionsOk()) << c.label;
    }
}

// Header fields that would overflow stride × height, or tables and pixels that
// lie outside the block, are refused rather than wrapped around.
TEST(RasterkitFailures, InconsistentBlocksAreRefusedNotRead) {
    struct Case {
        const char* label;
        std::size_t offset;
        std::uint32_t value;
    };
    // In 32 bits, 0x40000000 pixels of 8 bits wrap to a row length of 0. 0xFFFFFFF0 is -16 when
    // signed, and 0x80000000 is the lowest value, whose negation does not fit. A table of
    // 0x10000000 entries would need 1 GiB. 16 and 32 are depths these functions do not take.
    const std::vector<Case> cases = {{"huge width", 4, 0x40000000},
                                     {"huge height", 8, 0x40000000},
                                     {"negative width", 4, 0xFFFFFFF0},
                                     {"negative height", 8, 0x80000000},
                                     {"huge table", 32, 0x10000000},
                                     {"16 bits", 14, 16},
                                     {"32 bits", 14, 32}};
    // Functions that reach the pixels by different ways; each has to notice the bad field for
    // itself.
    const std::vector<std::function<HDIB(HDIB)>> calls = {
        DIB8To24,
        SmallSizeDIB,
        GrayDIB,
        DIB8To1,
        DIB8To4,
        [](HDIB d) { return CropDIB(d, 0, 0, 2, 2); },
        [](HDIB d) { return reinterpret_cast<HDIB>(DIBtoDDB(d, nullptr)); }};
    for (const Case& c : cases) {
        GlobalMemory dib = makeDib(4, 3, 8, ramp(256), [](int x, int) { return std::uint32_t(x); });
        // The bit count at offset 14 is two bytes wide, with the compression directly behind it at
        // 16.
        setHeaderField(dib.get(), c.offset, c.value, c.offset == 14 ? 2 : 4);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            MessageLog log;
            EXPECT_EQ(calls[i](dib.get()), nullptr) << c.label << " call " << i;
            // Only the number of messages is checked, as the text differs from function to
            // function.
            EXPECT_EQ(log.texts().size(), 1) << c.label << " call " << i;
        }
    }
    // A block shorter than its header says.
    GlobalMemory small = GlobalMemory::allocate(60);
    {
        // The inner block unlocks the memory before GrayDIB gets the handle.
        GlobalLockGuard lock(small.get());
        // The last value packs one plane in the low half and 24 bits in the high half. 100 × 100
        // such pixels need 30000 bytes, but only 20 follow the header.
        const std::uint32_t header[] = {40, 100, 100, 0x00180001};
        std::memcpy(lock.data(), header, sizeof header);
    }
    MessageLog log;
    EXPECT_EQ(GrayDIB(small.get()), nullptr);
    EXPECT_EQ(log.joined(), QStringLiteral("GrayDIB: Ungültige DIB-Daten!"));
}

// --- header queries -------------------------------------------------------------

TEST(RasterkitQueries, HeaderFieldsColourCountsAndBits) {
    struct Case {
        int bits;
        std::uint32_t tableEntries;
        int expectedColours;
    };
    // The count follows the table that is there, not the depth: a 4-bit DIB with 5 entries reports
    // 5, and a 24-bit DIB may have 3.
    for (const Case& c : std::vector<Case>{
             {1, 2, 2}, {4, 16, 16}, {4, 5, 5}, {8, 256, 256}, {24, 0, 0}, {24, 3, 3}}) {
        GlobalMemory dib =
            makeDib(7, 5, c.bits, ramp(int(c.tableEntries)), [](int, int) { return 0u; });
        EXPECT_EQ(GetDIBWidth(dib.get()), 7);
        EXPECT_EQ(GetDIBHeight(dib.get()), 5);
        EXPECT_EQ(GetDIBBitPerPixel(dib.get()), c.bits);
        // These two queries take the address of the header instead of the handle, so the block has
        // to stay locked while they run.
        GlobalLockGuard lock(dib.get());
        EXPECT_EQ(GetColorsInPalette(lock.data()), c.expectedColours);
        // The pixels start right behind the table: 5 entries of 4 bytes put them at 40 + 20 = 60.
        EXPECT_EQ(GetDIBBits(lock.data()), lock.data() + 40 + 4 * c.expectedColours);
    }
    // biClrUsed 0 means a full table below 24 bits.
    GlobalMemory dib = makeDib(2, 2, 4, ramp(16), [](int, int) { return 0u; });
    // Offset 32 is the number of colours used. The table itself stays, so 0 has to be read as 1 <<
    // 4 = 16 entries.
    setHeaderField(dib.get(), 32, 0);
    GlobalLockGuard lock(dib.get());
    EXPECT_EQ(GetColorsInPalette(lock.data()), 16);
    // An address that cannot be read gives 0, not a crash.
    EXPECT_EQ(GetColorsInPalette(reinterpret_cast<const void*>(std::uintptr_t{16})), 0);
    EXPECT_EQ(GetDIBBits(reinterpret_cast<const void*>(std::uintptr_t{16})), nullptr);
}

// --- row ends, bit orders, halving ----------------------------------------------

TEST(RasterkitRows, OddWidthRowEndsStayZeroAndSourcePaddingIsSkipped) {
    // All these widths leave row ends at 24 bits, from 1 byte (width 1: 3 of 4 used) to 3 bytes
    // (width 7: 21 of 24). Width 4 would fill its 12 bytes exactly and test nothing.
    for (int width : {1, 2, 3, 5, 7}) {
        // The largest values, 3 × 50 for green and 6 × 40 for red, stay below 256, so no channel
        // carries into the next.
        GlobalMemory dib = makeDib(width, 4, 24, {}, [](int x, int y) {
            return std::uint32_t((x * 40) << 16 | (y * 50) << 8 | 77);
        });
        {  // Garbage in the source's row ends must not reach the result.
            GlobalLockGuard lock(dib.get());
            // Rows are rounded up to whole 32-bit words: width 5 has 120 bits, which gives 4 words
            // or 16 bytes. There is no table, so row y begins at 40 + y * stride.
            const std::size_t stride = (std::size_t(width) * 24 + 31) / 32 * 4;
            for (int y = 0; y < 4; ++y)
                for (std::size_t i = std::size_t(width) * 3; i < stride; ++i)
                    lock.data()[40 + y * stride + i] = 0xAB;
        }
        // Both settings are run because they take different ways: 1 computes grey values directly,
        // 0 goes through the four-step colour reduction.
        for (int grey : {1, 0}) {
            MessageLog log;
            GlobalMemory out = own(DIB24To8(dib.get(), grey));
            ASSERT_TRUE(out) << log.joined().toStdString();
            for (int y = 0; y < 4; ++y) {
                const auto row = rowBytes(out.get(), y);
                // The result has one byte per pixel, so everything from index width on is row end.
                for (std::size_t i = std::size_t(width); i < row.size(); ++i)
                    EXPECT_EQ(row[i], 0) << "width " << width << " grey " << grey << " row " << y;
            }
        }
    }
}

// The leftmost pixel is the highest bit of the byte, and has to become the high nibble. The bits
// 1,0,1,1,0,0,1,0 pair up as 10, 11, 00, 10, which are the four expected bytes.
TEST(RasterkitRows, Dib1To4KeepsTheBitOrderInNibbles) {
    const std::uint8_t pattern = 0b10110010;
    GlobalMemory dib =
        makeDib(8, 1, 1, kTwo, [&](int x, int) { return std::uint32_t((pattern >> (7 - x)) & 1); });
    GlobalMemory out = own(DIB1To4(dib.get()));
    ASSERT_TRUE(out);
    const auto row = rowBytes(out.get(), 0);
    EXPECT_EQ(std::vector<std::uint8_t>(row.begin(), row.begin() + 4),
              (std::vector<std::uint8_t>{0x10, 0x11, 0x00, 0x10}));
    const DibFacts f = factsOf(out.get());
    EXPECT_EQ(f.bits, 4);
    // The new table is full size, with the old colour count kept as the number of important
    // colours. The entries added behind the two old ones are black.
    EXPECT_EQ(f.clrUsed, 16u);
    EXPECT_EQ(f.clrImportant, 2u);
    // This conversion keeps 2835 here, while cropping, RLE decoding and median cut reduction are
    // expected to give 2953.
    EXPECT_EQ(f.xPels, 2835);
    EXPECT_EQ(f.table[0], kTwo[0]);
    EXPECT_EQ(f.table[1], kTwo[1]);
    EXPECT_EQ(f.table[2], Colour{});
}

TEST(RasterkitRows, SmallSizeTakesEveryOtherPixelOfEveryOtherRow) {
    struct Case {
        int bits, width, height, expectedWidth;
    };
    // Odd sizes round down: 9 pixels become 4 and 5 rows become 2, so a last odd column or row is
    // dropped. Width 33 needs a second 32-bit word for one bit.
    for (const Case& c : std::vector<Case>{
             {1, 20, 5, 10}, {4, 6, 4, 3}, {8, 9, 3, 4}, {24, 5, 6, 2}, {1, 33, 2, 16}}) {
        // The squared term makes the steps between neighbours uneven, so that a wrong column is
        // more likely to show. At 24 bits v reaches 44 in these cases, and 44 × 5 = 220 still fits
        // its channel.
        auto value = [&](int x, int y) {
            const std::uint32_t v = std::uint32_t(x * 7 + y * 3 + (x * x) % 5);
            return c.bits == 24 ? v * 0x010305 : v % (1u << c.bits);
        };
        GlobalMemory dib = makeDib(c.width, c.height, c.bits,
                                   c.bits < 24 ? ramp(1 << c.bits) : std::vector<Colour>{}, value);
        GlobalMemory out = own(SmallSizeDIB(dib.get()));
        ASSERT_TRUE(out);
        const DibFacts f = factsOf(out.get());
        EXPECT_EQ(f.width, c.expectedWidth);
        EXPECT_EQ(f.height, c.height / 2);
        EXPECT_EQ(f.bits, c.bits);
        EXPECT_EQ(f.xPels, 2835);
        // Rows count in stored order, so the picture is thinned out from the bottom: of 5 rows,
        // stored rows 0 and 2 remain.
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                EXPECT_EQ(rawPixel(out.get(), x, y), value(2 * x, 2 * y))
                    << c.bits << " bits x " << x << " y " << y;
    }
}

// --- RLE ------------------------------------------------------------------------

struct RleCase {
    const char* label;
    int bits, width, height;
    // Raw codes, mostly pairs of count and value. A count of 0 introduces a command: 0 ends the
    // line, 1 ends the picture, 2 moves by the next two bytes, and 3 or more copies that many
    // pixels, filled up to an even number of bytes.
    std::vector<std::uint8_t> stream;
    std::vector<std::vector<int>> rows;  // stored order, bottom row first
};

// Writes an RLE DIB by hand: header, full table, then the stream. The compressed data has no fixed
// row length, so the block size follows from the stream.
GlobalMemory makeRle(const RleCase& c) {
    // 4 bytes for each of 1 << bits entries: 1024 for 8 bits, 64 for 4 bits.
    const std::size_t tableBytes = 4u << c.bits;
    GlobalMemory dib = GlobalMemory::allocate(40 + tableBytes + c.stream.size());
    GlobalLockGuard lock(dib.get());
    const std::uint32_t h1[] = {40, std::uint32_t(c.width), std::uint32_t(c.height)};
    std::memcpy(lock.data(), h1, 12);
    const std::uint16_t pb[] = {1, std::uint16_t(c.bits)};
    std::memcpy(lock.data() + 12, pb, 4);
    // Compression 1 goes with 8 bits and 2 with 4 bits. The resolution and colour count stay 0, so
    // the values the test finds in the result come from RLEtoDIB.
    const std::uint32_t h2[] = {c.bits == 8 ? 1u : 2u, std::uint32_t(c.stream.size()), 0, 0, 0, 0};
    std::memcpy(lock.data() + 16, h2, 24);
    for (std::size_t i = 0; i < tableBytes / 4; ++i) lock.data()[40 + 4 * i] = std::uint8_t(i);
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!c.stream.empty())
        std::memcpy(lock.data() + 40 + tableBytes, c.stream.data(), c.stream.size());
    return dib;
}

// Pixels the stream does not reach are 0. In the delta case, 1,5 sets column 0 and moves to column
// 1; 0,2,2,1 goes on to column 3 of the next stored row, where 1,6 writes its 6.
TEST(RasterkitRle, StreamsDecodeAndStayInsideThePicture) {
    // Whatever falls outside is dropped and does not spill into the next row. A run of nine 4s in
    // a row of three sets three pixels, and the 8 after the line end starts at column 0. Broken or
    // endless streams still give a picture from the pixels decoded so far. In RLE4, a run of 5
    // with 0x12 alternates 1, 2, 1, 2, 1.
    const std::vector<RleCase> cases = {
        {"rle8 runs and line ends",
         8,
         4,
         2,
         {3, 7, 0, 0, 2, 9, 0, 1},
         {{7, 7, 7, 0}, {9, 9, 0, 0}}},
        {"rle8 absolute with fill byte", 8, 4, 1, {0, 3, 1, 2, 3, 0, 1, 4, 0, 1}, {{1, 2, 3, 4}}},
        {"rle8 delta",
         8,
         4,
         3,
         {1, 5, 0, 2, 2, 1, 1, 6, 0, 1},
         {{5, 0, 0, 0}, {0, 0, 0, 6}, {0, 0, 0, 0}}},
        {"rle8 run past row end", 8, 3, 2, {9, 4, 0, 0, 1, 8, 0, 1}, {{4, 4, 4}, {8, 0, 0}}},
        {"rle8 delta past picture", 8, 2, 2, {0, 2, 200, 200, 1, 3, 0, 1}, {{0, 0}, {0, 0}}},
        {"rle8 line ends past last row", 8, 2, 1, {0, 0, 0, 0, 0, 0, 2, 1}, {{0, 0}}},
        {"rle8 stream cut in absolute run", 8, 4, 1, {0, 6, 1, 2}, {{1, 2, 0, 0}}},
        {"rle8 stream without end", 8, 2, 2, {2, 3}, {{3, 3}, {0, 0}}},
        {"rle4 run alternates nibbles", 4, 5, 1, {5, 0x12, 0, 1}, {{1, 2, 1, 2, 1}}},
        {"rle4 run from odd column", 4, 6, 1, {1, 0x30, 3, 0x45, 0, 1}, {{3, 4, 5, 4, 0, 0}}},
        {"rle4 absolute high nibble first",
         4,
         6,
         1,
         {0, 5, 0x12, 0x34, 0x50, 0, 0, 1},
         {{1, 2, 3, 4, 5, 0}}},
        {"rle4 absolute run past row end",
         4,
         2,
         2,
         {0, 4, 0x12, 0x34, 0, 0, 1, 0x70},
         {{1, 2}, {7, 0}}},
        {"rle4 delta past picture", 4, 3, 2, {0, 2, 1, 5, 2, 0x99, 0, 1}, {{0, 0, 0}, {0, 0, 0}}},
        {"empty stream", 8, 2, 1, {}, {{0, 0}}},
    };
    for (const RleCase& c : cases) {
        GlobalMemory rle = makeRle(c);
        MessageLog log;
        GlobalMemory out = own(RLEtoDIB(rle.get()));
        // Even cut or empty streams have to give a DIB; the log is only there to explain a
        // failure.
        ASSERT_TRUE(out) << c.label << ": " << log.joined().toStdString();
        const DibFacts f = factsOf(out.get());
        EXPECT_EQ(f.compression, 0u);
        EXPECT_EQ(f.xPels, 2953);
        // The source says 0 colours used, and the result spells the number out: 256 or 16.
        EXPECT_EQ(f.clrUsed, 1u << c.bits);
        // Both the expected rows and rawPixel count from the bottom row, so no turning is needed.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(int(rawPixel(out.get(), x, y)), c.rows[std::size_t(y)][std::size_t(x)])
                    << c.label << " x " << x << " row " << y;
    }
}

// --- crop -----------------------------------------------------------------------

TEST(RasterkitCrop, CropsShiftBitsAndClipRectanglesOutsideTheSource) {
    struct Case {
        // The rectangle is given in stored rows: y = 0 is the bottom row of the picture.
        int bits, x, y, w, h;
    };
    // Covers starts inside a byte (bit 3, bit 7, the low nibble), a rectangle larger than the
    // picture on all sides (-5, -2, 30 × 9), ones that overlap a corner or edge, and one at (-100,
    // 50) that misses the picture entirely.
    const std::vector<Case> cases = {{1, 3, 1, 13, 3},    {1, 0, 0, 20, 4},   {1, 7, 2, 1, 1},
                                     {4, 1, 0, 5, 3},     {4, 2, 1, 7, 2},    {8, 3, 1, 9, 2},
                                     {24, 2, 2, 5, 3},    {1, -5, -2, 30, 9}, {4, 15, 3, 10, 10},
                                     {8, -100, 50, 4, 4}, {24, 19, -1, 3, 3}};
    for (const Case& c : cases) {
        const int W = 20, H = 5;
        auto value = [&](int x, int y) {
            // Mixing x and y with an exclusive or keeps rows from being shifted copies of each
            // other. At 24 bits the product can pass 0xFFFFFF, hence the mask, which is applied
            // after the multiplication.
            const std::uint32_t v = std::uint32_t((x * 5 + y * 11) ^ (x * y));
            return c.bits == 24 ? v * 0x030507 & 0xFFFFFF : v % (1u << c.bits);
        };
        GlobalMemory dib =
            makeDib(W, H, c.bits, c.bits < 24 ? ramp(1 << c.bits) : std::vector<Colour>{}, value);
        MessageLog log;
        GlobalMemory out = own(CropDIB(dib.get(), c.x, c.y, c.w, c.h));
        ASSERT_TRUE(out) << log.joined().toStdString();
        const DibFacts f = factsOf(out.get());
        // The result has the requested size, not the size of the overlap with the source.
        EXPECT_EQ(f.width, c.w);
        EXPECT_EQ(f.height, c.h);
        EXPECT_EQ(f.xPels, 2953);
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const int sx = c.x + x, sy = c.y + y;
                // Pixels outside the source are expected as raw 0: index 0 with a table, black at
                // 24 bits. The crop starting at (19, -1) therefore has source pixels only in its
                // column 0, rows 1 and 2.
                const bool inside = sx >= 0 && sx < W && sy >= 0 && sy < H;
                EXPECT_EQ(rawPixel(out.get(), x, y), inside ? value(sx, sy) : 0u)
                    << c.bits << " bits crop (" << c.x << "," << c.y << ") x " << x << " y " << y;
            }
            // Row ends stay zero.
            const auto row = rowBytes(out.get(), y);
            // Bytes that hold at least one pixel: 13 pixels of 1 bit use 2 bytes, and the rest of
            // the row is filler.
            const std::size_t used = (std::size_t(c.w) * c.bits + 7) / 8;
            for (std::size_t i = used; i < row.size(); ++i) EXPECT_EQ(row[i], 0);
            if (c.w * c.bits % 8) {
                // The last used byte can be partly filled as well. For 13 bits, 5 of its bits
                // count and the mask 0xFF >> 5 = 0x07 picks the three that have to be 0.
                EXPECT_EQ(row[used - 1] & (0xFF >> (c.w * c.bits % 8)), 0);
            }
        }
    }
}

// --- depth conversions ------------------------------------------------------------

TEST(RasterkitDepth, RaisingKeepsEveryColour) {
    struct Case {
        const char* label;
        int bits;
        std::function<HDIB(HDIB)> call;
        int outBits;
    };
    // The widths run with these cases lie around the limits of bytes and 32-bit words, where a
    // loop over packed pixels can go wrong.
    const std::vector<Case> cases = {{"1to4", 1, DIB1To4, 4},    {"1to8", 1, DIB1To8, 8},
                                     {"1to24", 1, DIB1To24, 24}, {"4to8", 4, DIB4To8, 8},
                                     {"4to24", 4, DIB4To24, 24}, {"8to24", 8, DIB8To24, 24}};
    for (const Case& c : cases)
        for (int width : {1, 7, 8, 9, 31, 33}) {
            GlobalMemory dib = makeDib(width, 3, c.bits, ramp(1 << c.bits), [&](int x, int y) {
                // The modulo keeps each index inside the table of 1 << bits colours.
                return std::uint32_t(x * 3 + y) % (1u << c.bits);
            });
            GlobalMemory out = own(c.call(dib.get()));
            ASSERT_TRUE(out) << c.label;
            EXPECT_EQ(factsOf(out.get()).bits, c.outBits);
            // Colours are compared rather than raw values, since 24-bit results hold the colour
            // itself and not an index.
            EXPECT_EQ(rgbTopDown(out.get()), rgbTopDown(dib.get()))
                << c.label << " width " << width;
            for (int y = 0; y < 3; ++y) {
                const auto row = rowBytes(out.get(), y);
                // 33 pixels at 8 bits use 33 bytes of a 36-byte row, which leaves three bytes that
                // have to be 0.
                const std::size_t used = (std::size_t(width) * c.outBits + 7) / 8;
                for (std::size_t i = used; i < row.size(); ++i) EXPECT_EQ(row[i], 0) << c.label;
            }
        }
    // A source with 5 of 16 possible colours: the result has a full table, and the 5 survives only
    // as the number of important colours.
    GlobalMemory four = makeDib(3, 1, 4, ramp(5), [](int x, int) { return std::uint32_t(x); });
    GlobalMemory eight = own(DIB4To8(four.get()));
    const DibFacts f = factsOf(eight.get());
    EXPECT_EQ(f.clrUsed, 256u);
    EXPECT_EQ(f.clrImportant, 5u);
}

// Reference for the diffusion: a working copy changed in place, as described.
std::vector<std::uint32_t> referenceDiffusion(
    HDIB dib, const std::vector<Colour>& palette,
    const std::function<std::uint32_t(int, int, int)>& choose) {
    const DibFacts f = factsOf(dib);
    // Three ints per pixel in the order blue, green, red, as the lowest byte of a raw pixel is
    // blue. Plain ints let a negative error be added before clamping.
    std::vector<int> work;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const std::uint32_t v = rawPixel(dib, x, y);
            work.insert(work.end(), {int(v & 255), int(v >> 8 & 255), int(v >> 16)});
        }
    // Returns a reference into work, which is valid because the vector no longer grows from here
    // on.
    auto at = [&](int x, int y, int k) -> int& {
        return work[(std::size_t(y) * f.width + x) * 3 + k];
    };
    // Clamps after each single addition, so the order of the additions matters. 250 plus an error
    // of 15 becomes 255, and the lost 10 is not made up for by a later negative error.
    auto add = [](int& v, int d) { v = std::clamp(v + d, 0, 255); };
    std::vector<std::uint32_t> out;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            // The value passed on already contains the errors of earlier pixels. The arguments
            // come as blue, green, red, and the lambdas have to name them in that order.
            const std::uint32_t i = choose(at(x, y, 0), at(x, y, 1), at(x, y, 2));
            out.push_back(i);
            const int pal[3] = {palette[i].b, palette[i].g, palette[i].r};
            for (int k = 0; k < 3; ++k) {
                // Division truncates towards zero: for an error of -10 the shares are -30 / 8 = -3
                // and -10 / 4 = -2. A shift to the right would give -4 and -3 and other pixels.
                const int e = at(x, y, k) - pal[k];
                // The right neighbour and the next stored row get 3/8 each, the diagonal one 1/4.
                // An error of 100 is passed on as 37, 37 and 25; the remainder is dropped, as are
                // shares that would leave the picture.
                if (x + 1 < f.width) add(at(x + 1, y, k), 3 * e / 8);
                if (y + 1 < f.height) add(at(x, y + 1, k), 3 * e / 8);
                if (x + 1 < f.width && y + 1 < f.height) add(at(x + 1, y + 1, k), e / 4);
            }
        }
    return out;
}

// Finds the entry with the smallest squared distance. On a tie the lower index wins because only a
// strictly smaller distance replaces the best one, so the order of the palette affects the result.
// An empty palette gives 0.
std::uint32_t nearestOf(const std::vector<Colour>& pal, int r, int g, int b) {
    std::uint32_t best = 0;
    // Larger than any possible distance, which is at most 3 × 255 × 255 = 195075, so the first
    // entry is always taken.
    int bestD = 1 << 30;
    for (std::size_t i = 0; i < pal.size(); ++i) {
        const int d = (r - pal[i].r) * (r - pal[i].r) + (g - pal[i].g) * (g - pal[i].g) +
                      (b - pal[i].b) * (b - pal[i].b);
        if (d < bestD) bestD = d, best = std::uint32_t(i);
    }
    return best;
}

TEST(RasterkitDepth, LoweringDiffusesErrorsAsDescribed) {
    // The order is fixed: pixels are compared as indices into this table, and the table of the
    // result has to equal it entry by entry.
    const std::vector<Colour> standard16 = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {128, 128, 128}, {192, 192, 192}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    const std::vector<Colour> blackWhite = {{0, 0, 0}, {255, 255, 255}};
    struct Shape {
        int w, h;
    };
    // The narrow shapes take away neighbours: 1 × 9 has none to the right, 9 × 1 has no next row,
    // and 1 × 1 has neither. Width 33 spills one bit into a second 32-bit word.
    for (const Shape s : {Shape{1, 9}, Shape{9, 1}, Shape{1, 1}, Shape{7, 5}, Shape{33, 6}}) {
        GlobalMemory dib = photoDib(s.w, s.h, std::uint32_t(s.w * 31 + s.h));
        GlobalMemory one = own(DIB24To1(dib.get()));
        GlobalMemory four = own(DIB24To4(dib.get()));
        ASSERT_TRUE(one && four);
        const auto expectOne = referenceDiffusion(dib.get(), blackWhite, [](int b, int g, int r) {
            // The weights add up to 256, so white stays 255. Grey 128 gives 128 and turns white,
            // grey 127 turns black.
            return (77 * r + 151 * g + 28 * b) / 256 > 127 ? 1u : 0u;
        });
        const auto expectFour = referenceDiffusion(dib.get(), standard16, [&](int b, int g, int r) {
            // The search uses the value without its three low bits, but the error is taken from
            // the full value: 135 is looked up as 128, and against an entry of 128 an error of 7
            // is passed on.
            return nearestOf(standard16, r & ~7, g & ~7, b & ~7);
        });
        std::size_t i = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x, ++i) {
                // The index i advances with both loops in stored order, the order in which the
                // reference was filled.
                EXPECT_EQ(rawPixel(one.get(), x, y), expectOne[i])
                    << s.w << "x" << s.h << " at " << x << "," << y;
                EXPECT_EQ(rawPixel(four.get(), x, y), expectFour[i])
                    << s.w << "x" << s.h << " at " << x << "," << y;
            }
        const DibFacts f1 = factsOf(one.get()), f4 = factsOf(four.get());
        EXPECT_EQ(f1.table, blackWhite);
        EXPECT_EQ(f1.clrImportant, 2u);
        EXPECT_EQ(f4.table, standard16);
        EXPECT_EQ(f4.clrImportant, 16u);
    }
}

// --- colour reduction --------------------------------------------------------------

TEST(RasterkitReduce, PopularityOrdersByCountThenRepeatsOneColour) {
    // Counts: A 5, B 3, C 3, D 1; cells in index order D < C < A < B.
    const std::uint32_t A = 0x400010, B = 0x800008, C = 0x100000, D = 0x000008;
    // All channels are multiples of 8, so the reduction to 5 bits per channel leaves these colours
    // unchanged and they can be compared exactly.
    const std::vector<std::uint32_t> pixels = {A, A, A, A, A, B, B, B, C, C, C, D};
    GlobalMemory dib = makeDib(12, 1, 24, {}, [&](int x, int) { return pixels[std::size_t(x)]; });
    // 3 bits ask for 8 table entries, but the picture has only 4 colours. Flags 0 selects the
    // popularity method.
    GlobalMemory out = own(ReduceColors(dib.get(), 3, 0));
    ASSERT_TRUE(out);
    const DibFacts f = factsOf(out.get());
    EXPECT_EQ(f.bits, 8);
    EXPECT_EQ(f.clrUsed, 256u);
    auto colour = [](std::uint32_t v) {
        return Colour{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    };
    // C's cell (0x100000: red 2) comes before B's (red 16): C wins the tie.
    const std::vector<Colour> expected = {colour(A), colour(C), colour(B), colour(D),
                                          colour(D), colour(D), colour(D), colour(D)};
    EXPECT_EQ(std::vector<Colour>(f.table.begin(), f.table.begin() + 8), expected);
    for (std::size_t i = 8; i < 256; ++i) EXPECT_EQ(f.table[i], Colour{});
    // Checks the colour behind the index and not the index itself, as D appears at five places in
    // the table.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(f.table[rawPixel(out.get(), x, 0)], colour(pixels[std::size_t(x)]));
}

TEST(RasterkitReduce, MedianCutOfOneColourGivesOneEntry) {
    GlobalMemory dib = makeDib(6, 4, 24, {}, [](int, int) { return 0x0DC84Du; });  // (13, 200, 77)
    for (unsigned flags : {2u, 3u}) {
        GlobalMemory out = own(ReduceColors(dib.get(), 8, flags));
        ASSERT_TRUE(out);
        const DibFacts f = factsOf(out.get());
        // The channels lose their three low bits: 13 becomes 8, 77 becomes 72, and 200 is already
        // a multiple of 8.
        EXPECT_EQ(f.table[0], (Colour{8, 200, 72}));
        for (std::size_t i = 1; i < 256; ++i) EXPECT_EQ(f.table[i], Colour{}) << i;
        // Index 0 is expected with both flag values. Even with the rounding error carried along
        // under flags 3, no pixel drifts towards one of the black entries.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) EXPECT_EQ(rawPixel(out.get(), x, y), 0u);
    }
}

TEST(RasterkitReduce, MedianCutSplitsAndMapsWithDiffusion) {
    GlobalMemory dib = photoDib(61, 37, 5);
    // 0 bits is allowed and means 1 << 0 = 1 colour, the smallest table the median cut can give.
    for (unsigned bpp : {0u, 1u, 4u, 8u}) {
        GlobalMemory out = own(ReduceColors(dib.get(), bpp, 3));
        ASSERT_TRUE(out);
        const DibFacts f = factsOf(out.get());
        EXPECT_EQ(f.xPels, 2953);
        // The table always has 256 entries; only the first 1 << bpp take part in the mapping, and
        // the rest have to stay black.
        const std::vector<Colour> used(f.table.begin(), f.table.begin() + (1 << bpp));
        for (std::size_t i = std::size_t(1) << bpp; i < 256; ++i) EXPECT_EQ(f.table[i], Colour{});
        // Each entry is a multiple of 8 (cube colours or their means).
        for (const Colour& c : used) EXPECT_EQ((c.r | c.g | c.b) & 7, 0);
        // The reference works with the table the library chose. This tests the mapping and
        // diffusion alone; whether the table is good is left to the other checks.
        const auto expected = referenceDiffusion(dib.get(), used, [&](int b, int g, int r) {
            return nearestOf(used, r & ~7, g & ~7, b & ~7);
        });
        std::size_t i = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x, ++i)
                ASSERT_EQ(rawPixel(out.get(), x, y), expected[i]) << bpp;
    }
    // Two colours, half the picture each: median cut finds both.
    GlobalMemory halves =
        makeDib(8, 2, 24, {}, [](int x, int) { return x < 4 ? 0x102030u : 0xF0E0D0u; });
    // Both colours consist of multiples of 8 and come back unchanged, the darker one first.
    GlobalMemory two = own(ReduceColors(halves.get(), 1, 2));
    const DibFacts f = factsOf(two.get());
    EXPECT_EQ(f.table[0], (Colour{0x10, 0x20, 0x30}));
    EXPECT_EQ(f.table[1], (Colour{0xF0, 0xE0, 0xD0}));
}

TEST(RasterkitReduce, GreyFlagGivesGreyRampAndOtherwiseFourSteps) {
    GlobalMemory dib = photoDib(9, 7);
    QStringList steps;
    // Keeps only the step texts and ignores version and percent. It refers to the local list, so
    // it is removed after the second conversion.
    rasterkit::ProgressWindow::setObserver([&](int item, const QString& text) {
        if (item == kProgressStepItem) steps << text;
    });
    GlobalMemory grey = own(DIB24To8(dib.get(), 1));
    ASSERT_TRUE(grey);
    // Checked before the second call, as both conversions report into the same list: the grey way
    // must not announce any steps.
    EXPECT_TRUE(steps.isEmpty());
    const DibFacts f = factsOf(grey.get());
    ASSERT_EQ(f.table.size(), 256u);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(f.table[std::size_t(i)],
                  (Colour{std::uint8_t(i), std::uint8_t(i), std::uint8_t(i)}));
    for (int x = 0; x < 9; ++x) {
        const std::uint32_t v = rawPixel(dib.get(), x, 3);
        // Table entry i is grey i, so the pixel is the brightness itself. Pure red 255 gives 77 ×
        // 255 / 256 = 76, rounded down.
        EXPECT_EQ(rawPixel(grey.get(), x, 3),
                  (77 * (v >> 16) + 151 * (v >> 8 & 255) + 28 * (v & 255)) / 256);
    }
    GlobalMemory reduced = own(DIB24To8(dib.get(), 0));
    ASSERT_TRUE(reduced);
    rasterkit::ProgressWindow::setObserver({});
    EXPECT_EQ(steps, (QStringList{QStringLiteral("Schritt 1 von 4: Farbreduzierung auf 15 Bit"),
                                  QStringLiteral("Schritt 2 von 4: Farbtabelle bestimmen"),
                                  QStringLiteral("Schritt 3 von 4: Farbzuordnung"),
                                  QStringLiteral("Schritt 4 von 4: DIB anpassen")}));
}

TEST(RasterkitGrey, PaletteDibsGetGreyTablesAndKeepTheirPixels) {
    GlobalMemory dib =
        makeDib(5, 2, 4, ramp(16), [](int x, int y) { return std::uint32_t(x + 3 * y); });
    // With a table, only the colours have to turn grey, and the pixels keep their indices.
    GlobalMemory out = own(GrayDIB(dib.get()));
    ASSERT_TRUE(out);
    const DibFacts in = factsOf(dib.get()), f = factsOf(out.get());
    for (std::size_t i = 0; i < 16; ++i) {
        // Entry 1 of the ramp, (17, 7, 254), gives (1309 + 1057 + 7112) / 256 = 37.
        const int g = (77 * in.table[i].r + 151 * in.table[i].g + 28 * in.table[i].b) / 256;
        EXPECT_EQ(f.table[i], (Colour{std::uint8_t(g), std::uint8_t(g), std::uint8_t(g)}));
    }
    // Compares whole rows with their padding, which also shows that depth and row length are
    // unchanged.
    for (int y = 0; y < 2; ++y) EXPECT_EQ(rowBytes(out.get(), y), rowBytes(dib.get(), y));
}

// --- palettes and device bitmaps ------------------------------------------------

TEST(RasterkitPalette, TablesAndTheTrueColourFallback) {
    // A shortened table of 7 colours: the palette has to take its size from the table and not from
    // the 8-bit depth.
    GlobalMemory eight = makeDib(2, 2, 8, ramp(7), [](int, int) { return 0u; });
    // The caller owns the returned palette.
    std::unique_ptr<LogicalPalette> p(CreateDIBPalette(eight.get()));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->version(), 0x300);
    ASSERT_EQ(p->size(), 7);
    // The fourth member holds the flags, which are 0 for plain colours.
    EXPECT_EQ(p->entries()[6], (PaletteEntry{ramp(7)[6].r, ramp(7)[6].g, ramp(7)[6].b, 0}));
    GlobalMemory rgb = makeDib(2, 2, 24, {}, [](int, int) { return 0u; });
    std::unique_ptr<LogicalPalette> fallback(CreateDIBPalette(rgb.get()));
    ASSERT_TRUE(fallback);
    ASSERT_EQ(fallback->size(), 256);
    EXPECT_EQ(fallback->entries()[0], (PaletteEntry{0, 0, 0, 0}));
    // Without a table, the palette index itself is split up: the low three bits are red, the next
    // three green, the top two blue, in steps of 32, 32 and 64. 73 is 01 001 001, hence (32, 32,
    // 64); 255 gives the largest values (224, 224, 192).
    EXPECT_EQ(fallback->entries()[73], (PaletteEntry{32, 32, 64, 0}));
    EXPECT_EQ(fallback->entries()[255], (PaletteEntry{224, 224, 192, 0}));
}

TEST(RasterkitDdb, DibsRoundTripThroughDeviceBitmaps) {
    GlobalMemory dib = photoDib(13, 6);
    std::unique_ptr<DeviceBitmap> ddb(DIBtoDDB(dib.get(), nullptr));
    ASSERT_TRUE(ddb);
    EXPECT_EQ(ddb->width(), 13);
    // 24 bits per pixel lose nothing, so the colours have to match the source exactly. The
    // resolution is set anew to 2953.
    GlobalMemory back = own(DDBtoDIB(ddb.get(), nullptr, 24, 0));
    ASSERT_TRUE(back);
    EXPECT_EQ(rgbTopDown(back.get()), rgbTopDown(dib.get()));
    EXPECT_EQ(factsOf(back.get()).xPels, 2953);
    // A depth of 0 asks for the bitmap's own depth, which is 32 here.
    GlobalMemory own32 = own(DDBtoDIB(ddb.get(), nullptr, 0, 0));
    EXPECT_EQ(factsOf(own32.get()).bits, 32);
    GlobalMemory mono = own(DDBtoDIB(ddb.get(), nullptr, 1, 0));
    EXPECT_EQ(factsOf(mono.get()).table, (std::vector<Colour>{{0, 0, 0}, {255, 255, 255}}));
    MessageLog log;
    // The last argument asks for a compressed result, which is refused with a text of its own. The
    // depth 7 in the next call exists in no DIB and fails in the transfer.
    EXPECT_EQ(DDBtoDIB(ddb.get(), nullptr, 8, 1), nullptr);
    EXPECT_EQ(DDBtoDIB(ddb.get(), nullptr, 7, 0), nullptr);
    EXPECT_EQ(
        log.texts(),
        (QStringList{QStringLiteral("DDBtoDIB: Fehler in GetDIBits bei RLE-DIBs!"),
                     QString::fromUtf8("DDBtoDIB: Fehler in GetDIBits bei Datenübertragung!")}));
}

// --- copies and files --------------------------------------------------------------

TEST(RasterkitFiles, CopyKeepsTheWholeBlock) {
    GlobalMemory dib =
        makeDib(3, 3, 8, ramp(10), [](int x, int y) { return std::uint32_t(x * y); });
    // release() gives up the old handle before resizing, because GlobalReAlloc may return another
    // one and the old must not be freed twice. The 100 bytes go beyond the 40 + 40 + 12 that the
    // header accounts for.
    GlobalMemory bigger(GlobalReAlloc(dib.release(), 40 + 40 + 12 + 100, GHND));
    GlobalMemory copy = own(CopyDIB(bigger.get()));
    // A copy sized from the header fields would lose the extra bytes; it has to follow the size of
    // the block.
    ASSERT_EQ(copy.size(), bigger.size());
    GlobalLockGuard a(bigger.get()), b(copy.get());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size()), 0);
}

TEST(RasterkitFiles, WriteReadWriteGivesTheSameBytes) {
    QTemporaryDir dir;
    const QByteArray first = dir.filePath(QStringLiteral("first.bmp")).toLocal8Bit();
    const QByteArray second = dir.filePath(QStringLiteral("second.bmp")).toLocal8Bit();
    GlobalMemory one =
        makeDib(20, 3, 1, kTwo, [](int x, int y) { return std::uint32_t((x + y) % 3 == 0); });
    // The widened DIB has a full table of 16 entries, which the pixel offset below relies on.
    GlobalMemory four = own(DIB1To4(one.get()));
    ASSERT_EQ(WriteDIB(first.constData(), four.get()), 1);
    QFile f(QString::fromLocal8Bit(first));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    std::uint32_t fileSize, offset;
    // File size and pixel offset stand at bytes 2 and 10. They are copied out, as those addresses
    // need not be aligned for a 32-bit read.
    std::memcpy(&fileSize, bytes.constData() + 2, 4);
    std::memcpy(&offset, bytes.constData() + 10, 4);
    // 14 bytes of file header, 40 of DIB header and 16 × 4 of table put the pixels at 118.
    EXPECT_EQ(offset, 54u + 64u);
    // The block goes into the file as a whole, behind the 14-byte file header.
    EXPECT_EQ(fileSize, four.size() + 14);
    EXPECT_EQ(std::size_t(bytes.size()), four.size() + 14);
    EXPECT_EQ(IsBMPFile(first.constData()), 1);
    GlobalMemory back = own(ReadDIB(first.constData()));
    ASSERT_TRUE(back);
    // The picture is compared with the 1-bit original, so the widening and the trip through the
    // file are covered together.
    EXPECT_EQ(rgbTopDown(back.get()), rgbTopDown(one.get()));
    ASSERT_EQ(WriteDIB(second.constData(), back.get()), 1);
    QFile g(QString::fromLocal8Bit(second));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // A second trip must not alter anything, header fields and padding included.
    EXPECT_EQ(g.readAll(), bytes);
}

TEST(RasterkitFiles, CoreHeaderIsWidenedToFortyBytesAndFourByteEntries) {
    // 12-byte header, 3-byte table of 2 entries, 3×2 pixels of 1 bit.
    QByteArray file("BM", 2);
    auto u32 = [&](std::uint32_t v) { file.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { file.append(reinterpret_cast<const char*>(&v), 2); };
    // File header, core header, two entries of 3 bytes and two rows of 4 bytes: 40 bytes in all,
    // with the pixels at 32.
    u32(14 + 12 + 6 + 8);
    u16(0);
    u16(0);
    u32(14 + 12 + 6);
    u32(12);
    // Width and height are 16-bit fields in this header, not 32-bit ones as in the longer one.
    u16(3);
    u16(2);
    u16(1);
    u16(1);
    // Colours are stored blue first, so 10 20 30 has to be read as red 0x30, green 0x20, blue
    // 0x10.
    file.append("\x10\x20\x30\xF0\xE0\xD0", 6);
    // 0xA0 begins with the bits 101, which sets pixels 0 and 2 of the bottom row; 0x40 begins with
    // 010 and sets pixel 1 of the row above. The length is given because the text contains zero
    // bytes.
    file.append("\xA0\0\0\0\x40\0\0\0", 8);
    rasterkit::MemorySource source(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                   std::size_t(file.size()));
    MessageLog log;
    GlobalMemory dib(rasterkit::DibReader(source).read());
    ASSERT_TRUE(dib) << log.joined().toStdString();
    const DibFacts f = factsOf(dib.get());
    EXPECT_EQ(f.size, 40u);
    EXPECT_EQ(f.width, 3);
    EXPECT_EQ(f.height, 2);
    EXPECT_EQ(f.bits, 1);
    EXPECT_EQ(f.xPels, 2953);
    EXPECT_EQ(f.clrUsed, 2u);
    EXPECT_EQ(f.sizeImage, 8u);
    EXPECT_EQ(f.table, (std::vector<Colour>{{0x30, 0x20, 0x10}, {0xD0, 0xE0, 0xF0}}));
    // In memory each table entry grows to 4 bytes: 40 + 2 × 4 + 8 = 56.
    EXPECT_EQ(f.blockSize, 40u + 8 + 8);
    EXPECT_EQ(rawPixel(dib.get(), 0, 0), 1u);
    EXPECT_EQ(rawPixel(dib.get(), 2, 0), 1u);
    EXPECT_EQ(rawPixel(dib.get(), 1, 1), 1u);
}

TEST(RasterkitFiles, ShortPixelDataReadsAsZeroAndTopDownIsTurned) {
    // The values run from 1 to 16 and avoid 0, so that a 0 read later can only stand for a pixel
    // that was not in the file.
    GlobalMemory dib =
        makeDib(4, 4, 8, ramp(256), [](int x, int y) { return std::uint32_t(1 + x + 4 * y); });
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("a.bmp")).toLocal8Bit();
    ASSERT_EQ(WriteDIB(path.constData(), dib.get()), 1);
    QFile f(QString::fromLocal8Bit(path));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // Cut off the last row and a half.
    rasterkit::MemorySource cut(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                std::size_t(bytes.size() - 6));
    GlobalMemory shortDib(rasterkit::DibReader(cut).read());
    ASSERT_TRUE(shortDib);
    // 1 + 1 + 4 × 2 = 10 is the last pixel still in the file.
    EXPECT_EQ(rawPixel(shortDib.get(), 1, 2), 10u);
    EXPECT_EQ(rawPixel(shortDib.get(), 2, 2), 0u);
    EXPECT_EQ(rawPixel(shortDib.get(), 0, 3), 0u);
    // The same rows stored top-down (negative height).
    QByteArray topDown = bytes;
    const std::int32_t minus4 = -4;
    // The height follows at byte 22: 14 bytes of file header, then header size and width.
    std::memcpy(topDown.data() + 22, &minus4, 4);
    // 54 bytes of headers and 256 table entries of 4 bytes.
    const int pixelsAt = 54 + 1024;
    // Copies the rows in reverse, row 3 to place 0 and so on. Together with the negative height
    // this describes the same picture.
    for (int y = 0; y < 4; ++y)
        std::memcpy(topDown.data() + pixelsAt + 4 * y, bytes.constData() + pixelsAt + 4 * (3 - y),
                    4);
    rasterkit::MemorySource turned(reinterpret_cast<const std::uint8_t*>(topDown.constData()),
                                   std::size_t(topDown.size()));
    GlobalMemory turnedDib(rasterkit::DibReader(turned).read());
    ASSERT_TRUE(turnedDib);
    // The reader turns the rows and returns a positive height, so the rest of the library meets
    // only the usual order.
    EXPECT_EQ(factsOf(turnedDib.get()).height, 4);
    EXPECT_EQ(rgbTopDown(turnedDib.get()), rgbTopDown(dib.get()));
}

TEST(RasterkitFiles, BrokenHeadersGiveTheirMessages) {
    struct Case {
        const char* label;
        QByteArray data;
        QStringList messages;
    };
    // Builds the 14 + 40 = 54 bytes of both headers without table or pixels. The fields of the
    // file header stay 0, and the parameters are the fields the cases spoil.
    auto header = [](std::uint32_t infoSize, std::int32_t w, std::int32_t h, std::uint16_t bits,
                     std::uint32_t comp = 0, std::uint32_t clrUsed = 0) {
        QByteArray b("BM", 2);
        const std::uint32_t fh[] = {0, 0, 0};
        b.append(reinterpret_cast<const char*>(fh), 12);
        const std::uint32_t a[] = {infoSize, std::uint32_t(w), std::uint32_t(h)};
        b.append(reinterpret_cast<const char*>(a), 12);
        const std::uint16_t pb[] = {1, bits};
        b.append(reinterpret_cast<const char*>(pb), 4);
        const std::uint32_t rest[] = {comp, 0, 0, 0, clrUsed, 0};
        b.append(reinterpret_cast<const char*>(rest), 24);
        return b;
    };
    // A refused header gives two texts: first the cause from reading the header, then this general
    // one.
    const QString readFailed = QString::fromUtf8("ReadDIB: Fehler beim Lesen der BMP-Datei!");
    // Each case is sound up to the point it tests: the file without magic is 60 bytes long, so it
    // is not refused as too short, and the short info block has 16 of its 40 bytes. The last
    // header is valid and fails only later, as 6000 × 6000 pixels need 108,000,000 bytes, so its
    // list has just the general text.
    const std::vector<Case> cases = {
        {"short file header",
         QByteArray("BM\0\0", 4),
         {QString::fromUtf8("ReadDIBInfo: Fehler beim Lesen des BMP-Dateikopfs!"), readFailed}},
        {"no magic",
         QByteArray(60, 'x'),
         {QString::fromUtf8("ReadDIBInfo: Keine gültige BMP-Datei!"), readFailed}},
        {"short info",
         header(40, 1, 1, 8).left(30),
         {QString::fromUtf8("ReadDIBInfo: Fehler beim Lesen des DIB-Informationsblocks!"),
          readFailed}},
        {"v5 header",
         header(124, 1, 1, 8),
         {QString::fromUtf8("ReadDIBInfo: Unbekanntes DIB-Format!"), readFailed}},
        {"16 bits",
         header(40, 1, 1, 16),
         {QString::fromUtf8("ReadDIBInfo: Unbekanntes DIB-Format!"), readFailed}},
        {"bit fields",
         header(40, 1, 1, 24, 3),
         {QString::fromUtf8("ReadDIBInfo: Unbekanntes DIB-Format!"), readFailed}},
        {"rle8 on 4 bits",
         header(40, 1, 1, 4, 1),
         {QString::fromUtf8("ReadDIBInfo: Unbekanntes DIB-Format!"), readFailed}},
        {"huge width",
         header(40, 0x40000000, 1, 24),
         {QString::fromUtf8("ReadDIBInfo: Keine gültige BMP-Datei!"), readFailed}},
        {"zero width",
         header(40, 0, 1, 24),
         {QString::fromUtf8("ReadDIBInfo: Keine gültige BMP-Datei!"), readFailed}},
        {"huge table",
         header(40, 1, 1, 8, 0, 100000),
         {QString::fromUtf8("ReadDIBInfo: Keine gültige BMP-Datei!"), readFailed}},
        {"top-down rle",
         header(40, 2, -2, 8, 1),
         {QString::fromUtf8("ReadDIBInfo: Keine gültige BMP-Datei!"), readFailed}},
        {"tiny file, big picture", header(40, 6000, 6000, 24), {readFailed}},
    };
    for (const Case& c : cases) {
        rasterkit::MemorySource source(reinterpret_cast<const std::uint8_t*>(c.data.constData()),
                                       std::size_t(c.data.size()));
        MessageLog log;
        EXPECT_EQ(rasterkit::DibReader(source).read(), nullptr) << c.label;
        // Compares the list and not only its content, so the cause has to come before the general
        // text.
        EXPECT_EQ(log.texts(), c.messages) << c.label;
    }
    MessageLog log;
    EXPECT_EQ(ReadDIB("/nonexistent/x.bmp"), nullptr);
    // This failure is silent: the list below has a text for ReadDIB and two for WriteDIB, but none
    // for this call.
    EXPECT_EQ(IsBMPFile("/nonexistent/x.bmp"), 0);
    GlobalMemory dib = makeDib(1, 1, 24, {}, [](int, int) { return 0u; });
    // A valid DIB is passed so that only the file name can be the reason for refusal.
    EXPECT_EQ(WriteDIB(nullptr, dib.get()), 0);
    EXPECT_EQ(WriteDIB("/nonexistent/dir/x.bmp", dib.get()), 0);
    EXPECT_EQ(log.texts(),
              (QStringList{QString::fromUtf8("ReadDIB: Fehler beim Öffnen der Datei!"),
                           QString::fromUtf8("WriteDIB: Keine Dateiname vorhanden!"),
                           QString::fromUtf8("WriteDIB: Fehler beim Erzeugen der Datei!")}));
}

TEST(RasterkitFiles, TrueColourFileWithATableLongerThanAnyPaletteReads) {
    // 2 × 1 pixels of 24 bits behind a 300-entry table; the pixel offset is left 0.
    QByteArray file("BM", 2);
    auto u32 = [&](std::uint32_t v) { file.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { file.append(reinterpret_cast<const char*>(&v), 2); };
    u32(14 + 40 + 1200 + 8);
    u32(0);
    // With the offset at 0, the reader has to work out the start of the pixels from header and
    // table: 54 + 300 × 4 = 1254.
    u32(0);
    u32(40);
    u32(2);
    u32(1);
    u16(1);
    u16(24);
    for (const std::uint32_t v : {0u, 8u, 2835u, 2835u, 300u, 0u}) u32(v);
    // The table is filled with 0x55, a value that no pixel has, so reading from a wrong place
    // shows at once.
    file.append(QByteArray(1200, '\x55'));
    // Two pixels of 3 bytes and 2 bytes of row end. Blue comes first, so 01 02 03 is the raw value
    // 0x030201.
    file.append("\x01\x02\x03\x04\x05\x06\0\0", 8);
    rasterkit::MemorySource source(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                   std::size_t(file.size()));
    MessageLog log;
    GlobalMemory dib(rasterkit::DibReader(source).read());
    ASSERT_TRUE(dib) << log.joined().toStdString();
    const DibFacts f = factsOf(dib.get());
    // The table is not taken over: the block holds just the header and one row of 8 bytes, and the
    // colour count is set to 0 to match.
    EXPECT_EQ(f.clrUsed, 0u);
    EXPECT_EQ(f.blockSize, 40u + 8);
    EXPECT_EQ(rawPixel(dib.get(), 0, 0), 0x030201u);
    EXPECT_EQ(rawPixel(dib.get(), 1, 0), 0x060504u);
    EXPECT_TRUE(log.texts().isEmpty());
}

// A 24-bit DIB may carry a colour table (files do); the reductions read the
// pixels behind it, not behind the 40-byte header.
TEST(RasterkitReduce, TrueColourDibsWithATableReduceTheirPixels) {
    // 6 × 37 = 222 and 5 × 41 = 205 fit their channels; only the blue product needs the mask.
    auto value = [](int x, int y) {
        return std::uint32_t((x * 37) << 16 | (y * 41) << 8 | (x * y * 13 & 255));
    };
    GlobalMemory plain = makeDib(7, 6, 24, {}, value);
    // Same pixels behind 3 table entries, so they start at 52. A function that read from 40 would
    // be off by 12 bytes, or four pixels.
    GlobalMemory withTable = makeDib(7, 6, 24, ramp(3), value);
    const std::vector<std::function<HDIB(HDIB)>> calls = {
        DIB24To1,
        DIB24To4,
        GrayDIB,
        SmallSizeDIB,
        [](HDIB d) { return ReduceColors(d, 8, 3); },
        [](HDIB d) { return ReduceColors(d, 6, 0); },
        [](HDIB d) { return CropDIB(d, 1, 1, 4, 4); }};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        GlobalMemory a = own(calls[i](plain.get()));
        GlobalMemory b = own(calls[i](withTable.get()));
        ASSERT_TRUE(a && b) << i;
        // Both results have to show the same picture. Colours are compared and not blocks, so the
        // block sizes may differ.
        EXPECT_EQ(rgbTopDown(a.get()), rgbTopDown(b.get())) << "call " << i;
    }
}
