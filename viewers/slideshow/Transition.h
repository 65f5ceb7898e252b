#pragma once

#include <QImage>

namespace qv::slideshow {

// The transition effects of the show, by their effect numbers. Each frame is
// a pure function of the two canvases and the progress, so a timer on the
// interface thread can paint as many frames as the time allows.
//   6000  cross-fade             2002  curtain opening from the middle
//   4000  turning in             15000 zoom from the inside
//   3001  growing rectangle      12004 random cells
//   5003  pushing in from the right
// Wipes draw a yellow wand of 5 pixels at their moving edge. Other numbers
// (0 among them) change at once.
bool isTransitionEffect(int effect);

// The frame at progress t (0 … 1) from `from` to `to` (same size; `from` may be
// null: black). t <= 0 gives `from`, t >= 1 gives `to` exactly.
QImage transitionFrame(const QImage& from, const QImage& to, int effect, double t);

// Length of one transition.
inline constexpr int kTransitionMs = 900;

}  // namespace qv::slideshow
