/*
 * Holds the drawings of the suite's icons and turns them into SVG text or into an image of a
 * wanted size. SuiteIcons() lists the shapes in painting order, the lowest first, and both ToSvg()
 * and ToImage() walk that list and choose fill, gradient and stroke by the same tests. ShapePath()
 * gives the geometry of a shape: ToImage() paints it, while ToSvg() takes just its bounds for the
 * gradient and writes the shape as an SVG element. A change to how a shape is drawn therefore has
 * to be made in both functions, or the two pictures drift apart.
 */
#include "IconShapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace {

// Gives #rrggbb without the alpha, which is why ToSvg() writes the opacity as an attribute of its
// own.
QString Hex(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// The path data of our SVG subset as a painter path.
QPainterPath ParsePath(const QString& data) {
    // Splits the data into command letters and numbers and skips what lies between: "M62 56 L188
    // 40" becomes M, 62, 56, L, 188, 40. Exponents are not understood, so 1e5 would be read as the
    // two numbers 1 and 5.
    static const QRegularExpression token(QStringLiteral("[MLCQZ]|-?[0-9.]+"));
    QStringList t;
    for (auto it = token.globalMatch(data); it.hasNext();) t << it.next().captured();
    QPainterPath path;
    qsizetype i = 0;
    // Takes the next token as a number. Past the last token it gives 0, so a command that is cut
    // short does not read beyond the list.
    auto num = [&] { return i < t.size() ? t[i++].toDouble() : 0.0; };
    QChar command = u'M';
    while (i < t.size()) {
        // A number where a letter could stand keeps the last command, so "L10 0 20 0" draws two
        // lines.
        if (t[i][0].isLetter()) command = t[i++][0];
        switch (command.unicode()) {
            case 'M': {
                // The numbers are read in a declaration because its parts are evaluated from left
                // to right. As arguments of moveTo() their order would be unspecified, and x and y
                // could be swapped.
                const double x = num(), y = num();
                path.moveTo(x, y);
                // Further pairs after an M are lines, as in SVG: "M0 0 10 0" moves to the origin
                // and then draws to 10, 0.
                command = u'L';
                break;
            }
            case 'L': {
                const double x = num(), y = num();
                path.lineTo(x, y);
                break;
            }
            case 'Q': {
                const double a = num(), b = num(), x = num(), y = num();
                path.quadTo(a, b, x, y);
                break;
            }
            // Two control points come first and the end point last, the same order that cubicTo()
            // expects.
            case 'C': {
                const double a = num(), b = num(), c = num(), d = num(), x = num(), y = num();
                path.cubicTo(a, b, c, d, x, y);
                break;
            }
            case 'Z':
                path.closeSubpath();
                break;
            default:
                ++i;
        }
    }
    return path;
}

// Gives the outline in the 256-unit coordinates of the icon; scaling is left to the painter in
// ToImage(). For a circle x and y are the centre, for a rectangle the top left corner.
QPainterPath ShapePath(const IconShape& s) {
    QPainterPath path;
    switch (s.kind) {
        case IconShape::Kind::RoundRect:
            path.addRoundedRect(QRectF(s.x, s.y, s.w, s.h), s.r, s.r);
            break;
        case IconShape::Kind::Circle:
            path.addEllipse(QPointF(s.x, s.y), s.r, s.r);
            break;
        case IconShape::Kind::Path:
            path = ParsePath(s.path);
            break;
    }
    return path;
}

// With b left transparent the rectangle gets the plain colour a; otherwise a runs down into b.
IconShape Rect(double x, double y, double w, double h, double r, QColor a,
               QColor b = Qt::transparent) {
    IconShape s;
    s.kind = IconShape::Kind::RoundRect;
    s.x = x, s.y = y, s.w = w, s.h = h, s.r = r;
    s.fill = a, s.fill2 = b;
    return s;
}

IconShape Circle(double x, double y, double r, QColor fill, QColor stroke = Qt::transparent,
                 double width = 0) {
    IconShape s;
    s.kind = IconShape::Kind::Circle;
    s.x = x, s.y = y, s.r = r;
    s.fill = fill, s.stroke = stroke, s.strokeWidth = width;
    return s;
}

// The kind is not set here, because a new IconShape is already a Path.
IconShape Path(const char* data, QColor fill, QColor fill2 = Qt::transparent,
               QColor stroke = Qt::transparent, double width = 0) {
    IconShape s;
    s.path = QString::fromLatin1(data);
    s.fill = fill, s.fill2 = fill2, s.stroke = stroke, s.strokeWidth = width;
    return s;
}

}  // namespace

// Later shapes cover earlier ones, so a shadow has to stand before the thing that casts it. The
// names become file names, and main.cpp puts those that begin with "application-" into the
// mimetypes folder and the others into apps.
std::vector<Icon> SuiteIcons() {
    // The shade is black with an alpha of 56, about 22 percent. The wizard's card is the same
    // outline as its shadow moved by 8 units, from 70, 64 to 62, 56.
    const QColor shade(0, 0, 0, 56), paper(0xFB, 0xF8, 0xF2), sun(0xF6, 0xC3, 0x4A),
        coral(0xFF, 0x7A, 0x59);
    std::vector<Icon> icons;
    // The wizard: a card with a sunny landscape on a teal tile, a pen stroke across.
    icons.push_back(
        {QStringLiteral("de.tirvan.lumetrion.qvcomposer"),
         {Rect(16, 16, 224, 224, 48, QColor(0x1F, 0x6F, 0x8B), QColor(0x12, 0x2B, 0x4A)),
          Path("M70 64 L196 48 L212 184 L86 200 Z", shade),
          Path("M62 56 L188 40 L204 176 L78 192 Z", paper),
          Path("M72 70 L182 56 L192 140 L82 154 Z", QColor(0x8E, 0xC9, 0xF0),
               QColor(0xD9, 0xF0, 0xFF)),
          Circle(154, 86, 14, sun),
          Path("M82 154 L79 128 C104 110 128 124 150 114 C166 107 178 110 190 118 L192 140 Z",
               QColor(0x4F, 0x9A, 0x4A)),
          Path("M88 170 L176 159 L177 168 L89 179 Z", QColor(0xC9, 0xC2, 0xB6)),
          Path("M150 214 L214 150 L226 162 L162 226 L144 232 Z", coral),
          Path("M144 232 L150 214 L162 226 Z", QColor(0x3B, 0x2F, 0x2F))}});
    // The browser: a globe on a violet tile.
    icons.push_back(
        {QStringLiteral("de.tirvan.lumetrion.qvbrowser"),
         {Rect(16, 16, 224, 224, 48, QColor(0x8E, 0x6B, 0xF0), QColor(0x3A, 0x2E, 0x8C)),
          Circle(132, 136, 78, shade), Circle(128, 128, 78, QColor(0x4F, 0xD1, 0xB5)),
          Path("M88 74 C110 70 120 92 106 104 C94 114 110 130 96 146 C84 160 64 150 58 132 C54 110 "
               "66 82 88 74 Z",
               QColor(0x2E, 0x9E, 0x6B)),
          Path("M150 60 C176 70 198 96 204 124 C188 132 172 120 160 132 C148 146 164 168 150 186 "
               "C136 176 128 150 134 128 C140 108 130 90 150 60 Z",
               QColor(0x2E, 0x9E, 0x6B)),
          Circle(128, 128, 78, Qt::transparent, QColor(255, 255, 255, 150), 6),
          Path("M50 128 L206 128", Qt::transparent, Qt::transparent, QColor(255, 255, 255, 120), 4),
          Path("M128 50 C92 80 92 176 128 206 C164 176 164 80 128 50 Z", Qt::transparent,
               Qt::transparent, QColor(255, 255, 255, 120), 4)}});
    // The template file: a page with a folded corner and a small landscape.
    icons.push_back(
        {QStringLiteral("application-x-lumetrion-template"),
         {Path("M60 24 L164 24 L212 72 L212 236 L60 236 Z", shade),
          Path("M52 16 L160 16 L208 64 L208 228 L52 228 Z", Qt::white, QColor(0xEE, 0xEE, 0xF2),
               QColor(0x9A, 0xA5, 0xB1), 4),
          Path("M160 16 L160 64 L208 64 Z", QColor(0xD5, 0xDA, 0xE1)),
          Path("M76 96 L184 96 L184 176 L76 176 Z", QColor(0x6F, 0xB1, 0xE8),
               QColor(0xDD, 0xF1, 0xFF)),
          Circle(156, 120, 12, sun),
          Path("M76 176 L76 154 C100 136 124 150 146 140 C160 134 172 138 184 146 L184 176 Z",
               QColor(0x4F, 0x9A, 0x4A)),
          Rect(76, 192, 108, 8, 4, QColor(0x1F, 0x6F, 0x8B)),
          Rect(76, 206, 72, 6, 3, QColor(0xB8, 0xC0, 0xCA))}});
    return icons;
}

QString ToSvg(const Icon& icon) {
    QString defs, body;
    // Numbers the gradients g1, g2 and so on, so that the ids stay unique within one SVG file.
    int gradient = 0;
    for (const IconShape& s : icon.shapes) {
        QString attributes = QStringLiteral("fill=\"none\"");
        // A second colour that is not fully transparent selects the gradient and takes precedence
        // over the plain fill.
        if (s.fill2.alpha() > 0) {
            const QString id = QStringLiteral("g%1").arg(++gradient);
            // The gradient is given in user space, so it needs the real top and bottom of the
            // shape. The wizard's tile, at y 16 and 224 high, runs from 16 to 240.
            const QRectF box = ShapePath(s).boundingRect();
            defs += QStringLiteral(
                        "    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
                        "y1=\"%2\" x2=\"0\" y2=\"%3\">\n"
                        "      <stop offset=\"0\" stop-color=\"%4\"/>\n      <stop offset=\"1\" "
                        "stop-color=\"%5\"/>\n"
                        "    </linearGradient>\n")
                        .arg(id)
                        .arg(box.top())
                        .arg(box.bottom())
                        .arg(Hex(s.fill), Hex(s.fill2));
            attributes = QStringLiteral("fill=\"url(#%1)\"").arg(id);
        } else if (s.fill.alpha() > 0) {
            attributes = QStringLiteral("fill=\"%1\"").arg(Hex(s.fill));
            if (s.fill.alpha() < 255)
                attributes +=
                    QStringLiteral(" fill-opacity=\"%1\"").arg(s.fill.alphaF(), 0, 'f', 3);
        }
        if (s.strokeWidth > 0) {
            attributes += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                              .arg(Hex(s.stroke))
                              .arg(s.strokeWidth);
            // Matches the round caps and joins of the pen in ToImage().
            attributes += QStringLiteral(" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
            if (s.stroke.alpha() < 255)
                attributes +=
                    QStringLiteral(" stroke-opacity=\"%1\"").arg(s.stroke.alphaF(), 0, 'f', 3);
        }
        switch (s.kind) {
            case IconShape::Kind::RoundRect:
                body += QStringLiteral(
                            "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>\n")
                            .arg(s.x)
                            .arg(s.y)
                            .arg(s.w)
                            .arg(s.h)
                            .arg(s.r)
                            .arg(attributes);
                break;
            case IconShape::Kind::Circle:
                body += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4/>\n")
                            .arg(s.x)
                            .arg(s.y)
                            .arg(s.r)
                            .arg(attributes);
                break;
            case IconShape::Kind::Path:
                // The path data goes into the file unchanged, while ToImage() sees it through
                // ParsePath(). Data with commands that ParsePath() does not know would look right
                // in the SVG and wrong in the PNG files.
                body += QStringLiteral("  <path d=\"%1\" %2/>\n").arg(s.path, attributes);
                break;
        }
    }
    // Both texts are inserted by one call of arg(), which does not search the inserted text for
    // further place markers.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 "
               "0 256 256\">\n"
               "  <defs>\n%1  </defs>\n%2</svg>\n")
        .arg(defs, body);
}

QImage ToImage(const Icon& icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and whatever the shapes leave uncovered has to stay
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 256 units to the image: at 64 pixels the factor is 0.25, so a stroke 4 units wide
    // becomes 1 pixel wide.
    p.scale(size / 256.0, size / 256.0);
    for (const IconShape& s : icon.shapes) {
        const QPainterPath path = ShapePath(s);
        if (s.fill2.alpha() > 0) {
            const QRectF box = path.boundingRect();
            // Starts and ends at the bounds of the shape, as in the SVG; both x values are 0, so
            // the colour changes from top to bottom alone.
            QLinearGradient g(0, box.top(), 0, box.bottom());
            g.setColorAt(0, s.fill);
            g.setColorAt(1, s.fill2);
            p.fillPath(path, g);
        } else if (s.fill.alpha() > 0) {
            p.fillPath(path, s.fill);
        }
        // The test matters because a QPen of width 0 still draws a line one pixel wide.
        if (s.strokeWidth > 0)
            p.strokePath(path,
                         QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // Painting ends before the image is returned, so that no active painter refers to it any more.
    p.end();
    return image;
}
