#pragma once

#include <QString>

class QWidget;

namespace qv {
class CDesignPage;
}

// Save as picture: the design's output rectangle rendered at the chosen
// resolution (outside the labels white) and written with the picture export
// of the model library. The caller sets the output rectangle first.
class CPictureExporter {
public:
    // The resolution dialog, then the save dialog in the picture folder
    // (programDir + "/userdata", whatever the case of its name); false when
    // the user cancelled or the picture could not be written (said so).
    static bool SaveAsImage(qv::CDesignPage& page, const QString& programDir, QWidget* parent);
    // The resolution dialog, then a JPEG of the best quality at `path`, without
    // the comment; false after Cancel or a failure (said so).
    static bool SaveAsJpeg(qv::CDesignPage& page, const QString& path, QWidget* parent);

    // The save dialog (object name "qvcomposer-savepdf") in the picture folder,
    // then the output rectangle drawn into a PDF file of its size (texts as
    // text, photos at their own resolution, laid out as at 300 dpi); false
    // after Cancel or a failure (said so).
    static bool SaveAsPdf(const qv::CDesignPage& page, const QString& programDir, QWidget* parent);

    // The folder the save dialog opens in.
    static QString PictureFolder(const QString& programDir);
};
