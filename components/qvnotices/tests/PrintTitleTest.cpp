/*
 * Checks DisplayPrintTitleDlg: the given text appears in a multi-line edit, OK hands the edited
 * text back with 1, and Cancel or Escape gives 2 and leaves the output alone. The handlers work on
 * the dialog directly, without a modal loop, and the last test also saves a picture of it.
 */
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "NoticesFixture.h"

namespace {

// Null if the dialog has no plain text edit of that name; the tests use the result unchecked.
QPlainTextEdit* editOf(QDialog& d) {
    return d.findChild<QPlainTextEdit*>(QStringLiteral("control210"));
}

}  // namespace

TEST_F(NoticesTest, PrintTitleStartsWithTheGivenTextAndReturnsItOnOk) {
    onDialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("qvnotices-223"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Enter Print header"));
        EXPECT_EQ(editOf(d)->toPlainText(), QStringLiteral("Sommerfest"));
        QTest::keyClicks(editOf(d), QStringLiteral(" 2026"));
        // Enter starts a new line in the headline instead of ending the dialog.
        QTest::keyClick(editOf(d), Qt::Key_Return);
        // Still 0, so the Return key has not triggered a default button.
        EXPECT_EQ(d.result(), 0);
        QTest::keyClicks(editOf(d), QStringLiteral("Zeile 2"));
        return press(d, 1);
    });
    QString out = QStringLiteral("untouched");
    std::uint32_t result = 0;
    EXPECT_EQ(box->DisplayPrintTitleDlg(QStringLiteral("Sommerfest"), &out, &result), qv::S_OK);
    EXPECT_EQ(result, 1u);
    // The line break comes back as a single \n.
    EXPECT_EQ(out, QStringLiteral("Sommerfest 2026\nZeile 2"));
}

TEST_F(NoticesTest, PrintTitleCancelLeavesTheOutputUnset) {
    for (bool escape : {false, true}) {
        // Replaced in each round, as it refers to that round's escape.
        onDialog([&](QDialog& d) {
            if (escape) {
                QTest::keyClick(&d, Qt::Key_Escape);
                return d.result();
            }
            return press(d, 2);
        });
        QString out = QStringLiteral("untouched");
        std::uint32_t result = 0;
        EXPECT_EQ(box->DisplayPrintTitleDlg(QStringLiteral("x"), &out, &result), qv::S_OK);
        EXPECT_EQ(result, 2u);
        EXPECT_EQ(out, QStringLiteral("untouched"));
    }
}

TEST_F(NoticesTest, PrintTitleTakes255CharactersAtMost) {
    onDialog([](QDialog& d) {
        QTest::keyClicks(editOf(d), QString(10, 'b'));
        // 250 characters are given and ten typed: five fit, the other five are refused.
        EXPECT_EQ(editOf(d)->toPlainText().size(), 255);
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(screenshotDir() + "/qvnotices-223.png"));
        return press(d, 1);
    });
    QString out;
    std::uint32_t result = 0;
    EXPECT_EQ(box->DisplayPrintTitleDlg(QString(250, 'a'), &out, &result), qv::S_OK);
    EXPECT_EQ(result, 1u);
    // The limit cuts off the end of the typed text and leaves the given text whole.
    EXPECT_EQ(out, QString(250, 'a') + QString(5, 'b'));
}
