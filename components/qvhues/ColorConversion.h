#pragma once

#include <cstdint>

namespace qvhues {

// A colour as red, green and blue, each 0 ... 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour as hue (0 ... 359 degrees, red at 0, growing through yellow and
// green), saturation and brightness (each 0 ... 255).
struct Hsb {
    int hue = 0;
    int saturation = 0;
    int brightness = 0;
    friend bool operator==(const Hsb&, const Hsb&) = default;
};

// The dialog's conversions, in whole numbers as the colour fields show them.
// Maximum, minimum, chroma and saturation are whole numbers (a product is
// formed before its division, so nothing is lost but the final fraction);
// the hue is the exact fraction of the sector formulas; every result is truncated
// toward zero.
//   HSB to RGB: chroma = brightness × saturation / 255, min = brightness −
//   chroma, h = hue / 60; the rising or falling component of the hue's sector
//   is min + chroma × (h − sector start) or min + chroma × (sector end − h).
//   RGB to HSB: brightness = max; saturation = (max − min) × 255 / max; hue =
//   60 × q (q the red-, green- or blue-based ratio), negative hues + 360,
//   truncated after that correction, 360 read as 0.
Rgb hsbToRgb(const Hsb& hsb);
Hsb rgbToHsb(const Rgb& rgb);

// 0x00BBGGRR values (bits above the 24 colour bits are ignored).
Rgb fromColorRef(std::uint32_t colorRef);
std::uint32_t toColorRef(const Rgb& rgb);

}  // namespace qvhues
