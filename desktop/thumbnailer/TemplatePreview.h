#pragma once

#include <QImage>
#include <QString>

// The preview picture a design template (".lqd") stores after its header, as
// file managers show it: read without loading the design, checked against
// the file's size, scaled down to fit a square of the asked size.
class TemplatePreview {
public:
    // The stored picture, or a null image with the reason in *error.
    static QImage read(const QString& path, QString* error);
    // At most `size` pixels a side; small previews keep their size.
    static QImage fit(const QImage& preview, int size);
};
