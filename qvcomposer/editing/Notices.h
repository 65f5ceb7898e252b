#pragma once

#include <cstdint>

#include <QString>

class QWidget;

namespace qv::notices {

inline constexpr std::uint32_t kNothingInClipboard = 9137;
inline constexpr std::uint32_t kNothingSelected = 9152;

// Shows a numbered message of the suite through the message component; when
// the component is missing, the message's own text through the message layer.
void Show(QWidget* owner, std::uint32_t number);
// The text of a numbered message this folder shows.
QString TextOf(std::uint32_t number);

}  // namespace qv::notices
