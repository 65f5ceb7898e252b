#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QPointF;

namespace qv {

// The face a design text is drawn in, chosen once and then requested by its
// exact family and style at every pixel size, so that a text looks the same on
// screen, in a preview and in a 600 dpi print.
//
// Asking for a plain family name with "bold" at each size is not enough: the
// font engine thickens the strokes of a face whose own weight is below bold
// (URW Gothic Demi, say), but only below 64 pixels, so the same text printed
// at 300 dpi came out lighter than on screen. Here the face's own weight is
// requested, which the engine never thickens; a family without any bolder
// face is thickened by our own drawing, by the same share of the size at
// every scale.
class TextFace {
public:
    TextFace(const QString& family, bool bold, bool italic);

    // The font to draw and measure with at the given pixel height (at least 1).
    QFont Font(int pixelHeight, bool underline = false) const;
    // Draws one line with its baseline starting at the given point, in the
    // painter's pen colour. A thickened face is drawn as its widened outline
    // into pictures; into a document (PDF) as text with the widening stroked
    // under it, so that the text stays text.
    void DrawText(QPainter& painter, const QPointF& baseline, const QString& text,
                  const QFont& font) const;

    // The face actually used, as the font database names it.
    QString Family() const { return m_family; }
    QString StyleName() const { return m_style; }
    // True when bold was asked of a family that has no face heavier than its
    // regular one.
    bool SyntheticBold() const { return m_syntheticBold; }

    // Extra stroke width of a thickened face, as a share of the pixel height
    // (the font engine's own share for the faces it thickens).
    static constexpr double kBoldStrokeShare = 1.0 / 24.0;

private:
    // Whether the painter writes a document that keeps text as text.
    static bool DrawsText(const QPainter& painter);

    QString m_family;
    QString m_style;
    int m_weight = QFont::Normal;
    bool m_italic = false;
    bool m_syntheticBold = false;
};

}  // namespace qv
