/*
 * Decodes a JPEG with libjpeg and keeps the rows it yields before an error. jpegSalvage() runs
 * decode() on the whole file and, if rows are missing, can run it once more on a copy cut at a
 * marker found by lastMarkerBefore(); the attempt with more rows wins. A libjpeg error leaves
 * through errorExit(), which jumps back into decode(), so results travel in an Attempt owned by
 * the caller.
 */
#include "imaging/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <QSysInfo>

#include <jpeglib.h>

#include "imaging/Bitmap.h"

namespace qv::detail {
namespace {

// pub has to stay the first member: libjpeg hands back a pointer to it, and errorExit() casts that
// to the whole struct.
struct ErrorManager {
    jpeg_error_mgr pub{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

// libjpeg does not expect error_exit to return, so the text is saved first and control then jumps
// to the setjmp in decode(), whose frame is still active.
[[noreturn]] void errorExit(j_common_ptr info) {
    auto* e = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

void dropMessage(j_common_ptr) {}  // warnings of damaged data: the decode goes on

// One decode. Lives outside the frame that calls setjmp, so nothing with a
// destructor is skipped by the jump.
struct Attempt {
    QImage image;
    std::vector<JSAMPLE> cmykRow;
    int height = 0;            // rows the header declares (0: no header read)
    int rows = 0;              // rows libjpeg produced
    qsizetype stoppedAt = -1;  // input bytes read when libjpeg stopped with an error
    // Stays ReadFailed even after a complete decode: the row count tells success, and only the two
    // refusals in decode() change the code.
    int code = ImageStatus::ReadFailed;
    QString reason;
};

// After the flip 255 means no ink, and black scales the other three: c 255, m 128, y 0 with k 255
// gives red 255, green 128, blue 0.
void storeCmykRow(const Attempt& a, bool inverted, uchar* line) {
    auto* to = reinterpret_cast<QRgb*>(line);
    const JSAMPLE* p = a.cmykRow.data();
    for (int x = 0; x < a.image.width(); ++x, p += 4) {
        // Adobe's files store the inks inverted (0 is full ink).
        const int c = inverted ? p[0] : 255 - p[0], m = inverted ? p[1] : 255 - p[1],
                  y = inverted ? p[2] : 255 - p[2], k = inverted ? p[3] : 255 - p[3];
        to[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

void decode(const QByteArray& data, Attempt& a) {
    jpeg_decompress_struct info{};
    ErrorManager error;
    info.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = errorExit;
    error.pub.output_message = dropMessage;
    // Set before the first libjpeg call that can fail. info starts zeroed, so src is still null if
    // the error comes before jpeg_mem_src().
    if (setjmp(error.jump)) {
        a.reason = QString::fromLatin1(error.message);
        if (info.src) a.stoppedAt = data.size() - static_cast<qsizetype>(info.src->bytes_in_buffer);
        jpeg_destroy_decompress(&info);
        return;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > static_cast<unsigned>(Bitmap::kMaxDimension) ||
        info.image_height > static_cast<unsigned>(Bitmap::kMaxDimension) ||
        static_cast<std::int64_t>(info.image_width) * info.image_height > Bitmap::kMaxPixels) {
        a.code = ImageStatus::TooLarge;
        a.reason = QStringLiteral("a picture of %1 x %2 pixels is outside the limits")
                       .arg(info.image_width)
                       .arg(info.image_height);
        jpeg_destroy_decompress(&info);
        return;
    }
    a.height = static_cast<int>(info.image_height);
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // libjpeg turns YCCK into CMYK but not CMYK into RGB, so ink rows take a detour through
    // cmykRow; the other layouts match QImage's memory and are decoded straight into it.
    info.out_color_space = grey                                            ? JCS_GRAYSCALE
                           : cmyk                                          ? JCS_CMYK
                           : QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA
                                                                           : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    a.image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                     grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (a.image.isNull()) {
        a.code = ImageStatus::NoMemory;
        a.reason = QStringLiteral("no memory for the picture");
        jpeg_destroy_decompress(&info);
        return;
    }
    a.image.fill(grey ? 0u : 0xFF000000u);
    if (cmyk) a.cmykRow.resize(static_cast<std::size_t>(info.output_width) * 4);
    while (info.output_scanline < info.output_height) {
        uchar* line = a.image.scanLine(static_cast<int>(info.output_scanline));
        JSAMPROW row = cmyk ? a.cmykRow.data() : line;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
        if (cmyk) storeCmykRow(a, info.saw_Adobe_marker, line);
        // Updated after each finished row, so the count is right when an error jumps out of the
        // next read.
        a.rows = static_cast<int>(info.output_scanline);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

// Where the last marker that starts before `end` begins (0 when none does
// after the start of the file). Segments are skipped by their lengths, so
// bytes inside a header are never taken for a marker; in entropy-coded data
// stuffed zeros and restart markers are no markers.
qsizetype lastMarkerBefore(const QByteArray& d, qsizetype end) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(d.constData());
    qsizetype last = 0;
    qsizetype pos = 2;
    while (pos + 1 < d.size() && pos < end) {
        if (p[pos] != 0xFF) {
            ++pos;
            continue;
        }
        const int code = p[pos + 1];
        // Fill bytes: stepping one at a time makes the last 0xFF the start of the marker.
        if (code == 0xFF) {
            ++pos;
            continue;
        }
        if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {
            pos += 2;
            continue;
        }
        last = pos;
        if (code == 0xD8 || code == 0xD9) {
            pos += 2;
            continue;
        }
        if (pos + 4 > d.size()) break;
        // The length counts its own two bytes but not the marker: 0x00 0x11 is 17, so pos moves on
        // by 19.
        pos += 2 + ((p[pos + 2] << 8) | p[pos + 3]);
    }
    return last;
}

}  // namespace

ImageStatus jpegSalvage(const QByteArray& data, QImage& out) {
    out = QImage();
    Attempt first;
    decode(data, first);
    Attempt* best = &first;
    Attempt second;
    if (first.code == ImageStatus::ReadFailed && first.rows < first.height && first.stoppedAt > 0) {
        const qsizetype cut = lastMarkerBefore(data, first.stoppedAt);
        if (cut > 2) {
            // The end marker 0xFF 0xD9 closes the shortened file, so libjpeg finishes with the
            // scans it has.
            decode(data.left(cut) + QByteArray("\xFF\xD9", 2), second);
            if (second.rows > first.rows) best = &second;
        }
    }
    // best is the second attempt only if that had more rows, so with no rows at all the code and
    // reason are those of the first.
    if (best->rows == 0)
        return ImageStatus::failure(
            best->code,
            best->code == ImageStatus::ReadFailed
                ? QStringLiteral("the JPEG picture data cannot be decoded: %1").arg(best->reason)
                : best->reason);
    out = best->image;
    return ImageStatus::success();
}

}  // namespace qv::detail
