/*
 * Drives DisplayPWDlg through the handler set with onDialog and checks both the result number and
 * the string handed back. Most tests never run a modal loop: the handler types into the dialog,
 * clicks a button and returns the dialog's result. With 1 as the last argument, OK in the entry
 * dialog (qvnotices-225) opens the confirmation (qvnotices-224) from inside the click, so the
 * handler is entered again before the outer press returns. One test runs the dialogs with exec and
 * steers them by timers instead.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "NoticesFixture.h"

namespace {

// Serves the entry and the confirmation alike, since both name their edit control207. Gives null
// if there is no such edit.
QLineEdit* editOf(QDialog& d) {
    return d.findChild<QLineEdit*>(QStringLiteral("control207"));
}

void typeInto(QDialog& d, const QString& text) {
    // A failed ASSERT leaves only this helper; the calling handler carries on and still presses
    // its button. Clearing first makes the typed text replace what the edit held instead of adding
    // to it.
    QLineEdit* edit = editOf(d);
    ASSERT_TRUE(edit);
    edit->clear();
    QTest::keyClicks(edit, text);
}

}  // namespace

TEST_F(NoticesTest, PasswordWithoutConfirmationReturnsAfterFirstOk) {
    onDialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("qvnotices-225"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Passworteingabe"));
        EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
        typeInto(d, QStringLiteral("Geheim1"));
        return press(d, 1);
    });
    QString pw = QStringLiteral("untouched");
    std::uint32_t result = 0;
    // The last argument 0 asks for no confirmation, so one OK is enough and dialogsShown stays at
    // 1.
    EXPECT_EQ(box->DisplayPWDlg(&pw, &result, 0), qv::S_OK);
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(pw, QStringLiteral("Geheim1"));
    EXPECT_EQ(dialogsShown, 1);
}

TEST_F(NoticesTest, PasswordCancelLeavesThePasswordUnset) {
    for (bool escape : {false, true}) {
        // Set anew in each round because the lambda holds a reference to that round's escape. The
        // Cancel button and the Escape key must both give 2.
        onDialog([&](QDialog& d) {
            typeInto(d, QStringLiteral("abc"));
            if (escape) {
                QTest::keyClick(&d, Qt::Key_Escape);
                return d.result();
            }
            return press(d, 2);
        });
        QString pw = QStringLiteral("untouched");
        std::uint32_t result = 0;
        // A confirmation is asked for here, but cancelling the entry ends the call before one is
        // opened. The string keeps its earlier content, which shows that it is not even cleared.
        EXPECT_EQ(box->DisplayPWDlg(&pw, &result, 1), qv::S_OK);
        EXPECT_EQ(result, 2u);
        EXPECT_EQ(pw, QStringLiteral("untouched"));
    }
}

// A confirmation that differs in one character keeps the entry dialog open with
// its text and shows no message; the same text twice ends it with 1.
TEST_F(NoticesTest, PasswordConfirmationMismatchKeepsTheEntryOpen) {
    int confirmations = 0;
    onDialog([&](QDialog& d) {
        // This branch runs nested inside press(d, 1) of the entry below. The object name tells the
        // two dialogs apart.
        if (d.objectName() == QStringLiteral("qvnotices-224")) {
            ++confirmations;
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Confirm password"));
            EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("control208")));
            // The first round differs only in the case of the last letter, so the comparison has
            // to be case-sensitive to refuse it.
            typeInto(d, confirmations == 1 ? QStringLiteral("secreT") : QStringLiteral("secret"));
            return press(d, 1);
        }
        EXPECT_EQ(d.objectName(), QStringLiteral("qvnotices-225"));
        typeInto(d, QStringLiteral("secret"));
        press(d, 1);
        EXPECT_EQ(confirmations, 1);
        // A result of 0 means that nothing has ended the dialog yet; OK would have set 1 and
        // Cancel 2.
        EXPECT_EQ(d.result(), 0) << "the entry dialog ended after a wrong confirmation";
        EXPECT_EQ(editOf(d)->text(), QStringLiteral("secret"));
        // The text is not typed again: the second attempt relies on the entry having kept it.
        press(d, 1);
        EXPECT_EQ(confirmations, 2);
        return d.result();
    });
    QString pw;
    std::uint32_t result = 0;
    EXPECT_EQ(box->DisplayPWDlg(&pw, &result, 1), qv::S_OK);
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(pw, QStringLiteral("secret"));
}

TEST_F(NoticesTest, PasswordConfirmationCancelledKeepsTheEntryOpen) {
    int confirmations = 0;
    onDialog([&](QDialog& d) {
        if (d.objectName() == QStringLiteral("qvnotices-224")) {
            ++confirmations;
            typeInto(d, QStringLiteral("pw"));
            // The confirmation text matches both times, so only the button decides: the first
            // round cancels with 2, the second accepts with 1.
            return press(d, confirmations == 1 ? 2 : 1);
        }
        typeInto(d, QStringLiteral("pw"));
        press(d, 1);
        // The 2 from the confirmation must not pass through to the entry, whose own result is
        // still 0.
        EXPECT_EQ(d.result(), 0);
        return press(d, 1);
    });
    QString pw;
    std::uint32_t result = 0;
    EXPECT_EQ(box->DisplayPWDlg(&pw, &result, 1), qv::S_OK);
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(pw, QStringLiteral("pw"));
    EXPECT_EQ(confirmations, 2);
}

// Both edits take ten characters; the eleventh typed is refused.
TEST_F(NoticesTest, PasswordEditsRefuseTheEleventhCharacter) {
    // The handler does not look at the object name, so the limit is checked in both dialogs. Each
    // ends up with the same ten digits, the confirmation matches, and two dialogs are counted.
    onDialog([&](QDialog& d) {
        QTest::keyClicks(editOf(d), QStringLiteral("0123456789X"));
        EXPECT_EQ(editOf(d)->text(), QStringLiteral("0123456789"));
        return press(d, 1);
    });
    QString pw;
    std::uint32_t result = 0;
    EXPECT_EQ(box->DisplayPWDlg(&pw, &result, 1), qv::S_OK);
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(pw, QStringLiteral("0123456789"));
    EXPECT_EQ(dialogsShown, 2);
}

TEST_F(NoticesTest, HidePasswordTogglesTheMask) {
    onDialog([](QDialog& d) {
        auto* hide = d.findChild<QCheckBox*>(QStringLiteral("control209"));
        EXPECT_TRUE(hide);
        // Leaves before the pointer is used; 2 is what Cancel would give, so the call still ends.
        if (!hide) return 2;
        EXPECT_EQ(hide->text(), QStringLiteral("Hide password"));
        EXPECT_TRUE(hide->isChecked());
        EXPECT_EQ(editOf(d)->echoMode(), QLineEdit::Password);
        // The style hint holds the character code drawn for each hidden letter.
        EXPECT_EQ(editOf(d)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), '*');
        hide->click();
        EXPECT_EQ(editOf(d)->echoMode(), QLineEdit::Normal);
        hide->click();
        EXPECT_EQ(editOf(d)->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("control208")));
        return press(d, 2);
    });
    QString pw;
    std::uint32_t result = 0;
    EXPECT_EQ(box->DisplayPWDlg(&pw, &result, 0), qv::S_OK);
    EXPECT_EQ(result, 2u);
}

// The real modal loops: the confirmation opens 40 pixels right of and below
// the entry, a mismatch leaves the entry on screen.
TEST_F(NoticesTest, PasswordRealDialogsPlacementAndFlow) {
    int step = 0;
    QPoint entryPos, confirmPos;
    bool entryVisibleAfterMismatch = false;
    bool focusInEdit = false;
    // One step of the script, run from the event loop of whichever dialog is on top. The steps are
    // 1 entry, 2 wrong confirmation, 3 entry again, 4 right confirmation. The function schedules
    // itself by reference, so it has to outlive the timers it starts.
    std::function<void()> act = [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            // No modal dialog is up yet, so try again in 5 ms without counting a step.
            QTimer::singleShot(5, act);
            return;
        }
        auto* d = qobject_cast<QDialog*>(w);
        ++step;
        if (step == 1 || step == 3) {  // entry
            if (step == 1) {
                entryPos = d->pos();
                focusInEdit = d->focusWidget() == editOf(*d);
                QTest::keyClicks(editOf(*d), QStringLiteral("Abc123"));
            } else {
                entryVisibleAfterMismatch = d->isVisible() &&
                                            d->objectName() == QStringLiteral("qvnotices-225") &&
                                            editOf(*d)->text() == QStringLiteral("Abc123");
            }
            // The timer has to be set before Return is sent: Return opens the confirmation, whose
            // own loop runs inside keyClick, and only a timer already waiting can act there.
            QTimer::singleShot(0, act);
            QTest::keyClick(editOf(*d), Qt::Key_Return);
        } else {  // confirmation
            confirmPos = d->pos();
            QTest::keyClicks(editOf(*d),
                             step == 2 ? QStringLiteral("Abc124") : QStringLiteral("Abc123"));
            // Step 2 needs one more run to look at the entry after the mismatch. Step 4 ends both
            // dialogs, so nothing may be left waiting.
            if (step == 2) QTimer::singleShot(0, act);
            QTest::keyClick(editOf(*d), Qt::Key_Return);
        }
    };
    onDialog([&](QDialog& d) {
        // Only the entry starts the script; the confirmation is reached through the timer set in
        // steps 1 and 3.
        if (d.objectName() == QStringLiteral("qvnotices-225")) QTimer::singleShot(0, act);
        return d.exec();
    });
    QString pw;
    std::uint32_t result = 0;
    EXPECT_EQ(box->DisplayPWDlg(&pw, &result, 1), qv::S_OK);
    EXPECT_EQ(step, 4);
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(pw, QStringLiteral("Abc123"));
    EXPECT_TRUE(focusInEdit);
    EXPECT_TRUE(entryVisibleAfterMismatch);
    // For example, an entry at (100, 100) puts the confirmation at (140, 140).
    EXPECT_EQ(confirmPos, entryPos + QPoint(40, 40));
}

TEST_F(NoticesTest, ScreenshotsOfThePasswordDialogs) {
    onDialog([](QDialog& d) {
        typeInto(d, QStringLiteral("abc"));
        d.show();
        // Lets the pending layout and paint events run before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(screenshotDir() + '/' + d.objectName() + ".png"));
        return press(d, 1);
    });
    QString pw;
    std::uint32_t result = 0;
    // Asking for a confirmation brings up both dialogs, and the object name in the path gives each
    // its own picture. Both get the same text, so the call ends with 1.
    EXPECT_EQ(box->DisplayPWDlg(&pw, &result, 1), qv::S_OK);
    EXPECT_EQ(result, 1u);
}
