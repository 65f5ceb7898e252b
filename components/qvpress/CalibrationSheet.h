#pragma once

namespace qvpress {

class QVPressing;

// The calibration sheet (A4, portrait or landscape): axes through the middle of
// the paper with a millimetre scale, the instructions and four pictures of the
// folding steps. Printed through the engine's own members, so that it lands
// exactly where the engine puts everything else.
class CalibrationSheet {
public:
    static void print(QVPressing& engine, int orientation);
};

}  // namespace qvpress
