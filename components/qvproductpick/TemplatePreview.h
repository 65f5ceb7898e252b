#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace qvproductpick {

// The preview picture stored in a template file: opened read-only, the
// header checked as loading does ("tirvan AG", version 1 or 2, kind "1"), the
// picture record read through the imaging layer (its size limits hold). A
// null image when anything fails.
QImage readTemplatePreview(const QString& path);
// The same from an open device, from its start.
QImage readTemplatePreview(QIODevice& device);

}  // namespace qvproductpick
