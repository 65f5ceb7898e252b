/*
 * Builds a palette by recursively splitting a box of colour cells, starting from the whole cube.
 * Each call receives its box, its share of the colours and the number of pixels inside, and either
 * adds one palette entry, drops an empty box or splits in two. The pixel number must match the
 * counts in the box, since it serves as divisor and as split target.
 */
#include "MedianCut.h"

#include "RasterFailure.h"

namespace qv::rasterkit {

MedianCut::MedianCut(const ColorCube& cube, std::function<void(unsigned)> progress)
    : cube_(cube), progress_(std::move(progress)) {}

void MedianCut::run(int colours, std::uint64_t pixels) {
    palette_.clear();
    calls_ = 0;
    // A full binary tree with that many leaves has this many calls, 15 for 8 colours. Boxes that
    // end early make fewer, so the percentage may stop short of 100.
    totalCalls_ = 2 * colours - 1;
    cut(Box{{0, 0, 0}, {31, 31, 31}}, colours, pixels);
}

std::uint64_t MedianCut::planeSum(const Box& box, int axis, int value) const {
    int lo[3] = {box.lo[0], box.lo[1], box.lo[2]};
    int hi[3] = {box.hi[0], box.hi[1], box.hi[2]};
    lo[axis] = hi[axis] = value;
    std::uint64_t sum = 0;
    for (int r = lo[0]; r <= hi[0]; ++r)
        for (int g = lo[1]; g <= hi[1]; ++g)
            for (int b = lo[2]; b <= hi[2]; ++b) sum += count(r, g, b);
    return sum;
}

void MedianCut::cut(const Box& box, int colours, std::uint64_t pixels) {
    ++calls_;
    if (progress_) progress_(static_cast<unsigned>(std::uint64_t(calls_) * 100 / totalCalls_));
    if (pixels == 0) return;
    const int extent[3] = {box.hi[0] - box.lo[0], box.hi[1] - box.lo[1], box.hi[2] - box.lo[2]};
    if (extent[0] == 0 && extent[1] == 0 && extent[2] == 0) {
        if (count(box.lo[0], box.lo[1], box.lo[2]) != 0)
            palette_.push_back(Rgb{static_cast<std::uint8_t>(box.lo[0] * 8),
                                   static_cast<std::uint8_t>(box.lo[1] * 8),
                                   static_cast<std::uint8_t>(box.lo[2] * 8)});
        else
            fail("MedianCut", "Programmfehler: lPixels != 0");
        return;
    }
    if (colours == 1 || pixels == 1) {
        std::uint64_t sum[3] = {0, 0, 0};
        for (int r = box.lo[0]; r <= box.hi[0]; ++r)
            for (int g = box.lo[1]; g <= box.hi[1]; ++g)
                for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                    const std::uint64_t n = count(r, g, b);
                    sum[0] += n * r;
                    sum[1] += n * g;
                    sum[2] += n * b;
                }
        // The mean is cut to a whole 5-bit step before scaling: three pixels at red 10 and one at
        // red 20 give 50 / 4 = 12, stored as 96.
        palette_.push_back(Rgb{static_cast<std::uint8_t>(sum[0] / pixels * 8),
                               static_cast<std::uint8_t>(sum[1] / pixels * 8),
                               static_cast<std::uint8_t>(sum[2] / pixels * 8)});
        return;
    }
    // Blue when its extent beats both others, else green when it beats red, else red.
    const int axis = (extent[2] > extent[0] && extent[2] > extent[1]) ? 2
                     : (extent[1] > extent[0])                        ? 1
                                                                      : 0;
    const std::uint64_t half = pixels / 2;
    std::uint64_t lower = 0;
    int end = box.lo[axis];
    for (;; ++end) {
        const std::uint64_t plane = planeSum(box, axis, end);
        // This keeps the upper box from being empty. With planes of 1, 0, 0 and 9 pixels, half is
        // 5 and never reached before the last plane, so the lower box ends at plane 2 with 1 pixel
        // and the upper one gets 9.
        if (end == box.hi[axis]) {
            // The last plane may not end the lower box: it ends one plane earlier.
            --end;
            break;
        }
        lower += plane;
        if (lower >= half) break;
    }
    Box low = box;
    Box high = box;
    low.hi[axis] = end;
    high.lo[axis] = end + 1;
    cut(low, colours / 2, lower);
    cut(high, colours / 2, pixels - lower);
}

}  // namespace qv::rasterkit
