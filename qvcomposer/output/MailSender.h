#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace qv {
class CQvcomposerDoc;
}

// "send design by e-mail": the design saved as the temporary JPEG at the
// chosen resolution and handed to the e-mail program, "qvmailer 2 PICTURE",
// started with an argument list (never through a shell) and not waited for.
class CMailSender {
public:
    // Starts a program detached; false when it cannot be started.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    static constexpr const char* kMailerMode = "2";

    // programDir: the program folder (the mail program is programDir + "/bin/qvmailer").
    // False when the user cancelled, the picture could not be written or the
    // mail program could not be started (said so).
    static bool Send(qv::CQvcomposerDoc& document, const QString& programDir,
                     const QString& picturePath, QWidget* parent,
                     const Launcher& launch = StartDetached);

    static bool StartDetached(const QString& program, const QStringList& arguments);
};
