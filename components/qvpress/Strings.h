#pragma once

#include <QString>

namespace qvpress {

// The component's own texts, by their numbers.
QString text(int id);

// Messages of the message-box component that the engine shows.
inline constexpr unsigned kMsgNotCalibrated = 9198;

// The engine's job and document names.
inline const QString kOrderJobName = QStringLiteral("Lumetrion Bestellung");
inline const QString kDocumentName = QStringLiteral("Lumetrion printjob");

}  // namespace qvpress
