// A busy page rendered as the page view renders it (25-pixel margin, scale
// 3 pixels per millimetre) and compared with the reference picture kept
// beside the tests. QV_UPDATE_REFERENCE=1 rewrites the reference.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QDir>
#include <QPainter>
#include <QRadialGradient>

#include "TestPaths.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/DiscMark.h"
#include "model/PageRenderer.h"
#include "model/SheetItem.h"

using namespace qv;

namespace {

// Draws one page holding a label sheet, a picture, texts, a calendar, a line and a disc mark, and
// compares the result with a stored picture. The photo is painted in code, so the only outside
// input is the reference, and its arrow has a direction so that a wrong mirroring shows.
// renderBusyPage builds a new page on each call and returns the finished image, which
// differingShare then compares pixel by pixel with some tolerance. A second test renders twice and
// allows no difference at all.
QImage photo() {
    QImage img(320, 200, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(250, 200, 120));
    p.fillRect(img.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 230, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(80, 70), 35, 35);
    p.setBrush(QColor(30, 110, 50));
    p.drawRect(0, 150, 320, 50);
    p.setBrush(QColor(200, 30, 30));  // an arrow: shows the mirroring
    const QPointF arrow[3] = {{220, 60}, {300, 100}, {220, 140}};
    p.drawPolygon(arrow, 3);
    return img;
}

QImage renderBusyPage() {
    CDesignPage page;
    auto sheet = std::make_unique<CSheetItem>();
    sheet->m_para.setProductCode("L7163");
    sheet->m_para.setProductDescription("Address labels");
    sheet->m_para.setProductSizeText("85 x 54 mm");
    page.AddItem(std::move(sheet));
    page.ApplyLabelSheet();

    page.AddImage(Bitmap(photo(), 24), 20, 20, 20, 40, 0, 1);  // mirrored left-right, turned 20°
    // Colours hold red in the lowest byte, so 0x0000C0 is a dark red and not a blue.
    auto* text = page.AddText("Rotated\r\ntext", "DejaVu Sans", 0, 30, 118, 22, 0, 0, 0x0000C0);
    text->SetAngle(-30);
    text->SetBold(true);
    text->SetAlign(6);
    page.AddText("Label two", "DejaVu Serif", 0, 8, 112, 80, 0, 0, 0x008000);
    page.AddCalendar(2026, 3, "DejaVu Sans", "DejaVu Serif", 0, 100, 170, 20, 150, 0, 0x202020,
                     0x0000FF, 0xFFFFFF);
    auto line = std::make_unique<CDesignLine>();
    line->SetLine(15, 140, 195, 140);
    line->SetColor(0x0000FF);  // red
    page.Add(std::move(line));
    auto mark = std::make_unique<CDiscMark>();
    mark->SetX(120);
    mark->SetY(230);
    mark->m_dOuterRadius = 25;
    mark->m_dHoleRadius = 8;
    page.AddItem(std::move(mark));

    const double scale = 3.0;
    // 210 x 297 mm at 3 pixels per millimetre is 630 x 891 pixels; with 25 pixels of margin on
    // each side the bitmap is 680 x 941.
    const int w = int(210 * scale), h = int(297 * scale);
    QImage bitmap(w + 50, h + 50, QImage::Format_RGB32);
    bitmap.fill(qRgb(0xC7, 0xC5, 0xC6));
    QPainter dc(&bitmap);
    dc.fillRect(QRect(25, 25, w, h), Qt::white);
    const QRect clip(25 + 15, 25 + 15, w - 30, h - 30);  // a printable area 5 mm in
    // The scale and origin are set before ForPage takes its parameters from the page.
    page.SetScale(scale, 25, 25);
    RenderParameters params = RenderParameters::ForPage(page);
    params.clip = clip;
    params.mode = DrawMode::RebuildAll;
    PageRenderer(page).Paint(dc, params);
    // Ends the painting before the image is handed out, as a QImage should not be passed on while
    // a painter is active on it.
    dc.end();
    return bitmap;
}

// Share of pixels that differ by more than a small amount in any channel.
double differingShare(const QImage& a, const QImage& b) {
    // A different size counts as a complete mismatch, and returning here also keeps the loop from
    // reading outside the second image.
    if (a.size() != b.size()) return 1.0;
    long long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // A channel may be off by exactly 40 and still count as equal, which absorbs small
            // differences in smoothing.
            if (std::abs(qRed(p) - qRed(q)) > 40 || std::abs(qGreen(p) - qGreen(q)) > 40 ||
                std::abs(qBlue(p) - qBlue(q)) > 40)
                ++differing;
        }
    return double(differing) / (double(a.width()) * a.height());
}

}  // namespace

TEST(RenderReference, BusyPageMatchesTheReferencePicture) {
    // Saved before the comparison, so the picture is there to look at when the test fails.
    const QImage rendered = renderBusyPage();
    // Kept beside the build for a look at what was drawn.
    const QString outDir = (qv::testing::binDir() + QStringLiteral("/../render-output"));
    QDir().mkpath(outDir);
    ASSERT_TRUE(rendered.save(outDir + QStringLiteral("/busy-page.png")));
    const QString reference = QStringLiteral(QV_MODEL_REFERENCE_DIR "/busy-page.png");
    // A run that rewrites the reference ends as skipped, since comparing a picture with itself
    // would prove nothing.
    if (qEnvironmentVariableIntValue("QV_UPDATE_REFERENCE") == 1) {
        ASSERT_TRUE(rendered.save(reference));
        GTEST_SKIP() << "reference rewritten";
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "missing " << reference.toStdString();
    // Of the 680 x 941 = 639880 pixels, at most 6398 may differ.
    EXPECT_LT(differingShare(rendered, expected.convertToFormat(QImage::Format_RGB32)), 0.01);
}

TEST(RenderReference, RenderingTwiceGivesTheSamePixels) {
    EXPECT_EQ(renderBusyPage(), renderBusyPage());
}
