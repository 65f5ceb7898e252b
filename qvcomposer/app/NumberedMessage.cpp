/*
 * Shows numbered messages through a message component that lives for a single call. The public
 * methods differ only in the display method they pass to Show, which creates the component, makes
 * the call and returns the answer.
 */
#include "NumberedMessage.h"

#include "interfaces/IQVMessageBox.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"

namespace {

template <typename Call>
std::uint32_t Show(Call call) {
    qv::ComPtr<IQVMessageBox> box;
    // Preset so that the early return below has an answer to give.
    std::uint32_t answer = IQVMessageBox::kDialogFailed;
    if (qv::failed(
            qv::Components::create(QString::fromLatin1(IQVMessageBox::kIndependentProgId), box)) ||
        !box)
        return answer;
    call(*box.get(), &answer);
    return answer;
}

}  // namespace

std::uint32_t CNumberedMessage::YesNo(std::uint32_t id) {
    return Show([&](IQVMessageBox& box, std::uint32_t* answer) { box.DisplayMsgBox2(id, answer); });
}

std::uint32_t CNumberedMessage::Error(std::uint32_t id) {
    return Show([&](IQVMessageBox& box, std::uint32_t* answer) { box.DisplayMsgBox3(id, answer); });
}

std::uint32_t CNumberedMessage::YesNoCancel(const QString& fileTitle, std::uint32_t id) {
    return Show([&](IQVMessageBox& box, std::uint32_t* answer) {
        box.DisplayMsgBox6(fileTitle, id, answer);
    });
}
