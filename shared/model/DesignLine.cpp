/*
 * Stores a line as two end points in millimetres and paints it straight from them, so no picture
 * is built or cached. Reading and writing wrap the four coordinates around the base class's common
 * fields. Painting and the painted rectangle share LineEnds, which turns both ends into pixels for
 * a placement; they must keep using the same helper so that the reported area matches what is
 * drawn. The end points are absolute, so a move has to shift them along with the stored position.
 */
#include "model/DesignLine.h"

#include <utility>

#include <QPainter>

#include "model/PixelMath.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

// Starts after the type tag, which the page has already read to choose this class. The coordinate
// order must match Write.
int CDesignLine::Read(TemplateStream& f) {
    if (!ReadCommon(f)) return TemplateCode::kWriteFailed;
    return f.readDouble(&m_dStartX) && f.readDouble(&m_dStartY) && f.readDouble(&m_dEndX) &&
                   f.readDouble(&m_dEndY)
               ? TemplateCode::kOk
               : TemplateCode::kReadFailed;
}

int CDesignLine::Write(TemplateStream& f) const {
    return WriteCommon(f) && f.writeDouble(m_dStartX) && f.writeDouble(m_dStartY) &&
                   f.writeDouble(m_dEndX) && f.writeDouble(m_dEndY)
               ? TemplateCode::kOk
               : TemplateCode::kWriteFailed;
}

// Leaves m_dX and m_dY alone: a later SetPosition shifts these ends by its distance from the
// stored position, not from the start point.
void CDesignLine::SetLine(double startX, double startY, double endX, double endY) {
    m_dStartX = startX;
    m_dStartY = startY;
    m_dEndX = endX;
    m_dEndY = endY;
}

// With the position at (10, 10) and a start at (12, 15), SetPosition(20, 10) gives dx = 10, dy = 0
// and a start at (22, 15).
void CDesignLine::SetPosition(double x, double y) {
    const double dx = x - m_dX, dy = y - m_dY;
    m_dStartX += dx;
    m_dEndX += dx;
    m_dStartY += dy;
    m_dEndY += dy;
    // Last, because the steps above need the old m_dX and m_dY.
    CDesignObject::SetPosition(x, y);
}

namespace {

// The pixels of both ends at the placement: the ends move with the object's
// position as SetPosition would move them, without moving them.
std::pair<QPoint, QPoint> LineEnds(const CDesignLine& line, const ObjectPlacement& at) {
    const double x = line.GetX(), y = line.GetY();
    const double shiftedX = x + at.shift.x(), shiftedY = y + at.shift.y();
    // The steps are differences of positions, not at.shift and at.cell themselves, so they round
    // just as two SetPosition calls in a row would.
    const double dx1 = shiftedX - x, dx2 = (shiftedX + at.cell.x()) - shiftedX;
    const double dy1 = shiftedY - y, dy2 = (shiftedY + at.cell.y()) - shiftedY;
    const double s = at.scale;
    // A start at 10 mm with shift -5, cell 50, scale 4 and origin 25 gives (10 - 5 + 50) * 4 + 25
    // = 245.
    const QPoint a(TruncPx(((line.m_dStartX + dx1) + dx2) * s + at.origin.x()),
                   TruncPx(((line.m_dStartY + dy1) + dy2) * s + at.origin.y()));
    const QPoint b(TruncPx(((line.m_dEndX + dx1) + dx2) * s + at.origin.x()),
                   TruncPx(((line.m_dEndY + dy1) + dy2) * s + at.origin.y()));
    return {a, b};
}

}  // namespace

void CDesignLine::PaintAt(QPainter* dc, const DrawnPicture&, const ObjectPlacement& at) const {
    const auto [a, b] = LineEnds(*this, at);
    dc->save();
    dc->setPen(QPen(QColor(RgbFromColorRef(m_crColor)), 1));
    dc->drawLine(a, b);
    dc->restore();
}

// Ends at (10, 5) and (20, 5) span 11 × 1 pixels and give a rectangle of 13 × 3. The ends may come
// in either order, hence the normalizing.
QRect CDesignLine::PaintedRect(const DrawnPicture&, const ObjectPlacement& at) const {
    const auto [a, b] = LineEnds(*this, at);
    // A one-pixel pen covers its end pixels and may touch their neighbours.
    return QRect(a, b).normalized().adjusted(-1, -1, 1, 1);
}

}  // namespace qv
