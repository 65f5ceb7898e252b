#pragma once

// qvrasterkit: functions on device-independent bitmaps held in movable memory
// (qv::HDIB). Every function that returns an HDIB returns a new block that the
// caller owns and frees with qv::GlobalFree; no function changes or frees the
// block it is given. Failures show a task-modal warning box titled
// "QVRASTERKIT.DLL" and return null or 0.
//
// The library exports these functions by fixed ordinal (the number before each
// declaration); the GIF and TIFF libraries link them directly.

#include <cstdint>

#include "RasterHandles.h"
#include "platform/GlobalMemory.h"

namespace qv {

inline constexpr int kRasterkitOrdinalCount = 36;

// Flags of ReduceColors.
inline constexpr unsigned RC_DIFFUSION = 0x1;
inline constexpr unsigned RC_MEDIANCUT = 0x2;

// The message a dialog procedure receives when its window is set up.
inline constexpr unsigned WM_INITDIALOG = 0x0110;

// Items of the progress window of ReduceColors.
inline constexpr int kProgressVersionItem = 101;
inline constexpr int kProgressPercentItem = 102;
inline constexpr int kProgressStepItem = 103;

}  // namespace qv

extern "C" {

// clang-format off
/*  1 */ int WEP(int ignored);
/*  2 */ int GetDIBWidth(qv::HDIB dib);
/*  3 */ int GetDIBHeight(qv::HDIB dib);
/*  4 */ int GetDIBBitPerPixel(qv::HDIB dib);
/*  5 */ int GetColorsInPalette(const void* lockedHeader);
/*  6 */ qv::HPALETTE CreateDIBPalette(qv::HDIB dib);
/*  7 */ int DrawDIB(qv::HDC dc, qv::HDIB dib, qv::HPALETTE palette, int x, int y);
/*  8 */ int StretchDIB(qv::HDC dc, qv::HDIB dib, qv::HPALETTE palette, int x, int y, int width, int height);
/*  9 */ int DrawDDB(qv::HDC dc, qv::HBITMAP bitmap, qv::HPALETTE palette, int x, int y);
/* 10 */ int StretchDDB(qv::HDC dc, qv::HBITMAP bitmap, qv::HPALETTE palette, int x, int y, int width, int height);
/* 11 */ int IsBMPFile(const char* fileName);
/* 12 */ qv::HDIB ReadDIB(const char* fileName);
/* 13 */ int WriteDIB(const char* fileName, qv::HDIB dib);
/* 14 */ qv::HBITMAP DIBtoDDB(qv::HDIB dib, qv::HPALETTE palette);
/* 15 */ qv::HDIB DDBtoDIB(qv::HBITMAP bitmap, qv::HPALETTE palette, int bitsPerPixel, std::uint32_t compression);
/* 16 */ qv::HDIB CopyDIB(qv::HDIB dib);
/* 17 */ qv::HDIB CropDIB(qv::HDIB dib, int x, int y, int width, int height);
/* 18 */ qv::HDIB RLEtoDIB(qv::HDIB dib);
/* 19 */ qv::HDIB GrayDIB(qv::HDIB dib);
/* 21 */ qv::HDIB ReduceColors(qv::HDIB dib, unsigned uBPP, unsigned flags);
/* 22 */ std::uint16_t DIBGetVersion(void);
/* 24 */ qv::HDIB SmallSizeDIB(qv::HDIB dib);
/* 25 */ qv::HDIB DIB1To4(qv::HDIB dib);
/* 26 */ qv::HDIB DIB1To8(qv::HDIB dib);
/* 27 */ qv::HDIB DIB1To24(qv::HDIB dib);
/* 28 */ qv::HDIB DIB4To8(qv::HDIB dib);
/* 29 */ qv::HDIB DIB4To24(qv::HDIB dib);
/* 30 */ qv::HDIB DIB8To24(qv::HDIB dib);
/* 31 */ qv::HDIB DIB4To1(qv::HDIB dib);
/* 32 */ qv::HDIB DIB8To1(qv::HDIB dib);
/* 33 */ qv::HDIB DIB8To4(qv::HDIB dib);
/* 34 */ qv::HDIB DIB24To1(qv::HDIB dib);
/* 35 */ qv::HDIB DIB24To4(qv::HDIB dib);
/* 36 */ qv::HDIB DIB24To8(qv::HDIB dib, int grey);
/* 37 */ std::uint8_t* GetDIBBits(const void* lockedHeader);
// Dialog procedure of ReduceColors' progress window: answers WM_INITDIALOG only.
/* 91 */ std::intptr_t DlgConversion(qv::HWND window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
// clang-format on

}  // extern "C"
