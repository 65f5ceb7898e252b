/*
 * Shows a numbered message to the user. Box3() goes through Display(), which prefers the message
 * component and otherwise opens a plain warning box, while Warning() always uses the plain box.
 * Both take the plain box's wording from FallbackText().
 */
#include "OutputMessage.h"

#include <QCoreApplication>
#include <QString>

#include "interfaces/IQVMessageBox.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"
#include "platformui/MessageLayer.h"

namespace {

// The messages' texts, as the message component words them.
QString FallbackText(std::uint32_t id) {
    // The source strings are also the translation keys, so editing one detaches its existing
    // translations. An id without a text, say 1234, shows as "Message 1234".
    switch (id) {
        case COutputMessage::kNoFileSelected:
            return QCoreApplication::translate(
                "COutputMessage", "You did not select a file.\nPlease select a file first.");
        case COutputMessage::kPrintingError:
            return QCoreApplication::translate("COutputMessage",
                                               "Printing error.\nCheck yur printer please.");
        case COutputMessage::kEncryptedPicture:
            return QCoreApplication::translate("COutputMessage",
                                               "This functino foes not work on encrypted images.");
        default:
            return QCoreApplication::translate("COutputMessage", "Message %1").arg(id);
    }
}

const QString kCaption = QStringLiteral("lumetrion");

// `call` runs only when the component was created and the pointer is set. The answer starts at 0,
// which is what the caller gets if the call does not fill it in.
template <typename Call>
std::uint32_t Display(std::uint32_t id, QWidget* owner, Call call) {
    qv::ComPtr<IQVMessageBox> box;
    if (qv::succeeded(
            qv::Components::create(QString::fromLatin1(IQVMessageBox::kIndependentProgId), box)) &&
        box) {
        std::uint32_t answer = 0;
        call(*box.get(), &answer);
        return answer;
    }
    return std::uint32_t(qv::MessageLayer::messageBox(owner, FallbackText(id), kCaption,
                                                      qv::MB_OK | qv::MB_ICONWARNING));
}

}  // namespace

std::uint32_t COutputMessage::Box3(std::uint32_t id, QWidget* owner) {
    return Display(id, owner, [id](IQVMessageBox& box, std::uint32_t* answer) {
        box.DisplayMsgBox3(id, answer);
    });
}

void COutputMessage::Warning(std::uint32_t id, QWidget* owner) {
    qv::MessageLayer::messageBox(owner, FallbackText(id), kCaption, qv::MB_OK | qv::MB_ICONWARNING);
}
