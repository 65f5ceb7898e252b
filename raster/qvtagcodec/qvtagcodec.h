#pragma once

// qvtagcodec: reads baseline TIFF files into a DIB in movable memory and writes
// a DIB as a little-endian TIFF file (uncompressed, LZW or PackBits). Failures
// show a task-modal warning box titled "QVTAGCODEC.DLL" and return null or 0.
//
// The library exports these functions by fixed ordinal (see the ordinal in each
// comment; ordinal 1 is WEP, which always returns 1).

#include <cstdint>

#include "platform/GlobalMemory.h"

// Options of QVCONV_DIB2TIF2, fields in this order.
struct TiffWriteOptions {
    std::uint16_t version;        // library version; not interpreted by the writer
    std::int32_t bitsPerPixel;    // the DIB's bit count (set by the writer to what it writes)
    std::int32_t compression;     // 1 none, 5 LZW, 32773 PackBits
    std::int32_t stripKilobytes;  // target size of one strip in units of 1024 bytes
};

extern "C" {

qv::HDIB QVCONV_TIF2DIB(const char* fileName);                                       // 2
int QVCONV_DIB2TIF(const char* fileName, qv::HDIB dib);                              // 4
int QVCONV_DIB2TIF2(const char* fileName, qv::HDIB dib, TiffWriteOptions* options);  // 6
int QVCONV_CheckIsTIFFile(const char* fileName);                                     // 8
std::uint16_t QVCONV_TIFGetVersion(void);                                            // 10

}  // extern "C"
