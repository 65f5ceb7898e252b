/*
 * Draws a rounded gradient button with a numbered badge and a label, leaving click handling to
 * QAbstractButton. Hover and face colour are kept as members, and changing them only calls
 * update(), which schedules a repaint. paintEvent then derives the whole look from these and from
 * Qt's enabled, pressed and focus states.
 */
#include "BarButton.h"

#include <QPainter>
#include <QPainterPath>

namespace qvpromobar {

BarButton::BarButton(int command, const QString& text, int badge, QWidget* parent)
    : QAbstractButton(parent), command_(command), badge_(badge) {
    setText(text);
    setAccessibleName(text);
    // The name is built from the command, not the badge: command 3 gives "button3".
    setObjectName(QStringLiteral("button%1").arg(command));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void BarButton::setFaceColor(const QColor& color) {
    face_ = color;
    update();
}

QSize BarButton::sizeHint() const {
    return {140, 26};
}

void BarButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void BarButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void BarButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel outline on whole pixels, keeping straight edges
    // sharp; 140 × 26 becomes 139 × 25.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor top = face_.lighter(isEnabled() ? (hovered_ ? 150 : 135) : 110);
    QColor bottom = face_.darker(isDown() ? 130 : 108);
    if (!isEnabled()) {
        top = QColor(200, 200, 200);
        bottom = QColor(175, 175, 175);
    }
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    // Swapping the two ends while pressed puts the dark colour on top, so the button looks sunken.
    gradient.setColorAt(0, isDown() ? bottom : top);
    gradient.setColorAt(1, isDown() ? top : bottom);
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, gradient);
    p.setPen(QPen(face_.darker(160), hasFocus() ? 2 : 1));
    p.drawPath(path);

    // Badge with the number at the left.
    const qreal d = r.height() - 8;
    // Sizes follow the height: 25 gives a circle of 17 and a digit size of int(10.2) = 10 pixels.
    const QRectF badge(r.left() + 4, r.top() + 4, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? face_.darker(150) : QColor(150, 150, 150));
    p.drawEllipse(badge);
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(int(d * 0.6));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QString::number(badge_));

    QFont textFont = this->font();
    textFont.setPixelSize(11);
    textFont.setBold(true);
    // At the hinted size the label starts 27 pixels in and has 139 − 27 − 4 = 108 pixels.
    const QRectF textRect = r.adjusted(d + 10, 0, -4, 0);
    // Long names step down a size before they are shortened.
    if (QFontMetrics(textFont).horizontalAdvance(text()) > textRect.width()) {
        textFont.setPixelSize(10);
        textFont.setBold(false);
    }
    p.setFont(textFont);
    p.setPen(isEnabled() ? QColor(40, 30, 10) : QColor(120, 120, 120));
    // The metrics come from the painter, so they match whichever font was chosen above; text that
    // fits is returned unchanged.
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               p.fontMetrics().elidedText(text(), Qt::ElideRight, int(textRect.width())));
}

}  // namespace qvpromobar
