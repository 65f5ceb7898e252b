#pragma once

#include <cstdint>

// The full-screen picture viewer as a plain library, bound by ordinal:
//   1 QVFullView_SetBMPFileName   2 QVFullView_DisplayDlg
extern "C" {

// The file the next QVFullView_DisplayDlg shows (UTF-8). Returns 1.
std::int32_t QVFullView_SetBMPFileName(const char* path);
// Shows the viewer modally; returns 1 when it has closed.
std::int32_t QVFullView_DisplayDlg();
}
