/*
 * Turns a picture file into a finished canvas image. The file's suffix picks a route, and the
 * route picks the decoder and the beep; every decoder's result is converted to RGB32.
 * prepareSlide() joins the steps: load the picture, then draw it scaled and centred over a
 * gradient. Failures travel as a reason text in the slide, not as exceptions.
 */
#include "SlideLoader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>

#include "imaging/Bitmap.h"
#include "imaging/Gradients.h"
#include "imaging/ImageFile.h"
#include "platform/GlobalMemory.h"
#include "qvlzwcodec.h"
#include "qvtagcodec.h"

namespace qv::slideshow {

namespace {

// The canvas gradient: light grey in the top-left corner to black in 256 steps.
constexpr COLORREF kGradientFrom = 0x00B4B4B4;
constexpr COLORREF kGradientTo = 0x00000000;
constexpr int kGradientSteps = 256;

QImage fromRasterDib(HDIB dib, const QString& path, QString* reason) {
    GlobalMemory owner(dib);
    if (!dib) {
        *reason = QCoreApplication::translate("SlideLoader", "%1 could not be read").arg(path);
        return {};
    }
    Bitmap bitmap;
    const ImageStatus status = bitmap.fromDib(dib);
    if (!status.ok()) {
        *reason = status.reason;
        return {};
    }
    return bitmap.image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

LoadRoute loadRouteFor(const QString& path) {
    if (path.endsWith(QLatin1String(".gif"))) {
        return LoadRoute::Gif;
    }
    if (path.endsWith(QLatin1String(".tif"))) {
        return LoadRoute::Tiff;
    }
    return LoadRoute::Imaging;
}

// Zero means no tone; ShowRun emits a beep only for values above it.
int beepFrequencyFor(LoadRoute route) {
    switch (route) {
        case LoadRoute::Gif:
            return 1000;
        case LoadRoute::Tiff:
            return 500;
        case LoadRoute::Imaging:
            break;
    }
    return 0;
}

QImage loadPicture(const QString& path, QString* reason) {
    // The raster libraries take a narrow C string, while the imaging route gets the QString
    // itself. The byte array has to live until the library call returns.
    const QByteArray local = path.toLocal8Bit();
    switch (loadRouteFor(path)) {
        case LoadRoute::Gif:
            return fromRasterDib(QVCONV_GIF2DIB(local.constData()), path, reason);
        case LoadRoute::Tiff:
            return fromRasterDib(QVCONV_TIF2DIB(local.constData()), path, reason);
        case LoadRoute::Imaging:
            break;
    }
    Bitmap bitmap;
    const ImageStatus status = ImageFile::load(path, bitmap);
    if (!status.ok()) {
        *reason = status.reason.isEmpty()
                      ? QCoreApplication::translate("SlideLoader", "%1 could not be read").arg(path)
                      : status.reason;
        return {};
    }
    return bitmap.image().convertToFormat(QImage::Format_RGB32);
}

QRect fitRect(const QSize& canvas, const QSize& picture) {
    if (picture.isEmpty() || canvas.isEmpty()) {
        return {};
    }
    // The smaller ratio makes the whole picture fit, and small pictures are enlarged. For 800 x
    // 600 on 1900 x 1080 it is min(2.375, 1.8) = 1.8, which gives x0 = 230, y0 = 0 and a target of
    // 1440 x 1080.
    const double ratio = std::min(double(canvas.width()) / picture.width(),
                                  double(canvas.height()) / picture.height());
    // Margins are cut to whole pixels and the size is derived from them, so both sides stay equal:
    // a scaled width of 1441 on 1900 gives a margin of 229 and a target 1442 wide.
    const int x0 = static_cast<int>((canvas.width() - picture.width() * ratio) / 2);
    const int y0 = static_cast<int>((canvas.height() - picture.height() * ratio) / 2);
    // Right and bottom are exclusive edges: canvas width - x0, canvas height - y0.
    return QRect(x0, y0, canvas.width() - 2 * x0, canvas.height() - 2 * y0);
}

QImage composeCanvas(const QSize& size, const QImage& picture) {
    QImage canvas(size, QImage::Format_RGB32);
    // An empty size gives a null image, which has no rows to fill.
    if (canvas.isNull()) {
        return canvas;
    }
    const Gradient gradient(canvas.rect(), kGradientTopLeftToBottomRight, kGradientFrom,
                            kGradientTo, kGradientSteps);
    for (int y = 0; y < canvas.height(); ++y) {
        gradient.fillRow(y, 0, canvas.width() - 1, reinterpret_cast<QRgb*>(canvas.scanLine(y)));
    }
    const QRect target = fitRect(size, picture.size());
    // With an empty picture the canvas keeps just the gradient. The block also ends the painter
    // before the canvas is returned.
    if (!target.isEmpty()) {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture);
    }
    return canvas;
}

Slide prepareSlide(const QString& path, const QSize& canvas) {
    Slide slide;
    slide.path = path;
    const QImage picture = loadPicture(path, &slide.reason);
    // A null picture always leaves here with a reason, even if the decoder gave none, so
    // loadFailed has a text to pass on.
    if (picture.isNull() && slide.reason.isEmpty()) {
        slide.reason = QCoreApplication::translate("SlideLoader", "%1 could not be read").arg(path);
    }
    if (slide.ok()) {
        slide.canvas = composeCanvas(canvas, picture);
    }
    return slide;
}

}  // namespace qv::slideshow
