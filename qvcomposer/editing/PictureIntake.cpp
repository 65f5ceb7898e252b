/*
 * Turns pictures from a file or the clipboard into 24-bit bitmaps in which the key colour marks
 * the transparent pixels. LoadFile and FromClipboard make their own checks and then both end in
 * Clean, where the pixels are changed. `*out` is written only on success, so a failed call leaves
 * the caller's bitmap as it was.
 */
#include "editing/PictureIntake.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

#include "imaging/Color.h"
#include "imaging/ImageFile.h"
#include "model/DesignObject.h"

namespace qv::intake {

namespace {
bool SizeAllowed(const QSize& s) {
    // The product is taken in 64 bits, since two sides that each pass their limit could still
    // overflow an int.
    return s.width() > 0 && s.height() > 0 && s.width() <= Bitmap::kMaxDimension &&
           s.height() <= Bitmap::kMaxDimension &&
           std::int64_t(s.width()) * s.height() <= Bitmap::kMaxPixels;
}
}  // namespace

Bitmap Clean(const QImage& picture) {
    if (picture.isNull()) return Bitmap();
    const bool alpha = picture.hasAlphaChannel();
    QImage img = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Full alpha is forced on so that the key compares equal to the opaque pixels below.
    const QRgb key = toQRgb(kKeyColor) | 0xFF000000u;
    const QRgb white = 0xFFFFFFFFu;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QRgb p = line[x];
            if (alpha) {
                const int a = qAlpha(p);
                // Transparency becomes all or nothing, split at 128: alpha 127 gives the key
                // colour, alpha 128 a blended opaque pixel.
                if (a < 128) {
                    line[x] = key;
                    continue;
                }
                if (a < 255) {  // half-covered edges: blended onto white
                    // Colour 100 at alpha 200 gives (20000 + 14025) / 255 = 133.
                    auto mix = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
                    p = qRgb(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p)));
                }
            }
            p |= 0xFF000000u;
            // This runs after the blending, so a blend that happens to land on the key colour
            // turns white too.
            line[x] = p == key ? white : p;
        }
    }
    return Bitmap(img.convertToFormat(QImage::Format_RGB32), 24);
}

ImageStatus LoadFile(const QString& path, Bitmap* out) {
    Bitmap loaded;
    LoadOptions options;
    options.bitsPerPixel = 24;
    options.order = ColorOrder::Bgr;
    const ImageStatus status = ImageFile::load(path, loaded, options);
    if (!status) return status;
    if (!loaded.isAllocated() || loaded.width() < 1 || loaded.height() < 1)
        return ImageStatus::failure(
            ImageStatus::InvalidFormat,
            QCoreApplication::translate("PictureIntake", "the picture is empty"));
    // The imaging layer keeps colours only; read the transparency where the
    // format has one (the layer has checked the file and its size already).
    QImageReader reader(path);
    // Without this, read() could turn the picture by its stored orientation, and its size might no
    // longer match the one compared here.
    reader.setAutoTransform(false);
    if (reader.canRead() && reader.size() == loaded.size()) {
        const QImage withAlpha = reader.read();
        if (!withAlpha.isNull() && withAlpha.hasAlphaChannel() &&
            withAlpha.size() == loaded.size()) {
            *out = Clean(withAlpha);
            return ImageStatus::success();
        }
    }
    *out = Clean(loaded.image());
    return ImageStatus::success();
}

bool ClipboardHasPicture() {
    // There is no clipboard to ask before a QGuiApplication exists.
    if (!qGuiApp) return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

ImageStatus FromClipboard(Bitmap* out) {
    if (!ClipboardHasPicture())
        return ImageStatus::failure(
            ImageStatus::Failure,
            QCoreApplication::translate("PictureIntake", "the clipboard holds no picture"));
    const QImage image =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    if (image.isNull())
        return ImageStatus::failure(
            ImageStatus::InvalidFormat,
            QCoreApplication::translate("PictureIntake", "the clipboard picture cannot be read"));
    // Clipboard pictures do not pass through ImageFile::load, so the size limits are applied here,
    // before Clean makes its copies.
    if (!SizeAllowed(image.size()))
        return ImageStatus::failure(
            ImageStatus::TooLarge,
            QCoreApplication::translate("PictureIntake", "the clipboard picture is too large"));
    *out = Clean(image);
    return ImageStatus::success();
}

}  // namespace qv::intake
