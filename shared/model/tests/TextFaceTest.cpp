// Text faces: a design text is drawn in the same face at every scale, so the
// print (300, 600 dpi) looks like the screen (96 dpi) and the previews.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>

#include "model/DesignText.h"
#include "model/PixelMath.h"

using namespace qv;

namespace {

// Every face the sample content names, plus the calendar's defaults.
const char* const kFaces[] = {"Liberation Sans", "URW Gothic",     "P052", "Z003",
                              "Arial",           "Times New Roman"};
const double kDpis[] = {96, 150, 300, 600};
// Tall enough that hinting at 96 dpi stays small next to a change of face,
// and spanning 64 pixels, where the font engine used to stop thickening faces.
constexpr double kHeightMm = 10.0;
const QString kText = QStringLiteral("zu meinem 40. Geburtstag");

struct Style {
    bool bold;
    bool italic;
};
const Style kStyles[] = {{false, false}, {true, false}, {false, true}, {true, true}};

std::ostream& operator<<(std::ostream& os, const Style& s) {
    return os << (s.bold ? "bold" : "regular") << (s.italic ? " italic" : "");
}

CDesignText makeText(const QString& face, Style style) {
    CDesignText text;
    text.SetText(kText);
    text.SetFont(face);
    text.SetBold(style.bold);
    text.SetItalic(style.italic);
    text.SetHeight(kHeightMm);
    text.SetColor(0);
    return text;
}

// The text picture (anti-aliased ink on transparency) at the given resolution.
QImage renderAt(CDesignText& text, double dpi) {
    text.SetScale(dpi / 25.4, 0, 0);
    QImage sink(8, 8, QImage::Format_RGB32);
    QPainter p(&sink);
    text.Draw(&p, true);
    return text.GetTextPicture();
}

// Grey levels of the ink (its coverage: 255 ink, 0 background), smoothed down to a size.
QImage inkAt(const QImage& picture, QSize size) {
    QImage ink(picture.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = ink.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) row[x] = uchar(qAlpha(picture.pixel(x, y)));
    }
    return ink.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double inkShare(const QImage& grey) {
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) sum += grey.constScanLine(y)[x];
    return sum / (255.0 * grey.width() * grey.height());
}

// Mean difference of two grey pictures of one size, 0 (same) to 1.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
    return sum / (255.0 * a.width() * a.height());
}

class TextFaceAtEveryScale : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(TextFaceAtEveryScale, TheFontUsedIsTheSame) {
    for (const Style style : kStyles) {
        const TextFace face = makeText(QString::fromUtf8(GetParam()), style).Face();
        for (const double dpi : kDpis) {
            const int px = TruncPx(kHeightMm * dpi / 25.4);
            const QFont font = face.Font(px);
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), face.Family()) << style << " at " << dpi << " dpi";
            EXPECT_EQ(info.styleName(), face.StyleName()) << style << " at " << dpi << " dpi";
            const QRawFont raw = QRawFont::fromFont(font);
            EXPECT_TRUE(face.Family().startsWith(raw.familyName()))
                << style << " at " << dpi << " dpi: " << raw.familyName().toStdString();
            EXPECT_EQ(raw.styleName(), face.StyleName()) << style << " at " << dpi << " dpi";
        }
    }
}

// The glyphs drawn at each resolution, brought down to the size of the
// screen's picture, cover the same share of the text and the same places.
TEST_P(TextFaceAtEveryScale, TheGlyphsDrawnMatchWhenScaledDown) {
    for (const Style style : kStyles) {
        CDesignText text = makeText(QString::fromUtf8(GetParam()), style);
        const QImage screen = renderAt(text, kDpis[0]);
        ASSERT_FALSE(screen.isNull()) << style;
        const QImage screenInk = inkAt(screen, screen.size());
        const double screenShare = inkShare(screenInk);
        for (const double dpi : kDpis) {
            const QImage ink = inkAt(renderAt(text, dpi), screen.size());
            const double share = inkShare(ink);
            EXPECT_NEAR(share / screenShare, 1.0, 0.12)
                << style << " at " << dpi << " dpi: ink " << share << ", screen " << screenShare;
            EXPECT_LT(meanDifference(ink, screenInk), 0.12) << style << " at " << dpi << " dpi";
        }
    }
}

// Bold is visibly heavier than regular in every face, at every scale: a
// family without a bold face of its own is thickened by the same share of
// the size everywhere.
TEST_P(TextFaceAtEveryScale, BoldIsHeavierAtEveryScale) {
    for (const bool italic : {false, true}) {
        CDesignText regular = makeText(QString::fromUtf8(GetParam()), {false, italic});
        CDesignText bold = makeText(QString::fromUtf8(GetParam()), {true, italic});
        for (const double dpi : kDpis) {
            const QImage r = renderAt(regular, dpi);
            const QImage b = renderAt(bold, dpi);
            const double rs = inkShare(inkAt(r, r.size()));
            const double bs = inkShare(inkAt(b, r.size()));
            EXPECT_GT(bs, rs * 1.2) << (italic ? "italic " : "") << dpi << " dpi";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SampleFaces, TextFaceAtEveryScale, ::testing::ValuesIn(kFaces),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             QString name = QString::fromUtf8(info.param);
                             name.remove(QLatin1Char(' '));
                             return name.toStdString();
                         });

TEST(TextFace, ABoldFamilyUsesItsOwnBoldFace) {
    const TextFace gothic(QStringLiteral("URW Gothic"), true, false);
    EXPECT_TRUE(gothic.Family().startsWith(QStringLiteral("URW Gothic")));
    EXPECT_EQ(gothic.StyleName(), QStringLiteral("Demi"));
    EXPECT_FALSE(gothic.SyntheticBold());
    const TextFace chancery(QStringLiteral("Z003"), true, false);
    EXPECT_TRUE(chancery.SyntheticBold());
    EXPECT_FALSE(TextFace(QStringLiteral("Z003"), false, false).SyntheticBold());
}

TEST(TextFace, UnderlineIsDrawnWhenThickened) {
    const TextFace face(QStringLiteral("Z003"), true, false);
    const QFont font = face.Font(40, true);
    EXPECT_TRUE(font.underline());
    auto draw = [&](bool underline) {
        QImage img(400, 80, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(Qt::black);
        face.DrawText(p, QPointF(5, 50), QStringLiteral("ace"), face.Font(40, underline));
        p.end();
        return img;
    };
    EXPECT_NE(draw(true), draw(false));
}
