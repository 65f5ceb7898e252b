#pragma once

#include <QString>
#include <QStringList>

namespace qvmailer {

// What the hand-over of a picture to the desktop's mail client came to.
struct HandOverResult {
    enum class Outcome { Handed, BadArguments, NoPicture, NoMailClient, Failed };
    Outcome outcome = Outcome::Handed;
    QString message;  // for the user; empty when handed over

    bool ok() const { return outcome == Outcome::Handed; }
};

// The stand-in of the suite's e-mail program: "qvmailer 2 PICTURE" opens a new
// mail in the desktop's mail client with the picture attached, through
// xdg-email (found on PATH). The client is started with an argument list,
// never through a shell.
class MailHandOver {
public:
    // The mode the main program passes: send one picture.
    static constexpr const char* kModeSendPicture = "2";
    // How long xdg-email may take to hand the mail over before it counts as failed.
    static constexpr int kTimeoutMs = 120000;

    // `arguments` without the program's own name.
    static HandOverResult Run(const QStringList& arguments);
    // Exit status of the program for a result.
    static int ExitStatus(const HandOverResult& result);
};

}  // namespace qvmailer
