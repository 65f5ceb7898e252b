// Draws the four folding-step pictures of the calibration sheet for each
// orientation ("A4H_00n.bmp" portrait, "A4Q_00n.bmp" landscape), 24-bit BMP.
// Usage: qvpress_sheetpictures <output folder>
#include <cmath>
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Side of the square pictures in pixels. The coordinates in the drawing functions are fixed
// numbers chosen within it and do not scale when it changes.
constexpr int kSize = 240;
const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kShade(215, 215, 215);
const QColor kAccent(200, 0, 0);

// A sheet of paper with its shadow.
void sheet(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(kShade);
    // The shadow goes first, 5 pixels right and down, so that the paper covers all but its edge.
    p.drawRect(r.translated(5, 5));
    p.setBrush(kPaper);
    p.setPen(QPen(kInk, 3));
    p.drawRect(r);
}

// The sheet's axes with a few scale ticks.
void axes(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 2));
    const QPointF c = r.center();
    p.drawLine(QPointF(c.x(), r.top() + 8), QPointF(c.x(), r.bottom() - 8));
    p.drawLine(QPointF(r.left() + 8, c.y()), QPointF(r.right() - 8, c.y()));
    for (int i = -3; i <= 3; ++i) {
        // The tick at zero would fall on the crossing of the axes. The others stand 9 pixels
        // apart, three on either side: with the centre at x = 120 they are at 93, 102, 111, 129,
        // 138 and 147.
        if (i == 0) continue;
        p.drawLine(QPointF(c.x() + i * 9, c.y() - 4), QPointF(c.x() + i * 9, c.y() + 4));
        p.drawLine(QPointF(c.x() - 4, c.y() + i * 9), QPointF(c.x() + 4, c.y() + i * 9));
    }
}

// Fills a triangle whose tip is at `tip` and which points along `angle`, in radians with y growing
// downwards. The back corners lie 16 pixels away at 2.6 radians to either side: for angle 0 they
// are about 13.7 pixels behind the tip and 8.2 above and below it. The painter is left without a
// pen, so callers must set one before drawing more lines.
void arrowHead(QPainter& p, QPointF tip, double angle) {
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + QPointF(std::cos(angle + 2.6) * 16, std::sin(angle + 2.6) * 16));
    head.lineTo(tip + QPointF(std::cos(angle - 2.6) * 16, std::sin(angle - 2.6) * 16));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(head);
}

// A curved arrow from `from` to `to`, bulging to the side `bulge`.
void foldArrow(QPainter& p, QPointF from, QPointF to, QPointF bulge) {
    QPainterPath path(from);
    // `bulge` is the control point of the curve, which passes only halfway towards it. With ends
    // at x = 165 and the control point at x = 225, the curve reaches x = 195.
    path.quadTo(bulge, to);
    p.setPen(QPen(kAccent, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // A quadratic curve arrives at its end along the line from the control point, so this
    // difference gives the head its direction.
    const QPointF d = to - bulge;
    arrowHead(p, to, std::atan2(d.y(), d.x()));
}

void foldLine(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kAccent, 3, Qt::DashLine));
    p.drawLine(a, b);
}

// Step 1 / 4: a sheet with its fold line and the arrow of the fold.
void foldPicture(QPainter& p, bool landscapeSheet, bool foldUp) {
    // Both rectangles leave room inside the 240-pixel picture for the fold line, which sticks out
    // 12 pixels at each end, and for the arrow, which bulges 10 pixels past the sheet's edge.
    const QRectF r = landscapeSheet ? QRectF(28, 60, 184, 130) : QRectF(55, 22, 130, 184);
    sheet(p, r);
    axes(p, r);
    const QPointF c = r.center();
    if (foldUp) {
        foldLine(p, QPointF(r.left() - 12, c.y()), QPointF(r.right() + 12, c.y()));
        foldArrow(p, QPointF(r.right() - 20, r.bottom() - 6), QPointF(r.right() - 20, r.top() + 10),
                  QPointF(r.right() + 40, c.y()));
    } else {
        foldLine(p, QPointF(c.x(), r.top() - 12), QPointF(c.x(), r.bottom() + 12));
        foldArrow(p, QPointF(r.left() + 8, r.bottom() - 20),
                  QPointF(r.right() - 10, r.bottom() - 20), QPointF(c.x(), r.bottom() + 40));
    }
}

// Step 2: the folded sheet, the kink read off the scale.
void kinkPicture(QPainter& p, bool landscapeSheet) {
    // Lower than the rectangles in foldPicture, because the sheet is shown after folding: 70
    // instead of 130 for landscape, 100 instead of 184 for portrait.
    const QRectF r = landscapeSheet ? QRectF(28, 90, 184, 70) : QRectF(55, 70, 130, 100);
    sheet(p, r);
    const double x = r.center().x();
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(x, r.top() + 6), QPointF(x, r.bottom()));
    for (int i = 0; i < 6; ++i) {
        const double y = r.top() + 10 + i * 10;
        // Keeps ticks off the lower edge. The last one lies 60 pixels below the top, so the
        // heights 70 and 100 keep all six; a sheet lower than 64 would lose some.
        if (y > r.bottom() - 4) break;
        // The first and sixth ticks are drawn longer, as on a ruler with a mark at every fifth
        // step.
        p.drawLine(QPointF(x - (i % 5 == 0 ? 8 : 4), y), QPointF(x + (i % 5 == 0 ? 8 : 4), y));
    }
    // The kink is the top edge of the folded sheet.
    p.setPen(QPen(kAccent, 4));
    p.drawLine(QPointF(r.left() - 14, r.top()), QPointF(r.right() + 14, r.top()));
    p.setPen(QPen(kAccent, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, r.top() + 10), 16, 16);
    // atan2(-1, -1) points up and to the left, matching the 45-degree shaft drawn next, which
    // stops 4 pixels short of the tip on each axis.
    arrowHead(p, QPointF(x + 18, r.top() + 22), std::atan2(-1, -1));
    p.setPen(QPen(kAccent, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + 58, r.top() + 62), QPointF(x + 22, r.top() + 26));
}

// Step 3: the calibration dialog with the field to fill in marked.
void dialogPicture(QPainter& p, bool rightField) {
    const QRectF dlg(18, 60, 204, 120);
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(236, 236, 236));
    p.drawRect(dlg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawRect(QRectF(dlg.left() + 2, dlg.top() + 2, 12, dlg.height() - 3));
    const QRectF left(48, 104, 64, 30), right(140, 104, 64, 30);
    for (const QRectF& f : {left, right}) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(kPaper);
        p.drawRect(f);
    }
    const QRectF target = rightField ? right : left;
    p.setPen(QPen(kAccent, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(target.adjusted(-5, -5, 5, 5));
    // A digit being typed in.
    p.setPen(QPen(kInk, 3));
    const double x = target.left() + 14, y = target.top() + 6;
    p.drawLine(QPointF(x, y + 5), QPointF(x + 7, y));
    p.drawLine(QPointF(x + 7, y), QPointF(x + 7, y + 18));
    p.drawLine(QPointF(target.left() + 30, y + 18), QPointF(target.left() + 30, y + 2));
    // With y growing downwards, -M_PI / 2 points up at the field. The shaft below needs its own
    // pen because arrowHead removed the old one.
    arrowHead(p, QPointF(target.center().x(), target.bottom() + 8), -M_PI / 2);
    p.setPen(QPen(kAccent, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(target.center().x(), target.bottom() + 20),
               QPointF(target.center().x(), target.bottom() + 44));
}

// Draws one picture and writes it, reporting a failure on stderr. `draw` is a plain function
// pointer, so only lambdas without captures fit; what varies must come through `flag`. Only the
// dialog pictures read it, as the choice of the right field.
bool save(const QString& dir, const QString& name, void (*draw)(QPainter&, bool), bool flag) {
    QImage image(kSize, kSize, QImage::Format_RGB888);
    image.fill(kPaper);
    {
        // The painter must be finished before the image is saved, which the end of this block
        // ensures.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, flag);
    }
    const QString path = QDir(dir).filePath(name);
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // The result is not checked here: if the folder cannot be made, the saves below fail and
    // report it.
    QDir().mkpath(dir);
    bool ok = true;
    // Portrait sheet: fold bottom to top; kink; field 2 (right); turned to landscape, fold left to
    // right.
    ok &= save(
        dir, QStringLiteral("A4H_001.bmp"), [](QPainter& p, bool) { foldPicture(p, false, true); },
        false);
    ok &= save(
        dir, QStringLiteral("A4H_002.bmp"), [](QPainter& p, bool) { kinkPicture(p, false); },
        false);
    ok &= save(
        dir, QStringLiteral("A4H_003.bmp"),
        [](QPainter& p, bool right) { dialogPicture(p, right); }, true);
    ok &= save(
        dir, QStringLiteral("A4H_004.bmp"), [](QPainter& p, bool) { foldPicture(p, true, false); },
        false);
    // Landscape sheet: fold bottom to top; kink; field 1 (left); fold left to right.
    ok &= save(
        dir, QStringLiteral("A4Q_001.bmp"), [](QPainter& p, bool) { foldPicture(p, true, true); },
        false);
    ok &= save(
        dir, QStringLiteral("A4Q_002.bmp"), [](QPainter& p, bool) { kinkPicture(p, true); }, false);
    ok &= save(
        dir, QStringLiteral("A4Q_003.bmp"),
        [](QPainter& p, bool right) { dialogPicture(p, right); }, false);
    ok &= save(
        dir, QStringLiteral("A4Q_004.bmp"), [](QPainter& p, bool) { foldPicture(p, false, false); },
        false);
    // The exit code is 1 if one or more pictures failed; 2 is kept for wrong arguments.
    return ok ? 0 : 1;
}
