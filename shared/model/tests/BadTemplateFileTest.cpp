// Broken template files: every one gives its read code, never a crash, an
// unbounded allocation or a read past the end.
#include <gtest/gtest.h>

#include <QDir>

#include "ByteBuilder.h"
#include "ModelTestSupport.h"
#include "model/DesignPage.h"
#include "model/SheetItem.h"
#include "model/TemplateCodes.h"

using qv::testing::ByteBuilder;
using namespace qv;

namespace {

ByteBuilder head() {
    ByteBuilder b;
    b.header(2).picture(0, 0, {}).f64(210).f64(297);
    return b;
}

ByteBuilder textWithCounts(std::int32_t textCount, std::int32_t fontCount) {
    ByteBuilder b = head();
    b.objectCommon(1, 0, 5, 0, 0, 0, 0, 0, 0, 0).i32(textCount).raw("abc");
    if (fontCount != -999) b.i32(fontCount);
    return b;
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    int code;
};

std::vector<BadFile> badFiles() {
    std::vector<BadFile> out;
    out.push_back({"empty-file", {}, -102});
    out.push_back({"header-cut-short", ByteBuilder().raw("tirvan AG").bytes(), -102});
    out.push_back({"preview-length-zero", ByteBuilder().header().i32(1).i32(1).i32(0).bytes(), -102});
    out.push_back({"preview-length-negative", ByteBuilder().header().i32(1).i32(1).i32(-5).bytes(), -102});
    out.push_back({"preview-length-past-end",
                   ByteBuilder().header().i32(1).i32(1).i32(0x7FFFFFFF).raw("xx").bytes(), -102});
    out.push_back({"page-size-cut", ByteBuilder().header().picture(0, 0, {}).f64(210).bytes(), -102});
    out.push_back({"no-separator", head().i32(99).bytes(), -102});
    out.push_back({"text-count-above-4999", textWithCounts(5000, 0).bytes(), -101});
    out.push_back({"text-count-negative", textWithCounts(-1, 0).bytes(), -101});
    out.push_back({"text-count-past-end", textWithCounts(4000, 0).bytes(), -101});
    out.push_back({"font-count-huge", textWithCounts(3, 0x7FFFFFF0).bytes(), -101});
    out.push_back({"text-common-part-cut",
                   head().i32(1).f64(0).f64(5).bytes(), -101});
    {
        ByteBuilder b = head();
        b.objectCommon(3, 0, 5, 0, 0, 0, 0, 0, 0, 0).i32(260).zeros(260);
        out.push_back({"calendar-font-above-259", b.bytes(), -101});
    }
    {
        ByteBuilder b = head();
        b.objectCommon(2, 0, 5, 0, 0, 0, 0, 0, 0, 0).i32(100000).i32(100000).i32(0x40000000).raw("abc");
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
        b.i32(99).i32(-1).i32(1).i32(55).f64(0).f64(0).keldor().i32(300).zeros(300);
        out.push_back({"sheet-text-above-259", b.bytes(), -102});
    }
    {
        ByteBuilder b = head();
        b.i32(99).i32(-1).i32(1).i32(50).f64(0).f64(0).zeros(100);
        out.push_back({"keldor-block-cut", b.bytes(), -102});
    }
    {
        ByteBuilder b = head();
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
    for (const BadFile& f : badFiles()) {
        CDesignPage page;
        EXPECT_EQ(qv::testing::loadFromBytes(page, f.bytes), f.code) << f.name;
    }
}

TEST(BadTemplateFiles, EveryTruncationOfAGoodFileFailsCleanly) {
    CDesignPage page;
    page.AddText("Some\r\ntext", "Arial", 10, 8, 5, 5, 0, 0, 0);
    page.AddCalendar(2026, 12, "Arial", "Times New Roman", 0, 50, 80, 10, 100, 0, 0, 0xFF, 0xFFFFFF);
    page.AddImage(Bitmap(QImage(4, 4, QImage::Format_RGB32), 24), 1, 1, 0, 10, 0, 0);
    page.AddItem(std::make_unique<CSheetItem>());
    const QByteArray good = qv::testing::saveToBytes(page);
    for (qsizetype n = 0; n < good.size(); ++n) {
        CDesignPage loaded;
        EXPECT_LT(qv::testing::loadFromBytes(loaded, good.left(n)), 0) << n;
    }
    CDesignPage loaded;
    EXPECT_EQ(qv::testing::loadFromBytes(loaded, good), 0);
}

TEST(BadTemplateFiles, TheFuzzSeedsAreGoodFiles) {
    const QDir seeds(QStringLiteral(QV_SOURCE_DIR "/shared/model/tests/seeds"));
    const QStringList names = seeds.entryList({QStringLiteral("*.lqd")}, QDir::Files);
    ASSERT_GE(names.size(), 4);
    for (const QString& name : names) {
        CDesignPage page;
        EXPECT_EQ(page.Load(seeds.filePath(name)), 0) << name.toStdString();
        EXPECT_GE(page.GetSize(), 1) << name.toStdString();
    }
}
