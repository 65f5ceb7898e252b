#include "model/DesignText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "model/PixelMath.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

int CDesignText::Read(TemplateStream& f) {
    std::int32_t align = 0, spacing = 0;
    QString text, font;
    if (!ReadCommon(f) || !f.readCountedString(kMaxTextBytes, &text) ||
        !f.readCountedString(kMaxFontBytes, &font) || !f.readByte(&m_byReserved) ||
        !f.readByte(&m_bBold) || !f.readByte(&m_bItalic) || !f.readByte(&m_bUnderline) ||
        !f.readInt32(&align) || !f.readInt32(&spacing))
        return TemplateCode::kWriteFailed;
    SetText(text);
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
    m_lines.append(start < m_strText.size() ? m_strText.mid(start) : QString());
    m_nLongestLine = 0;
    for (int i = 1; i < m_lines.size(); ++i)
        if (m_lines[i].size() > m_lines[m_nLongestLine].size()) m_nLongestLine = i;
}

void CDesignText::SetHeight(double height) {
    const int n = GetLineCount();
    if (n < 2) {
        m_dHeight = height;
        return;
    }
    m_dHeight = height / ((n - 1) * ((m_nLineSpacing + 70) * 1.5) / 100.0 + n);
}

int CDesignText::BlockHeightPx(int lines, int fontPx, int spacingPercent) {
    const double pitch = fontPx * 1.5 * (spacingPercent + 70) / 100.0;
    return TruncPx(lines * pitch + lines * fontPx);
}

TextFace CDesignText::Face() const {
    return TextFace(m_strFont, m_bBold != 0, m_bItalic != 0);
}

void CDesignText::RenderTextPicture() {
    m_haveText = true;
    m_bmpText = QImage();
    m_untrimmed = QSize();
    const int h = TruncPx(m_dHeight * m_dScale);
    if (h < 1 || double(h) * h > kMaxObjectPixels) return;
    const TextFace face = Face();
    const QFont font = face.Font(h, m_bUnderline != 0);
    QImage scratch(10, 10, QImage::Format_RGB32);
    const QFontMetrics fm(font, &scratch);
    int widest = 0, longest = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const int w = fm.horizontalAdvance(m_lines[i]);
        if (w > widest) {
            widest = w;
            longest = i;
        }
    }
    m_nLongestLine = longest;
    const int n = GetLineCount();
    const int W = widest;
    const int H = BlockHeightPx(n, h, m_nLineSpacing);
    m_untrimmed = QSize(W, H);
    if (W < 1 || H < 1 || double(W) * H > kMaxObjectPixels) return;

    QImage pic(W, H, QImage::Format_RGB32);
    pic.fill(RgbFromColorRef(kKeyColor));
    if (m_crColor == 0xFFFFFF) m_crColor = kWhiteStandIn;  // white never takes the key colour
    QPainter p(&pic);
    p.setPen(QColor(RgbFromColorRef(m_crColor)));
    p.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics pm(font, &pic);
    const double pitch = h * 1.5 * (m_nLineSpacing + 70) / 100.0;
    double y = 0;
    for (const QString& line : m_lines) {
        const int lw = pm.horizontalAdvance(line);
        int x = 0;
        if (m_nAlign == kRight)
            x = W - lw;
        else if (m_nAlign == kCentre)
            x = W / 2 - lw / 2;
        face.DrawText(p, QPoint(x, TruncPx(y) + pm.ascent()), line, font);
        y += pitch;
    }
    p.end();
    m_bmpText = TrimBorders(pic, RgbFromColorRef(kKeyColor));
}

void CDesignText::Draw(QPainter* dc, bool rebuild) {
    const bool fresh = rebuild || !m_haveText || CacheStale();
    if (fresh) {
        RenderTextPicture();
        MarkCacheBuilt();
    }
    if (fresh || m_shownMirror != m_nMirror || m_shownAngle != m_dAngle)
        BuildDrawn(m_bmpText, false);
    Place();
    PaintDrawn(dc);
}

double CDesignText::GetBlockWidthMm() const {
    return m_dScale > 0 ? m_bmpText.width() / m_dScale : 0.0;
}

double CDesignText::GetBlockHeightMm() const {
    return m_dScale > 0 ? m_bmpText.height() / m_dScale : 0.0;
}

}  // namespace qv
