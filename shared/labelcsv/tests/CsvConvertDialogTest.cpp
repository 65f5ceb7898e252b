/*
 * Drives the CSV conversion dialog the way a user does and checks what it leaves behind. runTool
 * installs a handler that records message texts, counts dialogs and passes each dialog to the
 * test's callback. The callback usually goes through fillAndPress, which fills both fields,
 * presses a button and returns the dialog's result. Afterwards the tests compare the recorded
 * messages and the files in a temporary folder.
 */
#include "labelcsv/CsvConvertDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "labelcsv/ConvertCsv.h"
#include "model/DesignPage.h"
#include "platformui/MessageLayer.h"

namespace {

QString fixture(const char* name) {
    return (qv::testing::sourceDir() + QStringLiteral("/shared/labelcsv/tests/fixtures/")) +
           QString::fromLatin1(name);
}

// Controls are found by the object name "control" plus their number; the result is null when there
// is none or it has another type.
QLineEdit* edit(QDialog& dialog, int id) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("control%1").arg(id));
}

QPushButton* button(QDialog& dialog, int id) {
    return dialog.findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
}

class CsvConvertDialogTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes googletest skip the test body, so no test runs without its
    // output folder.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        out_ = dir_.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(out_));
    }

    // Shows the tool; `answer` fills in and closes the dialog.
    void runTool(const std::function<int(QDialog&)>& answer,
                 const std::function<void()>& start = {}) {
        // Active only until runTool returns, so whatever opens the dialog has to happen inside
        // this call. Messages are answered with IDOK at once, so the test does not wait for a
        // user.
        qv::ScopedMessageHandler handler(
            [&](const qv::MessageRequest& r) {
                messages_ << r.text;
                return int(qv::IDOK);
            },
            [&](QDialog& dialog) {
                ++dialogs_;
                return answer(dialog);
            });
        // Without a start function the tool is called directly; the shortcut test passes one to
        // open it by key press.
        if (start)
            start();
        else
            qv::ConvertCsv(page_, nullptr);
    }

    // Fills both fields and presses a button; the dialog's result.
    static int fillAndPress(QDialog& dialog, const QString& csv, const QString& folder, int id) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("qvcomposer-262"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create LQD from CSV"));
        QLineEdit* csvEdit = edit(dialog, qv::CsvConvertDialog::kCsvFileEdit);
        QLineEdit* folderEdit = edit(dialog, qv::CsvConvertDialog::kOutputFolderEdit);
        QPushButton* press = button(dialog, id);
        // The ASSERT macros return without a value and cannot be used in a function returning int,
        // so the failure is added by hand and the dialog counts as rejected.
        if (!csvEdit || !folderEdit || !press) {
            ADD_FAILURE() << "dialog controls missing";
            return QDialog::Rejected;
        }
        csvEdit->setText(csv);
        folderEdit->setText(folder);
        // click() emits its signal before it returns, so result() already reads what the button's
        // handler set.
        press->click();
        return dialog.result();
    }

    QTemporaryDir dir_;
    QString out_;
    qv::CDesignPage page_;
    QStringList messages_;
    int dialogs_ = 0;
};

TEST_F(CsvConvertDialogTest, StartConversionConvertsTheList) {
    runTool([&](QDialog& d) {
        return fillAndPress(d, fixture("lf-only-lines.csv"), out_,
                            qv::CsvConvertDialog::kStartButton);
    });
    EXPECT_EQ(dialogs_, 1);
    // The count in the message and the number of files on disk are checked separately, so a wrong
    // message cannot hide a missing template.
    EXPECT_EQ(messages_, QStringList{QStringLiteral("Es wurden 3 Vorlagen erstellt")});
    EXPECT_EQ(QDir(out_).entryList(QDir::Files).size(), 3);
}

// The list and folder are the same valid ones as in the conversion test, so only the button can
// explain that nothing is written.
TEST_F(CsvConvertDialogTest, CancelDoesNothing) {
    runTool([&](QDialog& d) {
        return fillAndPress(d, fixture("lf-only-lines.csv"), out_,
                            qv::CsvConvertDialog::kCancelButton);
    });
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_TRUE(QDir(out_).entryList(QDir::Files).isEmpty());
}

// Start is pressed with a valid list but no folder; the tool has to end without any message, not
// even a count of 0.
TEST_F(CsvConvertDialogTest, EmptyOutputFolderDoesNothing) {
    runTool([&](QDialog& d) {
        return fillAndPress(d, fixture("lf-only-lines.csv"), QString(),
                            qv::CsvConvertDialog::kStartButton);
    });
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(CsvConvertDialogTest, ShowsTheToolsTexts) {
    // Built directly instead of through runTool, since only its texts and appearance matter and
    // nothing is converted.
    qv::CsvConvertDialog dialog;
    QStringList texts;
    for (auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Convert printlayouts from CSV-File to LQD-File!")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Filename and path of the CSV-File.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Pathname to create the CSV-File.")));
    // Stops the test before the lines below use the pointer, which is null when the button is
    // missing.
    ASSERT_TRUE(button(dialog, qv::CsvConvertDialog::kStartButton));
    EXPECT_EQ(button(dialog, qv::CsvConvertDialog::kStartButton)->text(),
              QStringLiteral("Start conversion"));
    EXPECT_EQ(button(dialog, qv::CsvConvertDialog::kCancelButton)->text(),
              QStringLiteral("Cancel"));

    dialog.setCsvFile(QStringLiteral("/home/user/labels/products.csv"));
    dialog.setOutputFolder(QStringLiteral("/home/user/labels/out"));
    dialog.show();
    // The picture is taken only once the window is exposed, with both paths filled in.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QString shots = (qv::testing::binDir() + QStringLiteral("/../screenshots"));
    QDir().mkpath(shots);
    EXPECT_TRUE(dialog.grab().save(shots + QStringLiteral("/qvlabelcsv-dialog-262.png")));
}

TEST_F(CsvConvertDialogTest, CtrlAltShiftIOpensTheTool) {
    QWidget window;
    window.resize(300, 200);
    QAction* action = qv::InstallConvertCsvShortcut(&window, [this] { return &page_; });
    ASSERT_TRUE(action);
    EXPECT_EQ(action->objectName(), QStringLiteral("command32772"));
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Shift+I")));
    window.show();
    // Qt delivers a window's shortcut only while that window is active, so the test activates it
    // and waits before sending the key.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QString seen;
    runTool(
        [&](QDialog& d) {
            // Stays empty if the shortcut opens nothing, so the comparison after runTool proves
            // that the key press reached this very dialog.
            seen = d.objectName();
            return fillAndPress(d, fixture("last-line-without-line-end.csv"), out_,
                                qv::CsvConvertDialog::kStartButton);
        },
        [&] {
            // Sent from the start function so that the handler is already in place when the dialog
            // opens.
            QTest::keyClick(&window, Qt::Key_I,
                            Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        });
    EXPECT_EQ(seen, QStringLiteral("qvcomposer-262"));
    EXPECT_EQ(messages_, QStringList{QStringLiteral("Es wurden 2 Vorlagen erstellt")});
}

}  // namespace
