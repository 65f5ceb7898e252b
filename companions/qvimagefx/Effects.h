#pragma once

#include <cstdint>

#include <QImage>

namespace qvimagefx {

// The effects of the stand-in, on 32-bit RGB pictures (QImage::Format_RGB32), in place.

// Effect 3: adds brightness (−100 … 100 percent of full scale) to every
// channel, then lifts the corners: beyond borderFactor (0.10 … 0.98) of the
// half-diagonal a pixel is brightened more the nearer it is to the corner, as
// a lens darkens them.
void brightnessDevignetting(QImage& image, double brightness, double borderFactor);

// Effect 4: each pixel becomes the mean of `length` pixels along the
// direction `angleDegrees` (0 to the right, counter-clockwise), centred on
// it; lengths below 2 change nothing.
void motionBlur(QImage& image, int length, double angleDegrees);

// Effect 8: the picture toned in one colour (0x00BBGGRR): black stays black,
// white stays white, middle grey becomes the colour.
void colourise(QImage& image, std::uint32_t colorRef);

}  // namespace qvimagefx
