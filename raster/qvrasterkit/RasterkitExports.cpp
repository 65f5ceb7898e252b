#include "qvrasterkit.h"

#include "platform/OrdinalExport.h"

// Placeholders until the functions land.
extern "C" {
int WEP(int) { return 1; }
int GetDIBWidth(qv::HDIB) { return 0; }
int GetDIBHeight(qv::HDIB) { return 0; }
int GetDIBBitPerPixel(qv::HDIB) { return 0; }
int GetColorsInPalette(const void*) { return 0; }
qv::HPALETTE CreateDIBPalette(qv::HDIB) { return nullptr; }
int DrawDIB(qv::HDC, qv::HDIB, qv::HPALETTE, int, int) { return 0; }
int StretchDIB(qv::HDC, qv::HDIB, qv::HPALETTE, int, int, int, int) { return 0; }
int DrawDDB(qv::HDC, qv::HBITMAP, qv::HPALETTE, int, int) { return 0; }
int StretchDDB(qv::HDC, qv::HBITMAP, qv::HPALETTE, int, int, int, int) { return 0; }
int IsBMPFile(const char*) { return 0; }
qv::HDIB ReadDIB(const char*) { return nullptr; }
int WriteDIB(const char*, qv::HDIB) { return 0; }
qv::HBITMAP DIBtoDDB(qv::HDIB, qv::HPALETTE) { return nullptr; }
qv::HDIB DDBtoDIB(qv::HBITMAP, qv::HPALETTE, int, std::uint32_t) { return nullptr; }
qv::HDIB CopyDIB(qv::HDIB) { return nullptr; }
qv::HDIB CropDIB(qv::HDIB, int, int, int, int) { return nullptr; }
qv::HDIB RLEtoDIB(qv::HDIB) { return nullptr; }
qv::HDIB GrayDIB(qv::HDIB) { return nullptr; }
qv::HDIB ReduceColors(qv::HDIB, unsigned, unsigned) { return nullptr; }
std::uint16_t DIBGetVersion(void) { return 0x1000; }
qv::HDIB SmallSizeDIB(qv::HDIB) { return nullptr; }
qv::HDIB DIB1To4(qv::HDIB) { return nullptr; }
qv::HDIB DIB1To8(qv::HDIB) { return nullptr; }
qv::HDIB DIB1To24(qv::HDIB) { return nullptr; }
qv::HDIB DIB4To8(qv::HDIB) { return nullptr; }
qv::HDIB DIB4To24(qv::HDIB) { return nullptr; }
qv::HDIB DIB8To24(qv::HDIB) { return nullptr; }
qv::HDIB DIB4To1(qv::HDIB) { return nullptr; }
qv::HDIB DIB8To1(qv::HDIB) { return nullptr; }
qv::HDIB DIB8To4(qv::HDIB) { return nullptr; }
qv::HDIB DIB24To1(qv::HDIB) { return nullptr; }
qv::HDIB DIB24To4(qv::HDIB) { return nullptr; }
qv::HDIB DIB24To8(qv::HDIB, int) { return nullptr; }
std::uint8_t* GetDIBBits(const void*) { return nullptr; }
std::intptr_t DlgConversion(qv::HWND, unsigned, std::uintptr_t, std::intptr_t) { return 0; }
}

QV_ORDINAL_TABLE(
    {1, "WEP", QV_EXPORT_FN(WEP)},
    {2, "GetDIBWidth", QV_EXPORT_FN(GetDIBWidth)},
    {3, "GetDIBHeight", QV_EXPORT_FN(GetDIBHeight)},
    {4, "GetDIBBitPerPixel", QV_EXPORT_FN(GetDIBBitPerPixel)},
    {5, "GetColorsInPalette", QV_EXPORT_FN(GetColorsInPalette)},
    {6, "CreateDIBPalette", QV_EXPORT_FN(CreateDIBPalette)},
    {7, "DrawDIB", QV_EXPORT_FN(DrawDIB)},
    {8, "StretchDIB", QV_EXPORT_FN(StretchDIB)},
    {9, "DrawDDB", QV_EXPORT_FN(DrawDDB)},
    {10, "StretchDDB", QV_EXPORT_FN(StretchDDB)},
    {11, "IsBMPFile", QV_EXPORT_FN(IsBMPFile)},
    {12, "ReadDIB", QV_EXPORT_FN(ReadDIB)},
    {13, "WriteDIB", QV_EXPORT_FN(WriteDIB)},
    {14, "DIBtoDDB", QV_EXPORT_FN(DIBtoDDB)},
    {15, "DDBtoDIB", QV_EXPORT_FN(DDBtoDIB)},
    {16, "CopyDIB", QV_EXPORT_FN(CopyDIB)},
    {17, "CropDIB", QV_EXPORT_FN(CropDIB)},
    {18, "RLEtoDIB", QV_EXPORT_FN(RLEtoDIB)},
    {19, "GrayDIB", QV_EXPORT_FN(GrayDIB)},
    {21, "ReduceColors", QV_EXPORT_FN(ReduceColors)},
    {22, "DIBGetVersion", QV_EXPORT_FN(DIBGetVersion)},
    {24, "SmallSizeDIB", QV_EXPORT_FN(SmallSizeDIB)},
    {25, "DIB1To4", QV_EXPORT_FN(DIB1To4)},
    {26, "DIB1To8", QV_EXPORT_FN(DIB1To8)},
    {27, "DIB1To24", QV_EXPORT_FN(DIB1To24)},
    {28, "DIB4To8", QV_EXPORT_FN(DIB4To8)},
    {29, "DIB4To24", QV_EXPORT_FN(DIB4To24)},
    {30, "DIB8To24", QV_EXPORT_FN(DIB8To24)},
    {31, "DIB4To1", QV_EXPORT_FN(DIB4To1)},
    {32, "DIB8To1", QV_EXPORT_FN(DIB8To1)},
    {33, "DIB8To4", QV_EXPORT_FN(DIB8To4)},
    {34, "DIB24To1", QV_EXPORT_FN(DIB24To1)},
    {35, "DIB24To4", QV_EXPORT_FN(DIB24To4)},
    {36, "DIB24To8", QV_EXPORT_FN(DIB24To8)},
    {37, "GetDIBBits", QV_EXPORT_FN(GetDIBBits)},
    {91, "DlgConversion", QV_EXPORT_FN(DlgConversion)})
