/*
 * Draws text in two ways: straight onto a painter, aligned and turned about a reference point, or
 * as a picture on a key colour that is later made transparent, turned and mirrored. For the
 * picture way, renderTextPicture comes first and its result goes to turnAndFlip, which relies on
 * the background being exactly kTextKey. An empty image stands for failure and passes through
 * turnAndFlip unchanged.
 */
#include "TextRendering.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "imaging/Bitmap.h"

namespace qvpress {

namespace {

// Control characters have no glyph on the printer.
QString printable(const QString& line) {
    // Measuring and drawing both go through this filter, so widths agree with what is painted.
    // Tabs and lone line feeds vanish too.
    QString out;
    out.reserve(line.size());
    for (QChar c : line)
        if (c.unicode() >= 0x20) out.append(c);
    return out;
}

}  // namespace

QStringList splitLines(const QString& text) {
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r')) {
            lines.append(current);
            current.clear();
            ++i;  // the line feed after it
        } else {
            current.append(text[i]);
        }
    }
    // The last line is added even when empty: "A\r\n" gives "A" and "", and an empty text gives
    // one empty line.
    lines.append(current);
    return lines;
}

QColor toQColor(std::uint32_t colorRef) {
    // Red is the lowest byte, so 0x000000FF becomes QColor(255, 0, 0); the top byte is ignored.
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

QFont printerFont(const QString& family, int pixelHeight) {
    QFont font(family);
    // Qt rejects pixel sizes of zero or less, hence the floor of 1.
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void drawAlignedText(QPainter& painter, const QFontMetricsF& metrics, const QString& line,
                     const QPointF& at, std::uint32_t flags, double angleDegrees) {
    const QString text = printable(line);
    const double width = metrics.horizontalAdvance(text);
    double dx = 0.0;
    // The values share bits: centre (6) contains right (2), and baseline (24) contains bottom (8).
    // Each group is therefore masked with its larger value and compared whole; a plain bit test
    // for 2 would also catch centred text.
    if ((flags & kAlignCenter) == kAlignCenter)
        dx = -width / 2.0;
    else if ((flags & kAlignCenter) == kAlignRight)
        dx = -width;
    // drawText places the baseline, so moving down by the ascent puts the top of the text at the
    // reference point.
    double dy = metrics.ascent();  // top
    if ((flags & kAlignBaseline) == kAlignBaseline)
        dy = 0.0;
    else if ((flags & kAlignBaseline) == kAlignBottom)
        dy = -metrics.descent();
    painter.save();
    painter.translate(at);
    // The angle is counted counter-clockwise, tenths of a degree being the finest step.
    const double tenths = std::trunc(angleDegrees * 10.0);
    // QPainter turns clockwise, hence the minus sign: 12.34 degrees gives 123 tenths and
    // rotate(-12.3).
    if (tenths != 0.0) painter.rotate(-tenths / 10.0);
    painter.drawText(QPointF(dx, dy), text);
    painter.restore();
}

QImage renderTextPicture(const QStringList& lines, const QString& family, int lineHeight,
                         std::uint32_t color, QPaintDevice* measureDevice) {
    QFont font = printerFont(family, lineHeight);
    // Two colours only, so that nothing but the text differs from the key.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetricsF metrics =
        measureDevice ? QFontMetricsF(font, measureDevice) : QFontMetricsF(font);
    double widest = 0.0, total = 0.0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(printable(line)));
        total += metrics.height();
    }
    const int w = int(std::ceil(widest)) + 2;
    const int h = int(std::ceil(total)) + 2;
    if (w > 30000 || h > 30000) return {};
    QImage picture(w, h, QImage::Format_RGB32);
    if (picture.isNull()) return {};
    picture.fill(kTextKey);
    {
        // The inner block ends the painter before the picture is handed on for trimming.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(toQColor(color));
        const QFontMetricsF own(font, &picture);
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter.drawText(QPointF(0.0, 3.0 + double(i) * lineHeight + own.ascent()),
                             printable(lines[i]));
    }
    qv::Bitmap trimmed(picture);
    trimmed.autotrim(0);
    return trimmed.image();
}

QImage turnAndFlip(const QImage& picture, int hundredthsOfDegree, std::uint32_t flipBits) {
    if (picture.isNull()) return {};
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((row[x] | 0xFF000000u) == kTextKey) row[x] = 0;
    }
    // Brings any angle into 0 to 35999, negative ones included: -9000 becomes 27000.
    const int angle = ((hundredthsOfDegree % 36000) + 36000) % 36000;
    if (angle != 0) {
        const QSize target = qv::Bitmap::rotatedSize(masked.width(), masked.height(), angle);
        QImage turned(target, QImage::Format_ARGB32_Premultiplied);
        if (turned.isNull()) return {};
        turned.fill(Qt::transparent);
        QPainter painter(&turned);
        painter.translate(target.width() / 2.0, target.height() / 2.0);
        painter.rotate(angle / 100.0);
        painter.translate(-masked.width() / 2.0, -masked.height() / 2.0);
        painter.drawImage(0, 0, masked);
        painter.end();
        masked = turned;
    }
    // Mirroring follows the turn, so the axes are those of the turned picture; both bits together
    // equal a half turn.
    if (flipBits & 1) masked = masked.mirrored(true, false);
    if (flipBits & 2) masked = masked.mirrored(false, true);
    return masked;
}

}  // namespace qvpress
