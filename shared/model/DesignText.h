#pragma once

#include <vector>

#include <QFont>
#include <QString>
#include <QStringList>

#include "model/DesignObject.h"
#include "model/TextFace.h"

namespace qv {

// A block of text lines in one font, colour and alignment (tag 1).
// m_dHeight is the height of one line of type in millimetres.
class CDesignText : public CDesignObject {
public:
    static constexpr std::int32_t kMaxTextBytes = 4999;
    static constexpr std::int32_t kMaxFontBytes = 4999;
    enum Align : std::int32_t { kLeft = 0, kRight = 2, kCentre = 6 };

    CDesignText() : CDesignObject(kText) {}

    int Read(TemplateStream& file) override;
    int Write(TemplateStream& file) const override;
    // White is kept as 0xFEFFFF, so that white text never takes the key colour.
    void SetColor(ColorRef color) override;
    // Takes the height of the whole block: with n lines the font height becomes
    // h / ((n - 1) * (spacing + 70) * 1.5 / 100 + n).
    void SetHeight(double height) override;

    void SetText(const QString& text);
    QString GetText() const { return m_strText; }
    void SetFont(const QString& face) { m_strFont = face; }
    QString GetFont() const { return m_strFont; }
    void SetBold(bool on) { m_bBold = on ? 1 : 0; }
    void SetItalic(bool on) { m_bItalic = on ? 1 : 0; }
    void SetUnderline(bool on) { m_bUnderline = on ? 1 : 0; }
    bool GetBold() const { return m_bBold != 0; }
    bool GetItalic() const { return m_bItalic != 0; }
    bool GetUnderline() const { return m_bUnderline != 0; }
    void SetAlign(std::int32_t align) { m_nAlign = align; }
    std::int32_t GetAlign() const { return m_nAlign; }
    void SetLineSpacing(std::int32_t percent) { m_nLineSpacing = percent; }
    std::int32_t GetLineSpacing() const { return m_nLineSpacing; }
    void SetReservedByte(std::uint8_t value) { m_byReserved = value; }
    std::uint8_t GetReservedByte() const { return m_byReserved; }

    // The face the text is drawn in, the same at every scale.
    TextFace Face() const;

    int GetLineCount() const { return int(m_lines.size()); }
    const QStringList& GetLines() const { return m_lines; }
    // The widest line of the cached picture; before one, the line with the most characters.
    int GetLongestLine() const;
    // The unrotated block in millimetres at the object's own scale.
    double GetBlockWidthMm() const;
    double GetBlockHeightMm() const;

    // Height in pixels of the block before trimming: trunc(n * pitch + n * h),
    // the pitch being h * 1.5 * (spacing + 70) / 100.
    static int BlockHeightPx(int lines, int fontPx, int spacingPercent);
    // The rendered text picture before mirroring and rotation (trimmed).
    const QImage& GetTextPicture() const { return m_drawn.source; }
    // Its size before trimming, at the last rebuild.
    QSize GetUntrimmedSize() const { return m_drawn.untrimmed; }

    // The lines as text (selectable and searchable in a PDF), laid out and
    // placed as the raster picture at `layoutScale` has them.
    void PaintDrawing(QPainter* dc, const DrawnPicture& laidOut, const ObjectPlacement& at,
                      double layoutScale) const override;

protected:
    void BuildSource(DrawnPicture* out) const override;

private:
    // The block at a scale: its font, size before trimming, the widest line and
    // where each line's baseline starts (pixels from the block's corner).
    struct Layout {
        QFont font;
        QSize block;
        int longest = 0;
        std::vector<QPoint> starts;
    };
    bool LayOut(double scale, Layout* out) const;
    void SplitLines();
    void RenderTextPicture();

    QString m_strText;
    QString m_strFont;
    std::uint8_t m_byReserved = 0;
    std::uint8_t m_bBold = 0;
    std::uint8_t m_bItalic = 0;
    std::uint8_t m_bUnderline = 0;
    std::int32_t m_nAlign = kLeft;
    std::int32_t m_nLineSpacing = 15;
    QStringList m_lines{QString()};
    int m_nLongestLine = 0;
};

}  // namespace qv
