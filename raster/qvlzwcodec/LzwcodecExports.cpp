// The exported functions of qvlzwcodec: file access, messages and the
// conversions of the DIB library around the in-memory reader and writer.

#include "qvlzwcodec.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <QString>

#include "GifReader.h"
#include "GifWriter.h"
#include "platform/OrdinalExport.h"
#include "platformui/MessageLayer.h"
#include "platformui/WaitCursor.h"
#include "qvrasterkit.h"
#include "rastercommon/CFile.h"

namespace {

constexpr char kCaption[] = "QVLZWCODEC.DLL";

// Shows the messages of reader and writer as modal boxes without a parent window; the texts are
// taken as UTF-8.
class MessageBoxSink final : public qv::gif::GifMessageSink {
public:
    void warn(const std::string& text) override {
        qv::MessageLayer::messageBox(nullptr, QString::fromUtf8(text),
                                     QString::fromLatin1(kCaption),
                                     qv::MB_OK | qv::MB_ICONWARNING | qv::MB_TASKMODAL);
    }
    // Every answer but Cancel counts as consent to go on.
    bool askContinue(const std::string& text) override {
        return qv::MessageLayer::messageBox(
                   nullptr, QString::fromUtf8(text), QStringLiteral("QVLZWCODEC_DLL"),
                   qv::MB_OKCANCEL | qv::MB_ICONQUESTION | qv::MB_TASKMODAL) != qv::IDCANCEL;
    }
};

using qv::WaitCursor;
using qv::raster::File;

// The options QVCONV_DIB2GIF hands to QVCONV_DIB2GIF2 (kept module-wide).
GifWriteOptions gDefaultOptions;

// WEP of this library; its own name keeps it apart from the DIB library's WEP.
int codecWep(int) {
    return 1;
}

}  // namespace

extern "C" {

// Null after a message when the file cannot be opened or a read fails; otherwise the result of the
// reader, which may be a partly filled DIB. The caller owns the handle.
qv::HDIB QVCONV_GIF2DIB(const char* fileName) {
    MessageBoxSink messages;
    File file(fileName ? std::fopen(fileName, "rb") : nullptr);
    if (!file) {
        messages.warn("GIF-Datei nicht lesbar!");
        return nullptr;
    }
    WaitCursor wait;
    // Read as it is decoded: the file is never held whole.
    auto reader = std::make_unique<qv::gif::GifReader>(messages);
    qv::HDIB dib = reader->read(file.get());
    // ferror is set by a failed read, not by reaching the end. A file that is merely cut short
    // therefore keeps the picture decoded so far, while a device error discards it.
    if (std::ferror(file.get())) {
        qv::GlobalFree(dib);
        messages.warn("GIF-Datei nicht lesbar!");
        return nullptr;
    }
    return dib;
}

// Writes with fixed settings: GIF89a, a global colour table, no interlacing. The settings live in
// one module-wide object that is refilled on each call, so calls must not overlap.
int QVCONV_DIB2GIF(const char* fileName, qv::HDIB dib) {
    gDefaultOptions.version = QVCONV_GIFGetVersion();
    gDefaultOptions.gifVersion = 89;
    gDefaultOptions.globalColorTable = 1;
    gDefaultOptions.interlaced = 0;
    gDefaultOptions.grayScale = 0;
    if (dib) {
        qv::GlobalLockGuard lock(dib);
        // The bit count occupies bytes 14 and 15, so 16 bytes are enough here. A shorter block
        // leaves grayScale at 0 and is turned down by QVCONV_DIB2GIF2.
        if (lock && lock.size() >= 16) {
            std::uint16_t bits;
            std::memcpy(&bits, lock.data() + 14, 2);
            gDefaultOptions.grayScale = bits == 24 ? 1 : 0;
        }
    }
    return QVCONV_DIB2GIF2(fileName, dib, &gDefaultOptions);
}

// Brings the DIB to an uncompressed form the writer accepts, builds the whole body in memory and
// writes it after the signature. Returns 1 only if every write and the closing of the file
// succeeded.
int QVCONV_DIB2GIF2(const char* fileName, qv::HDIB dib, GifWriteOptions* options) {
    MessageBoxSink messages;
    if (!dib) {
        messages.warn("Keine DIB vorhanden!");
        return 0;
    }
    File file(fileName ? std::fopen(fileName, "wb") : nullptr);
    if (!file) {
        messages.warn("GIF-Datei konnte nicht erzeugt werden!");
        return 0;
    }
    // Null options or a version other than 87 and 89 leave the signature null and end the call.
    // Past that check options is known to be non-null, which the later dereferences rely on.
    const char* signature = nullptr;
    if (options && options->gifVersion == 87) signature = "GIF87a";
    if (options && options->gifVersion == 89) signature = "GIF89a";
    if (!signature) {
        messages.warn("Unbekanntes GIF-Format!");
        return 0;
    }
    WaitCursor wait;
    bool ok = std::fwrite(signature, 1, 6, file.get()) == 6;

    // A 24-bit picture first goes to 8 bits, a compressed one is decoded.
    qv::GlobalMemory converted;
    // source is the handle to work on and owns nothing. converted owns a block made here, so the
    // caller's DIB is never freed by this function.
    qv::HDIB source = dib;
    {
        qv::GlobalLockGuard lock(dib);
        if (!lock || lock.size() < 40) {
            messages.warn("Keine DIB vorhanden!");
            return 0;
        }
        std::uint16_t bits;
        std::uint32_t compression;
        std::memcpy(&bits, lock.data() + 14, 2);
        std::memcpy(&compression, lock.data() + 16, 4);
        if (bits == 24) {
            converted.reset(DIB24To8(dib, options->grayScale));
            if (!converted) return 0;
            source = converted.get();
        }
    }
    {
        // The compression is read from source, not dib, since a 24-bit picture has been replaced
        // by its 8-bit conversion by now.
        qv::GlobalLockGuard lock(source);
        std::uint32_t compression = 0;
        if (lock && lock.size() >= 40) std::memcpy(&compression, lock.data() + 16, 4);
        if (compression != 0) {
            // The decoded block gets its own owner first: source may be the block held by
            // converted, which must live until RLEtoDIB has read it.
            qv::GlobalMemory decoded(RLEtoDIB(source));
            if (!decoded) return 0;
            converted = std::move(decoded);
            source = converted.get();
        }
    }

    std::vector<std::uint8_t> body;
    {
        qv::GlobalLockGuard lock(source);
        auto writer = std::make_unique<qv::gif::GifWriter>(messages);
        if (!lock || !writer->write(lock.data(), lock.size(), *options, body)) return 0;
    }
    // 0x3B is the trailer that ends a GIF file; the writer leaves it to its caller.
    body.push_back(0x3B);
    ok = ok && std::fwrite(body.data(), 1, body.size(), file.get()) == body.size();
    // Buffered bytes may reach the disk only in fclose, so its result counts too. release() keeps
    // File from closing the stream a second time, and fclose stands first so that it runs even
    // when ok is already false.
    ok = (std::fclose(file.release()) == 0) && ok;
    return ok ? 1 : 0;
}

// Looks at the six signature bytes alone and shows no message. A missing or shorter file gives 0;
// a damaged file with a good signature still gives 1.
int QVCONV_CheckIsGIFFile(const char* fileName) {
    File file(fileName ? std::fopen(fileName, "rb") : nullptr);
    if (!file) return 0;
    char head[6];
    if (std::fread(head, 1, 6, file.get()) != 6) return 0;
    return (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0) ? 1 : 0;
}

std::uint16_t QVCONV_GIFGetVersion(void) {
    return 0x0200;
}

}  // extern "C"

// The number is the export ordinal. Callers may bind by it, so existing numbers must stay as they
// are. codecWep goes out under the name WEP.
QV_ORDINAL_TABLE({1, "WEP", QV_EXPORT_FN(codecWep)},
                 {2, "QVCONV_GIF2DIB", QV_EXPORT_FN(QVCONV_GIF2DIB)},
                 {4, "QVCONV_DIB2GIF", QV_EXPORT_FN(QVCONV_DIB2GIF)},
                 {6, "QVCONV_DIB2GIF2", QV_EXPORT_FN(QVCONV_DIB2GIF2)},
                 {8, "QVCONV_CheckIsGIFFile", QV_EXPORT_FN(QVCONV_CheckIsGIFFile)},
                 {10, "QVCONV_GIFGetVersion", QV_EXPORT_FN(QVCONV_GIFGetVersion)})
