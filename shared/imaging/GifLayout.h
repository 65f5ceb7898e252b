#pragma once

#include <QByteArray>

namespace qv::detail {

// The LZW minimum code size of a GIF file's first picture, read by walking its
// blocks (header, colour tables, extensions); -1 when the file ends or is
// damaged before it. giflib takes 1 to 8; the format's decoders take up to 11.
int gifFirstCodeSize(const QByteArray& data);

}  // namespace qv::detail
