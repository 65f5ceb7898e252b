#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "platformui/MessageLook.h"

namespace qvnotices {

// The suite's numbered message texts. 9001 to 9014 are device and medium
// notices, 9100 upwards the general messages of the suite's programs. Texts
// may hold line breaks ("\n", some "\r\n"); the dialogs show them centred.
class MessageCatalogue {
public:
    static constexpr std::uint32_t kFirst = 9001;
    static constexpr std::uint32_t kLast = 9215;

    // The text of message `id`, or nothing when the catalogue has no such text.
    static std::optional<QString> text(std::uint32_t id);
    // Every number that has a text, ascending.
    static std::vector<std::uint32_t> numbers();
    // What message `id` tells when it only informs (an OK button): an error
    // (something failed), a warning (something is missing or must be done
    // first) or information. Messages that ask are shown as questions by the
    // dialogs that ask, whatever their number.
    static qv::MessageKind kind(std::uint32_t id);
};

}  // namespace qvnotices
