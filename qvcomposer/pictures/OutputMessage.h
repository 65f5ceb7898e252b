#pragma once

#include <cstdint>

class QWidget;

// The numbered messages of the picture and print commands, shown by the
// suite's message component; when the
// component cannot be created, the same text in a plain message box.
class COutputMessage {
public:
    // Messages of the picture and print commands.
    static constexpr std::uint32_t kNoFileSelected = 9109;
    static constexpr std::uint32_t kPrintingError = 9113;
    static constexpr std::uint32_t kEncryptedPicture = 9142;

    // The component's DisplayMsgBox3 (an OK box).
    static std::uint32_t Box3(std::uint32_t id, QWidget* owner = nullptr);
    // An error of the printer or of a file in a warning box (OK): the
    // component's boxes show a question or an information icon.
    static void Warning(std::uint32_t id, QWidget* owner = nullptr);
};
