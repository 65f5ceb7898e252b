/*
 * Connects the slideshow component to the shared slideshow code. A setup puts the accepted
 * settings into one static object, and a start copies them into its request together with the
 * folder and the picture patterns. The show reports back through two callbacks, which display
 * numbered messages by way of the message box component.
 */
#include "SimpleSlideShow.h"

#include "interfaces/IQVMessageBox.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"
#include "slideshow/Slideshow.h"

namespace qvshowbasic {

namespace {

// The settings of the loaded library (the show runs on the one interface thread).
qv::slideshow::Settings& moduleSettings() {
    static qv::slideshow::Settings settings;
    return settings;
}

constexpr std::uint32_t kStartAgainMessage = 9110;  // "The slideshow has finished. …"
constexpr std::uint32_t kLoadErrorMessage = 9116;   // "Error when loading a file. …"

std::uint32_t showMessage(bool question, std::uint32_t id) {
    qv::ComPtr<IQVMessageBox> box;
    // Stays the answer when the message box cannot be created, so a finished show then ends
    // instead of starting again.
    std::uint32_t answer = IQVMessageBox::kCancel;
    if (qv::succeeded(qv::Components::create(QString::fromLatin1(IQVMessageBox::kProgId), box))) {
        if (question) {
            box->DisplayMsgBox2(id, &answer);
        } else {
            box->DisplayMsgBox3(id, &answer);
        }
    }
    return answer;
}

}  // namespace

qv::HRESULT SimpleSlideShow::SetupSlideShow(const QString&, std::uint32_t* dwResult) {
    if (!dwResult) {
        return qv::E_POINTER;
    }
    // The dialog works on a copy, so cancelling it leaves the settings of an earlier setup as they
    // were.
    qv::slideshow::Settings settings;
    if (qv::slideshow::askSettings(&settings, false)) {
        moduleSettings() = settings;
        *dwResult = kStarted;
    } else {
        *dwResult = kCancelled;
    }
    return qv::S_OK;
}

qv::HRESULT SimpleSlideShow::StartSlideShow(const QString& bstrPath, std::uint32_t*) {
    qv::slideshow::ShowRequest request;
    request.folder = bstrPath;
    request.patterns = qv::slideshow::pictureSuffixPatterns(true);
    // Copied, so a setup accepted later applies from the next start.
    request.settings = moduleSettings();
    request.reportLoadError = [](const QString&) { showMessage(false, kLoadErrorMessage); };
    request.askStartAgain = [] {
        return showMessage(true, kStartAgainMessage) == IQVMessageBox::kOk;
    };
    qv::slideshow::runSlideshow(request);
    return qv::S_OK;
}

qv::HRESULT createSimpleSlideShow(const qv::Guid& iid, void** object) {
    return SimpleSlideShow::createInstance(iid, object);
}

}  // namespace qvshowbasic
