/*
 * Passes one picture to the desktop's mail client by running xdg-email and turns whatever happens
 * into an outcome plus a translated message. Run checks the arguments, then the file, then the
 * presence of the helper, and starts a process only when all three hold. The helper's exit status
 * is then mapped to an outcome, which ExitStatus turns into the program's own status. No state is
 * kept between calls.
 */
#include "MailHandOver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace qvmailer {

namespace {

// xdg-email's exit status when it finds no mail client or its launch fails.
constexpr int kXdgToolMissing = 3;
constexpr int kXdgActionFailed = 4;
// Can occur although Run has checked the file, since it may vanish before the helper looks at it.
constexpr int kXdgFileMissing = 2;

// Shared by the two ways of having no client: the helper is absent, or it reports that it found or
// launched none.
QString NoClientText(const QString& picture) {
    return QCoreApplication::translate(
               "qvmailer",
               "No e-mail program is set up on this computer, so the picture cannot be sent "
               "from here.\n\nSet up an e-mail program (for example Thunderbird or Evolution) "
               "as the desktop's program for e-mail and try again, or attach the picture to a "
               "message yourself. It is saved as:\n%1")
        .arg(picture);
}

}  // namespace

HandOverResult MailHandOver::Run(const QStringList& arguments) {
    // Starts out as Handed with an empty message, so the success path returns it untouched.
    HandOverResult result;
    if (arguments.size() != 2 || arguments[0] != QLatin1String(kModeSendPicture)) {
        result.outcome = HandOverResult::Outcome::BadArguments;
        result.message = QCoreApplication::translate(
            "qvmailer",
            "qvmailer is started by lumetrion with the arguments \"2\" and the picture to send.");
        return result;
    }
    const QFileInfo picture(arguments[1]);
    // isFile() turns away directories as well as missing paths.
    if (!picture.isFile() || !picture.isReadable()) {
        result.outcome = HandOverResult::Outcome::NoPicture;
        result.message =
            QCoreApplication::translate("qvmailer", "The picture to send cannot be found:\n%1")
                .arg(arguments[1]);
        return result;
    }
    // An absolute path does not depend on the working directory and begins with a slash, so a file
    // name starting with a dash cannot pass for an option.
    const QString path = picture.absoluteFilePath();
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (xdgEmail.isEmpty()) {
        result.outcome = HandOverResult::Outcome::NoMailClient;
        result.message =
            NoClientText(path) +
            QCoreApplication::translate("qvmailer",
                                        "\n\n(The desktop's mail helper xdg-email, of the package "
                                        "xdg-utils, is not installed.)");
        return result;
    }
    QProcess process;
    process.setProgram(xdgEmail);
    process.setArguments({QStringLiteral("--attach"), path});
    // The helper's output goes straight to this program's own streams, so its diagnostics stay
    // visible.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    // Blocks until the helper ends, for at most kTimeoutMs once it has started.
    if (!process.waitForStarted() || !process.waitForFinished(kTimeoutMs)) {
        process.kill();
        // Reaps the killed process, so that the QProcess is not destroyed while it is still
        // running.
        process.waitForFinished();
        result.outcome = HandOverResult::Outcome::Failed;
        result.message =
            QCoreApplication::translate("qvmailer", "The e-mail program could not be started: %1")
                .arg(process.errorString());
        return result;
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return result;
    // A crash has no meaningful exit code; -1 matches none of the known codes and falls through to
    // Failed.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (code == kXdgToolMissing || code == kXdgActionFailed) {
        result.outcome = HandOverResult::Outcome::NoMailClient;
        result.message = NoClientText(path);
    } else if (code == kXdgFileMissing) {
        result.outcome = HandOverResult::Outcome::NoPicture;
        result.message =
            QCoreApplication::translate("qvmailer", "The picture to send cannot be found:\n%1")
                .arg(path);
    } else {
        // The code is filled in before the path, so a percent sign and digit in a file name are
        // not taken for a placeholder.
        result.outcome = HandOverResult::Outcome::Failed;
        result.message =
            QCoreApplication::translate(
                "qvmailer",
                "The e-mail program ended with an error (%1). The picture is saved as:\n%2")
                .arg(code)
                .arg(path);
    }
    return result;
}

// Gives each outcome a status of its own, so a calling program can tell them apart without reading
// the message.
int MailHandOver::ExitStatus(const HandOverResult& result) {
    switch (result.outcome) {
        case HandOverResult::Outcome::Handed:
            return 0;
        case HandOverResult::Outcome::BadArguments:
            return 1;
        case HandOverResult::Outcome::NoPicture:
            return 2;
        case HandOverResult::Outcome::NoMailClient:
            return 3;
        case HandOverResult::Outcome::Failed:
            return 4;
    }
    // Reached only by a value outside the enumeration, which counts as a failure.
    return 4;
}

}  // namespace qvmailer
