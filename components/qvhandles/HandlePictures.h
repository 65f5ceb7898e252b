#pragma once

#include <QImage>

namespace qvhandles {

// The handle pictures: an 11 x 11 yellow ball with a grey edge and a white
// highlight, and the 17 x 17 rotation handle (the same ball, larger, above
// two small curved red arrows). Drawn once, with transparent corners.
const QImage& handlePicture();
const QImage& rotationPicture();

}  // namespace qvhandles
