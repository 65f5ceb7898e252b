// qvmailer: hands a picture of a design to the desktop's mail client.
#include <QApplication>

#include "MailHandOver.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qvmailer"));
    // Installed before the first translate() call, so that the display name and the messages from
    // Run can be translated.
    qv::Language::install();
    QApplication::setApplicationDisplayName(
        QCoreApplication::translate("qvmailer", "lumetrion e-mail"));
    QStringList arguments = QApplication::arguments();
    // Run expects the arguments without the program name and insists on exactly two.
    arguments.removeFirst();
    const qvmailer::HandOverResult result = qvmailer::MailHandOver::Run(arguments);
    // Success stays silent. Failed gets the error icon, while the other outcomes, which the user
    // or caller can put right, get a warning.
    if (!result.ok())
        qv::MessageLayer::messageBox(nullptr, result.message,
                                     QCoreApplication::translate("qvmailer", "lumetrion e-mail"),
                                     result.outcome == qvmailer::HandOverResult::Outcome::Failed
                                         ? qv::MB_OK | qv::MB_ICONERROR
                                         : qv::MB_OK | qv::MB_ICONWARNING);
    return qvmailer::MailHandOver::ExitStatus(result);
}
