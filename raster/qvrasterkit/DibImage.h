#pragma once

#include <QImage>

#include "SourceDib.h"

namespace qv::rasterkit {

// The picture of a checked DIB in true colour, top row first (RLE DIBs decoded).
QImage imageOf(const SourceDib& dib);

}  // namespace qv::rasterkit
