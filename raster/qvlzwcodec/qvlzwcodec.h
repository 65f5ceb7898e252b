#pragma once

// qvlzwcodec: reads GIF files (GIF87a, GIF89a) into a DIB in movable memory
// and writes a DIB as a GIF file. Failures show a task-modal warning box titled
// "QVLZWCODEC.DLL" and return null or 0.
//
// The library exports these functions by fixed ordinal (see the ordinal in each
// comment; ordinal 1 is WEP, which always returns 1).

#include <cstdint>

#include "platform/GlobalMemory.h"

// Options of QVCONV_DIB2GIF2, fields in this order.
struct GifWriteOptions {
    std::uint16_t version;          // library version; not interpreted by the writer
    std::int32_t gifVersion;        // 87 writes "GIF87a", 89 "GIF89a"; anything else is refused
    std::int32_t globalColorTable;  // non-zero: global table; zero: local table of the image
    std::int32_t interlaced;        // non-zero: rows in the four-pass interlaced order
    std::int32_t grayScale;         // 24-bit pictures: non-zero 256 greys, zero median cut
};

extern "C" {

qv::HDIB QVCONV_GIF2DIB(const char* fileName);                                      // 2
int QVCONV_DIB2GIF(const char* fileName, qv::HDIB dib);                             // 4
int QVCONV_DIB2GIF2(const char* fileName, qv::HDIB dib, GifWriteOptions* options);  // 6
int QVCONV_CheckIsGIFFile(const char* fileName);                                    // 8
std::uint16_t QVCONV_GIFGetVersion(void);                                           // 10

}  // extern "C"
