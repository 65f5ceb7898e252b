/*
 * Keeps a block of text as one string with its list of lines, loads and saves it, and draws it as
 * a picture or as live text. SetText replaces the string and splits it again in one step, and Read
 * goes through it too. BuildSource and PaintDrawing both take their font and line starts from
 * LayOut, so the cached picture and the text drawn on a painter follow the same layout rules.
 */
#include "model/DesignText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "model/PixelMath.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

int CDesignText::Read(TemplateStream& f) {
    // Text, font, alignment and spacing wait in locals until the whole record is read, so a failed
    // read leaves those four fields as they were; the style bytes go straight into the members.
    std::int32_t align = 0, spacing = 0;
    QString text, font;
    if (!ReadCommon(f) || !f.readCountedString(kMaxTextBytes, &text) ||
        !f.readCountedString(kMaxFontBytes, &font) || !f.readByte(&m_byReserved) ||
        !f.readByte(&m_bBold) || !f.readByte(&m_bItalic) || !f.readByte(&m_bUnderline) ||
        !f.readInt32(&align) || !f.readInt32(&spacing))
        return TemplateCode::kWriteFailed;
    SetText(text);
    // Passes the loaded colour through SetColor, so that white from a file is replaced just like
    // white set by a caller.
    SetColor(m_crColor);
    m_strFont = font;
    m_nAlign = align;
    m_nLineSpacing = spacing;
    return TemplateCode::kOk;
}

int CDesignText::Write(TemplateStream& f) const {
    return WriteCommon(f) && f.writeCountedString(m_strText, kMaxTextBytes) &&
                   f.writeCountedString(m_strFont, kMaxFontBytes) && f.writeByte(m_byReserved) &&
                   f.writeByte(m_bBold) && f.writeByte(m_bItalic) && f.writeByte(m_bUnderline) &&
                   f.writeInt32(m_nAlign) && f.writeInt32(m_nLineSpacing)
               ? TemplateCode::kOk
               : TemplateCode::kWriteFailed;
}

void CDesignText::SetColor(ColorRef color) {
    CDesignObject::SetColor(color == 0xFFFFFF ? kWhiteStandIn : color);
}

int CDesignText::GetLongestLine() const {
    return m_drawn.scale >= 0 ? m_drawn.longestLine : m_nLongestLine;
}

void CDesignText::SetText(const QString& text) {
    m_strText = text;
    SplitLines();
}

// A line ends at every CR; the character after it (the LF) is skipped with it.
void CDesignText::SplitLines() {
    m_lines.clear();
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = m_strText.indexOf(QLatin1Char('\r'), start);
        if (cr < 0) break;
        m_lines.append(m_strText.mid(start, cr - start));
        start = cr + 2;
    }
    // Text ending in a line break gets an empty last line and empty text gets one empty line, so
    // index 0 is valid below. A lone CR at the very end leaves start one past the size, which the
    // test also covers.
    m_lines.append(start < m_strText.size() ? m_strText.mid(start) : QString());
    m_nLongestLine = 0;
    for (int i = 1; i < m_lines.size(); ++i)
        if (m_lines[i].size() > m_lines[m_nLongestLine].size()) m_nLongestLine = i;
}

// Text and line spacing must be set first, as both enter the divisor. Two lines at spacing 15 give
// 1 * 85 * 1.5 / 100 + 2 = 3.275, so a block of 32.75 mm gets 10 mm type.
void CDesignText::SetHeight(double height) {
    const int n = GetLineCount();
    if (n < 2) {
        m_dHeight = height;
        return;
    }
    m_dHeight = height / ((n - 1) * ((m_nLineSpacing + 70) * 1.5) / 100.0 + n);
}

// Two lines of 20 px at spacing 15 have a pitch of 25.5, giving 51 + 40 = 91 px.
int CDesignText::BlockHeightPx(int lines, int fontPx, int spacingPercent) {
    const double pitch = fontPx * 1.5 * (spacingPercent + 70) / 100.0;
    return TruncPx(lines * pitch + lines * fontPx);
}

TextFace CDesignText::Face() const {
    return TextFace(m_strFont, m_bBold != 0, m_bItalic != 0);
}

bool CDesignText::LayOut(double scale, Layout* out) const {
    const int h = TruncPx(m_dHeight * scale);
    // The product is taken in double because a large h squared would overflow int.
    if (h < 1 || double(h) * h > kMaxObjectPixels) return false;
    out->font = Face().Font(h, m_bUnderline != 0);
    // Measures against an image of the same format BuildSource paints on, so the advances do not
    // depend on a screen or printer.
    QImage scratch(10, 10, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics fm(out->font, &scratch);
    int widest = 0;
    out->longest = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const int w = fm.horizontalAdvance(m_lines[i]);
        if (w > widest) {
            widest = w;
            out->longest = i;
        }
    }
    out->block = QSize(widest, BlockHeightPx(GetLineCount(), h, m_nLineSpacing));
    const double pitch = h * 1.5 * (m_nLineSpacing + 70) / 100.0;
    double y = 0;
    out->starts.clear();
    for (const QString& line : m_lines) {
        const int lw = fm.horizontalAdvance(line);
        int x = 0;
        if (m_nAlign == kRight)
            x = widest - lw;
        else if (m_nAlign == kCentre)
            x = widest / 2 - lw / 2;
        // y stays fractional and is truncated per line, so rounding does not add up: a pitch of
        // 25.5 puts the lines at 0, 25 and 51 before the ascent is added.
        out->starts.push_back(QPoint(x, TruncPx(y) + fm.ascent()));
        y += pitch;
    }
    return true;
}

// Anti-aliased glyphs straight onto a transparent picture: painted over the
// page with their alpha, no key colour and no fringe.
void CDesignText::BuildSource(DrawnPicture* out) const {
    Layout layout;
    if (!LayOut(out->scale, &layout)) return;
    // Set before the size check, so the longest line and block size are known even when no picture
    // can be made, as for empty text.
    out->longestLine = layout.longest;
    out->untrimmed = layout.block;
    const int W = layout.block.width(), H = layout.block.height();
    if (W < 1 || H < 1 || double(W) * H > kMaxObjectPixels) return;

    QImage pic(W, H, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QColor(RgbFromColorRef(m_crColor)));
    const TextFace face = Face();
    for (int i = 0; i < m_lines.size(); ++i)
        face.DrawText(p, layout.starts[std::size_t(i)], m_lines[i], layout.font);
    p.end();
    const QRect ink = InkRect(pic);
    out->inkOffset = ink.topLeft();
    out->source = ink.isEmpty() ? QImage() : pic.copy(ink);
}

void CDesignText::PaintDrawing(QPainter* dc, const DrawnPicture& laidOut, const ObjectPlacement& at,
                               double layoutScale) const {
    Layout layout;
    if (laidOut.source.isNull() || !LayOut(layoutScale, &layout)) return;
    dc->save();
    if (at.clip) dc->setClipRect(*at.clip, dc->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    TransformForDrawing(dc, laidOut, at, layoutScale);
    // The line starts count from the untrimmed block's corner, so the trimmed margin is taken off
    // to bring the corner of the ink to the origin.
    dc->translate(-laidOut.inkOffset);
    dc->setPen(QColor(RgbFromColorRef(m_crColor)));
    const TextFace face = Face();
    for (int i = 0; i < m_lines.size(); ++i)
        face.DrawText(*dc, layout.starts[std::size_t(i)], m_lines[i], layout.font);
    dc->restore();
}

double CDesignText::GetBlockWidthMm() const {
    return m_dScale > 0 ? m_drawn.source.width() / m_dScale : 0.0;
}

double CDesignText::GetBlockHeightMm() const {
    return m_dScale > 0 ? m_drawn.source.height() / m_dScale : 0.0;
}

}  // namespace qv
