/*
 * Checks the one path through which the suite shows message boxes and modal dialogs. A request can
 * be answered by a handler installed for a scope, by the log file named in QV_MESSAGE_LOG, or by a
 * real box on the screen. The tests of real boxes block in a modal event loop, so each queues a
 * timer beforehand that finds the box, inspects it and presses a button. The rest checks how style
 * flags map to default answers and message kinds.
 */
#include "platformui/MessageLayer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "TestPaths.h"
#include "platformui/DialogStrip.h"
#include "platformui/MessageLook.h"
#include "platformui/SuiteMessageBox.h"

using namespace qv;

TEST(MessageLayer, HandlerSeesEveryMessageAndGivesTheAnswer) {
    std::vector<MessageRequest> seen;
    ScopedMessageHandler scope([&](const MessageRequest& r) {
        seen.push_back(r);
        return IDNO;
    });
    EXPECT_EQ(MessageLayer::messageBox(nullptr, "Really?", "fatal error", MB_YESNO | MB_ICONERROR),
              IDNO);
    // This has to stop the test on failure, as the lines below index the first element.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Really?");
    EXPECT_EQ(seen[0].caption, "fatal error");
    EXPECT_EQ(seen[0].style, unsigned(MB_YESNO | MB_ICONERROR));
}

TEST(MessageLayer, DefaultAnswerFollowsTheDefaultButton) {
    // The default answer belongs to the button that the MB_DEFBUTTON flag points at, counted from
    // the left: the second of Abort, Retry, Ignore gives IDRETRY. The last row asks for a third
    // button where there is only OK, and the answer falls back to IDOK.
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
    // While this variable is set, messages are written to the file and answered with their
    // default, so nothing waits for a user.
    qputenv("QV_MESSAGE_LOG", log.toLocal8Bit());
    EXPECT_EQ(MessageLayer::messageBox(nullptr, "line one\nline two", "QVRASTERKIT.DLL",
                                       MB_OKCANCEL | MB_DEFBUTTON2),
              IDCANCEL);
    QDialog dialog;
    dialog.setObjectName("dialog218");
    // For a dialog, the object name and this property make up the log line, and qvDefaultResult is
    // what runModal returns without running the dialog.
    dialog.setProperty("qvMessageText", "message 9139");
    dialog.setProperty("qvDefaultResult", 6);
    EXPECT_EQ(MessageLayer::runModal(dialog), 6);
    // The variable belongs to the whole process; left set, it would also answer the later tests
    // that need a real box.
    qunsetenv("QV_MESSAGE_LOG");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each message takes one line: its source, a tab and the text. The line break inside the first
    // text is written as a backslash and an n, so it does not split the entry.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "QVRASTERKIT.DLL\tline one\\nline two\ndialog:dialog218\tmessage 9139\n");
}

TEST(MessageLayer, RealBoxReturnsTheButtonPressed) {
    // The timer must be queued before messageBox is called, since that call returns only when the
    // box closes. It fires inside the box's own event loop, where the box is the active modal
    // widget.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "question – lumetrion");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(
        MessageLayer::messageBox(nullptr, "Continue?", "question", MB_YESNO | MB_ICONQUESTION),
        IDNO);
}

TEST(MessageLayer, ModalHandlerRunsTheDialog) {
    // The first handler, for message boxes, is left empty; the second gets the dialog itself, and
    // its return value becomes the result of runModal.
    ScopedMessageHandler scope({}, [](QDialog& d) {
        d.setProperty("touched", true);
        return 42;
    });
    QDialog dialog;
    EXPECT_EQ(MessageLayer::runModal(dialog), 42);
    EXPECT_TRUE(dialog.property("touched").toBool());
}

// Every box of the suite has the one look: a title naming the program (never
// empty, never a library's or program file's name), the icon of its kind and
// the suite's strip at its left edge.
TEST(MessageLayer, BoxesNameTheProgramAndShowTheIconOfTheirKind) {
    // Captions that are just a library or program name, such as "QVRASTERKIT.DLL" or "qvcomposer",
    // give the bare program name as title. Other captions get it appended, except "lumetrion
    // help", which already contains it.
    const struct {
        const char* caption;
        unsigned style;
        const char* title;
        QMessageBox::Icon icon;
        const char* screenshot;  // "" for none
    } cases[] = {
        {"print", MB_OK | MB_ICONERROR, "print – lumetrion", QMessageBox::Critical,
         "messagebox-error"},
        {"QVRASTERKIT.DLL", MB_OK | MB_ICONWARNING | MB_TASKMODAL, "lumetrion",
         QMessageBox::Warning, ""},
        {"qvcomposer", MB_YESNO | MB_ICONQUESTION, "lumetrion", QMessageBox::Question,
         "messagebox-question"},
        {"", MB_OK | MB_ICONINFORMATION, "lumetrion", QMessageBox::Information, ""},
        {"QVLZWCODEC_DLL", MB_OK | MB_ICONERROR, "lumetrion", QMessageBox::Critical, ""},
        {"qvsealer.so", MB_OK, "lumetrion", QMessageBox::Information, ""},
        {"qvenlist", MB_YESNO, "lumetrion", QMessageBox::Question, ""},
        {"fatal error", MB_OK | MB_ICONERROR, "fatal error – lumetrion", QMessageBox::Critical, ""},
        {"lumetrion help", MB_OK | MB_ICONINFORMATION, "lumetrion help", QMessageBox::Information,
         ""},
        {"Printercalibration", MB_OKCANCEL | MB_ICONQUESTION, "Printercalibration – lumetrion",
         QMessageBox::Question, ""},
    };
    for (const auto& c : cases) {
        const QString where = QString::fromUtf8(c.caption);
        // Set inside the timer and checked after the call, so a box that was never shown cannot
        // pass unnoticed.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<SuiteMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << where.toStdString();
            seen = true;
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.title)) << where.toStdString();
            EXPECT_EQ(box->icon(), c.icon) << where.toStdString();
            EXPECT_FALSE(box->iconPixmap().isNull()) << where.toStdString();
            auto* strip = static_cast<DialogStrip*>(
                box->findChild<QWidget*>("qvDialogStrip", Qt::FindDirectChildrenOnly));
            EXPECT_TRUE(strip && strip->isVisible() && strip->color() == QColor(255, 0, 0));
            // Nothing of the box lies under the strip.
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // The strip is itself among the direct children, and hidden children take up no
                // visible room, so both are left out.
                if (child != strip && child->isVisible()) {
                    EXPECT_GE(child->geometry().left(), DialogStrip::kWidth)
                        << child->metaObject()->className();
                }
            }
            if (*c.screenshot) {
                const QString dir = qv::testing::binDir() + "/../screenshots";
                QDir().mkpath(dir);
                EXPECT_TRUE(box->grab().save(dir + '/' + c.screenshot + ".png"));
            }
            // A click is needed on every pass, or messageBox would not return; a box without a
            // default button is closed by its first one.
            box->defaultButton() ? box->defaultButton()->click() : box->buttons().first()->click();
        });
        MessageLayer::messageBox(nullptr, "The page could not be printed.", where, c.style);
        EXPECT_TRUE(seen) << where.toStdString();
    }
}

// The kind a style asks for; without an icon flag, buttons that ask make a question.
TEST(MessageLook, KindOfStyle) {
    // An icon flag decides over the buttons: OK with the question icon is a question. Without one,
    // Yes and No make a question, but OK and Cancel only an information.
    const struct {
        unsigned style;
        MessageKind kind;
    } cases[] = {{MB_OK | MB_ICONERROR, MessageKind::Error},
                 {MB_YESNO | MB_ICONWARNING, MessageKind::Warning},
                 {MB_OK | MB_ICONQUESTION, MessageKind::Question},
                 {MB_YESNOCANCEL | MB_ICONINFORMATION, MessageKind::Information},
                 {MB_YESNO, MessageKind::Question},
                 {MB_YESNOCANCEL | MB_DEFBUTTON3, MessageKind::Question},
                 {MB_OKCANCEL, MessageKind::Information},
                 {MB_OK, MessageKind::Information}};
    for (const auto& c : cases) EXPECT_EQ(MessageLook::kindOfStyle(c.style), c.kind) << c.style;
}
