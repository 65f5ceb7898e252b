/*
 * Keeps one process-wide flag that Load sets, Unload clears and IsLoaded reports.
 */
#include "ImagingLibraries.h"

namespace {
bool g_loaded = false;
}

bool CImagingLibraries::Load() {
    g_loaded = true;
    return true;
}

void CImagingLibraries::Unload() {
    g_loaded = false;
}

bool CImagingLibraries::IsLoaded() {
    return g_loaded;
}
