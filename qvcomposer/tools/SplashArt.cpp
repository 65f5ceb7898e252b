// Draws the start-up picture of qvcomposer (app/res/splash.png, 640 x 480,
// 24 bits per pixel). Run it after changing the picture's design and commit
// the result:  qvsplashart qvcomposer/app/res/splash.png
#include <cmath>
#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

const QColor kNight(0x12, 0x18, 0x2C);
const QColor kDeepTeal(0x0B, 0x4A, 0x5A);
const QColor kCoral(0xFF, 0x7A, 0x59);
const QColor kGold(0xF6, 0xC3, 0x4A);
const QColor kMint(0x4F, 0xD1, 0xB5);
const QColor kViolet(0x8E, 0x6B, 0xF0);
const QColor kPaper(0xFB, 0xF8, 0xF2);

// A soft shadow under a shape: a few widening, fading copies.
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset) {
    // The caller's pen and brush come back at the end, so a shadow can be drawn between any two
    // steps of a shape.
    p.save();
    p.setPen(Qt::NoPen);
    // The stroke widths run from 18 down to 3, and half of each lies outside the outline, so the
    // shadow reaches 9 pixels out at most. All six copies overlap under the shape: at opacity 14
    // of 255 each, they add up to about 29 percent black there and about 5 percent at the rim.
    for (int i = 6; i >= 1; --i) {
        QPainterPathStroker stroker;
        stroker.setWidth(i * 3.0);
        stroker.setJoinStyle(Qt::RoundJoin);
        // The stroke alone is only a band along the outline; uniting it with the shape fills the
        // middle as well.
        QPainterPath blur = stroker.createStroke(shape).united(shape);
        p.setBrush(QColor(0, 0, 0, 14));
        // The offset is in the painter's current coordinates, so on a rotated card the shadow's
        // direction turns with the card.
        p.drawPath(blur.translated(offset));
    }
    p.restore();
}

// Has to run before the other drawing functions: its first fill is opaque and covers the whole
// image, which holds undefined pixels until then.
void background(QPainter& p) {
    QLinearGradient base(0, 0, kWidth, kHeight);
    base.setColorAt(0.0, kNight);
    base.setColorAt(0.55, QColor(0x15, 0x2A, 0x44));
    base.setColorAt(1.0, kDeepTeal);
    p.fillRect(0, 0, kWidth, kHeight, base);

    // Only the opacity changes, from 90 at the centre to 0 at a radius of 300. Past that radius
    // the last stop goes on, so filling the whole picture leaves the rest as it was.
    QRadialGradient warm(QPointF(520, 110), 300);
    warm.setColorAt(0.0, QColor(kCoral.red(), kCoral.green(), kCoral.blue(), 90));
    warm.setColorAt(1.0, QColor(kCoral.red(), kCoral.green(), kCoral.blue(), 0));
    p.fillRect(0, 0, kWidth, kHeight, warm);

    QRadialGradient cool(QPointF(90, 470), 320);
    cool.setColorAt(0.0, QColor(kMint.red(), kMint.green(), kMint.blue(), 55));
    cool.setColorAt(1.0, QColor(kMint.red(), kMint.green(), kMint.blue(), 0));
    p.fillRect(0, 0, kWidth, kHeight, cool);

    // Fine registration-style dot grid, as on a printer's proof.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 16));
    // Rows run from 20 to 476 and columns from 20 to 620, which makes 20 x 26 dots.
    for (int y = 20; y < kHeight; y += 24)
        for (int x = 20; x < kWidth; x += 24) p.drawEllipse(QPointF(x, y), 0.9, 0.9);
}

// A greeting card, opened slightly, with a sun-and-hills motif.
void greetingCard(QPainter& p) {
    p.save();
    // The origin moves to the card's centre, so the rotation turns the card about its middle;
    // negative angles turn it anticlockwise. Everything below is placed relative to that centre.
    p.translate(438, 196);
    p.rotate(-9);
    const QRectF card(-88, -112, 176, 224);
    QPainterPath shape;
    shape.addRoundedRect(card, 4, 4);
    softShadow(p, shape, QPointF(6, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawPath(shape);

    // The picture area leaves 12 pixels at the top and sides and 70 at the bottom for the text
    // bars: x from -76 to 76, y from -100 to 42.
    const QRectF art = card.adjusted(12, 12, -12, -70);
    p.setClipRect(art);
    QLinearGradient sky(art.topLeft(), art.bottomLeft());
    sky.setColorAt(0, QColor(0xFF, 0xD9, 0xB8));
    sky.setColorAt(1, QColor(0xFF, 0x9E, 0x80));
    p.fillRect(art, sky);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(art.center().x() + 20, art.top() + 52), 26, 26);
    // Each hill is a curve from the left to the right edge, closed along the bottom of the picture
    // area. The darker one is drawn second and so lies in front.
    QPainterPath hill1;
    hill1.moveTo(art.left(), art.bottom() - 30);
    hill1.cubicTo(art.left() + 50, art.bottom() - 80, art.left() + 100, art.bottom() - 10,
                  art.right(), art.bottom() - 56);
    hill1.lineTo(art.bottomRight());
    hill1.lineTo(art.bottomLeft());
    p.setBrush(QColor(0x2E, 0x8B, 0x7A));
    p.drawPath(hill1);
    QPainterPath hill2;
    hill2.moveTo(art.left(), art.bottom() - 8);
    hill2.cubicTo(art.left() + 60, art.bottom() - 40, art.left() + 110, art.bottom() + 4,
                  art.right(), art.bottom() - 22);
    hill2.lineTo(art.bottomRight());
    hill2.lineTo(art.bottomLeft());
    p.setBrush(QColor(0x1D, 0x5E, 0x63));
    p.drawPath(hill2);
    // The text bars start at y = 60, below the picture area's end at 42, and would be cut away if
    // the clip stayed on.
    p.setClipping(false);

    // Lines of greeting text.
    p.setBrush(QColor(0x3A, 0x3F, 0x52));
    // Each bar is centred by its inset: 28 + 120 + 28 is the card's width of 176, and so are 44 +
    // 88 + 44 and 56 + 64 + 56.
    p.drawRoundedRect(QRectF(card.left() + 28, card.bottom() - 52, 120, 7), 3, 3);
    p.setBrush(QColor(0xB8, 0xBC, 0xC8));
    p.drawRoundedRect(QRectF(card.left() + 44, card.bottom() - 36, 88, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(card.left() + 56, card.bottom() - 25, 64, 5), 2.5, 2.5);
    p.restore();
}

// A CD label: ring with a gradient and the centre hole.
void discLabel(QPainter& p) {
    p.save();
    p.translate(300, 150);
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), 82, 82);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 17, 17);
    // The hole is cut out of the path, not painted over, so the background and the shadow's inner
    // rim show through it.
    disc = disc.subtracted(hole);
    softShadow(p, disc, QPointF(5, 8));
    // The sweep starts at the top of the disc and runs anticlockwise. The first and last stops
    // share one colour so that no seam shows where the circle closes.
    QConicalGradient sweep(QPointF(0, 0), 90);
    sweep.setColorAt(0.0, kViolet);
    sweep.setColorAt(0.33, kMint);
    sweep.setColorAt(0.66, kGold);
    sweep.setColorAt(1.0, kViolet);
    p.setPen(Qt::NoPen);
    p.setBrush(sweep);
    p.drawPath(disc);
    p.setBrush(QColor(255, 255, 255, 60));
    // Lightens the ring between the hole's radius of 17 and 36.
    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), 36, 36);
    p.drawPath(inner.subtracted(hole));
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.2));
    // Without this the circle would be filled with the brush left from the ring above.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 60, 60);
    p.restore();
}

// A business card leaning against the others.
void businessCard(QPainter& p) {
    p.save();
    p.translate(288, 276);
    p.rotate(7);
    const QRectF card(-78, -44, 156, 88);
    QPainterPath shape;
    shape.addRoundedRect(card, 3, 3);
    softShadow(p, shape, QPointF(5, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(shape);
    p.setBrush(kCoral);
    p.drawRect(QRectF(card.left(), card.top(), 10, card.height()));
    p.setBrush(kNight);
    p.drawEllipse(QPointF(card.left() + 34, card.top() + 30), 11, 11);
    p.setBrush(QColor(0x3A, 0x3F, 0x52));
    // The round mark spans 23 to 45 pixels from the card's left edge, so the two bars beside it
    // start at 54. The lower two pass beneath it and start at 24.
    p.drawRoundedRect(QRectF(card.left() + 54, card.top() + 22, 78, 6), 3, 3);
    p.setBrush(QColor(0xB8, 0xBC, 0xC8));
    p.drawRoundedRect(QRectF(card.left() + 54, card.top() + 34, 54, 4), 2, 2);
    p.drawRoundedRect(QRectF(card.left() + 24, card.top() + 60, 96, 4), 2, 2);
    p.drawRoundedRect(QRectF(card.left() + 24, card.top() + 70, 70, 4), 2, 2);
    p.restore();
}

// A calendar page with one day marked.
void calendarPage(QPainter& p) {
    p.save();
    p.translate(548, 318);
    p.rotate(6);
    const QRectF page(-62, -76, 124, 152);
    QPainterPath shape;
    shape.addRoundedRect(page, 3, 3);
    softShadow(p, shape, QPointF(5, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawPath(shape);
    p.setBrush(kDeepTeal);
    p.drawRect(QRectF(page.left(), page.top(), page.width(), 30));
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRoundedRect(QRectF(page.left() + 34, page.top() + 12, 56, 6), 3, 3);
    const double cell = 15.0;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col) {
            // Column centres run from 17 to 107 on a page 124 wide, leaving 17 on both sides. Rows
            // run from 48 to 124, below the 30-pixel header.
            const QPointF c(page.left() + 17 + col * cell, page.top() + 48 + row * 19);
            if (row == 2 && col == 4) {
                p.setBrush(kCoral);
                p.drawEllipse(c, 6.5, 6.5);
            } else {
                // The brush is set for every day because the marked day changes it. The last two
                // columns get a warmer tone.
                p.setBrush(col >= 5 ? QColor(0xE0, 0x8A, 0x74) : QColor(0x9A, 0xA0, 0xB0));
                p.drawEllipse(c, 2.2, 2.2);
            }
        }
    p.restore();
}

void wordmark(QPainter& p) {
    // Qt substitutes another font when this one is not installed, so the result depends on the
    // machine the tool runs on.
    QFont name(QStringLiteral("URW Gothic"));
    name.setPixelSize(68);
    name.setWeight(QFont::DemiBold);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    p.setFont(name);
    const QPointF baseline(46, 388);
    QPainterPath text;
    // As a path, the word can be filled with a gradient, drawn again as its own shadow and
    // measured for the bar below.
    text.addText(baseline, name, QStringLiteral("lumetrion"));
    // Light falls on the word from the upper right.
    QLinearGradient fill(baseline.x(), baseline.y() - 60, baseline.x() + 340, baseline.y());
    fill.setColorAt(0.0, Qt::white);
    fill.setColorAt(1.0, QColor(0xFF, 0xE6, 0xD6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(text.translated(0, 3));
    p.setBrush(fill);
    p.drawPath(text);

    const QRectF bounds = text.boundingRect();
    // Accent bar in the suite's four print colours.
    const QColor colours[] = {kMint, kViolet, kCoral, kGold};
    // The four bars end flush with the word at any width. For a width of 326, barWidth is 80: the
    // bars are 78 wide, start at 2, 84, 166 and 248, and the last ends at 326.
    const double barWidth = (bounds.width() - 6) / 4.0;
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRoundedRect(
            QRectF(bounds.left() + 2 + i * (barWidth + 2), baseline.y() + 16, barWidth - 2, 4), 2,
            2);
    }

    QFont tagline(QStringLiteral("DejaVu Sans"));
    tagline.setPixelSize(15);
    tagline.setWeight(QFont::Light);
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(tagline);
    // drawText uses the pen, which was off for the filled shapes above.
    p.setPen(QColor(0xD6, 0xDE, 0xEA));
    p.drawText(QPointF(bounds.left() + 2, baseline.y() + 46),
               QStringLiteral("cards \u00b7 labels \u00b7 calendars \u00b7 print designs"));

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor(0x9F, 0xAE, 0xC2));
    // The text ends 24 pixels from the right edge and is centred between y = 450 and 470.
    p.drawText(QRectF(0, kHeight - 30, kWidth - 24, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("version 1.0   \u00a9 tirvan AG"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvsplashart <output.png>\n");
        return 2;
    }
    // The platform is chosen when the application object is created, so this must come first. The
    // tool then needs no display, while fonts still have the application object they require.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    {
        // The block ends the painter before the image is converted and saved. Where the cards
        // overlap, the one drawn later lies on top, so the order of the calls is part of the
        // design.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        background(p);
        discLabel(p);
        greetingCard(p);
        businessCard(p);
        calendarPage(p);
        wordmark(p);
        // A thin frame keeps the picture apart from what lies behind it.
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(Qt::NoBrush);
        // Half-pixel coordinates centre the one-pixel line on whole pixels: it fills columns 0 and
        // 639 and rows 0 and 479 without being smeared over two.
        p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    }
    // The conversion drops the unused fourth byte of each pixel. The format is named, so the file
    // name's ending does not matter.
    if (!image.convertToFormat(QImage::Format_RGB888)
             .save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "qvsplashart: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
