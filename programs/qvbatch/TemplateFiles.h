#pragma once

#include <QString>

#include "model/TemplateStream.h"

namespace qv {
class Bitmap;
class CDesignPage;
}  // namespace qv

namespace qvbatch {

// What a template file's result code means, in words.
QString TemplateCodeMeaning(int code);

// Loads the template into `page`; on failure the result is the template file's
// code and `error` the line to print ("cannot load ...: -104 (not a template file)").
int LoadTemplate(qv::CDesignPage& page, const QString& path, QString* error,
                 qv::PictureLoad pictures = qv::PictureLoad::Pixels);

// The format version byte of the file's header (1 or 2; 0 when unreadable).
int ReadFormatVersion(const QString& path);

// The preview picture stored after the header; false when it cannot be read.
bool ReadPreview(const QString& path, qv::Bitmap* picture);

}  // namespace qvbatch
