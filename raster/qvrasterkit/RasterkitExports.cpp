// Header queries, the version, the progress window's procedure and the table
// of exports by ordinal.
#include "qvrasterkit.h"

#include <sys/uio.h>
#include <unistd.h>

#include <QWidget>

#include "DibLayout.h"
#include "ProgressWindow.h"
#include "RasterFailure.h"
#include "platform/OrdinalExport.h"

using namespace qv;
using namespace qv::rasterkit;

namespace {

// Copies the 40 header bytes at a caller's pointer; false when they cannot be
// read (the kernel checks the address, so a bad pointer costs no crash).
bool readHeaderAt(const void* at, BitmapInfoHeader& header) {
    // Null is turned away here without a system call.
    if (!at) return false;
    iovec local{&header, sizeof header};
    iovec remote{const_cast<void*>(at), sizeof header};
    // The process reads its own memory through the kernel, which reports an unmapped address as an
    // error instead of raising a signal. Anything less than the full header counts as failure.
    return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == ssize_t(sizeof header);
}

// Reads a field of a DIB's header, 0 for a null handle or a block too small.
template <class Field>
int headerField(HDIB dib, const char* function, Field field) {
    // The guard keeps the block locked until the field has been taken from the header.
    GlobalLockGuard lock(dib);
    if (!lock) {
        fail(function, kNoDib);
        return 0;
    }
    // Unlike a null handle, a block too small for the header gives 0 without a message.
    if (lock.size() < kInfoHeaderSize) return 0;
    return field(loadHeader(lock.data()));
}

}  // namespace

extern "C" {

int WEP(int) {
    return 1;
}

int GetDIBWidth(HDIB dib) {
    return headerField(dib, "GetDIBWidth",
                       [](const BitmapInfoHeader& h) { return int(h.biWidth); });
}

// The stored value comes back with its sign, so a header with a negative height yields a negative
// result.
int GetDIBHeight(HDIB dib) {
    return headerField(dib, "GetDIBHeight",
                       [](const BitmapInfoHeader& h) { return int(h.biHeight); });
}

int GetDIBBitPerPixel(HDIB dib) {
    return headerField(dib, "GetDIBBitPerPixel",
                       [](const BitmapInfoHeader& h) { return int(h.biBitCount); });
}

// Takes the address of a locked header, not a handle, and returns 0 without a message if it cannot
// be read.
int GetColorsInPalette(const void* lockedHeader) {
    BitmapInfoHeader header;
    if (!readHeaderAt(lockedHeader, header)) return 0;
    return int(colourCount(header));
}

std::uint16_t DIBGetVersion(void) {
    return 0x1000;
}

// The pixels follow the header and a table of four bytes per colour, so 256 colours put them at
// offset 40 + 1024 = 1064. Only the header is read: whether the block really extends that far is
// left to the caller. An unreadable header gives null.
std::uint8_t* GetDIBBits(const void* lockedHeader) {
    BitmapInfoHeader header;
    if (!readHeaderAt(lockedHeader, header)) return nullptr;
    return const_cast<std::uint8_t*>(static_cast<const std::uint8_t*>(lockedHeader)) +
           kInfoHeaderSize + 4 * std::size_t{colourCount(header)};
}

// Handles only the initialising message, by setting the version to "1.4" and the percentage to 0;
// others return 0. The ProgressWindow constructor calls it directly, with a null window when there
// are no widgets, and the observer then still hears both texts.
std::intptr_t DlgConversion(HWND window, unsigned message, std::uintptr_t, std::intptr_t) {
    if (message != WM_INITDIALOG) return 0;
    ProgressWindow::setItemText(window, kProgressVersionItem, QString::asprintf("%d.%d", 1, 4));
    ProgressWindow::setItemText(window, kProgressPercentItem, QString::number(0u));
    return 1;
}

}  // extern "C"

// Each entry ties a fixed number to a name and a function. The numbers have gaps (20, 23 and 38 to
// 90), so they are written out and must not be derived from the position in the list. Callers that
// look up by ordinal depend on them, so a new export needs an unused number and existing ones must
// keep theirs.
QV_ORDINAL_TABLE({1, "WEP", QV_EXPORT_FN(WEP)}, {2, "GetDIBWidth", QV_EXPORT_FN(GetDIBWidth)},
                 {3, "GetDIBHeight", QV_EXPORT_FN(GetDIBHeight)},
                 {4, "GetDIBBitPerPixel", QV_EXPORT_FN(GetDIBBitPerPixel)},
                 {5, "GetColorsInPalette", QV_EXPORT_FN(GetColorsInPalette)},
                 {6, "CreateDIBPalette", QV_EXPORT_FN(CreateDIBPalette)},
                 {7, "DrawDIB", QV_EXPORT_FN(DrawDIB)}, {8, "StretchDIB", QV_EXPORT_FN(StretchDIB)},
                 {9, "DrawDDB", QV_EXPORT_FN(DrawDDB)},
                 {10, "StretchDDB", QV_EXPORT_FN(StretchDDB)},
                 {11, "IsBMPFile", QV_EXPORT_FN(IsBMPFile)}, {12, "ReadDIB", QV_EXPORT_FN(ReadDIB)},
                 {13, "WriteDIB", QV_EXPORT_FN(WriteDIB)}, {14, "DIBtoDDB", QV_EXPORT_FN(DIBtoDDB)},
                 {15, "DDBtoDIB", QV_EXPORT_FN(DDBtoDIB)}, {16, "CopyDIB", QV_EXPORT_FN(CopyDIB)},
                 {17, "CropDIB", QV_EXPORT_FN(CropDIB)}, {18, "RLEtoDIB", QV_EXPORT_FN(RLEtoDIB)},
                 {19, "GrayDIB", QV_EXPORT_FN(GrayDIB)},
                 {21, "ReduceColors", QV_EXPORT_FN(ReduceColors)},
                 {22, "DIBGetVersion", QV_EXPORT_FN(DIBGetVersion)},
                 {24, "SmallSizeDIB", QV_EXPORT_FN(SmallSizeDIB)},
                 {25, "DIB1To4", QV_EXPORT_FN(DIB1To4)}, {26, "DIB1To8", QV_EXPORT_FN(DIB1To8)},
                 {27, "DIB1To24", QV_EXPORT_FN(DIB1To24)}, {28, "DIB4To8", QV_EXPORT_FN(DIB4To8)},
                 {29, "DIB4To24", QV_EXPORT_FN(DIB4To24)}, {30, "DIB8To24", QV_EXPORT_FN(DIB8To24)},
                 {31, "DIB4To1", QV_EXPORT_FN(DIB4To1)}, {32, "DIB8To1", QV_EXPORT_FN(DIB8To1)},
                 {33, "DIB8To4", QV_EXPORT_FN(DIB8To4)}, {34, "DIB24To1", QV_EXPORT_FN(DIB24To1)},
                 {35, "DIB24To4", QV_EXPORT_FN(DIB24To4)}, {36, "DIB24To8", QV_EXPORT_FN(DIB24To8)},
                 {37, "GetDIBBits", QV_EXPORT_FN(GetDIBBits)},
                 {91, "DlgConversion", QV_EXPORT_FN(DlgConversion)})
