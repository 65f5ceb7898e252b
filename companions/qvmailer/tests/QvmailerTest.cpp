// qvmailer hands the picture to xdg-email with an argument list and says
// clearly when no mail client is set up.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "TestPaths.h"

namespace {

// What one run of the program left behind; status stays -1 if it timed out or crashed.
struct MailerRun {
    int status = -1;
    QStringList recorded;  // the arguments the mail helper received
    QString messages;      // what the program showed the user
};

// Runs the real program against a fake xdg-email. Two directories serve as its PATH: bin holds the
// fake helper and empty holds nothing.
class QvmailerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("empty")));
    }

    // A mail helper that writes each argument on a line of its own and ends
    // with `status`.
    void InstallRecordingHelper(int status) {
        // The name must be exactly xdg-email, because the program looks the helper up by name on
        // PATH.
        const QString script = dir_.filePath(QStringLiteral("bin/xdg-email"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Quoting "$@" keeps an argument with spaces on a single line, and the redirection
        // replaces the record of an earlier run.
        file.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                                  "\"$QVMAILER_TEST_RECORD\"\nexit %1\n")
                       .arg(status)
                       .toUtf8());
        file.close();
        // The lookup on PATH accepts executable files only.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    // The content hardly matters: Run checks that the file exists and is readable, and never opens
    // it as a picture.
    QString Picture(const QString& name) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xff\xd8\xff\xe0 not really a picture");
        return path;
    }

    MailerRun Start(const QStringList& args, bool withHelper = true) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Replaces PATH instead of extending it, so an xdg-email installed on the test machine
        // cannot be found.
        env.insert(QStringLiteral("PATH"),
                   dir_.filePath(withHelper ? QStringLiteral("bin") : QStringLiteral("empty")));
        // Lets the program create its QApplication and message box without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The log named here is read back below as the text shown to the user.
        env.insert(QStringLiteral("QV_MESSAGE_LOG"), dir_.filePath(QStringLiteral("messages")));
        env.insert(QStringLiteral("QVMAILER_TEST_RECORD"), dir_.filePath(QStringLiteral("record")));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir_.path());
        process.start((qv::testing::binDir() + QStringLiteral("/qvmailer")), args);
        MailerRun run;
        // A run that hangs comes back with status -1 and empty fields, which fails the callers'
        // status checks.
        if (!process.waitForFinished(60000)) return run;
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        QFile record(dir_.filePath(QStringLiteral("record")));
        // No record file means the helper was never run, and recorded then stays empty.
        if (record.open(QIODevice::ReadOnly))
            run.recorded = QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts);
        QFile messages(dir_.filePath(QStringLiteral("messages")));
        if (messages.open(QIODevice::ReadOnly))
            run.messages = QString::fromUtf8(messages.readAll());
        return run;
    }

    QTemporaryDir dir_;
};

// Spaces, quotes and shell characters in the path reach the helper unchanged,
// as one argument: nothing runs through a shell.
TEST_F(QvmailerTest, HandsThePictureOverAsOneArgument) {
    InstallRecordingHelper(0);
    for (const QString& name :
         {QStringLiteral("_tmp.jpg"), QStringLiteral("my \"card\" 'x' $(touch pwned) ;.jpg")}) {
        SCOPED_TRACE(name.toStdString());
        const QString picture = Picture(name);
        const MailerRun run = Start({QStringLiteral("2"), picture});
        EXPECT_EQ(run.status, 0);
        // Exactly two entries: had the name been split at its spaces, there would be more.
        EXPECT_EQ(run.recorded, QStringList({QStringLiteral("--attach"), picture}));
        EXPECT_TRUE(run.messages.isEmpty()) << run.messages.toStdString();
        EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("pwned"))));
    }
}

// The helper's "no mail client" (3) and "action failed" (4) give a clear message
// naming the saved picture; other endings say the program failed.
TEST_F(QvmailerTest, ExplainsWhenNoMailClientIsSetUp) {
    const QString picture = Picture(QStringLiteral("_tmp.jpg"));
    // Helper statuses 3 and 4 both become the program's 3, whereas 1 has no special meaning and
    // becomes 4 with the number quoted in the text.
    const struct {
        int helperStatus;
        int status;
        const char* text;
    } cases[] = {{3, 3, "No e-mail program is set up"},
                 {4, 3, "No e-mail program is set up"},
                 {1, 4, "ended with an error (1)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.helperStatus);
        // Start reads the whole log, so the text of the previous case has to go first.
        QFile::remove(dir_.filePath(QStringLiteral("messages")));
        InstallRecordingHelper(c.helperStatus);
        const MailerRun run = Start({QStringLiteral("2"), picture});
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.messages.contains(QLatin1String(c.text))) << run.messages.toStdString();
        // Both kinds of message must tell the user where the picture is.
        EXPECT_TRUE(run.messages.contains(picture)) << run.messages.toStdString();
    }
}

TEST_F(QvmailerTest, WithoutTheDesktopsMailHelperSaysWhatIsMissing) {
    // The picture is valid and the arguments are right, so the missing helper is the sole reason
    // to refuse.
    const MailerRun run = Start({QStringLiteral("2"), Picture(QStringLiteral("_tmp.jpg"))}, false);
    EXPECT_EQ(run.status, 3);
    // The package name appears only in the text for an absent helper, which tells this case from a
    // helper that ends with 3.
    EXPECT_TRUE(run.messages.contains(QLatin1String("xdg-utils"))) << run.messages.toStdString();
}

TEST_F(QvmailerTest, RefusesAMissingPictureAndWrongArguments) {
    // A working helper is in place, so an empty record proves that the program stopped before
    // starting it.
    InstallRecordingHelper(0);
    const MailerRun missing =
        Start({QStringLiteral("2"), dir_.filePath(QStringLiteral("none.jpg"))});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.messages.contains(QLatin1String("cannot be found")));
    EXPECT_TRUE(missing.recorded.isEmpty());
    // In turn: no arguments, an unknown mode with a valid picture, and the right mode without a
    // picture.
    for (const QStringList& args :
         {QStringList{}, QStringList{QStringLiteral("1"), Picture(QStringLiteral("a.jpg"))},
          QStringList{QStringLiteral("2")}}) {
        const MailerRun run = Start(args);
        EXPECT_EQ(run.status, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(run.recorded.isEmpty());
    }
}

}  // namespace
