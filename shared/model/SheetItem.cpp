/*
 * Stores a label sheet's parameter block, draws the label outlines and cuts the label shapes out
 * of a region, which leaves the area outside the labels. Drawing and cutting both take their
 * positions from WalkLabels and truncate sizes in the same way, so outline and cut stay aligned. A
 * change to the size or step in one has to be made in the other.
 */
#include "model/SheetItem.h"

#include <algorithm>
#include <climits>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegion>

#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"

namespace qv {

int CSheetItem::Write(TemplateStream& file) const {
    const auto bytes = m_para.toBytes();
    // The common part comes first and the raw block after it, the order in which Read takes them
    // back.
    return WriteCommon(file) && file.writeRaw(bytes.data(), bytes.size())
               ? TemplateCode::kOk
               : TemplateCode::kWriteFailed;
}

int CSheetItem::Read(TemplateStream& file) {
    if (CLayoutItem::Read(file) != TemplateCode::kOk) return TemplateCode::kReadFailed;
    // Read into a local buffer, so a short file leaves the present m_para unchanged.
    KeldorPara::Bytes bytes;
    if (!file.readRaw(bytes.data(), bytes.size())) return TemplateCode::kReadFailed;
    m_para = KeldorPara::fromBytes(bytes);
    return TemplateCode::kOk;
}

// The row step comes from the caller because disc sheets do not keep their outer height in
// LabelHeight; the column step is LabelWidth plus GapX in both cases. Truncating only at the call
// keeps rounding errors from adding up: a pitch of 52.5 pixels from 0 gives 0, 52, 105.
void CSheetItem::WalkLabels(const ItemPlacement& at, double stepYmm,
                            const std::function<void(int, int)>& f) const {
    const double s = at.scale;
    int walked = 0;
    double y = m_para.Top * s + at.origin.y();
    // The limit counts labels over all rows, so large row and column numbers in a block cannot
    // keep the drawing busy with endless labels.
    for (int r = 0; r < m_para.Rows && walked < kMaxLabelsWalked; ++r) {
        double x = m_para.Left * s + at.origin.x();
        for (int c = 0; c < m_para.Columns && walked < kMaxLabelsWalked; ++c, ++walked) {
            f(TruncPx(x), TruncPx(y));
            x += (m_para.LabelWidth + m_para.GapX) * s;
        }
        y += stepYmm * s;
    }
}

void CSheetItem::DrawRectangularLabels(QPainter* dc, const ItemPlacement& at) const {
    const int w = TruncPx(m_para.LabelWidth * at.scale);
    const int h = TruncPx(m_para.LabelHeight * at.scale);
    if (!IsDrawableShape(w, h)) return;
    dc->save();
    dc->setPen(QPen(Qt::black, 1));
    dc->setBrush(Qt::NoBrush);
    // One-pixel lines on whole pixels, never smoothed over two. An edge that falls
    // on the picture's border (labels printed edge to edge) is drawn on its last
    // pixel column or row instead of just outside it.
    dc->setRenderHint(QPainter::Antialiasing, false);
    // With a device 800 pixels wide, a label at 400 with width 400 would end at column 800; the
    // limit brings it back to 799. Without a device nothing is limited.
    const QPaintDevice* device = dc->device();
    const int lastX = device ? device->width() - 1 : INT_MAX;
    const int lastY = device ? device->height() - 1 : INT_MAX;
    const bool ellipse = m_para.Shape == KeldorPara::kEllipseShape;
    const double radius = m_para.cornerRadius() * at.scale;
    WalkLabels(at, m_para.LabelHeight + m_para.GapY, [&](int x, int y) {
        const int right = std::min(x + w, lastX), bottom = std::min(y + h, lastY);
        if (ellipse) {
            // A one-pixel outline covers one column and row more than the rectangle's size, so it
            // ends on right and bottom just as the polyline below does.
            dc->drawEllipse(QRect(x, y, right - x, bottom - y));
        } else if (radius >= 1.0) {
            dc->drawRoundedRect(QRectF(x, y, right - x, bottom - y), radius, radius);
        } else {
            const QPoint pts[5] = {{x, y}, {right, y}, {right, bottom}, {x, bottom}, {x, y}};
            dc->drawPolyline(pts, 5);
        }
    });
    dc->restore();
}

void CSheetItem::DrawRoundLabels(QPainter* dc, const ItemPlacement& at) const {
    const double s = at.scale;
    const int d = TruncPx(m_para.LabelWidth * s);
    const int e = TruncPx(m_para.LabelHeight * s);
    // Here LabelWidth is the outer diameter and LabelHeight that of the hole. The inset centres
    // the hole: 117 and 41 at scale 1 give 38, and 38 + 41 + 38 is 117.
    const int inset = TruncPx((m_para.LabelWidth - m_para.LabelHeight) * 0.5 * s);
    if (!IsDrawableShape(d, e)) return;
    dc->save();
    dc->setPen(QPen(Qt::black, 1));
    dc->setBrush(Qt::NoBrush);
    // Rows are stepped by LabelWidth, the disc's outer diameter; the hole's diameter would make
    // the rows overlap.
    WalkLabels(at, m_para.LabelWidth + m_para.GapY, [&](int x, int y) {
        dc->drawEllipse(QRect(x, y, d, d));
        dc->drawEllipse(QRect(x + inset, y + inset, e, e));
    });
    dc->restore();
}

void CSheetItem::Paint(QPainter* dc, const ItemPlacement& at) const {
    DrawRectangularLabels(dc, at);
    // DrawCaption is virtual, so a derived sheet can drop the caption and keep the outlines.
    if (!at.printMode) DrawCaption(dc, at);
}

QRect CSheetItem::HitRectAt(const ItemPlacement&) const {
    // A fixed square that depends neither on the placement nor on the labels.
    return QRect(0, 0, 32, 32);
}

QString CSheetItem::CaptionText() const {
    const QString code = m_para.productCode();
    if (code.isEmpty()) return {};
    return QStringLiteral("WXB Nr.: ") + code + QStringLiteral(" - ") +
           m_para.productDescription() + QLatin1Char(' ') + m_para.productSizeText();
}

void CSheetItem::DrawCaption(QPainter* dc, const ItemPlacement& at) const {
    const QString text = CaptionText();
    if (text.isEmpty()) return;
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    dc->save();
    dc->setFont(font);
    dc->setPen(QColor(255, 255, 255));
    // The text moves sideways with the page but stays 3 pixels below the top of the drawing
    // surface, since drawText takes the baseline and the ascent is added for it.
    dc->drawText(QPoint(at.origin.x(), 3 + QFontMetrics(font).ascent()), text);
    dc->restore();
}

void CSheetItem::CutRectangularLabels(QRegion* region, const ItemPlacement& at) const {
    const int w = TruncPx(m_para.LabelWidth * at.scale);
    const int h = TruncPx(m_para.LabelHeight * at.scale);
    if (!IsDrawableShape(w, h)) return;
    const bool ellipse = m_para.Shape == KeldorPara::kEllipseShape;
    const double radius = m_para.cornerRadius() * at.scale;
    // A rounded label's shape, made once and moved to each label.
    QRegion rounded;
    if (!ellipse && radius >= 1.0) {
        QPainterPath path;
        // One pixel more than the size takes in the outline's right and bottom edge: with w = 100
        // the outline runs from column 0 to 100, which is 101 columns.
        path.addRoundedRect(QRectF(0, 0, w + 1, h + 1), radius, radius);
        rounded = QRegion(path.toFillPolygon().toPolygon());
    }
    // The ellipse is cut 2 pixels larger on every side, while the other shapes are cut exactly to
    // their outline.
    WalkLabels(at, m_para.LabelHeight + m_para.GapY, [&](int x, int y) {
        if (ellipse)
            *region -= QRegion(x - 2, y - 2, w + 4, h + 4, QRegion::Ellipse);
        else if (!rounded.isEmpty())
            *region -= rounded.translated(x, y);
        else
            *region -= QRegion(x, y, w + 1, h + 1);
    });
}

void CSheetItem::CutRoundLabels(QRegion* region, const ItemPlacement& at) const {
    const double s = at.scale;
    const int d = TruncPx(m_para.LabelWidth * s);
    const int e = TruncPx(m_para.LabelHeight * s);
    const int inset = TruncPx((m_para.LabelWidth - m_para.LabelHeight) * 0.5 * s);
    if (!IsDrawableShape(d, e)) return;
    WalkLabels(at, m_para.LabelWidth + m_para.GapY, [&](int x, int y) {
        *region -= QRegion(x - 2, y - 2, d + 4, d + 4, QRegion::Ellipse);
        // The hole is given back 2 pixels smaller on every side, so its outline stays cut out: e =
        // 41 returns a circle of 37. At 4 pixels or less nothing would remain, and the disc is cut
        // whole.
        if (e - 4 > 0)
            *region += QRegion(x + inset + 2, y + inset + 2, e - 4, e - 4, QRegion::Ellipse);
    });
}

void CSheetItem::CutFrom(QRegion* region, const ItemPlacement& at) const {
    // Has to match the shape that Paint draws; a derived sheet that paints discs needs
    // CutRoundLabels here.
    CutRectangularLabels(region, at);
}

bool CSheetItem::HitTest(int x, int y) const {
    return m_rcPixel.contains(x, y);
}

}  // namespace qv
