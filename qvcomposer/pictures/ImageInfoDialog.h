#pragma once

#include <QDialog>
#include <QString>

#include "imaging/ImageFile.h"

class QLabel;

// The texts of the image-information dialog for one file.
struct ImageInfoTexts {
    QString fileName, width, height, bitsPerPixel, fileSize, memSize;
    QString xResolution, yResolution, widthMm, heightMm, format, compression;

    // Sizes in millimetres are "%.3f" of pixels ÷ resolution × 25.4; an unknown
    // (0) resolution gives "unknown", never a division by zero.
    static ImageInfoTexts From(const QString& path, const qv::ImageFileInfo& info);
};

// The image-information dialog (156 "image information").
class CImageInfoDialog : public QDialog {
public:
    CImageInfoDialog(const ImageInfoTexts& texts, QWidget* parent = nullptr);

    // Reads the file's information; false (and nothing shown) when it cannot be read,
    // with the reason in `error`.
    static bool Show(const QString& path, QWidget* parent, QString* error);
};
