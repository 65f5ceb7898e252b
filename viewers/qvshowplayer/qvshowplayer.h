#pragma once

#include <cstdint>

// The slideshow as a plain library, bound by ordinal:
//   1 QVShowPlayer_SetupSlideShow   2 QVShowPlayer_StartSlideShow
extern "C" {

// The settings dialog; writes 1 (accepted) or 2 (cancelled) to *result. The
// path is not used. Returns 0.
std::int32_t QVShowPlayer_SetupSlideShow(const char* path, std::uint32_t* result);
// The show over the folder `path` (UTF-8); result is not used. Returns 1.
std::int32_t QVShowPlayer_StartSlideShow(const char* path, std::uint32_t* result);
}
