#pragma once

#include <QImage>
#include <QString>

#include "imaging/Bitmap.h"
#include "imaging/ImageStatus.h"

namespace qv::intake {

// Pictures as they arrive on the page, from a file or the clipboard. Every
// way in gives the same result: a 24-bit picture in which pixels that happen
// to have the key colour 0xFFFEFF are made white (they would vanish on the
// page), and transparent pixels (PNG, GIF, clipboard pictures with alpha)
// take the key colour, so they stay transparent on the page and in the file.
Bitmap Clean(const QImage& picture);
// Loads a picture file through the imaging layer (its checks and limits).
ImageStatus LoadFile(const QString& path, Bitmap* out);
// The clipboard's picture within the imaging layer's size limits.
ImageStatus FromClipboard(Bitmap* out);
bool ClipboardHasPicture();

}  // namespace qv::intake
