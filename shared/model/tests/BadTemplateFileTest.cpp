// Broken template files: every one gives its read code, never a crash, an
// unbounded allocation or a read past the end.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include <QDir>
#include <QPainter>

#include "ByteBuilder.h"
#include "ModelTestSupport.h"
#include "TestPaths.h"
#include "model/DesignPage.h"
#include "model/SheetItem.h"
#include "model/TemplateCodes.h"

using qv::testing::ByteBuilder;
using namespace qv;

namespace {

// Gives the cases below a sound start: a version 2 header, a picture without bytes (its length
// field still reads 1) and a 210 x 297 page. What a case appends next is its first object record,
// or 99 and -1 when it goes straight to the sheet items.
ByteBuilder head() {
    ByteBuilder b;
    b.header(2).picture(0, 0, {}).f64(210).f64(297);
    return b;
}

ByteBuilder textWithCounts(std::int32_t textCount, std::int32_t fontCount) {
    ByteBuilder b = head();
    // Three bytes of text follow whatever the count claims, so a count of 3 leads the reader on to
    // the font count and a larger one runs out of bytes.
    b.objectCommon(1, 0, 5, 0, 0, 0, 0, 0, 0, 0).i32(textCount).raw("abc");
    if (fontCount != -999) b.i32(fontCount);
    return b;
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    int code;
};

// Faults inside a text or calendar record expect -101, the other failing cases -102, and the last
// two files are odd but readable and expect 0. Keep the bytes before the intended fault well
// formed, or a case may stop earlier with the same code and prove nothing.
std::vector<BadFile> badFiles() {
    std::vector<BadFile> out;
    out.push_back({"empty-file", {}, -102});
    out.push_back({"header-cut-short", ByteBuilder().raw("tirvan AG").bytes(), -102});
    // The length field holds the stream size plus one, so an empty picture has 1 and a 0 cannot be
    // a real length.
    out.push_back(
        {"preview-length-zero", ByteBuilder().header().i32(1).i32(1).i32(0).bytes(), -102});
    out.push_back(
        {"preview-length-negative", ByteBuilder().header().i32(1).i32(1).i32(-5).bytes(), -102});
    out.push_back({"preview-length-past-end",
                   ByteBuilder().header().i32(1).i32(1).i32(0x7FFFFFFF).raw("xx").bytes(), -102});
    out.push_back(
        {"page-size-cut", ByteBuilder().header().picture(0, 0, {}).f64(210).bytes(), -102});
    // The 99 lacks the -1 that follows it in the sheet cases below.
    out.push_back({"no-separator", head().i32(99).bytes(), -102});
    out.push_back({"text-count-above-4999", textWithCounts(5000, 0).bytes(), -101});
    out.push_back({"text-count-negative", textWithCounts(-1, 0).bytes(), -101});
    // 4000 is within the limit of 4999, so this case has to fail on the missing bytes: seven
    // follow the count.
    out.push_back({"text-count-past-end", textWithCounts(4000, 0).bytes(), -101});
    // The font count is so near the int32 maximum that adding it to the read position in 32 bits
    // would wrap; a bounds check has to compare it with the bytes left.
    out.push_back({"font-count-huge", textWithCounts(3, 0x7FFFFFF0).bytes(), -101});
    out.push_back({"text-common-part-cut", head().i32(1).f64(0).f64(5).bytes(), -101});
    {
        ByteBuilder b = head();
        // All 260 bytes are present, so the length limit has to refuse this file, not the end of
        // the data.
        b.objectCommon(3, 0, 5, 0, 0, 0, 0, 0, 0, 0).i32(260).zeros(260);
        out.push_back({"calendar-font-above-259", b.bytes(), -101});
    }
    {
        ByteBuilder b = head();
        // Claims 100000 x 100000 pixels and a stream of 1 GiB but holds three bytes, so the length
        // must be checked before memory is sized by it.
        b.objectCommon(2, 0, 5, 0, 0, 0, 0, 0, 0, 0)
            .i32(100000)
            .i32(100000)
            .i32(0x40000000)
            .raw("abc");
        out.push_back({"image-picture-past-end", b.bytes(), -102});
    }
    {
        ByteBuilder b = head();
        b.objectCommon(2, 0, 5, 0, 0, 0, 0, 0, 0, 0).i32(3).i32(3).i32(0);
        out.push_back({"image-picture-length-zero", b.bytes(), -102});
    }
    {
        ByteBuilder b = head();
        b.objectCommon(4, 0, 5, 0, 0, 0, 0, 0, 0, 0).f64(1).f64(2);
        out.push_back({"line-cut-short", b.bytes(), -102});
    }
    {
        ByteBuilder b = head();
        // As with the calendar font, the 300 bytes are there and the count alone is at fault.
        b.i32(99).i32(-1).i32(1).i32(55).f64(0).f64(0).keldor().i32(300).zeros(300);
        out.push_back({"sheet-text-above-259", b.bytes(), -102});
    }
    {
        ByteBuilder b = head();
        // A whole block takes 242 bytes; 100 are there.
        b.i32(99).i32(-1).i32(1).i32(50).f64(0).f64(0).zeros(100);
        out.push_back({"keldor-block-cut", b.bytes(), -102});
    }
    {
        ByteBuilder b = head();
        // Reserving room for the claimed number of items would ask for billions of bytes, while
        // eight follow.
        b.i32(99).i32(-1).i32(0x7FFFFFFF).i32(77).i32(77);
        out.push_back({"item-count-beyond-the-file", b.bytes(), -102});
    }
    {
        ByteBuilder b = head();
        b.i32(99).i32(-1).i32(1).i32(1002).f64(0).f64(0).keldor().i32(1).i32(1).i32(0x7FFFFFFF);
        out.push_back({"texture-length-past-end", b.bytes(), -102});
    }
    {
        ByteBuilder b = head();
        // The length 6 matches the five bytes of "junk!", so the reader stays in step with the
        // file; an undecodable texture does not fail the load.
        b.i32(99).i32(-1).i32(1).i32(1002).f64(0).f64(0).keldor().i32(1).i32(1).i32(6).raw("junk!");
        out.push_back({"texture-stream-undecodable-still-loads", b.bytes(), 0});
    }
    {
        ByteBuilder b = head();
        b.i32(99).i32(-1).i32(-5);
        out.push_back({"negative-item-count-reads-no-items", b.bytes(), 0});
    }
    return out;
}

}  // namespace

TEST(BadTemplateFiles, FailWithTheirReadCode) {
    // A fresh page for each file keeps one failed load from affecting the next.
    for (const BadFile& f : badFiles()) {
        CDesignPage page;
        EXPECT_EQ(qv::testing::loadFromBytes(page, f.bytes), f.code) << f.name;
    }
}

TEST(BadTemplateFiles, EveryTruncationOfAGoodFileFailsCleanly) {
    CDesignPage page;
    page.AddText("Some\r\ntext", "Arial", 10, 8, 5, 5, 0, 0, 0);
    page.AddCalendar(2026, 12, "Arial", "Times New Roman", 0, 50, 80, 10, 100, 0, 0, 0xFF,
                     0xFFFFFF);
    page.AddImage(Bitmap(QImage(4, 4, QImage::Format_RGB32), 24), 1, 1, 0, 10, 0, 0);
    page.AddItem(std::make_unique<CSheetItem>());
    const QByteArray good = qv::testing::saveToBytes(page);
    // Cuts the file at each length from 0 to one byte short. The code depends on which part the
    // cut hits, so any negative value will do.
    for (qsizetype n = 0; n < good.size(); ++n) {
        CDesignPage loaded;
        EXPECT_LT(qv::testing::loadFromBytes(loaded, good.left(n)), 0) << n;
    }
    // The uncut bytes must load, or the loop above would also pass with a file that was bad from
    // the start.
    CDesignPage loaded;
    EXPECT_EQ(qv::testing::loadFromBytes(loaded, good), 0);
}

TEST(BadTemplateFiles, TheFuzzSeedsAreGoodFiles) {
    const QDir seeds((qv::testing::sourceDir() + QStringLiteral("/shared/model/tests/seeds")));
    const QStringList names = seeds.entryList({QStringLiteral("*.lqd")}, QDir::Files);
    // Without this a wrong path gives an empty list and the loop below passes without testing
    // anything.
    ASSERT_GE(names.size(), 4);
    for (const QString& name : names) {
        CDesignPage page;
        EXPECT_EQ(page.Load(seeds.filePath(name)), 0) << name.toStdString();
        EXPECT_GE(page.GetSize(), 1) << name.toStdString();
    }
}

// Values a file may hold that no design has: the page still loads, draws its
// preview and renders in bounded time and memory.
TEST(BadTemplateFiles, HostileValuesLoadAndDrawBounded) {
    // Each ordered comparison with NaN is false, so a check such as "x < low or x > high" lets it
    // through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ByteBuilder b;
    b.header(2).picture(0, 0, {}).f64(210).f64(297);
    b.objectCommon(1, 1e300, 1e300, -1e300, nan, 3, 0, 0, 0, 0)
        .str("Huge")
        .str("Arial")
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .i32(6)
        .i32(-100000);
    // In this file -2 stands between two object records and -1 after the last one.
    b.i32(-2);
    b.objectCommon(3, nan, 1e9, 0, 0, 0, 0, 0, 0, 1)
        .str("Arial")
        .str("Arial")
        .i32(INT32_MIN)
        .i32(INT32_MAX)
        .i32(-7)
        .f64(nan)
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(0);
    b.i32(-2);
    b.objectCommon(4, 0, 0, 0, 0, 0, 0, 0, 0, 0).f64(1e300).f64(-1e300).f64(nan).f64(5);
    b.i32(-1);
    // 100663297 rows x 7102825 columns: their product overflows 32 bits
    b.i32(2).i32(50).f64(0).f64(0).keldor(0, "X", "Y", 7102825, 100663297, 1e-9, 1e-9, 0, 0, 0, 0);
    b.i32(1000).f64(0).f64(0).keldor(1, "", "", INT32_MAX, INT32_MAX, -5, 1e300, nan, 0, 0, 0);
    CDesignPage page;
    ASSERT_EQ(qv::testing::loadFromBytes(page, b.bytes()), 0);
    int rows, cols, first, last;
    double px, py;
    page.GetLabelSheet(&rows, &cols, &px, &py, &first, &last);
    // The true product is about 7.15e14. Its low 32 bits are 1986814313, a harmless-looking
    // positive number, so the overflow has to be caught before narrowing; the last label is held
    // at INT32_MAX.
    EXPECT_EQ(last, INT32_MAX);
    page.RenderPreview();
    EXPECT_EQ(page.GetPreview().size(), QSize(107, 150));
    // With multiple labels on, the drawing below must not visit each of those two billion labels.
    page.SetMultiLabel(true);
    page.SetOutputRect(0, 0, 210, 297);
    Bitmap out;
    EXPECT_TRUE(qv::testing::renderOutput(page, &out, 50, {.trim = true, .linesOnTop = true}));
    QImage view(600, 800, QImage::Format_RGB32);
    QPainter dc(&view);
    page.SetScale(2.5, 25, 25);
    page.Draw(&dc, 1, -1);
}
