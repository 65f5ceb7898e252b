// BMP files: recognising, reading and writing.
#include <cstdio>
#include <memory>

#include "DibLayout.h"
#include "DibReader.h"
#include "FileSource.h"
#include "RasterFailure.h"
#include "platformui/WaitCursor.h"
#include "qvrasterkit.h"

using namespace qv;
using namespace qv::rasterkit;

extern "C" {

// Answers 0 for a null or empty name and for a file that cannot be opened, without reporting a
// failure. A 1 vouches for the leading header fields only, not for a readable picture.
int IsBMPFile(const char* fileName) {
    if (!fileName || !*fileName) return 0;
    FileSource file(fileName);
    return file.isOpen() && looksLikeBmp(file) ? 1 : 0;
}

HDIB ReadDIB(const char* fileName) {
    if (!fileName || !*fileName) {
        fail("ReadDIB", "Keine Dateiname vorhanden!");
        return nullptr;
    }
    FileSource file(fileName);
    if (!file.isOpen()) {
        fail("ReadDIB", "Fehler beim Öffnen der Datei!");
        return nullptr;
    }
    // The reader works on the local file, so reading must finish before this method returns.
    return DibReader(file).read();
}

int WriteDIB(const char* fileName, HDIB dib) {
    constexpr const char* kName = "WriteDIB";
    GlobalLockGuard lock(dib);
    if (!lock) {
        fail(kName, kNoDib);
        return 0;
    }
    if (!fileName || !*fileName) {
        fail(kName, "Keine Dateiname vorhanden!");
        return 0;
    }
    const std::size_t blockSize = lock.size();
    std::uint32_t colours = 0;
    // A block too short for a header is not parsed; its colour count stays 0.
    if (blockSize >= kInfoHeaderSize) colours = colourCount(loadHeader(lock.data()));
    std::uint8_t fileHeader[kFileHeaderSize] = {};
    storeU16(fileHeader, kBmpMagic);
    storeU32(fileHeader + 2, static_cast<std::uint32_t>(blockSize + kFileHeaderSize));
    // The pixels follow both headers and the table: 14 + 40 + 4 × 256 = 1078 for a full 8-bit
    // table, 54 without one.
    storeU32(fileHeader + 10,
             static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + 4u * colours));

    // The deleter closes the file should the scope be left before the explicit close below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName, "wb"), &std::fclose);
    if (!file) {
        fail(kName, "Fehler beim Erzeugen der Datei!");
        return 0;
    }
    bool written = false;
    {
        WaitCursor wait;
        written = std::fwrite(fileHeader, 1, sizeof fileHeader, file.get()) == sizeof fileHeader &&
                  std::fwrite(lock.data(), 1, blockSize, file.get()) == blockSize;
        // Buffered bytes may fail only at closing, so its result counts too. The close stands
        // first in the condition to run even after a failed write, and release() keeps the deleter
        // from closing twice.
        written = (std::fclose(file.release()) == 0) && written;
    }
    if (!written) {
        fail(kName, "Fehler beim Schreiben in die Datei!");
        return 0;
    }
    return 1;
}

}  // extern "C"
