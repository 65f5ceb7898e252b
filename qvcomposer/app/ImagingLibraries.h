#pragma once

// Loading and unloading the imaging layer around the program's run. The
// imaging layer (shared/imaging, library qvimaging) sets itself up on first
// use and needs no call today; these two calls are where the program would
// do it, so that a layer that grows a set-up or tear-down step slots in here.
class CImagingLibraries {
public:
    // True when the layer is ready.
    static bool Load();
    // Undoes Load; harmless when Load was not called.
    static void Unload();
    static bool IsLoaded();
};
