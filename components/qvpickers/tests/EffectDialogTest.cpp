// The effect dialogs: values typed, scrolled and returned; the preview made by
// the image-effect stand-in from the values of the fields.
#include <cstring>

#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "EffectDialog.h"
#include "PickersFixture.h"
#include "bitmapwindow/BitmapWindow.h"
#include "imaging/Bitmap.h"
#include "interfaces/IImageEffect.h"

namespace {

using qvpickers::EffectDialog;

// Controls are found by object name, so the numbers in these tests must match the dialog's own
// ids. A wrong id or widget type gives null, which the callers here do not test for.
QSpinBox* edit(QDialog& d, int id) {
    return d.findChild<QSpinBox*>(QStringLiteral("control%1").arg(id));
}
QScrollBar* scroll(QDialog& d, int id) {
    return d.findChild<QScrollBar*>(QStringLiteral("control%1").arg(id));
}
// Selecting the old text first makes the keys replace it. They go to the spin box's inner line
// edit, so the dialog sees real typing rather than a setValue call.
void type(QDialog& d, int id, const QString& text) {
    QLineEdit* line = edit(d, id)->findChild<QLineEdit*>();
    line->selectAll();
    QTest::keyClicks(line, text);
}
// Returns a reference to the window's current picture; the tests ask again after each button press
// instead of keeping it.
const qv::Bitmap& previewOf(QDialog& d) {
    return d.findChild<qv::BitmapWindow*>(QStringLiteral("previewWindow"))->bitmap();
}

// A flat colour makes the expected pixel of an effect easy to work out: each channel starts at
// 100.
qv::Bitmap grey(int w, int h) {
    qv::Bitmap b;
    EXPECT_TRUE(b.create(w, h, 24).ok());
    b.fill(qv::rgb(100, 100, 100));
    return b;
}

}  // namespace

class EffectDialogTest : public PickersTest {
protected:
    void SetUp() override {
        PickersTest::SetUp();
        // The base SetUp must run first, as it makes the installation this program works in. Exit
        // code 0 is required; the tests on plain PickersTest skip this step and so have no effect
        // to call.
        ASSERT_EQ(QProcess::execute(
                      qv::testing::TempInstallation::built(QStringLiteral("qvfxenlist")), {}),
                  0);
    }
};

TEST_F(EffectDialogTest, BrightnessValuesAreHeldToTheirRangesAndReturned) {
    const qv::Bitmap picture = grey(400, 300);
    onDialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("qvpickers-601"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Hellligkeitsdevignettierung"));
        EXPECT_EQ(edit(d, 1309)->value(), 30);
        EXPECT_EQ(edit(d, 1308)->value(), 90);
        type(d, 1309, QStringLiteral("150"));
        // Too large a value is corrected while it is typed: 150 already reads 100 before a button
        // is pressed, and the scroll bar has followed.
        EXPECT_EQ(edit(d, 1309)->text(), QStringLiteral("100"));
        EXPECT_EQ(scroll(d, 1306)->value(), 100);
        type(d, 1308, QStringLiteral("5"));  // below 10: raised to 10 when it is used
        press(d, 1310);
        // A low value cannot be refused while typing, since 5 may be the start of 50; pressing the
        // preview button is what raises it.
        EXPECT_EQ(edit(d, 1308)->value(), 10);
        EXPECT_EQ(edit(d, 1308)->text(), QStringLiteral("10"));
        // Arrow steps 5, page steps 15, shown in the field.
        scroll(d, 1307)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        scroll(d, 1307)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // 10 + 5 + 15 = 30, so both steps started from the raised value and not from the typed 5.
        EXPECT_EQ(edit(d, 1308)->value(), 30);
        // The value returned from the handler becomes the dialog's answer, here 1 for OK.
        return press(d, 1);
    });
    std::uint32_t result = 0, border = 0;
    std::int32_t brightness = 0;
    EXPECT_EQ(dlg->ShowBrightnessDevigenttDlg(&picture, &result, &brightness, &border), qv::S_OK);
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(brightness, 100);
    EXPECT_EQ(border, 30u);
}

TEST_F(EffectDialogTest, PreviewShowsTheEffectAndResetTakesItBack) {
    const qv::Bitmap picture = grey(1000, 500);
    onDialog([&](QDialog& d) {
        // A plain static_cast, because the class lives in the component's library and a
        // qobject_cast from the test would fail.
        auto& dialog = static_cast<EffectDialog&>(d);
        // 1000 x 500 is reduced by 0.2 to 200 x 100, keeping its proportions; the pixel positions
        // below are in this smaller picture.
        EXPECT_EQ(dialog.prepared().size(), QSize(200, 100));
        EXPECT_EQ(previewOf(d).pixel(100, 50), qv::rgb(100, 100, 100));
        type(d, 1309, QStringLiteral("-20"));
        press(d, 1310);                                               // "Vorschau"
        EXPECT_EQ(previewOf(d).pixel(100, 50), qv::rgb(49, 49, 49));  // 100 − 20 % of 255
        // The original beside the preview must stay as it was, which shows that the effect works
        // on a copy.
        EXPECT_EQ(d.findChild<qv::BitmapWindow*>(QStringLiteral("originalWindow"))
                      ->bitmap()
                      .pixel(100, 50),
                  qv::rgb(100, 100, 100));
        press(d, 1311);  // "Reset"
        // Reset undoes the picture but not the field: the brightness returned below is still -20.
        EXPECT_EQ(previewOf(d).pixel(100, 50), qv::rgb(100, 100, 100));
        return press(d, 2);
    });
    std::uint32_t result = 0, border = 0;
    std::int32_t brightness = 0;
    dlg->ShowBrightnessDevigenttDlg(&picture, &result, &brightness, &border);
    EXPECT_EQ(result, 2u);
    EXPECT_EQ(brightness, -20);  // the fields as they stand when the dialog closes
    EXPECT_EQ(border, 90u);
}

TEST_F(EffectDialogTest, MotionBlurPreviewScalesTheSpeedButReturnsItFullSize) {
    // At a scale of 0.2 the ten white columns 495 to 504 become columns 99 and 100 of the preview.
    qv::Bitmap picture = grey(1000, 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 495; x < 505; ++x) picture.setPixel(x, y, qv::rgb(255, 255, 255));
    onDialog([](QDialog& d) {
        auto& dialog = static_cast<EffectDialog&>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Bewegungsunschärfe"));
        type(d, 212, QStringLiteral("1"));
        auto block = dialog.parameterBlock();
        ImageEffectMotionBlur m;
        // Copying the bytes into a real struct avoids reading it through a cast pointer, whose
        // alignment and type would not be guaranteed.
        std::memcpy(&m, block.data(), sizeof m);
        EXPECT_EQ(m.speed, 2);  // 1 × 0.2 truncated, at least 2
        type(d, 212, QStringLiteral("50"));
        type(d, 213, QStringLiteral("200"));  // held at 180
        block = dialog.parameterBlock();
        std::memcpy(&m, block.data(), sizeof m);
        // 50 x 0.2 = 10, above the minimum, so the scaled speed is used as it is.
        EXPECT_EQ(m.speed, 10);
        EXPECT_DOUBLE_EQ(m.angle, 180.0);
        press(d, 1310);
        // The two-pixel white line of the preview is smeared sideways.
        EXPECT_NE(previewOf(d).pixel(96, 40), qv::rgb(100, 100, 100));
        return press(d, 1);
    });
    std::uint32_t result = 0, speed = 0;
    double angle = -1;
    dlg->ShowMotionBlurrDlg(&picture, &result, &speed, &angle);
    EXPECT_EQ(result, 1u);
    // The caller gets the speed as typed, 50, not the 10 used for the small preview.
    EXPECT_EQ(speed, 50u);
    EXPECT_DOUBLE_EQ(angle, 180.0);
}

TEST_F(PickersTest, EffectDialogsWithoutAPictureEndWithTwoAndLeaveTheOutputs) {
    qv::Bitmap empty;
    // Two ways to have no picture: a null pointer and a bitmap that was never allocated. Both must
    // be caught before the dialog takes a reference to the picture.
    const qv::Bitmap* const pictures[] = {nullptr, &empty};
    for (const qv::Bitmap* picture : pictures) {
        // The 77s are markers: finding them again proves that the outputs were not written.
        std::uint32_t result = 0, border = 77, speed = 77;
        std::int32_t brightness = 77;
        double angle = 77;
        dlg->ShowBrightnessDevigenttDlg(picture, &result, &brightness, &border);
        EXPECT_EQ(result, 2u);
        EXPECT_EQ(brightness, 77);
        EXPECT_EQ(border, 77u);
        // Cleared so that the 2 expected next can come from the second call alone.
        result = 0;
        dlg->ShowMotionBlurrDlg(picture, &result, &speed, &angle);
        EXPECT_EQ(result, 2u);
        EXPECT_EQ(speed, 77u);
        EXPECT_EQ(angle, 77.0);
    }
    EXPECT_EQ(dialogsShown, 0);
}

// Runs on the plain fixture, which registers no effect. The preview button must then show the
// status line and leave the preview grey instead of failing.
TEST_F(PickersTest, PreviewWithoutTheEffectComponentSaysSo) {
    const qv::Bitmap picture = grey(300, 300);
    onDialog([](QDialog& d) {
        press(d, 1310);
        auto* status = d.findChild<QWidget*>(QStringLiteral("status"));
        // isVisible holds only while the dialog itself is on screen, which the fixture sees to
        // before it calls the handler.
        EXPECT_TRUE(status && status->isVisible());
        EXPECT_EQ(previewOf(d).pixel(10, 10), qv::rgb(100, 100, 100));
        return press(d, 2);
    });
    std::uint32_t result = 0, border = 0;
    std::int32_t brightness = 0;
    dlg->ShowBrightnessDevigenttDlg(&picture, &result, &brightness, &border);
    EXPECT_EQ(result, 2u);
}

namespace {

// A small landscape: sky, sun, hills and a house, so that the effects show.
qv::Bitmap landscape() {
    QImage img(640, 420, QImage::Format_RGB32);
    // Painted from back to front, each shape covering the ones before it, so the order of the
    // calls matters.
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, 420);
    sky.setColorAt(0, QColor(60, 120, 200));
    sky.setColorAt(1, QColor(210, 230, 250));
    p.fillRect(img.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(500, 90), 45, 45);
    p.setBrush(QColor(60, 140, 70));
    // The hills are ellipses centred below the 420-pixel edge, so just their tops show: this one
    // starts at y = 470 - 200 = 270.
    p.drawEllipse(QPointF(160, 470), 330, 200);
    p.setBrush(QColor(40, 110, 60));
    p.drawEllipse(QPointF(520, 500), 300, 210);
    p.setBrush(QColor(230, 230, 220));
    p.drawRect(QRectF(250, 250, 90, 70));
    p.setBrush(QColor(180, 50, 40));
    // The roof reaches down to y = 252, two pixels over the wall that begins at 250, which leaves
    // no gap between them.
    p.drawPolygon(QPolygonF({{240, 252}, {295, 205}, {350, 252}}));
    // The painter has to finish before the image is handed on, as it must not still be active on
    // it.
    p.end();
    return qv::Bitmap(img);
}

}  // namespace

// Mainly writes pictures for people to look at; the checks confirm that one typed value came back
// from each dialog.
TEST_F(EffectDialogTest, ScreenshotsWithAPicture) {
    const qv::Bitmap picture = landscape();
    onDialog([](QDialog& d) {
        type(d, 1309, QStringLiteral("25"));
        type(d, 1308, QStringLiteral("40"));
        press(d, 1310);
        d.grab().save(screenshotDir() + QStringLiteral("/qvpickers-601-brightness.png"));
        return press(d, 1);
    });
    std::uint32_t result = 0, border = 0;
    std::int32_t brightness = 0;
    dlg->ShowBrightnessDevigenttDlg(&picture, &result, &brightness, &border);
    EXPECT_EQ(border, 40u);
    // Replaces the first handler; without this the second dialog would be given the brightness
    // controls' ids.
    onDialog([](QDialog& d) {
        type(d, 212, QStringLiteral("40"));
        type(d, 213, QStringLiteral("30"));
        press(d, 1310);
        d.grab().save(screenshotDir() + QStringLiteral("/qvpickers-1312-motionblur.png"));
        return press(d, 1);
    });
    std::uint32_t speed = 0;
    double angle = 0;
    dlg->ShowMotionBlurrDlg(&picture, &result, &speed, &angle);
    EXPECT_EQ(speed, 40u);
}
