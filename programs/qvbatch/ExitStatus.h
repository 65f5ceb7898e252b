#pragma once

namespace qvbatch {

// The program's exit statuses; scripts test them, so their numbers are fixed.
enum ExitStatus : int {
    kExitOk = 0,
    kExitUsage = 1,        // unknown command or option, bad value, missing input file
    kExitBadTemplate = 2,  // the template could not be loaded (its result code is printed)
    kExitUnavailable =
        3,  // printing (or another part) is not available: no engine, installation or printer
    kExitOutputFailed = 4,  // the picture could not be made or written, a template not saved,
                            // or the print job failed
};

}  // namespace qvbatch
