#include "platformui/MessageLayer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace qv;

TEST(MessageLayer, HandlerSeesEveryMessageAndGivesTheAnswer) {
    std::vector<MessageRequest> seen;
    ScopedMessageHandler scope([&](const MessageRequest& r) {
        seen.push_back(r);
        return IDNO;
    });
    EXPECT_EQ(MessageLayer::messageBox(nullptr, "Really?", "fatal error", MB_YESNO | MB_ICONERROR),
              IDNO);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Really?");
    EXPECT_EQ(seen[0].caption, "fatal error");
    EXPECT_EQ(seen[0].style, unsigned(MB_YESNO | MB_ICONERROR));
}

TEST(MessageLayer, DefaultAnswerFollowsTheDefaultButton) {
    struct Case {
        unsigned style;
        int answer;
    } cases[] = {{MB_OK, IDOK},
                 {MB_OKCANCEL, IDOK},
                 {MB_YESNO | MB_DEFBUTTON2, IDNO},
                 {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                 {MB_RETRYCANCEL, IDRETRY},
                 {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
                 {MB_OK | MB_DEFBUTTON3, IDOK}};
    for (const Case& c : cases)
        EXPECT_EQ((MessageRequest{"t", "c", c.style}.defaultAnswer()), c.answer) << c.style;
}

TEST(MessageLayer, LogFileAnswersAProcessByItself) {
    QTemporaryDir dir;
    const QString log = dir.path() + "/messages.log";
    qputenv("QV_MESSAGE_LOG", log.toLocal8Bit());
    EXPECT_EQ(MessageLayer::messageBox(nullptr, "line one\nline two", "QVRASTERKIT.DLL",
                                       MB_OKCANCEL | MB_DEFBUTTON2),
              IDCANCEL);
    QDialog dialog;
    dialog.setObjectName("dialog218");
    dialog.setProperty("qvMessageText", "message 9139");
    dialog.setProperty("qvDefaultResult", 6);
    EXPECT_EQ(MessageLayer::runModal(dialog), 6);
    qunsetenv("QV_MESSAGE_LOG");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "QVRASTERKIT.DLL\tline one\\nline two\ndialog:dialog218\tmessage 9139\n");
}

TEST(MessageLayer, RealBoxReturnsTheButtonPressed) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "question");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(
        MessageLayer::messageBox(nullptr, "Continue?", "question", MB_YESNO | MB_ICONQUESTION),
        IDNO);
}

TEST(MessageLayer, ModalHandlerRunsTheDialog) {
    ScopedMessageHandler scope({}, [](QDialog& d) {
        d.setProperty("touched", true);
        return 42;
    });
    QDialog dialog;
    EXPECT_EQ(MessageLayer::runModal(dialog), 42);
    EXPECT_TRUE(dialog.property("touched").toBool());
}
