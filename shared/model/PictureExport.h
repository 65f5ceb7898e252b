#pragma once

#include <array>

#include <QString>

#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"
#include "imaging/ImageStatus.h"

namespace qv {

// The picture export of a design, shared by the main program's "save as image"
// and qvbatch: the save types, the quality mapping, the comment and the rule
// that turns a chosen name into the file written.

// One save type of the export's file dialog, in its order (index 1 to 8).
struct ExportType {
    int index;
    const char* description;
    const char* pattern;
    int format;  // the JPEG type's format depends on its sampling
    const char* defaultExtension;
};

// Sampling choices of the JPEG options: 0 YUV 4:4:4, 1 YUV 4:2:2, 2 YUV 4:1:1.
enum class JpegSampling : int { Yuv444 = 0, Yuv422 = 1, Yuv411 = 2 };

// What the option dialogs of the save dialog chose.
struct ExportOptions {
    int jpegQualityFactor = 2;  // 2 best ... 255
    JpegSampling jpegSampling = JpegSampling::Yuv444;
    Jpeg2000Options jpeg2000{Jpeg2000Options::Lossless, 0.0f, 0, 0};  // all 0 until chosen
};

// The file an export writes: its path and its format.
struct ExportTarget {
    QString path;
    int format = 0;
    bool refused = false;  // ".pei": the name of an encrypted picture
    QString reason;        // why it was refused
};

class PictureExport {
public:
    // The text written into JPEG, TIFF and JPEG 2000 files of the interactive export.
    static constexpr const char* kComment = "Created using vesko's lumetrion";
    // Resolutions of the resolution dialog.
    static constexpr std::array<int, 4> kResolutions{75, 150, 300, 600};

    static const std::array<ExportType, 8>& Types();
    // The type of a 1-based index; any other index is the JPEG type.
    static const ExportType& TypeAt(int index);
    // The format of a save type: the JPEG type by its sampling, any other index JPEG 4:4:4.
    static int FormatOfType(int index, JpegSampling sampling);

    // JPEG quality percent 0-100 to the quality factor: 257 - q × 255 / 100.
    static int QualityFactorOfPercent(int percent);
    // The save type (1-8) a name's extension names (any case; jpeg and tiff too), 0 for none.
    static int TypeOfExtension(const QString& path);
    // The export format a name's extension names, 0 for none (qvbatch picks by name).
    static int FormatOfName(const QString& path, JpegSampling sampling = JpegSampling::Yuv444);
    // "png, bmp, jpg, tif, pcx, iff, j2k, psd"
    static QString KnownExtensions();

    // The file written for a chosen name and save type: a name with a known
    // extension is kept and written in the type that extension names; any other
    // name gets "." and the type's default extension. ".pei" names are refused.
    static ExportTarget TargetFor(const QString& chosenPath, int typeIndex,
                                  const ExportOptions& options);

    // The toolkit save settings of a format: the comment for 10, 3 and 164 when
    // withComment, the JPEG factor and the JPEG 2000 options.
    static SaveOptions SaveOptionsFor(int format, const ExportOptions& options, bool withComment);

    // Writes the picture at 24 bits per pixel; the status carries the reason of a failure.
    static ImageStatus Save(const Bitmap& picture, const QString& path, int format,
                            const SaveOptions& options);
};

}  // namespace qv
