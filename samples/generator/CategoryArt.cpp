/*
 * Draws small fixed pictures with QPainter straight into QImages: category thumbnails, white pages
 * and a padlock logo. For a thumbnail, the painter name in the step picks either a fan of the
 * given sample pictures or an icon chosen by the kind parameter. Both start from the same grey
 * canvas, and the icon functions place their shapes by absolute pixel positions on it, so a new
 * canvas size means redoing them. Shapes are laid from back to front, since later drawing covers
 * earlier drawing. Nothing is kept between calls.
 */
#include "CategoryArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Painters.h"
#include "SampleBuilder.h"

namespace qvsamples {

namespace {

const QColor kGrey(0xC7, 0xC5, 0xC6);
constexpr int kW = 164, kH = 144;

QImage Canvas0() {
    QImage image(kW, kH, QImage::Format_RGB32);
    // A new QImage holds undefined pixels and the icons cover just part of the canvas, so the fill
    // has to come before any painting.
    image.fill(kGrey);
    return image;
}

// Paints the shadow first and the shape over it. The four copies run from offset (2.8, 3.6) down
// to (0.7, 0.9), each black at alpha 16, so where they all overlap the darkening reaches about 23
// percent and thins out away from the shape. On return the painter keeps the given fill and a thin
// dark pen, so callers set their own before adding details.
void Shadowed(QPainter& p, const QPainterPath& shape, const QBrush& fill) {
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 16));
        p.drawPath(shape.translated(i * 0.7, i * 0.9));
    }
    p.setBrush(fill);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.drawPath(shape);
}

QImage Collage(const std::vector<QImage>& looks) {
    QImage image = Canvas0();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // At most three pictures are used. An empty list would leave the bare canvas, but draw turns
    // that case away beforehand.
    const int n = int(std::min<size_t>(3, looks.size()));
    const double angles[] = {-12, 9, -2};
    const QPointF offsets[] = {{-30, 4}, {30, 6}, {0, 0}};
    for (int i = 0; i < n; ++i) {
        // With three pictures the order is 1, 2, 0: the first sample is painted last, so it lies
        // on top in the middle, almost upright. With two, picture 0 goes left and picture 1 right,
        // on top. A single one stays upright and larger.
        const QImage& look = looks[size_t(n == 3 ? (i == 2 ? 0 : i + 1) : i)];
        const QImage small = look.scaled(n == 1 ? 140 : 88, n == 1 ? 124 : 110, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
        p.save();
        p.translate(QPointF(kW / 2.0, kH / 2.0) + (n == 1 ? QPointF(0, 0) : offsets[i]));
        p.rotate(n == 1 ? 0 : angles[i]);
        // Built from the scaled size, because keeping the aspect ratio can leave one side short of
        // its limit: in a fan, a 200 by 100 look becomes 88 by 44. Centring on the origin makes
        // the card turn about its own middle.
        const QRectF r(-small.width() / 2.0, -small.height() / 2.0, small.width(), small.height());
        QPainterPath shape;
        shape.addRect(r);
        Shadowed(p, shape, Qt::white);
        p.drawImage(r.topLeft(), small);
        p.restore();
    }
    return image;
}

QPainterPath Page(QRectF r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

void IconBlank(QPainter& p) {
    Shadowed(p, Page(QRectF(22, 16, 76, 108)), Qt::white);
    Shadowed(p, Page(QRectF(64, 52, 86, 62)), Qt::white);
    p.setPen(QPen(QColor(0x9AA5B1), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(70, 58, 74, 50));
    // The plus sign crosses at (107, 83), the centre of the dashed frame, so the two have to move
    // together.
    p.setPen(QPen(QColor(0x2A9D8F), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(107, 74), QPointF(107, 92));
    p.drawLine(QPointF(98, 83), QPointF(116, 83));
}

void IconCalendar(QPainter& p) {
    const QRectF r(30, 14, 104, 118);
    Shadowed(p, Page(r), Qt::white);
    QLinearGradient g(r.topLeft(), QPointF(r.left(), r.top() + 40));
    g.setColorAt(0, QColor(0x4F9DDE));
    g.setColorAt(1, QColor(0x2B6CB0));
    p.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 1, 38), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6C343));
    p.drawEllipse(QPointF(r.right() - 22, r.top() + 16), 8, 8);
    p.setBrush(QColor(0x7FB77E));
    QPainterPath hill;
    hill.moveTo(r.left() + 1, r.top() + 39);
    hill.cubicTo(r.left() + 30, r.top() + 22, r.left() + 60, r.top() + 34, r.right(), r.top() + 26);
    hill.lineTo(r.right(), r.top() + 39);
    hill.closeSubpath();
    p.drawPath(hill);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col) {
            // The offset of 2 puts day 1 in the fourth column: row 0, column 3 gives 0 + 3 - 2 =
            // 1. Day 31 falls in row 4, column 5, and the cells giving -2 to 0 or 32 are skipped.
            const int day = row * 7 + col - 2;
            if (day < 1 || day > 31) continue;
            p.setBrush(col == 6 ? QColor(0xD62828) : QColor(0x4A4A4A));
            p.drawRect(QRectF(r.left() + 9 + col * 13, r.top() + 50 + row * 13, 8, 7));
        }
}

void IconLabels(QPainter& p) {
    const QRectF r(38, 10, 88, 124);
    Shadowed(p, Page(r), QColor(0xF4F1EA));
    p.setPen(QPen(QColor(0xB9B2A3), 1));
    const QColor fills[] = {QColor(0xFFFFFF), QColor(0xFFFFFF), QColor(0xFDE2A7), QColor(0xFFFFFF)};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 2; ++col) {
            // The amber fill at index 2 is reached at row 2 in the left column and at rows 0 and 4
            // in the right one, which scatters the coloured labels.
            p.setBrush(fills[(row + col * 2) % 4]);
            p.drawRoundedRect(QRectF(r.left() + 7 + col * 39, r.top() + 8 + row * 23, 35, 19), 3,
                              3);
        }
    // These two lines lie 62 and 67 below the sheet's top, inside the amber label of the left
    // column, which spans 54 to 73.
    p.setPen(QPen(QColor(0x2B6CB0), 2));
    for (int k = 0; k < 2; ++k)
        p.drawLine(QPointF(r.left() + 14, r.top() + 62 + k * 5),
                   QPointF(r.left() + 34, r.top() + 62 + k * 5));
}

void IconPersonal(QPainter& p) {
    QPainterPath back;
    back.moveTo(24, 34);
    back.lineTo(62, 34);
    back.lineTo(70, 26);
    back.lineTo(24, 26);
    back.closeSubpath();
    back.addRoundedRect(QRectF(24, 32, 116, 90), 5, 5);
    // The tab and the rounded body overlap between y 32 and 34. Under the default odd-even fill
    // that strip would stay empty, so simplified merges both into one outline.
    Shadowed(p, back.simplified(), QColor(0xE0A526));
    Shadowed(p, Page(QRectF(40, 20, 70, 70)), Qt::white);
    p.setPen(QPen(QColor(0x9AA5B1), 2));
    for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(48, 34 + k * 10), QPointF(100 - (k % 2) * 14, 34 + k * 10));
    QPainterPath front;
    front.addRoundedRect(QRectF(20, 58, 124, 68), 5, 5);
    QLinearGradient g(0, 58, 0, 126);
    g.setColorAt(0, QColor(0xFFD166));
    g.setColorAt(1, QColor(0xF2A541));
    // Painted after the sheet, so the sheet seems to stick out of the folder. The front starts at
    // y 58 and hides the sheet's fourth line at y 64.
    Shadowed(p, front, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE63946));
    p.drawPath(HeartPath(QPointF(82, 94), 30));
}

void IconMug(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(34, 28, 80, 96), 8, 8);
    QPainterPath handle;
    handle.addEllipse(QRectF(98, 50, 40, 50));
    QPainterPath hole;
    hole.addEllipse(QRectF(108, 60, 20, 30));
    QLinearGradient g(34, 0, 114, 0);
    g.setColorAt(0, QColor(0xDADDE2));
    g.setColorAt(0.35, Qt::white);
    g.setColorAt(1, QColor(0xC9CDD3));
    // Cutting the body out of the handle keeps the handle's outline from showing where the two
    // meet. The handle reaches past x 114, where the gradient ends, and takes its last grey there.
    Shadowed(p, handle.subtracted(hole).subtracted(body), g);
    Shadowed(p, body, g);
    p.setPen(Qt::NoPen);
    QLinearGradient sky(0, 46, 0, 106);
    sky.setColorAt(0, QColor(0x6FB1E8));
    sky.setColorAt(1, QColor(0xDDF1FF));
    p.setBrush(sky);
    p.drawRect(QRectF(44, 46, 60, 60));
    p.setBrush(QColor(0x4F8A3F));
    QPainterPath hill;
    hill.moveTo(44, 106);
    hill.cubicTo(60, 80, 80, 96, 104, 84);
    hill.lineTo(104, 106);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(QColor(0xFFF3B0));
    p.drawEllipse(QPointF(90, 62), 7, 7);
}

}  // namespace

// Returns a null image and fills error on failure, so error must point to a string. On success
// error is left untouched, and the result is what tells the two apart. The looks matter for a
// collage alone; an icon ignores them.
QImage CategoryArt::draw(const PaintStep& art, const std::vector<QImage>& looks, QString* error) {
    if (art.painter == u"collage") {
        if (looks.empty()) {
            *error = QStringLiteral("collage of a category without samples");
            return {};
        }
        return Collage(looks);
    }
    if (art.painter != u"icon") {
        *error = QStringLiteral("unknown category art '%1'").arg(art.painter);
        return {};
    }
    QImage image = Canvas0();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString kind = art.params.text(QStringLiteral("kind"));
    if (kind == u"blank")
        IconBlank(p);
    else if (kind == u"calendar")
        IconCalendar(p);
    else if (kind == u"labels")
        IconLabels(p);
    else if (kind == u"personal")
        IconPersonal(p);
    else if (kind == u"mug")
        IconMug(p);
    else {
        *error = QStringLiteral("unknown icon kind '%1'").arg(kind);
        return {};
    }
    return image;
}

QImage CategoryArt::blankPage(bool landscape) {
    // The sides differ by a factor of about 1.414, and landscape just swaps them.
    QImage image(landscape ? 594 : 420, landscape ? 420 : 594, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage CategoryArt::protectedLogo() {
    QImage image(200, 150, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 150);
    g.setColorAt(0, QColor(0x1F3B57));
    g.setColorAt(1, QColor(0x2F6F8F));
    p.fillRect(image.rect(), g);
    // A padlock.
    p.setPen(QPen(QColor(0xE6EEF3), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the ellipse,
    // ending at y 46 where the two legs take over. The legs run to y 56, and the lock body,
    // painted later from y 52, hides their ends.
    p.drawArc(QRectF(78, 22, 44, 48), 0, 180 * 16);
    p.drawLine(QPointF(78, 46), QPointF(78, 56));
    p.drawLine(QPointF(122, 46), QPointF(122, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6C343));
    p.drawRoundedRect(QRectF(68, 52, 64, 48), 6, 6);
    // The keyhole takes the darker background colour, so it looks like an opening through the
    // lock.
    p.setBrush(QColor(0x1F3B57));
    p.drawEllipse(QPointF(100, 70), 6, 6);
    p.drawRect(QRectF(97, 72, 6, 16));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 106, 200, 20), Qt::AlignCenter, QStringLiteral("Geschütztes Bild"));
    font.setBold(false);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(0xCFE0EA));
    p.drawText(QRectF(0, 124, 200, 18), Qt::AlignCenter, QStringLiteral("protected picture"));
    p.end();
    return image;
}

}  // namespace qvsamples
