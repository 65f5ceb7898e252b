/*
 * Joins function name and text into one message and shows it without a parent window; callers
 * still have to return their own failure value.
 */
#include "RasterFailure.h"

#include <QString>

#include "platformui/MessageLayer.h"

namespace qv::rasterkit {

void fail(const char* function, const char* text) {
    const QString message =
        QString::fromUtf8(function) + QStringLiteral(": ") + QString::fromUtf8(text);
    MessageLayer::messageBox(nullptr, message, QStringLiteral("QVRASTERKIT.DLL"),
                             MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

}  // namespace qv::rasterkit
