#pragma once

#include <cstdint>
#include <vector>

#include <QImage>
#include <QRegion>
#include <QSize>

class QPainter;

namespace qvpromobar {

// One change from a picture to the next, painted in steps on the interface
// thread. The transition number (2000 ... 2554) picks the kind: wipes from
// each side, a dissolve in 10-pixel grains, blinds both ways, an iris from the
// centre and a cross-fade. Both pictures have the size of the area.
class Transition {
public:
    enum class Kind {
        WipeRight,
        WipeLeft,
        WipeDown,
        WipeUp,
        Dissolve,
        BlindsDown,
        BlindsRight,
        Iris,
        Fade
    };
    static constexpr int kKinds = 9;
    static constexpr int kGrain = 10;         // pixels of one dissolve grain, one blind
    static constexpr int kFrameDelayMs = 15;  // between two steps
    static constexpr int kSteps = 32;

    Transition(QImage from, QImage to, std::int32_t number);

    static Kind kindOf(std::int32_t number);
    Kind kind() const { return kind_; }

    // The part of the area that shows the new picture at step `step` (0 ... kSteps).
    QRegion revealed(int step) const;
    // Paints step `step` into `painter` at (0, 0).
    void paint(QPainter& painter, int step) const;

    const QImage& to() const { return to_; }

private:
    QImage from_;
    QImage to_;
    Kind kind_;
    std::vector<QRect> grains_;  // dissolve order
};

}  // namespace qvpromobar
