/*
 * Works out which part of the new picture shows at a given step and paints it over the old one.
 * The constructor fixes the kind from the number and, for a dissolve, the order of the grains;
 * after that nothing changes, so steps can be painted in any order or repeated. paint() draws the
 * old picture, then the new one clipped to revealed(), except for a fade, which blends by opacity
 * instead.
 */
#include "Transition.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <QPainter>
#include <QPainterPath>

namespace qvpromobar {

Transition::Kind Transition::kindOf(std::int32_t number) {
    // The second modulo lifts negative remainders, so numbers below 2000 still give a valid kind:
    // 1999 leaves -1, which becomes 8, Fade. 2554 leaves 5, BlindsDown.
    const std::int32_t k = (((number - 2000) % kKinds) + kKinds) % kKinds;
    return static_cast<Kind>(k);
}

Transition::Transition(QImage from, QImage to, std::int32_t number)
    : from_(std::move(from)), to_(std::move(to)), kind_(kindOf(number)) {
    if (kind_ == Kind::Dissolve) {
        for (int y = 0; y < to_.height(); y += kGrain)
            for (int x = 0; x < to_.width(); x += kGrain)
                grains_.emplace_back(x, y, kGrain, kGrain);
        // The same number always dissolves in the same order.
        std::mt19937 random(static_cast<std::uint32_t>(number));
        std::shuffle(grains_.begin(), grains_.end(), random);
    }
}

QRegion Transition::revealed(int step) const {
    step = std::clamp(step, 0, kSteps);
    const int w = to_.width();
    const int h = to_.height();
    const double t = double(step) / kSteps;
    const auto part = [t](int length) { return int(std::lround(length * t)); };
    switch (kind_) {
        case Kind::WipeRight:
            return QRegion(0, 0, part(w), h);
        case Kind::WipeLeft:
            return QRegion(w - part(w), 0, part(w), h);
        case Kind::WipeDown:
            return QRegion(0, 0, w, part(h));
        case Kind::WipeUp:
            return QRegion(0, h - part(h), w, part(h));
        case Kind::Dissolve: {
            QRegion region;
            const std::size_t shown = std::size_t(std::lround(grains_.size() * t));
            // Taking a prefix of the shuffled list keeps grains that were shown at an earlier step
            // visible at later ones.
            for (std::size_t i = 0; i < shown; ++i) region += grains_[i];
            return region;
        }
        case Kind::BlindsDown: {
            QRegion region;
            const int open = part(kGrain);
            for (int y = 0; y < h && open > 0; y += kGrain) region += QRect(0, y, w, open);
            return region;
        }
        case Kind::BlindsRight: {
            QRegion region;
            const int open = part(kGrain);
            for (int x = 0; x < w && open > 0; x += kGrain) region += QRect(x, 0, open, h);
            return region;
        }
        case Kind::Iris: {
            if (step >= kSteps) return QRegion(0, 0, w, h);
            // Half the diagonal is the distance from centre to corner: 300 by 400 gives 250, so
            // step 16 of 32 has radius 125.
            const double radius = std::hypot(w, h) / 2.0 * t;
            const int r = int(std::lround(radius));
            return QRegion(w / 2 - r, h / 2 - r, 2 * r, 2 * r, QRegion::Ellipse) &
                   QRegion(0, 0, w, h);
        }
        case Kind::Fade:
            return step >= kSteps ? QRegion(0, 0, w, h) : QRegion();
    }
    return QRegion(0, 0, w, h);
}

void Transition::paint(QPainter& painter, int step) const {
    step = std::clamp(step, 0, kSteps);
    painter.save();
    if (!from_.isNull()) painter.drawImage(0, 0, from_);
    if (kind_ == Kind::Fade) {
        painter.setOpacity(double(step) / kSteps);
        painter.drawImage(0, 0, to_);
    } else {
        const QRegion region = revealed(step);
        if (!region.isEmpty()) {
            // Intersecting keeps a clip the caller has already set in force.
            painter.setClipRegion(region, Qt::IntersectClip);
            painter.drawImage(0, 0, to_);
        }
    }
    painter.restore();
}

}  // namespace qvpromobar
