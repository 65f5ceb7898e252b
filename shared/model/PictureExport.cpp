/*
 * Holds the rules for saving a picture: which file types exist, how a name or a dialog choice
 * leads to a format, and which settings go with it. A caller first turns the chosen name into a
 * path and format with TargetFor, builds the settings for that format, and passes both to Save.
 * The functions keep no state and share one constant table of types.
 */
#include "model/PictureExport.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace qv {

namespace {

// Each index is the entry's position plus one. TypeAt looks entries up by position, while
// TypeOfExtension returns the index, so the order and the numbers have to change together.
constexpr std::array<ExportType, 8> kTypes{{
    {1, QT_TRANSLATE_NOOP("PictureExport", "Windows Bitmap (*.BMP)"), "*.BMP", kFormatBmp, "BMP"},
    {2, QT_TRANSLATE_NOOP("PictureExport", "JPEG-Datei (*.JPG)"), "*.JPG", kFormatJpeg, "JPG"},
    {3, QT_TRANSLATE_NOOP("PictureExport", "TIFF-Format (*.TIF)"), "*.TIF", kFormatTiff, "TIF"},
    {4, QT_TRANSLATE_NOOP("PictureExport", "Portable Network Graphic (*.PNG)"), "*.PNG", kFormatPng,
     "PNG"},
    {5, QT_TRANSLATE_NOOP("PictureExport", "PCX ZSoft (*.PCX)"), "*.PCX", kFormatPcx, "PCX"},
    {6, QT_TRANSLATE_NOOP("PictureExport", "IFF Interchange Format (*.IFF)"), "*.IFF", kFormatIff,
     "IFF"},
    {7, QT_TRANSLATE_NOOP("PictureExport", "JPEG2000 (*.J2K)"), "*.J2K", kFormatJ2k, "J2K"},
    {8, QT_TRANSLATE_NOOP("PictureExport", "Adobe Photoshop 3.0 (*.PSD)"), "*.PSD", kFormatPsd,
     "PSD"},
}};

constexpr int kJpegType = 2;

}  // namespace

const std::array<ExportType, 8>& PictureExport::Types() {
    return kTypes;
}

const ExportType& PictureExport::TypeAt(int index) {
    if (index < 1 || index > int(kTypes.size())) return kTypes[kJpegType - 1];
    return kTypes[std::size_t(index - 1)];
}

// The sampling matters for the JPEG type alone. An index outside the table also lands there,
// through TypeAt, and so follows the sampling too.
int PictureExport::FormatOfType(int index, JpegSampling sampling) {
    const ExportType& type = TypeAt(index);
    if (type.format != kFormatJpeg) return type.format;
    switch (sampling) {
        case JpegSampling::Yuv422:
            return kFormatJpeg422;
        case JpegSampling::Yuv411:
            return kFormatJpeg411;
        case JpegSampling::Yuv444:
            break;
    }
    return kFormatJpeg;
}

int PictureExport::QualityFactorOfPercent(int percent) {
    const int q = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    // The product is divided as an integer, so fractions drop: 50 percent gives 12750 / 100 = 127
    // and a factor of 130, while 100 percent gives 2, the best.
    return 257 - q * 255 / 100;
}

int PictureExport::TypeOfExtension(const QString& path) {
    // Only the part after the last dot counts, so "label.v2.png" is a PNG. Upper case matches the
    // table's spelling.
    const QString ext = QFileInfo(path).suffix().toUpper();
    if (ext.isEmpty()) return 0;
    // The long spellings are not in the table, whose entries carry a single extension each.
    if (ext == QLatin1String("JPEG")) return kJpegType;
    if (ext == QLatin1String("TIFF")) return 3;
    for (const ExportType& type : kTypes)
        if (ext == QLatin1String(type.defaultExtension)) return type.index;
    return 0;
}

int PictureExport::FormatOfName(const QString& path, JpegSampling sampling) {
    const int type = TypeOfExtension(path);
    return type ? FormatOfType(type, sampling) : 0;
}

QString PictureExport::KnownExtensions() {
    // A literal not derived from kTypes, so a type added there has to be added here as well.
    return QStringLiteral("png, bmp, jpg, tif, pcx, iff, j2k, psd");
}

ExportTarget PictureExport::TargetFor(const QString& chosenPath, int typeIndex,
                                      const ExportOptions& options) {
    ExportTarget target;
    const QFileInfo info(chosenPath);
    // Tested before the extension lookup, which does not know "pei" and would let the name through
    // as "x.pei.PNG". A refused target keeps an empty path and format 0.
    if (info.suffix().compare(QLatin1String("pei"), Qt::CaseInsensitive) == 0) {
        target.refused = true;
        target.reason =
            QCoreApplication::translate(
                "PageOutput",
                "The name \"%1\" ends in \".pei\", the extension of encrypted pictures, which this "
                "program does not write. Please choose another name.")
                .arg(info.fileName());
        return target;
    }
    const int named = TypeOfExtension(chosenPath);
    if (named) {
        // The extension decides, so that the bytes match what the name promises.
        target.path = chosenPath;
        target.format = FormatOfType(named, options.jpegSampling);
    } else {
        const ExportType& type = TypeAt(typeIndex);
        // The suffix is added, not replaced: "label.v2" saved as type 4 becomes "label.v2.PNG",
        // since "v2" names no type.
        target.path = chosenPath + QLatin1Char('.') + QLatin1String(type.defaultExtension);
        target.format = FormatOfType(typeIndex, options.jpegSampling);
    }
    return target;
}

SaveOptions PictureExport::SaveOptionsFor(int format, const ExportOptions& options,
                                          bool withComment) {
    SaveOptions save;
    if (withComment && (format == kFormatJpeg || format == kFormatTiff || format == kFormatJ2k))
        save.comment = QString::fromUtf8(kComment);
    // The factor and the JPEG 2000 options are filled in for every format; only the comment
    // depends on it.
    save.qualityFactor = options.jpegQualityFactor;
    save.jpeg2000 = options.jpeg2000;
    return save;
}

ImageStatus PictureExport::Save(const Bitmap& picture, const QString& path, int format,
                                const SaveOptions& options) {
    if (!picture.isAllocated())
        return ImageStatus::failure(
            ImageStatus::Failure,
            QCoreApplication::translate("PageOutput", "there is no picture to save"));
    ImageStatus status = ImageFile::save(path, picture, format, 24, options);
    // A reason given by the file code is kept; the general text only makes sure that a failure has
    // something to show.
    if (!status.ok() && status.reason.isEmpty())
        status.reason = QCoreApplication::translate("PageOutput", "save failed");
    return status;
}

}  // namespace qv
