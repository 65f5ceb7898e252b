/*
 * Draws a ruler from a stored range and marker; the setters only store and ask for a repaint, and
 * paintEvent() works out the rest. The range over its pixel length gives the pixels per
 * millimetre, from which PageGeometry picks step, tick kinds and labels. Ticks and marker share
 * one formula, (value - m_dFrom) * ppu + origin, so they stay aligned. Without a usable range
 * there are no ticks and no marker.
 */
#include "view/RulerBar.h"

#include <cmath>

#include <QCoreApplication>
#include <QPainter>

#include "view/PageGeometry.h"

CRulerBar::CRulerBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation) {
    const bool horizontal = orientation == Qt::Horizontal;
    setObjectName(horizontal ? QStringLiteral("ruler258") : QStringLiteral("ruler2632"));
    setAccessibleName(horizontal ? QCoreApplication::translate("CRulerBar", "horizontal ruler")
                                 : QCoreApplication::translate("CRulerBar", "vertical ruler"));
    if (horizontal)
        setFixedHeight(kThickness);
    else
        setFixedWidth(kThickness);
}

void CRulerBar::SetRange(double from, double to, int lengthPx) {
    m_dFrom = from;
    m_dTo = to;
    m_nLength = lengthPx;
    update();
}

// Zero stands for an unset, empty or reversed range, which also keeps the division valid;
// paintEvent() stops on it. For 0 to 100 mm over 400 pixels there are 4 pixels per millimetre, so
// 1 mm is too narrow and the step is 10.
double CRulerBar::GetStep() const {
    if (m_nLength <= 0 || !(m_dTo > m_dFrom)) return 0;
    return PageGeometry::RulerStep(m_nLength / (m_dTo - m_dFrom));
}

void CRulerBar::SetMarker(std::optional<double> value) {
    m_marker = value;
    update();
}

QString CRulerBar::UnitName() const {
    switch (m_nUnit) {
        case 1:
            return QStringLiteral("cm");
        case 2:
            return QStringLiteral("Inch");
        case 3:
            return QStringLiteral("Px");
        default:
            return QStringLiteral("mm");
    }
}

// The bar's own height serves as the vertical ruler's width because both are fixed to kThickness.
int CRulerBar::GetOriginOffset() const {
    return m_orientation == Qt::Horizontal ? height() : 0;
}

void CRulerBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    p.setFont(font);
    const bool horizontal = m_orientation == Qt::Horizontal;
    const int w = width(), h = height();
    p.drawLine(0, 0, w, 0);
    if (horizontal) {
        p.drawLine(h, 0, h, h);
        p.drawText(QRect(0, 1, h, h - 1), Qt::AlignLeft | Qt::AlignTop, UnitName());
    }
    const double step = GetStep();
    if (step <= 0) return;
    const double ppu = m_nLength / (m_dTo - m_dFrom);
    // Starting on a multiple of the step gives TickKind() round values: from 13 with step 10 the
    // first tick is 20. Millimetres below zero get no ticks.
    const double first = std::max(0.0, std::ceil(m_dFrom / step) * step);
    const double last = std::floor(m_dTo / step) * step;
    const int origin = GetOriginOffset();
    const int limit = (horizontal ? w : h) - 20;
    // Adding steps gathers rounding error, so half a step of tolerance keeps the last tick from
    // being lost.
    for (double v = first; v <= last + step / 2; v += step) {
        const int kind = PageGeometry::TickKind(v, step);
        const int pos = static_cast<int>((v - m_dFrom) * ppu + origin);
        // Positions only grow with v, so the first one inside the last 20 pixels ends the loop.
        if (pos >= limit) break;
        if (horizontal) {
            const int len = kind == 2 ? 14 : kind == 1 ? 9 : 5;
            p.drawLine(pos, h - 1, pos, h - 1 - len);
            if (kind == 2) p.drawText(pos + 2, h - 8, PageGeometry::TickLabel(v));
        } else {
            const int len = kind == 2 ? 12 : kind == 1 ? 7 : 3;
            p.drawLine(w - 1, pos, w - 1 - len, pos);
            if (kind == 2) {
                // The label is turned to read upwards from its tick; save and restore keep the
                // rotation from reaching the next tick.
                p.save();
                p.translate(w - 6, pos - 1);
                p.rotate(-90);
                p.drawText(0, 0, PageGeometry::TickLabel(v));
                p.restore();
            }
        }
    }
    // Drawn last, so the marker covers the ticks. The 20-pixel limit does not apply to it, and a
    // position outside the widget is clipped.
    if (m_marker) {
        const int pos = static_cast<int>((*m_marker - m_dFrom) * ppu + origin);
        p.setPen(QPen(QColor(0xFF, 0xD0, 0x00), 1));
        p.setBrush(QColor(0xFF, 0xD0, 0x00));
        if (horizontal) {
            p.drawLine(pos, 0, pos, h);
            const QPoint head[] = {{pos - 5, h - 6}, {pos + 5, h - 6}, {pos, h - 1}};
            p.drawPolygon(head, 3);
        } else {
            p.drawLine(0, pos, w, pos);
            const QPoint head[] = {{w - 6, pos - 5}, {w - 6, pos + 5}, {w - 1, pos}};
            p.drawPolygon(head, 3);
        }
    }
}
