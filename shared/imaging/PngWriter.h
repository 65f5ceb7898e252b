#pragma once

#include <QByteArray>
#include <QImage>

class QIODevice;

namespace qv::detail {

// Standard PNG for the template file's picture stream and the PNG export,
// written for speed: each RGB row with the filter that suits it best,
// compressed by ISA-L's deflate, streamed to the device in IDAT chunks of a
// fixed size. Working memory stays a few hundred kilobytes whatever the
// picture's size: neither the filtered rows nor the compressed data are held
// whole. RGB32 pictures become 8-bit RGB, indexed ones 8-bit palette pictures
// (with transparency where the table has alpha).

// True when the fast writer takes the picture (RGB32 or Indexed8, not empty);
// callers use another writer for the rest.
bool pngWritable(const QImage& image);
// Writes the whole PNG at the device's position. False when the picture is
// not writable here, compression fails or the device refuses bytes; the device
// may then hold part of the file.
bool writePng(const QImage& image, QIODevice& device);
// The same bytes in memory; empty where writePng fails.
QByteArray encodePng(const QImage& image);

}  // namespace qv::detail
