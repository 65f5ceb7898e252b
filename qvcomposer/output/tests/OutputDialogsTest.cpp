// The small dialogs of the picture export, driven through their widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "OutputTestSupport.h"
#include "ResolutionDialog.h"
#include "pictures/ImageInfoDialog.h"
#include "pictures/Jpeg2000OptionsDialog.h"
#include "pictures/JpegOptionsDialog.h"
#include "pictures/PreviewBox.h"
#include "platformui/MessageLayer.h"

namespace {

// Finds a widget by object name at any depth below the parent. It uses EXPECT because gtest's
// ASSERT macros need a void function; a missing widget is therefore logged by name, but the null
// pointer still goes back to the caller.
template <typename T>
T* Child(QWidget& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

TEST(ResolutionDialogTest, StartsAt150AndGivesTheClickedChoice) {
    CResolutionDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("select resolution"));
    EXPECT_EQ(dialog.Choice().dpi, 150);
    EXPECT_FALSE(dialog.Choice().autotrim);
    // 150 comes last because it is checked at the start: in this order each click has to change
    // the choice.
    for (int dpi : {75, 300, 600, 150}) {
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("resolution%1").arg(dpi)),
                          Qt::LeftButton);
        EXPECT_EQ(dialog.Choice().dpi, dpi);
    }
    // Keyboard: the autotrim box toggles with Space.
    QCheckBox* trim = Child<QCheckBox>(dialog, QStringLiteral("autotrim"));
    trim->setFocus();
    QTest::keyClick(trim, Qt::Key_Space);
    EXPECT_TRUE(dialog.Choice().autotrim);
    // The picture shows the final state, 150 DPI with autotrim on. A failed save also fails the
    // test, so the screenshot folder must be writable.
    EXPECT_TRUE(dialog.grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-225.png")));
}

TEST(ResolutionDialogTest, AskAnswersNothingOnCancel) {
    {
        // The handler plays the user, and the value it returns becomes the dialog's result. It
        // clicks 600 before rejecting, to prove that a changed choice is dropped as well. The
        // enclosing block destroys this handler before the next one is made.
        qv::ScopedMessageHandler handler({}, [](QDialog& d) {
            d.show();
            QTest::mouseClick(d.findChild<QRadioButton*>(QStringLiteral("resolution600")),
                              Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(CResolutionDialog::Ask(nullptr).has_value());
    }
    qv::ScopedMessageHandler handler({}, [](QDialog& d) {
        d.show();
        QTest::mouseClick(d.findChild<QRadioButton*>(QStringLiteral("resolution75")),
                          Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    const auto choice = CResolutionDialog::Ask(nullptr);
    // ASSERT rather than EXPECT, since reading an empty optional on the next line would be
    // undefined.
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->dpi, 75);
}

// The slider and the field keep each other in step; the quality percent gives
// the toolkit's factor (85 % 41, 100 % 2).
TEST(JpegOptionsDialogTest, SliderAndFieldMoveTogether) {
    CJpegOptionsDialog dialog;
    dialog.show();
    QSlider* slider = Child<QSlider>(dialog, QStringLiteral("qualitySlider"));
    QSpinBox* field = Child<QSpinBox>(dialog, QStringLiteral("control1166"));
    EXPECT_EQ(dialog.Choice().qualityPercent, 85);
    EXPECT_EQ(dialog.Choice().QualityFactor(), 41);
    EXPECT_EQ(slider->value(), 85);
    slider->setFocus();
    // End moves the slider to its maximum, so this also pins the upper limit at 100.
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(field->value(), 100);
    EXPECT_EQ(dialog.Choice().QualityFactor(), 2);
    // With the old text selected, the typed digits replace 100 instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("40"));
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(slider->value(), 40);
    QComboBox* sampling = Child<QComboBox>(dialog, QStringLiteral("sampling"));
    EXPECT_EQ(sampling->currentText(), QStringLiteral("YUV 4:4:4"));
    // Ties the third entry of the list to Yuv411; reordering the entries breaks this check.
    sampling->setCurrentIndex(2);
    EXPECT_EQ(dialog.Choice().sampling, qv::JpegSampling::Yuv411);
    EXPECT_TRUE(dialog.grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-1703.png")));
}

// Only the fields of the chosen mode can be edited.
TEST(Jpeg2000OptionsDialogTest, OnlyTheChosenModesFieldsAreEnabled) {
    CJpeg2000OptionsDialog dialog;
    dialog.show();
    QSpinBox* factor = Child<QSpinBox>(dialog, QStringLiteral("control2312"));
    QSpinBox* size = Child<QSpinBox>(dialog, QStringLiteral("control2314"));
    QSpinBox* quality = Child<QSpinBox>(dialog, QStringLiteral("control2317"));
    QSlider* slider = Child<QSlider>(dialog, QStringLiteral("control2315"));
    EXPECT_EQ(dialog.Choice().mode, 3);
    EXPECT_EQ(quality->value(), 80);
    // One row per mode, with the expected enabled state of each field. Mode 0 enables none of
    // them, and the slider has no column because it must follow the quality field.
    const struct {
        int mode;
        bool factor, size, quality;
    } cases[] = {{0, false, false, false},
                 {1, true, false, false},
                 {2, false, true, false},
                 {3, false, false, true}};
    // The dialog opens in mode 3 and the rows start at mode 0, so each click switches to another
    // mode.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("mode%1").arg(c.mode)),
                          Qt::LeftButton);
        EXPECT_EQ(dialog.Choice().mode, c.mode);
        EXPECT_EQ(factor->isEnabled(), c.factor);
        EXPECT_EQ(size->isEnabled(), c.size);
        EXPECT_EQ(quality->isEnabled(), c.quality);
        EXPECT_EQ(slider->isEnabled(), c.quality);
    }
    EXPECT_TRUE(dialog.grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-2132.png")));
    // The loop ended in mode 3, where the factor field is disabled, so mode 1 has to be chosen
    // again first.
    QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("mode1")), Qt::LeftButton);
    factor->setValue(25);
    const qv::Jpeg2000Options options = dialog.Choice().Options();
    EXPECT_EQ(options.mode, qv::Jpeg2000Options::CompressionRatio);
    // The field holds a percentage: 25 becomes the ratio 0.25.
    EXPECT_FLOAT_EQ(options.compressionRatio, 0.25f);
}

TEST(ImageInfoDialogTest, TextsFromTheFileInformation) {
    qv::ImageFileInfo info;
    info.format = qv::kFormatJpeg422;
    info.width = 600;
    info.height = 300;
    info.bitsPerPixel = 24;
    info.fileSize = 12345;
    info.memorySize = 540000;
    info.xResolution = 300;
    info.yResolution = 0;  // unknown: no division
    const ImageInfoTexts t = ImageInfoTexts::From(QStringLiteral("/p/a.jpg"), info);
    // 600 pixels at 300 per inch are 2 inches, and 2 x 25.4 mm is 50.8, written with three
    // decimals.
    EXPECT_EQ(t.widthMm, QStringLiteral("50.800"));
    EXPECT_EQ(t.heightMm, QStringLiteral("unknown"));
    EXPECT_EQ(t.format, QStringLiteral("JPEG - FileInterchange Format"));
    EXPECT_EQ(t.compression, QStringLiteral("YUV 4:2:2"));
    EXPECT_EQ(t.width + "x" + t.height, QStringLiteral("600x300"));

    // With a known vertical resolution the height can be worked out too: 300 / 150 x 25.4 is again
    // 50.8 mm.
    info.yResolution = 150;
    CImageInfoDialog dialog(ImageInfoTexts::From(QStringLiteral("/p/a.jpg"), info));
    dialog.show();
    // Reading the text as a Qt property works without knowing the widget's class, as long as it
    // has a "text" property.
    EXPECT_EQ(Child<QWidget>(dialog, QStringLiteral("control1422"))->property("text").toString(),
              QStringLiteral("50.800"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("image information"));
    EXPECT_TRUE(dialog.grab().save(ScreenshotDir() + QStringLiteral("/qvcomposer-156.png")));
}

// A picture twice as wide as high in a box of 89 x 91 spans the width and is
// centred vertically; a tall one spans the height; empty sizes give nothing.
TEST(PreviewBoxTest, FitsThePictureIntoTheBox) {
    // QRect built from two corners includes both. Columns 1 to 87 leave one free on each side of
    // the 89, and rows 23 to 67 leave 23 above and 23 below within the 91.
    EXPECT_EQ(CPreviewBox::FitRect({89, 91}, {200, 100}), QRect(QPoint(1, 23), QPoint(87, 67)));
    const QRect tall = CPreviewBox::FitRect({89, 91}, {100, 400});
    EXPECT_EQ(tall.top(), 1);
    EXPECT_EQ(tall.bottom(), 89);
    // Column 44 is the middle of 0 to 88; the tolerance of 1 allows for rounding of the scaled
    // width and of center().
    EXPECT_NEAR(tall.center().x(), 44, 1);
    // A single zero side is enough to give an empty rectangle, and so is an empty box around a
    // valid picture.
    EXPECT_TRUE(CPreviewBox::FitRect({89, 91}, {0, 10}).isEmpty());
    EXPECT_TRUE(CPreviewBox::FitRect({0, 0}, {10, 10}).isEmpty());
}

}  // namespace
