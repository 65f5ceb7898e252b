#pragma once

#include <QByteArray>
#include <QImage>

namespace qv::detail {

class PngSource;

// Fast path for the PNG streams this layer writes (8-bit RGB or 8-bit palette,
// not interlaced): the image data is inflated (ISA-L) block by block into a
// small window of rows and unfiltered straight into the picture's rows, so
// neither the file's bytes nor the inflated data are ever held whole, and it
// runs faster than libpng. Every filter type is handled. Returns false,
// leaving `out` null, for any other kind of PNG or damaged data (the source
// then stands anywhere); the caller then reads the stream with the general
// PNG reader.
bool decodePng(PngSource& source, QImage& out);
bool decodePng(const QByteArray& data, QImage& out);

}  // namespace qv::detail
