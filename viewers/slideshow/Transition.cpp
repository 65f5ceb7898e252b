/*
 * Computes single frames of a picture change from the old canvas, the new canvas and a progress
 * value. A frame starts as a copy of the old canvas, and the chosen effect paints part of the new
 * one over it. No frame builds on the one before, so a caller may skip or repeat progress values.
 * The one thing kept between calls is the shuffled cell order of the random effect, held per
 * thread.
 */
#include "Transition.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include <QPainter>
#include <QTransform>

namespace qv::slideshow {

namespace {

constexpr int kGrain = 23;     // cell size of the random effect, in pixels
constexpr int kWandWidth = 5;  // the moving edge of wipes
const QColor kWandColor(255, 255, 0);

// Stands in for a missing old picture and has the size of the new one, so the effects can rely on
// equal sizes.
QImage blackLike(const QImage& to) {
    QImage black(to.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    return black;
}

void drawWand(QPainter& p, const QRect& r) {
    p.fillRect(r, kWandColor);
}

// The cells of the random effect in a fixed shuffled order (the same on every run).
const std::vector<int>& cellOrder(int count) {
    // Kept between frames so that a running transition shuffles once. The reference holds the new
    // order after a call with another count on the same thread.
    static thread_local std::vector<int> order;
    if (static_cast<int>(order.size()) != count) {
        order.resize(static_cast<std::size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        // The fixed seed matters beyond repeatability: cells shown at one progress value must be
        // among those shown at a later one, or they would flicker.
        std::mt19937 random(12004);
        std::shuffle(order.begin(), order.end(), random);
    }
    return order;
}

}  // namespace

// Must list the same numbers as the switch in transitionFrame; a number missing here makes that
// function return the new picture before it reaches its case.
bool isTransitionEffect(int effect) {
    switch (effect) {
        case 6000:
        case 2002:
        case 4000:
        case 15000:
        case 3001:
        case 12004:
        case 5003:
            return true;
        default:
            return false;
    }
}

QImage transitionFrame(const QImage& fromIn, const QImage& to, int effect, double t) {
    // Tested before the start of the range, so an unknown effect gives the new picture even at t =
    // 0.
    if (t >= 1.0 || !isTransitionEffect(effect) || to.isNull()) {
        return to;
    }
    const QImage from = fromIn.isNull() || fromIn.size() != to.size() ? blackLike(to) : fromIn;
    if (t <= 0.0) {
        return from;
    }
    const int w = to.width();
    const int h = to.height();
    // Painting detaches this copy, so the caller's old canvas stays unchanged.
    QImage frame = from.convertToFormat(QImage::Format_RGB32);
    QPainter p(&frame);
    switch (effect) {
        case 6000:  // cross-fade
            p.setOpacity(t);
            p.drawImage(0, 0, to);
            break;
        case 2002: {  // curtain: opens from the middle to both sides
            // With w = 1004 and t = 0.5, half is 251: the opening covers x = 251 to 752 and the
            // wands 246 to 250 and 753 to 757.
            const int half = static_cast<int>(std::lround(w / 2.0 * t));
            const QRect open(w / 2 - half, 0, 2 * half, h);
            p.drawImage(open, to, open);
            drawWand(p, QRect(open.left() - kWandWidth, 0, kWandWidth, h));
            drawWand(p, QRect(open.right() + 1, 0, kWandWidth, h));
            break;
        }
        case 4000: {  // turning in: the new picture grows while it turns once
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Points pass through these steps from last to first: the centre moves to the origin,
            // then come scaling, turning and the move back. At t = 0.5 the picture is half size
            // and upside down.
            QTransform turn;
            turn.translate(w / 2.0, h / 2.0);
            turn.rotate(360.0 * (1.0 - t));
            turn.scale(t, t);
            turn.translate(-w / 2.0, -h / 2.0);
            p.setTransform(turn);
            p.drawImage(0, 0, to);
            break;
        }
        case 15000: {  // zoom from the inside
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Fractional sizes keep the growth smooth: 1004 x 768 at t = 0.25 gives 251 x 192 at
            // (376.5, 288).
            const QSizeF size(w * t, h * t);
            const QRectF target(QPointF((w - size.width()) / 2, (h - size.height()) / 2), size);
            p.drawImage(target, to);
            break;
        }
        case 3001: {  // a rectangle growing from the middle
            const int rw = static_cast<int>(std::lround(w * t));
            const int rh = static_cast<int>(std::lround(h * t));
            const QRect open((w - rw) / 2, (h - rh) / 2, rw, rh);
            p.drawImage(open, to, open);
            p.setPen(QPen(kWandColor, kWandWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            // The pen is centred on the outline, and drawRect puts the right and bottom edges one
            // pixel beyond the QRect. Moving out by 3 at the left and top and by 2 at the right
            // and bottom places the band directly around the opening.
            p.drawRect(open.adjusted(-kWandWidth / 2 - 1, -kWandWidth / 2 - 1, kWandWidth / 2,
                                     kWandWidth / 2));
            break;
        }
        case 12004: {  // random cells
            // Rounded up so that the right and bottom edges are covered: 1004 x 768 gives 44 x 34
            // = 1496 cells, of which 748 are shown at t = 0.5.
            const int columns = (w + kGrain - 1) / kGrain;
            const int rows = (h + kGrain - 1) / kGrain;
            const auto& order = cellOrder(columns * rows);
            const auto shown = static_cast<std::size_t>(order.size() * t);
            for (std::size_t i = 0; i < shown; ++i) {
                const QRect cell((order[i] % columns) * kGrain, (order[i] / columns) * kGrain,
                                 kGrain, kGrain);
                p.drawImage(cell, to, cell);
            }
            break;
        }
        case 5003: {  // the new picture pushes the old one out to the left
            // With w = 1004 and t = 0.25 the new picture starts at x = 753, and the wand covers
            // 748 to 752 on the old one.
            const int offset = static_cast<int>(std::lround(w * t));
            p.drawImage(-offset, 0, from);
            p.drawImage(w - offset, 0, to);
            drawWand(p, QRect(w - offset - kWandWidth, 0, kWandWidth, h));
            break;
        }
        default:
            break;
    }
    return frame;
}

}  // namespace qv::slideshow
