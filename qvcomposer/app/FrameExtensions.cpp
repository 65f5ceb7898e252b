#include "frame/FrameExtensions.h"

#include "editing/PageEditing.h"
#include "frame/LanguageChoice.h"
#include "output/OutputExtension.h"

// Each feature declares its install function in a header of its folder, e.g.
//   #include "editing/EditingExtension.h"   // void InstallEditing(CMainFrame&);
// and adds it below.

namespace {

constexpr FrameExtension kExtensions[] = {
    nullptr,  // keeps the array non-empty; skipped
    InstallOutput,
    qv::InstallEditing,
    InstallLanguageChoice,
};

}  // namespace

std::span<const FrameExtension> FrameExtensions() {
    return kExtensions;
}
