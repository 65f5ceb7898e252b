/*
 * Tests the viewer and its password dialog with pictures made on the spot. Sealed files are built
 * in a temporary folder with the same cipher and container code that the product uses, and a
 * scoped message handler answers the modal dialogs, so no test waits for a person. Controls are
 * found by their object names, which therefore must stay as they are. Results are read from the
 * viewer's bitmap window, the dialog's state and the collected message texts.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "PasswordDialog.h"
#include "SealerCipher.h"
#include "TestPaths.h"
#include "ViewerDialog.h"
#include "bitmapwindow/BitmapWindow.h"
#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"
#include "imaging/PeiContainer.h"
#include "platformui/MessageLayer.h"

using namespace qv::fullview;
using qv::PeiContainer;

namespace {

QString screenshotDir() {
    // The folder lies beside the bin folder; mkpath(".") creates that folder itself when it does
    // not exist yet.
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.absolutePath();
}

// Draws colours that change with the position, so misplaced or undecrypted pixels show up in a
// comparison. The channels stay within range: the upper part runs from (60, 120, 230) to (179,
// 179, 230), and the lower green from 90 to 129.
QImage landscape() {
    QImage image(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           y < 120 ? qRgb(60 + y, 120 + y / 2, 230) : qRgb(40, 90 + x / 8, 50));
    return image;
}

// A sealed picture of `password`, written as `name` in dir.
QString sealedFile(const QTemporaryDir& dir, const QString& name, const QString& password) {
    QImage sealed = landscape();
    // The pixels are encrypted before the image is encoded, because the viewer works in the
    // opposite order: it decodes first and decrypts afterwards. The same password goes into the
    // cipher and into the container.
    EXPECT_TRUE(qv::sealer::applyCipher(sealed, password.toLatin1()));
    QByteArray png;
    EXPECT_TRUE(qv::ImageFile::saveToMemory(png, qv::Bitmap(sealed, 24), 75, 24).ok());
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PeiContainer::build(png, sealed.width(), sealed.height(), password, 4711));
    // The file is closed when the local QFile goes out of scope, so its content is written out
    // before the caller opens it.
    return file.fileName();
}

// Answers the password dialog with `typed` (or cancels with an empty optional).
qv::ScopedMessageHandler answerPassword(std::optional<QString> typed, QStringList* messages) {
    // The first function records each message box and answers OK; the second stands in for running
    // a dialog. It clicks the real OK button, so the dialog's own length check still runs, and
    // returns the result this produced. The messages list must outlive the returned handler.
    return qv::ScopedMessageHandler(
        [messages](const qv::MessageRequest& r) {
            *messages << r.text;
            return int(qv::IDOK);
        },
        [typed](QDialog& dialog) {
            if (!typed) return int(QDialog::Rejected);
            dialog.findChild<QLineEdit*>("control207")->setText(*typed);
            dialog.findChild<QPushButton*>("control1")->click();
            return dialog.result();
        });
}

TEST(Viewer, SealedPictureWithTheRightPasswordIsShownUnsealed) {
    QTemporaryDir dir;
    const QString path = sealedFile(dir, "holiday.PEI", "Sommer26");  // capitals count too
    QStringList messages;
    auto answers = answerPassword(QStringLiteral("Sommer26"), &messages);
    ViewerDialog viewer(path);
    ASSERT_TRUE(viewer.load());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // QImage treats different formats as unequal, so the shown picture is converted to the format
    // of landscape() before comparing.
    EXPECT_EQ(viewer.bitmapWindow()->bitmap().image().convertToFormat(QImage::Format_RGB32),
              landscape());
    viewer.resize(1024, 768);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    viewer.grab().save(screenshotDir() + "/fullview-unsealed.png");
}

// A password one character short must produce exactly one message, while cancelling must produce
// none. Both make load() return false.
TEST(Viewer, WrongOrCancelledPasswordClosesTheViewer) {
    QTemporaryDir dir;
    const QString path = sealedFile(dir, "x.pei", "Sommer26");
    {
        QStringList messages;
        auto answers = answerPassword(QStringLiteral("Sommer2"), &messages);
        ViewerDialog viewer(path);
        EXPECT_FALSE(viewer.load());
        EXPECT_EQ(messages, QStringList{"Sie haben ein falsches\nPasswort eingegeben !"});
    }
    {
        QStringList messages;
        auto answers = answerPassword(std::nullopt, &messages);
        ViewerDialog viewer(path);
        EXPECT_FALSE(viewer.load());
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST(Viewer, PasswordDialogRefusesElevenCharacters) {
    PasswordDialog dialog;
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>("control207");
    auto* hide = dialog.findChild<QCheckBox*>("control209");
    EXPECT_TRUE(hide->isChecked());
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // Clicks near the left edge, where the box itself is drawn, at half the height.
    QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(5, hide->height() / 2));
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
    QStringList messages;
    qv::ScopedMessageHandler answers([&](const qv::MessageRequest& r) {
        messages << r.text;
        return int(qv::IDOK);
    });
    // Types eleven digits, one more than allowed; Return then presses the default OK button.
    QTest::keyClicks(edit, "01234567890");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    // The refusal left the whole entry selected. Moving to the end without marking drops that
    // selection, so backspace removes only the last digit and ten remain; otherwise it would
    // delete everything.
    edit->end(false);
    edit->backspace();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.password(), QStringLiteral("0123456789"));
}

// Sets the zoom directly and then clicks the real buttons. From 100 % one click must reach about
// 207.9 %, while 1700 % and 9 % lie beyond the limits and must stay unchanged.
TEST(Viewer, ZoomButtonsKeepToTheirLimits) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plain.png");
    ASSERT_TRUE(landscape().save(path));
    ViewerDialog viewer(path);
    viewer.resize(800, 600);
    ASSERT_TRUE(viewer.load());
    auto* window = viewer.bitmapWindow();
    window->setZoomPercent(100);
    QTest::mouseClick(viewer.findChild<QPushButton*>("control1019"), Qt::LeftButton);
    EXPECT_NEAR(window->zoomPercent(), 100 * std::pow(1.05, 15), 0.5);
    window->setZoomPercent(1700);
    QTest::mouseClick(viewer.findChild<QPushButton*>("control1019"), Qt::LeftButton);
    EXPECT_NEAR(window->zoomPercent(), 1700, 0.01);  // above 1600 % it does nothing
    window->setZoomPercent(9);
    QTest::mouseClick(viewer.findChild<QPushButton*>("control1020"), Qt::LeftButton);
    EXPECT_NEAR(window->zoomPercent(), 9, 0.01);
    QTest::mouseClick(viewer.findChild<QPushButton*>("control1022"), Qt::LeftButton);
    EXPECT_EQ(window->zoomMode(), qv::BitmapWindow::ZoomMode::OneToOne);
    QTest::mouseClick(viewer.findChild<QPushButton*>("control1021"), Qt::LeftButton);
    EXPECT_EQ(window->zoomMode(), qv::BitmapWindow::ZoomMode::Fit);
    auto* lupe = viewer.findChild<QCheckBox*>("control1023");
    lupe->click();
    EXPECT_EQ(window->tool(), qv::BitmapWindow::Tool::Magnifier);
    lupe->click();
    EXPECT_EQ(window->tool(), qv::BitmapWindow::Tool::Pan);
}

// The name does not end in ".pei", so no password is asked, and load() reports success although
// there is no picture to show.
TEST(Viewer, APlainPictureThatDoesNotLoadLeavesTheWindowEmpty) {
    ViewerDialog viewer("/nonexistent/picture.jpg");
    EXPECT_TRUE(viewer.load());
    EXPECT_FALSE(viewer.bitmapWindow()->hasPicture());
}

}  // namespace
