#pragma once

#include <cstdint>

namespace qvpromobar {

// The two counters of the sponsor pictures. The sponsor counter runs from its
// start value up to IMAGEMAX and starts again at 5000; picture (counter - 5000)
// is shown next. The transition counter runs from 2000 to 2554 and picks the
// transition of each change.
class SponsorCycle {
public:
    static constexpr std::int32_t kFirstSponsor = 5000;
    static constexpr std::int32_t kFirstTransition = 2000;
    static constexpr std::int32_t kLastTransition = 2554;

    // Values outside the sensible range are brought into it: IMAGEMAX below
    // 5000 is 5000, a start outside 5000 ... IMAGEMAX is 5000.
    SponsorCycle(std::int32_t lastImage = 5000, std::int32_t imageMax = 5000);

    struct Change {
        std::uint32_t picture;    // number of the picture in the container
        std::int32_t transition;  // 2000 ... 2554
    };
    // What the next change shows; then both counters move on.
    Change next();

    // The section of the sponsor settings file for a click now: the sponsor of
    // the picture shown last (1001 for picture 0).
    std::int32_t clickSection() const;

    std::int32_t sponsorCounter() const { return sponsor_; }
    std::int32_t transitionCounter() const { return transition_; }
    std::int32_t imageMax() const { return imageMax_; }

private:
    std::int32_t imageMax_;
    std::int32_t sponsor_;
    std::int32_t transition_ = kFirstTransition;
};

}  // namespace qvpromobar
