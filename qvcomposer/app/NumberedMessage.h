#pragma once

#include <cstdint>

#include <QString>

// The suite's numbered messages (9001-9215), shown by the message component.
// Each call creates the component and releases it at once. Without the
// component nothing is shown and the answer is IQVMessageBox::kDialogFailed.
class CNumberedMessage {
public:
    // Yes/No: 1 "Yes", 2 "No".
    static std::uint32_t YesNo(std::uint32_t id);
    // OK with the error icon: 1.
    static std::uint32_t Error(std::uint32_t id);
    // Yes/No/Cancel with the file title: 6, 7, 2.
    static std::uint32_t YesNoCancel(const QString& fileTitle, std::uint32_t id);
};
