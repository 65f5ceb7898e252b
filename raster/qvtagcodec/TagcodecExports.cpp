// The exported functions of qvtagcodec: file access, messages and the
// conversions of the DIB library around the in-memory reader and writer.

#include "qvtagcodec.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <QString>

#include "TiffReader.h"
#include "TiffWriter.h"
#include "platform/OrdinalExport.h"
#include "platformui/MessageLayer.h"
#include "platformui/WaitCursor.h"
#include "qvrasterkit.h"
#include "rastercommon/CFile.h"

namespace {

// Shows the codec's warnings as task-modal boxes, so that reader and writer need no user interface
// of their own.
class MessageBoxSink final : public qv::tiff::TiffMessageSink {
public:
    void warn(const std::string& text) override {
        qv::MessageLayer::messageBox(nullptr, QString::fromUtf8(text),
                                     QStringLiteral("QVTAGCODEC.DLL"),
                                     qv::MB_OK | qv::MB_ICONWARNING | qv::MB_TASKMODAL);
    }
};

using qv::WaitCursor;
using qv::raster::File;

// Goes through memcpy because p need not be aligned; the value is taken in the machine's byte
// order.
std::uint32_t get32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Local time in the form of the TIFF DateTime tag, 19 characters for a four-digit year. tm_year
// counts from 1900 and tm_mon from 0, hence the additions.
std::string tiffDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[96];
    std::snprintf(text, sizeof text, "%04d:%02d:%02d %02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// The options QVCONV_DIB2TIF hands to QVCONV_DIB2TIF2 (kept module-wide).
TiffWriteOptions gDefaultOptions;

// WEP of this library; its own name keeps it apart from the DIB library's WEP.
int codecWep(int) {
    return 1;
}

}  // namespace

extern "C" {

// Loads the whole file, then lets TiffReader build the DIB, which belongs to the caller. A null
// name takes the same path as a file that cannot be opened: a message and a null handle.
qv::HDIB QVCONV_TIF2DIB(const char* fileName) {
    MessageBoxSink messages;
    File file(fileName ? std::fopen(fileName, "rb") : nullptr);
    if (!file) {
        messages.warn("TIFF-Datei nicht lesbar!");
        return nullptr;
    }
    if (std::fseek(file.get(), 0, SEEK_END) != 0) {
        messages.warn("Fehler beim Lesen der TIFF-Datei!");
        return nullptr;
    }
    const long length = std::ftell(file.get());
    // ftell() reports failure as -1, which must be caught here, before the cast to size_t turns it
    // into a huge length.
    if (length < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        messages.warn("Fehler beim Lesen der TIFF-Datei!");
        return nullptr;
    }
    std::vector<std::uint8_t> data;
    try {
        data.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        messages.warn("Zu wenig Speicher für TIFF-Datei vorhanden!");
        return nullptr;
    }
    // An empty file passes this test with 0 == 0 and is refused by the reader, which finds no
    // byte-order mark.
    if (std::fread(data.data(), 1, data.size(), file.get()) != data.size()) {
        messages.warn("Fehler beim Lesen der TIFF-Datei!");
        return nullptr;
    }
    // Decoding works on the copy in memory, so the file need not stay open for it.
    file.reset();
    WaitCursor wait;
    qv::tiff::TiffReader reader(messages);
    return reader.read(data);
}

// Writes with PackBits and a strip setting of 10. These fields are set anew on each call because
// gDefaultOptions is shared and QVCONV_DIB2TIF2 stores the final depth back into it.
int QVCONV_DIB2TIF(const char* fileName, qv::HDIB dib) {
    gDefaultOptions.version = QVCONV_TIFGetVersion();
    gDefaultOptions.bitsPerPixel = 0;
    if (dib) {
        qv::GlobalLockGuard lock(dib);
        // The bit count occupies bytes 14 and 15, so 16 bytes must be there. A null or shorter DIB
        // leaves the depth at 0 and is reported by QVCONV_DIB2TIF2.
        if (lock && lock.size() >= 16) {
            std::uint16_t bits;
            std::memcpy(&bits, lock.data() + 14, 2);
            gDefaultOptions.bitsPerPixel = bits;
        }
    }
    gDefaultOptions.compression = 32773;
    gDefaultOptions.stripKilobytes = 10;
    return QVCONV_DIB2TIF2(fileName, dib, &gDefaultOptions);
}

// Brings the DIB into a form the writer takes, checks its layout, and only then opens the file, so
// a DIB refused by these checks leaves an existing file untouched. Returns 1 on success and 0
// otherwise; missing options are the one refusal without a message.
int QVCONV_DIB2TIF2(const char* fileName, qv::HDIB dib, TiffWriteOptions* options) {
    MessageBoxSink messages;
    if (!dib) {
        messages.warn("Keine DIB vorhanden!");
        return 0;
    }
    if (!options) return 0;
    // The handle that is read from here on: the caller's DIB or a replacement owned by converted,
    // which therefore has to live until the writer is done.
    qv::HDIB source = dib;
    qv::GlobalMemory converted;
    {
        qv::GlobalLockGuard lock(dib);
        // The first field is the header's own size; only the 40-byte form has the fields at the
        // offsets used below.
        if (!lock || lock.size() < 40 || get32(lock.data()) != 40) {
            messages.warn("Keine Unterstützung für OS/2-Bitmap!");
            return 0;
        }
        // A nonzero compression field at offset 16 means the rows are not plain pixels, so an
        // expanded copy takes the DIB's place.
        if (get32(lock.data() + 16) != 0) {
            converted.reset(RLEtoDIB(dib));
            if (!converted) {
                messages.warn("Fehler in RLE-Bitmap!");
                return 0;
            }
            source = converted.get();
        }
    }
    {
        // A 1-bit picture stays 1-bit only in black and white.
        qv::GlobalLockGuard lock(source);
        // 48 bytes are the header and two 4-byte colours, just what the 1-bit test reads.
        if (!lock || lock.size() < 48) {
            messages.warn("Fehler in Bitmap!");
            return 0;
        }
        std::uint16_t bits;
        std::memcpy(&bits, lock.data() + 14, 2);
        if (bits == 1) {
            const std::uint8_t* t = lock.data() + 40;
            const bool blackWhite =
                !(t[0] | t[1] | t[2]) && t[4] == 255 && t[5] == 255 && t[6] == 255;
            const bool whiteBlack =
                t[0] == 255 && t[1] == 255 && t[2] == 255 && !(t[4] | t[5] | t[6]);
            // Both orders of pure black and white pass. Any other pair, even 1, 1, 1 instead of
            // black, is widened to 4 bits; the fourth byte of an entry is not looked at.
            if (!blackWhite && !whiteBlack) {
                messages.warn("1-Bit-DIB enthält Farben!\nEs wird eine 4-Bit-TIFF-Grafik erzeugt!");
                qv::GlobalMemory four(DIB1To4(source));
                if (!four) {
                    messages.warn("Fehler in Bitmap!");
                    return 0;
                }
                converted = std::move(four);
                source = converted.get();
            }
        }
    }

    qv::GlobalLockGuard lock(source);
    const std::uint8_t* header = lock.data();
    const std::size_t blockBytes = lock.size();
    qv::tiff::TiffWriter::Picture picture;
    picture.header = header;
    picture.width = static_cast<std::int32_t>(get32(header + 4));
    picture.height = static_cast<std::int32_t>(get32(header + 8));
    std::uint16_t bits;
    std::memcpy(&bits, header + 14, 2);
    picture.bits = bits;
    picture.xPelsPerMeter = static_cast<std::int32_t>(get32(header + 24));
    picture.yPelsPerMeter = static_cast<std::int32_t>(get32(header + 28));
    picture.colours = get32(header + 32);
    const std::uint8_t* pixels = GetDIBBits(header);
    // The pixels must lie where the header says, and all rows in the block.
    const std::uint64_t tableEntries =
        picture.colours ? picture.colours : (bits < 24 ? (1u << bits) : 0);
    // Rows are padded to 4 bytes: 10 pixels at 4 bits are 40 bits and take 8 bytes. The max()
    // keeps a negative width from becoming a huge unsigned number before it is refused below.
    const std::uint64_t stride = (std::uint64_t(std::max(picture.width, 0)) * bits + 31) / 32 * 4;
    // With 16 colours the pixels must start at 40 + 64 = 104. The depth and sign tests come first,
    // so stride times height stays below 2^64 when the last test computes it; a negative height,
    // meaning top-down rows, is refused.
    if ((bits != 1 && bits != 4 && bits != 8 && bits != 24) || picture.width <= 0 ||
        picture.height <= 0 || tableEntries > 256 || pixels != header + 40 + 4 * tableEntries ||
        40 + 4 * tableEntries + stride * static_cast<std::uint64_t>(picture.height) > blockBytes) {
        messages.warn("Fehler in Bitmap!");
        return 0;
    }
    picture.pixels = pixels;
    // Tells the caller the depth really used, for example 4 after a coloured 1-bit DIB was
    // widened.
    options->bitsPerPixel = bits;

    File file(fileName ? std::fopen(fileName, "wb") : nullptr);
    if (!file) {
        messages.warn("TIFF-Datei konnte nicht erzeugt werden!");
        return 0;
    }
    WaitCursor wait;
    std::vector<std::uint8_t> out;
    qv::tiff::TiffWriter writer(messages);
    const auto outcome =
        writer.write(picture, options->compression, options->stripKilobytes, tiffDateTime(), out);
    bool ok = std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
    // Closing flushes buffered bytes and can fail itself, so its result counts. It stands before
    // ok so that it runs even after a short write, and release() keeps File from closing a second
    // time.
    ok = (std::fclose(file.release()) == 0) && ok;
    if (!ok) {
        messages.warn("Fehler beim Schreiben der TIFF-Datei");
        return 0;
    }
    return outcome == qv::tiff::TiffWriter::Outcome::Written ? 1 : 0;
}

// Judges by the 8-byte header alone: the byte-order mark and the number 42 in that order. A
// shorter or unreadable file gives 0.
int QVCONV_CheckIsTIFFile(const char* fileName) {
    File file(fileName ? std::fopen(fileName, "rb") : nullptr);
    if (!file) return 0;
    std::uint8_t head[8];
    if (std::fread(head, 1, 8, file.get()) != 8) return 0;
    if (head[0] == 'I' && head[1] == 'I') return head[2] == 42 && head[3] == 0 ? 1 : 0;
    if (head[0] == 'M' && head[1] == 'M') return head[2] == 0 && head[3] == 42 ? 1 : 0;
    return 0;
}

std::uint16_t QVCONV_TIFGetVersion(void) {
    return 0x0400;
}

}  // extern "C"

QV_ORDINAL_TABLE({1, "WEP", QV_EXPORT_FN(codecWep)},
                 {2, "QVCONV_TIF2DIB", QV_EXPORT_FN(QVCONV_TIF2DIB)},
                 {4, "QVCONV_DIB2TIF", QV_EXPORT_FN(QVCONV_DIB2TIF)},
                 {6, "QVCONV_DIB2TIF2", QV_EXPORT_FN(QVCONV_DIB2TIF2)},
                 {8, "QVCONV_CheckIsTIFFile", QV_EXPORT_FN(QVCONV_CheckIsTIFFile)},
                 {10, "QVCONV_TIFGetVersion", QV_EXPORT_FN(QVCONV_TIFGetVersion)})
