#pragma once

#include <cstdint>

// The picture sealing library, bound by ordinal:
//   1 QVSealer_SetBitmap     the picture to unseal (a qv::Bitmap*, owned by the caller)
//   2 QVSealer_SetPassword   the password (a buffer of 20 characters, NUL-terminated)
//   6 QVSealer_SetProgress   a callback that gets the share done in percent
//   3 QVSealer_Decrypt       unseals the picture's pixels in place
// The library keeps the password only until QVSealer_Decrypt has run and wipes it then.
extern "C" {

using QVSealerProgress = std::int32_t (*)(double percent);

std::int32_t QVSealer_SetBitmap(void* bitmap);
std::int32_t QVSealer_SetPassword(const char* password);
std::int32_t QVSealer_SetProgress(QVSealerProgress callback);
std::int32_t QVSealer_Decrypt();
}
