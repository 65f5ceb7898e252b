/*
 * Puts a numbered notice on the screen. Show hands the bare number to the message component, which
 * supplies its own wording, and asks TextOf for the text kept here when that component cannot be
 * created.
 */
#include "editing/Notices.h"

#include <QCoreApplication>

#include "interfaces/IQVMessageBox.h"
#include "platform/Components.h"
#include "platformui/MessageLayer.h"

namespace qv::notices {

QString TextOf(std::uint32_t number) {
    switch (number) {
        case kNothingInClipboard:
            return QCoreApplication::translate("notices", "There is nothing in the clipboard.");
        case kNothingSelected:
            return QCoreApplication::translate(
                "notices",
                "No text or image is currently selected.\nPlease select an image or text first.");
        // An unknown number gives an empty text, so a new constant needs its own case here for the
        // fallback box to say something.
        default:
            return {};
    }
}

void Show(QWidget* owner, std::uint32_t number) {
    ComPtr<IQVMessageBox> box;
    if (Components::create(QString::fromLatin1(IQVMessageBox::kIndependentProgId), box) == S_OK &&
        box) {
        std::uint32_t answer = 0;
        box->DisplayMsgBox7(number, &answer);
        return;
    }
    MessageLayer::messageBox(owner, TextOf(number), QStringLiteral("qvcomposer"),
                             MB_OK | MB_ICONINFORMATION);
}

}  // namespace qv::notices
