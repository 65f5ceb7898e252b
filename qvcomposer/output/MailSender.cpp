/*
 * Fixes the output rectangle, writes the JPEG and hands its path to the mail program, strictly in
 * that order because each step uses what the previous one left behind. A false result stands for
 * Cancel, a failed picture or a failed start; only the failed start is reported here, since the
 * exporter reports its own failures.
 */
#include "MailSender.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "PictureExporter.h"
#include "model/QvcomposerDoc.h"
#include "platform/FileNames.h"
#include "platformui/MessageLayer.h"

bool CMailSender::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool CMailSender::Send(qv::CQvcomposerDoc& document, const QString& programDir,
                       const QString& picturePath, QWidget* parent, const Launcher& launch) {
    document.SetOutputRectFromPrinter();
    // After Cancel nothing is sent: an older picture may still lie there.
    if (!CPictureExporter::SaveAsJpeg(document.m_page, picturePath, parent)) return false;
    const QString program = qv::FileNames::join(programDir, QStringLiteral("bin/qvmailer"));
    // The file test comes first, so the launcher is not called for a program that is missing or
    // not executable. Both cases share one message, which names the picture because it stays on
    // disk.
    if (!QFileInfo(program).isExecutable() ||
        !launch(program, {QString::fromLatin1(kMailerMode), picturePath})) {
        qv::MessageLayer::messageBox(
            parent,
            QCoreApplication::translate(
                "CMailSender",
                "The e-mail program could not be started:\n%1\n\nThe picture of your "
                "design is saved as:\n%2")
                .arg(program, picturePath),
            QCoreApplication::translate("CMailSender", "send design by e-mail"),
            qv::MB_OK | qv::MB_ICONWARNING);
        return false;
    }
    return true;
}
