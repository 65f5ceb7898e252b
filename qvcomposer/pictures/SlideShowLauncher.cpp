/*
 * Finds the slideshow component by its ProgID, either just to see whether it is registered or to
 * create it and run its settings dialog.
 */
#include "SlideShowLauncher.h"

#include <cstdint>

#include "interfaces/ISimpleSlideShow.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"

bool CSlideShowLauncher::IsInstalled() {
    qv::Guid clsid;
    return qv::succeeded(qv::Components::clsidFromProgId(
        QString::fromLatin1(ISimpleSlideShow::kIndependentProgId), &clsid));
}

bool CSlideShowLauncher::Run(const QString& folder) {
    qv::ComPtr<ISimpleSlideShow> show;
    if (qv::failed(qv::Components::create(QString::fromLatin1(ISimpleSlideShow::kIndependentProgId),
                                          show)) ||
        !show)
        return false;
    std::uint32_t result = 0;
    show->SetupSlideShow(folder, &result);
    // The show follows only on kStarted; any other result ends here, and Run still returns true.
    if (result == ISimpleSlideShow::kStarted) show->StartSlideShow(folder, &result);
    return true;
}
