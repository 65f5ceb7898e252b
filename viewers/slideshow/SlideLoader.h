#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace qv::slideshow {

// How a file is read: GIF and TIFF files through the suite's own raster
// libraries, everything else through the imaging layer.
enum class LoadRoute { Gif, Tiff, Imaging };

// The route by the end of the file name: ".gif" and ".tif" as written (a name
// in capitals goes through the imaging layer, which reads it as well).
LoadRoute loadRouteFor(const QString& path);

// The raster libraries may show their own warning boxes, so only the imaging
// route runs off the interface thread.
inline bool loadsOffThread(LoadRoute route) {
    return route == LoadRoute::Imaging;
}

// The tone played before a picture of the route, in hertz (0: none).
int beepFrequencyFor(LoadRoute route);

// One prepared picture of a show: the canvas with the picture fitted on the
// gradient, or the reason it could not be loaded.
struct Slide {
    QImage canvas;
    QString path;
    QString reason;  // empty when the picture loaded
    bool ok() const { return reason.isEmpty(); }
};

// Reads a picture file as a 32-bit picture; a null picture and a reason on failure.
QImage loadPicture(const QString& path, QString* reason);

// The picture's place on the canvas: enlarged or reduced with its proportions
// kept, centred, offsets truncated towards zero. Empty for an empty picture.
QRect fitRect(const QSize& canvas, const QSize& picture);

// A canvas of the given size: the grey gradient from the top-left corner to
// black, with the picture fitted onto it.
QImage composeCanvas(const QSize& canvas, const QImage& picture);

// loadPicture + composeCanvas.
Slide prepareSlide(const QString& path, const QSize& canvas);

}  // namespace qv::slideshow
