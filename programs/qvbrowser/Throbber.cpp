/*
 * Draws a ring whose timer turns a bright arc by 30 degrees every 60 ms, one turn in 720 ms; the
 * timer's state alone decides between running and idle look.
 */
#include "Throbber.h"

#include <QCoreApplication>
#include <QPainter>

namespace qvbrowser {

Throbber::Throbber(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QCoreApplication::translate("Throbber", "Ladeanzeige"));
    setFixedSize(28, 28);
    timer_.setInterval(60);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 30) % 360;
        update();
    });
}

void Throbber::setRunning(bool running) {
    if (running)
        timer_.start();
    else
        timer_.stop();
    // Needed after a stop, as no further tick would repaint the idle ring.
    update();
}

void Throbber::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(5, 5, -5, -5);
    p.setPen(QPen(QColor(210, 200, 170), 3));
    p.drawEllipse(r);
    p.setPen(QPen(isRunning() ? QColor(220, 150, 0) : QColor(180, 170, 140), 3, Qt::SolidLine,
                  Qt::RoundCap));
    // Qt counts sixteenths of a degree anticlockwise, so the minus sign makes the arc turn
    // clockwise.
    p.drawArc(r, -angle_ * 16, isRunning() ? 100 * 16 : 360 * 16);
}

}  // namespace qvbrowser
