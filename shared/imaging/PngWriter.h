#pragma once

#include <QByteArray>
#include <QImage>

namespace qv::detail {

// Standard PNG for the template file's picture stream and the PNG export,
// written for speed: every row with the "sub" filter (photos gain from it as
// much as from trying all five), compressed by ISA-L's deflate at level 1
// (about ten times as fast as zlib's default at nearly the same size).
// RGB32 pictures become 8-bit RGB, indexed ones 8-bit palette pictures (with
// transparency where the table has alpha). Returns an empty array for other
// formats or when compression fails; callers then use another writer.
QByteArray encodePng(const QImage& image);

}  // namespace qv::detail
