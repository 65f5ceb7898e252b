// The picture file dialog in both modes, with its side panel and live preview.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include "testing/TempInstallation.h"

#include "OutputTestSupport.h"
#include "pictures/ImageFileDialog.h"
#include "pictures/PreviewBox.h"
#include "platformui/DialogStrip.h"
#include "platformui/MessageLayer.h"

namespace {

// Paints the left half in `a` and the right half in `b`; passing one colour twice gives a plain
// picture whose colour survives scaling.
QImage Stripes(int w, int h, QColor a, QColor b) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h, a);
    // The right part takes w - w / 2 columns, so an odd width leaves no column unpainted: w = 5
    // gives 2 and 3. QImage does not initialise its pixels, so a gap would hold arbitrary colours.
    p.fillRect(w / 2, 0, w - w / 2, h, b);
    return image;
}

// Polls `done` while qWait runs the event loop, which the background listing and decoding need to
// hand their results to the widgets; a plain sleep would hold them back. The condition is
// evaluated again at the end, so it must have no side effects, and one that comes true during the
// last wait still counts.
bool WaitUntil(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) QTest::qWait(20);
    return done();
}

// Waits until the dialog lists the folder's files (the file system model loads
// in the background).
void WaitForListing(QFileDialog& dialog) {
    // The ASSERT below leaves only this helper, not the test that called it, so a missing view is
    // recorded as a failure and the caller runs on.
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    // Four is the number of files SetUp puts into "pics". Rows are counted under the view's root
    // index because the file system model holds the whole tree, not just this folder.
    EXPECT_TRUE(WaitUntil([&] { return view->model()->rowCount(view->rootIndex()) >= 4; }));
}

// Clicks a file of the list as a user would.
void ClickFile(QFileDialog& dialog, const QString& path) {
    // Looks the file up by its bare name, compared with case, so "TALL.PNG" must be spelled as on
    // disk. The list has to be filled already, which is why the tests call WaitForListing first.
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    const QString name = QFileInfo(path).fileName();
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r) {
        const QModelIndex index = view->model()->index(r, 0, root);
        if (index.data().toString() != name) continue;
        // visualRect is relative to the viewport, so a row scrolled out of sight would have its
        // centre outside and the click would miss it.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        return;
    }
    // Reached only when no row carries the name; without this failure the test would go on with
    // the old selection.
    ADD_FAILURE() << "not listed: " << name.toStdString();
}

// Gives each test a fresh folder with a program directory, holding the logo, and a picture folder
// of four files: two that load, one that is damaged and one with the suffix of an encrypted
// picture.
class ImageFileDialogTest : public ::testing::Test {
protected:
    // A registry of its own: no component of this machine answers.
    qv::testing::TempInstallation inst_;

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("prog/qvdata")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("pics")));
        // The logo is plain blue, a colour none of the pictures below uses, so one pixel of the
        // preview tells whether the logo is shown.
        ASSERT_TRUE(Stripes(40, 40, Qt::blue, Qt::blue)
                        .save(dir_.filePath(QStringLiteral("prog/qvdata/crlogo.bmp"))));
        ASSERT_TRUE(Stripes(640, 320, Qt::red, Qt::green).save(Pic("wide.jpg"), "JPG", 90));
        // No format is passed, so Qt takes PNG from the suffix, whatever its case. The upper-case
        // name also serves the test of the patterns.
        ASSERT_TRUE(Stripes(64, 128, Qt::yellow, Qt::yellow).save(Pic("TALL.PNG")));
        QFile broken(Pic("broken.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // The bytes start with the PNG signature, so the file is recognised as PNG and fails only
        // when its contents are read.
        broken.write("\x89PNG\r\n\x1a\n not a picture");
        broken.close();
        // The copy needs TALL.PNG saved above. Its contents are a readable yellow picture, so a
        // blue preview for it can only come from the logo, not from decoding the file.
        QFile::copy(Pic("TALL.PNG"), Pic("secret.PEI"));
    }

    QString Pic(const char* name) const {
        return dir_.filePath(QStringLiteral("pics/") + QString::fromLatin1(name));
    }
    QString ProgramDir() const { return dir_.filePath(QStringLiteral("prog")); }

    // Removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(ImageFileDialogTest, OpenModeListsTheTypesInOrder) {
    CImageFileDialog dialog(CImageFileDialog::kOpen, ProgramDir());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Load Image"));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
    const QStringList filters = dialog.nameFilters();
    // ASSERT rather than EXPECT, because the indexes up to 17 below would run past a shorter list.
    ASSERT_EQ(filters.size(), 18);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("All known formats (*.BMP *.JPG *.J2K")));
    EXPECT_EQ(filters[3], QStringLiteral("JPEG 2000 (*.J2K,*.JP2) (*.J2K *.JP2)"));
    EXPECT_TRUE(filters[4].startsWith(QStringLiteral("Kodak PhotoCD (")));
    EXPECT_TRUE(filters[17].startsWith(QStringLiteral("Mac paint (*.MAC)")));
    // The side panel of open mode.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("control1250"))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("control1029"))->isEnabled());
    // The dialog is never shown in this test, so isVisible() would be false for every child;
    // isHidden() tells that this button was hidden itself.
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("control1026"))->isHidden());
    // No slideshow component is registered in this test.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("control1032"))->isEnabled());
    // No coloured bar between the file list and the panel; size, type and date
    // columns as wide as their contents, the name taking the rest.
    for (QWidget* w : dialog.findChildren<QWidget*>())
        EXPECT_EQ(dynamic_cast<qv::DialogStrip*>(w), nullptr);
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->header()->sectionResizeMode(0), QHeaderView::Stretch);
    // Starts at 1 because column 0, the name, is the stretching one checked above.
    for (int column = 1; column < details->header()->count(); ++column)
        EXPECT_EQ(details->header()->sectionResizeMode(column), QHeaderView::ResizeToContents)
            << column;
}

// "*.PNG" lists "TALL.PNG" and "*.JPG" lists "wide.jpg": patterns ignore case.
TEST_F(ImageFileDialogTest, PatternsMatchWithoutRegardToCase) {
    CImageFileDialog dialog(CImageFileDialog::kOpen, ProgramDir());
    dialog.setDirectory(dir_.filePath(QStringLiteral("pics")));
    dialog.show();
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    // Reads the names afresh on each call and sorts them, so the checks do not depend on the
    // view's order. The sort respects case, which puts "TALL.PNG" before "broken.png".
    auto listed = [&] {
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            names << view->model()->index(r, 0, root).data().toString();
        names.sort();
        return names;
    };
    dialog.selectNameFilter(dialog.nameFilters()[0]);
    EXPECT_TRUE(WaitUntil([&] { return listed().size() == 4; }))
        << listed().join(',').toStdString();
    EXPECT_EQ(listed(), QStringList({"TALL.PNG", "broken.png", "secret.PEI", "wide.jpg"}));
    // The list holds four names at this point, so the wait is for the exact new content: it ends
    // when the model has applied the filter and only "wide.jpg" is left.
    dialog.selectNameFilter(dialog.nameFilters()[2]);
    EXPECT_TRUE(WaitUntil([&] { return listed() == QStringList({"wide.jpg"}); }))
        << listed().join(',').toStdString();
}

// The preview follows the selection; a picture that does not load clears it;
// an encrypted picture shows the logo; switching the preview off clears it.
TEST_F(ImageFileDialogTest, PreviewFollowsTheSelection) {
    CImageFileDialog dialog(CImageFileDialog::kOpen, ProgramDir());
    dialog.setDirectory(dir_.filePath(QStringLiteral("pics")));
    dialog.show();
    WaitForListing(dialog);
    CPreviewBox* preview = dialog.Preview();
    // Both conditions are needed: while a decode is pending the shown path may still be that of
    // the previous picture. A call proves something only when the expected path differs from the
    // one shown before.
    auto shows = [&](const QString& path) {
        return WaitUntil([&] { return !preview->Pending() && preview->ShownPath() == path; });
    };
    ClickFile(dialog, Pic("wide.jpg"));
    ASSERT_TRUE(shows(Pic("wide.jpg")))
        << dialog.selectedFiles().join(',').toStdString() << " pending " << preview->Pending()
        << " shown " << preview->ShownPath().toStdString();
    EXPECT_LE(preview->Picture().width(), preview->contentsRect().width());
    // Grabbing renders the box through its paintEvent, so the saved picture shows what a user
    // would see.
    const QImage wide = preview->grab().toImage();
    EXPECT_TRUE(wide.save(ScreenshotDir() + QStringLiteral("/qvcomposer-openimage-preview.png")));

    ClickFile(dialog, Pic("broken.png"));
    // A picture that fails to load leaves an empty shown path, so waiting for the empty string
    // waits for the failed decode to finish.
    EXPECT_TRUE(shows(QString()));
    EXPECT_TRUE(preview->Picture().isNull()) << "the previous picture stayed";

    ClickFile(dialog, Pic("secret.PEI"));
    // The shown path is that of the encrypted file, although the pixels come from the logo.
    ASSERT_TRUE(shows(Pic("secret.PEI")));
    const QImage logo = preview->Picture();
    EXPECT_EQ(QColor(logo.pixel(logo.width() / 2, logo.height() / 2)), QColor(Qt::blue));

    // The first click switches the preview off. The picture is checked without waiting, so
    // clearing has to happen within the click itself.
    dialog.findChild<QCheckBox*>(QStringLiteral("control1017"))->click();
    EXPECT_TRUE(preview->Picture().isNull());
    dialog.findChild<QCheckBox*>(QStringLiteral("control1017"))->click();
    // Switching the preview on again must request the file that is still selected, without another
    // click in the list.
    EXPECT_TRUE(shows(Pic("secret.PEI")));
    EXPECT_TRUE(dialog.grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-openimage.png")));
}

// Large pictures are decoded at preview size: a JPEG of 6000 x 4000 comes back
// no larger than the box.
TEST_F(ImageFileDialogTest, DecodesAtPreviewSize) {
    const QString big = Pic("big.jpg");
    ASSERT_TRUE(Stripes(6000, 4000, Qt::red, Qt::white).save(big, "JPG", 80));
    // Decode is called directly on the test's thread, so the result is there on return and no
    // event loop is needed.
    const QImage small = CPreviewBox::Decode(big, QSize(150, 150));
    ASSERT_FALSE(small.isNull());
    // Fitting 6000 x 4000 into 150 x 150 would give 150 x 100. The checks accept half to double
    // that width, 75 to 300, which leaves room for a coarse reduction but rules out a full-size
    // decode.
    EXPECT_LE(small.width(), 150 * 2);  // JPEG scales by powers of two
    EXPECT_GE(small.width(), 75);
    const QImage png = CPreviewBox::Decode(Pic("TALL.PNG"), QSize(30, 30));
    // TALL.PNG is 64 x 128, so height is the limiting side: in a 30 x 30 box it fits as 15 x 30.
    EXPECT_LE(png.height(), 30);
    EXPECT_TRUE(CPreviewBox::Decode(Pic("broken.png"), QSize(30, 30)).isNull());
}

// "file info" without a file says 9109; on an encrypted picture 9142.
TEST_F(ImageFileDialogTest, FileInfoNeedsAReadableFile) {
    QStringList messages;
    QStringList dialogs;
    // Both callbacks record what would have appeared and answer at once, so no modal window blocks
    // the test: the first stands in for messages, the second for dialogs. The lists are declared
    // before the handler because it refers to them.
    qv::ScopedMessageHandler handler(
        [&](const qv::MessageRequest& r) {
            messages << r.text;
            return int(qv::IDOK);
        },
        [&](QDialog& d) {
            dialogs << d.objectName();
            return int(QDialog::Accepted);
        });
    CImageFileDialog dialog(CImageFileDialog::kOpen, ProgramDir());
    dialog.setDirectory(dir_.filePath(QStringLiteral("pics")));
    dialog.show();
    WaitForListing(dialog);
    auto* info = dialog.findChild<QPushButton*>(QStringLiteral("control1019"));
    // Nothing has been clicked in the list yet, so this covers the case without a selection.
    QTest::mouseClick(info, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("You did not select a file.")));
    ClickFile(dialog, Pic("secret.PEI"));
    QTest::mouseClick(info, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(QStringLiteral("encrypted images")));
    ClickFile(dialog, Pic("wide.jpg"));
    QTest::mouseClick(info, Qt::LeftButton);
    // Comparing the whole list also shows that the two earlier clicks, which ended in messages,
    // opened no dialog.
    EXPECT_EQ(dialogs, QStringList({QStringLiteral("qvcomposer-156")}));
}

// Save mode: the eight types; "save options" only for JPEG and JPEG 2000, and
// its choice stays with the dialog.
TEST_F(ImageFileDialogTest, SaveModeOffersOptionsForJpegTypes) {
    CImageFileDialog dialog(CImageFileDialog::kSave, ProgramDir());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Image"));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    ASSERT_EQ(dialog.nameFilters().size(), 8);
    EXPECT_EQ(dialog.nameFilters()[3], QStringLiteral("Portable Network Graphic (*.PNG) (*.PNG)"));
    auto* options = dialog.findChild<QPushButton*>(QStringLiteral("control1026"));
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("control1019"))->isVisible());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("control1032"))->isVisible());
    // Save formats count from 1 and the filter list from 0, so type 2 is the filter at index 1.
    for (int type = 1; type <= 8; ++type) {
        dialog.selectNameFilter(dialog.nameFilters()[type - 1]);
        // The test emits the signal itself, so whatever the dialog has connected to it runs for a
        // filter chosen from code as for one picked by a user.
        emit dialog.filterSelected(dialog.selectedNameFilter());
        EXPECT_EQ(dialog.GetSaveFormat(), type);
        EXPECT_EQ(options->isEnabled(), type == 2 || type == 7) << type;
    }
    // The loop ended on type 8, where the options button is disabled and a click would do nothing,
    // so the JPEG type is selected again first.
    dialog.selectNameFilter(dialog.nameFilters()[1]);
    emit dialog.filterSelected(dialog.selectedNameFilter());
    EXPECT_EQ(dialog.GetDefaultExtension(), QStringLiteral("JPG"));
    {
        // The braces end this handler before the next one is installed. The callback acts as the
        // user: it sets the value and accepts.
        qv::ScopedMessageHandler handler({}, [](QDialog& d) {
            EXPECT_EQ(d.objectName(), QStringLiteral("qvcomposer-1703"));
            d.findChild<QSpinBox*>(QStringLiteral("control1166"))->setValue(100);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(options, Qt::LeftButton);
    }
    // The dialog keeps a factor, not the number in the spin box: 100 entered there is stored as 2.
    EXPECT_EQ(dialog.Options().jpegQualityFactor, 2);
    {
        qv::ScopedMessageHandler handler({}, [](QDialog& d) {
            // The value is changed before the dialog is rejected, so the unchanged factor below
            // shows that the edit was dropped.
            d.findChild<QSpinBox*>(QStringLiteral("control1166"))->setValue(0);
            return int(QDialog::Rejected);  // Cancel keeps the previous values
        });
        QTest::mouseClick(options, Qt::LeftButton);
    }
    EXPECT_EQ(dialog.Options().jpegQualityFactor, 2);
    EXPECT_TRUE(dialog.grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-saveimage.png")));
}

}  // namespace
