#include "model/TextFace.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

// The size the face is chosen at; the choice holds for every other size.
constexpr int kReferencePx = 48;

QFontInfo Resolve(const QString& family, bool bold, bool italic) {
    QFont probe(family);
    probe.setPixelSize(kReferencePx);
    probe.setWeight(bold ? QFont::Bold : QFont::Normal);
    probe.setItalic(italic);
    return QFontInfo(probe);
}

int WeightOf(const QFontInfo& info) {
    const int weight = QFontDatabase::weight(info.family(), info.styleName());
    return weight > 0 ? weight : info.weight();
}

}  // namespace

TextFace::TextFace(const QString& family, bool bold, bool italic) : m_italic(italic) {
    const QFontInfo chosen = Resolve(family, bold, italic);
    m_family = chosen.family();
    m_style = chosen.styleName();
    m_weight = WeightOf(chosen);
    if (bold) m_syntheticBold = m_weight <= WeightOf(Resolve(family, false, italic));
}

QFont TextFace::Font(int pixelHeight, bool underline) const {
    QFont font(m_family);
    font.setStyleName(m_style);
    // Below bold the engine would thicken the face at small sizes only; the
    // style name already picks the face, so the weight only steers fallback
    // fonts for characters the face lacks.
    font.setWeight(QFont::Weight(std::min(m_weight, int(QFont::DemiBold))));
    font.setItalic(m_italic);
    font.setUnderline(underline);
    font.setStrikeOut(false);
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

void TextFace::DrawText(QPainter& painter, const QPointF& baseline, const QString& text,
                        const QFont& font) const {
    if (!m_syntheticBold) {
        painter.setFont(font);
        painter.drawText(baseline, text);
        return;
    }
    QPainterPath outline;
    outline.addText(baseline, font, text);
    const QColor ink = painter.pen().color();
    const QPen widening(ink, font.pixelSize() * kBoldStrokeShare, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);  // smooth edges like the other faces
    if (DrawsText(painter)) {
        // A document keeps the glyphs as text (embedded, selectable and
        // searchable); only the widening is drawing, the outline's stroke
        // under the same glyphs, so the weight is the picture's.
        painter.strokePath(outline, widening);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(baseline, text);
    } else {
        painter.setBrush(ink);
        painter.setPen(widening);
        painter.drawPath(outline);
    }
    painter.restore();
}

bool TextFace::DrawsText(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

}  // namespace qv
