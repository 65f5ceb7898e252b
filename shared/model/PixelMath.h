#pragma once

namespace qv {

// A length or position in pixels, truncated toward zero as the drawing code
// of the design does. Values a file may give far beyond any page (or NaN)
// are held at +-2^28, so that sums of a few of them never overflow an int.
inline constexpr int kPxLimit = 1 << 28;
inline int TruncPx(double v) {
    if (v != v) return 0;
    if (v <= -double(kPxLimit)) return -kPxLimit;
    if (v >= double(kPxLimit)) return kPxLimit;
    return static_cast<int>(v);
}

// Largest picture an object renders (pixels): what a file says beyond it
// renders nothing rather than asking for gigabytes.
inline constexpr double kMaxObjectPixels = 100'000'000.0;

// Largest label, hole or guide drawn or cut (pixels each way): about 40 m at
// 600 dots per inch. A file's larger sizes are no labels and draw nothing.
inline constexpr int kMaxShapePx = 1 << 20;
inline bool IsDrawableShape(int w, int h) {
    return w > -kMaxShapePx && w < kMaxShapePx && h > -kMaxShapePx && h < kMaxShapePx;
}

// No sheet is walked beyond this many labels, whatever rows and columns a
// file gives: a real sheet carries a few hundred at most.
inline constexpr int kMaxLabelsWalked = 10000;

}  // namespace qv
