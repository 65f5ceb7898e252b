// File dialogs through the message layer: answered by a handler in-process,
// and from QV_FILE_ANSWERS in a run that logs its messages.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include "platformui/MessageLayer.h"

namespace {

using qv::MessageLayer;

TEST(FileDialogs, AHandlerAnswersWithAnyPath) {
    QStringList seen;
    // The first handler, for message boxes, is left empty; the second receives the file dialog and
    // answers it in the user's place.
    qv::ScopedMessageHandler handler({}, [&](QDialog& dialog) {
        seen << dialog.objectName() + '|' + dialog.windowTitle();
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        // An ASSERT macro returns without a value and cannot stand in this lambda, which returns
        // one; hence EXPECT and the separate null check.
        EXPECT_NE(files, nullptr);
        if (files) {
            EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(files->defaultSuffix(), "lqd");
        }
        return MessageLayer::answerFileDialog(dialog, "/no/such/folder/Mein Fest.lqd");
    });
    MessageLayer::FileDialogRequest request;
    request.caption = "Save As";
    request.defaultSuffix = "lqd";
    request.filter = "Lumetrion Druckvorlagen (*.lqd)";
    request.objectName = "savedesign";
    // The folder does not exist, yet the path comes back exactly as answered.
    EXPECT_EQ(MessageLayer::getSaveFileName(nullptr, request), "/no/such/folder/Mein Fest.lqd");
    EXPECT_EQ(seen, QStringList({"savedesign|Save As"}));
}

TEST(FileDialogs, AnEmptyAnswerCancels) {
    qv::ScopedMessageHandler handler(
        {}, [](QDialog& dialog) { return MessageLayer::answerFileDialog(dialog, QString()); });
    EXPECT_TRUE(MessageLayer::getOpenFileName(nullptr, {}).isEmpty());
}

TEST(FileDialogs, LoggedRunsTakeTheAnswersInTurn) {
    QTemporaryDir dir;
    const QString log = dir.filePath("messages.log"), answers = dir.filePath("answers.txt");
    QFile a(answers);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    // Writes a line with a path and then an empty line. The first call takes the path, the second
    // the empty answer, which cancels, and the third finds no answer left and comes back empty as
    // well.
    a.write(dir.filePath("first.lqd").toUtf8() + "\n\n");
    a.close();
    qputenv("QV_MESSAGE_LOG", log.toLocal8Bit());
    qputenv("QV_FILE_ANSWERS", answers.toLocal8Bit());
    MessageLayer::FileDialogRequest request;
    request.caption = "Open";
    request.objectName = "opendesign";
    const QString first = MessageLayer::getOpenFileName(nullptr, request);
    const QString second = MessageLayer::getOpenFileName(nullptr, request);
    const QString third = MessageLayer::getOpenFileName(nullptr, request);
    // Both variables are cleared before the checks, because a failing ASSERT leaves the test at
    // once and would otherwise keep them set for later tests.
    qunsetenv("QV_MESSAGE_LOG");
    qunsetenv("QV_FILE_ANSWERS");
    EXPECT_EQ(first, dir.filePath("first.lqd"));
    EXPECT_TRUE(second.isEmpty());
    EXPECT_TRUE(third.isEmpty());
    QFile l(log);
    ASSERT_TRUE(l.open(QIODevice::ReadOnly));
    // Each request is logged as its object name and caption, whether or not it was answered with a
    // path, so three calls give three equal lines.
    EXPECT_EQ(l.readAll().count("file:opendesign\tOpen\n"), 3);
}

}  // namespace
