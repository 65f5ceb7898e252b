/*
 * Steps the sponsor and transition counters, each returning to its first value after its last.
 */
#include "SponsorCycle.h"

namespace qvpromobar {

SponsorCycle::SponsorCycle(std::int32_t lastImage, std::int32_t imageMax)
    : imageMax_(imageMax < kFirstSponsor ? kFirstSponsor : imageMax),
      sponsor_(lastImage < kFirstSponsor || lastImage > imageMax_ ? kFirstSponsor : lastImage) {}

SponsorCycle::Change SponsorCycle::next() {
    const Change change{std::uint32_t(sponsor_ - kFirstSponsor), transition_};
    sponsor_ = sponsor_ >= imageMax_ ? kFirstSponsor : sponsor_ + 1;
    transition_ = transition_ >= kLastTransition ? kFirstTransition : transition_ + 1;
    return change;
}

// The counter is already one past the picture handed out: with IMAGEMAX 5003, 5001 gives 1001 and
// the wrapped 5000 gives 1004.
std::int32_t SponsorCycle::clickSection() const {
    return sponsor_ == kFirstSponsor ? imageMax_ - 3999 : sponsor_ - 4000;
}

}  // namespace qvpromobar
