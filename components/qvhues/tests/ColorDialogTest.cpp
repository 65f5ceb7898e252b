// The colour dialog through the component, driven as a user drives it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "ColorSwatch.h"
#include "HueWheel.h"
#include "RgbCube.h"
#include "TempInstallation.h"
#include "TestPaths.h"
#include "interfaces/IQVColorDlg.h"
#include "platform/Components.h"
#include "platformui/MessageLayer.h"

namespace {

using qvhues::HueWheel;
using qvhues::RgbCube;

// The component's widgets by name: their classes live in the component's
// library as well as in this test, so a qobject_cast across the two fails.
template <class T>
T* widget(QDialog& d, const char* name) {
    // The search uses QWidget, a type both libraries take from Qt, and then casts without a check.
    // The name must therefore belong to a T. A missing widget is recorded as a failure, but null
    // is still returned.
    auto* w = d.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return static_cast<T*>(w);
}

// Each test gets its own component from a temporary installation. run() stores the test's action
// in user_ and calls DoModal; the handler then receives the dialog, shows it, lets user_ act on it
// and passes the answer back. Nothing waits for a real user.
class ColorDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        inst_ = std::make_unique<qv::testing::TempInstallation>();
        // Registration has to come before create(), which looks the component up by its ProgID. A
        // failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(inst_->registerComponent(qv::testing::TempInstallation::built("qvhues.so")));
        ASSERT_EQ(qv::Components::create(QString::fromLatin1(IQVColorDlg::kProgId), dlg), qv::S_OK)
            << qv::Components::lastLoaderError().toStdString();
        // The first callback receives message boxes, and one appearing at all fails the test. The
        // second receives modal dialogs, and its return value stands for their result.
        handler_ = std::make_unique<qv::ScopedMessageHandler>(
            [](const qv::MessageRequest& r) {
                ADD_FAILURE() << "message " << r.text.toStdString();
                return 1;
            },
            [this](QDialog& d) {
                ++shown;
                EXPECT_EQ(d.objectName(), QStringLiteral("qvhues-130"));
                EXPECT_EQ(d.windowTitle(), QStringLiteral("choose color"));
                d.show();
                // The clicks, keys and screenshots that follow need a window that is really on
                // screen.
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
                const int r = user_ ? user_(d) : 2;
                d.hide();
                return r;
            });
    }
    void TearDown() override {
        // The component is released while its installation still exists. Left to the destructor,
        // dlg would go last, because it is declared before the other members.
        dlg = {};
        handler_.reset();
        inst_.reset();
    }

    // Runs the dialog with the given input and type; `user` acts and answers.
    std::int32_t run(std::int32_t input, std::uint32_t type, std::function<int(QDialog&)> user) {
        // The handler reads user_ during DoModal, so it must be set first. It is replaced on each
        // run, which lets one test run the dialog several times.
        user_ = std::move(user);
        dlg->put_InputColor(input);
        dlg->SetDlgType(type);
        // The odd start value makes a DoModal that leaves its result unwritten show up in the
        // caller's comparison.
        std::int32_t result = 12345;
        EXPECT_EQ(dlg->DoModal(&result), qv::S_OK);
        return result;
    }

    // Fields are named by number: 1002, 1004 and 1006 are red, green and blue; 1010, 1012 and 1014
    // are hue, saturation and brightness. An unknown id gives null, which value() and type() would
    // dereference.
    static QSpinBox* field(QDialog& d, int id) {
        return d.findChild<QSpinBox*>(QStringLiteral("control%1").arg(id));
    }
    static int value(QDialog& d, int id) { return field(d, id)->value(); }
    // mouseClick delivers its events before it returns, so the result read afterwards is the one
    // the button's handler has set.
    static int press(QDialog& d, const QString& name) {
        auto* b = d.findChild<QPushButton*>(name);
        EXPECT_TRUE(b) << name.toStdString();
        if (b) QTest::mouseClick(b, Qt::LeftButton);
        return d.result();
    }
    static void type(QDialog& d, int id, const QString& text) {
        // The keys go to the line edit inside the spin box, so the text passes through the field's
        // own input handling, which setValue() would bypass. Selecting everything first makes the
        // new text replace the old.
        QLineEdit* edit = field(d, id)->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static QString shots() {
        QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
        dir.mkpath(QStringLiteral("."));
        return dir.absolutePath();
    }

    qv::ComPtr<IQVColorDlg> dlg;
    int shown = 0;

private:
    std::unique_ptr<qv::testing::TempInstallation> inst_;
    std::unique_ptr<qv::ScopedMessageHandler> handler_;
    std::function<int(QDialog&)> user_;
};

TEST_F(ColorDialogTest, OtherTypesShowNothingAndAnswerMinusOne) {
    // The empty function is enough because no dialog may open; if one did, the handler would count
    // it in shown and answer 2.
    for (std::uint32_t type : {0u, 3u, 99u}) {
        EXPECT_EQ(run(0xFF, type, {}), IQVColorDlg::kNoDialog) << type;
    }
    EXPECT_EQ(shown, 0);
}

TEST_F(ColorDialogTest, RedInputShowsItsValuesAndOkReturnsIt) {
    // Bits above the colour are dropped.
    const auto result = run(std::int32_t(0x7F0000FF), IQVColorDlg::kWithoutPipette, [](QDialog& d) {
        EXPECT_EQ(value(d, 1002), 255);
        EXPECT_EQ(value(d, 1004), 0);
        EXPECT_EQ(value(d, 1006), 0);
        EXPECT_EQ(value(d, 1010), 0);
        EXPECT_EQ(value(d, 1012), 255);
        EXPECT_EQ(value(d, 1014), 255);
        auto* wheel = widget<HueWheel>(d, "hsbPicture");
        // The marker sits at the wheel's right edge.
        EXPECT_EQ(wheel->wheelPoint(0, 255),
                  wheel->wheelRect().topLeft() + HueWheel::kCentre + QPoint(100, 0));
        EXPECT_EQ(widget<qvhues::ColorSwatch>(d, "currentColor")->color(), QColor(255, 0, 0));
        // The button exists in this dialog type too and is only hidden, so its visibility is
        // tested rather than its absence.
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("pipette"))->isVisible());
        d.grab().save(shots() + QStringLiteral("/qvhues-130-type2.png"));
        return press(d, QStringLiteral("control1"));
    });
    EXPECT_EQ(result, IQVColorDlg::kOk);
    std::int32_t out = 0;
    dlg->get_OutputColor(&out);
    // Red is the lowest byte of the colour. From 0x7F0000FF the top byte 0x7F is gone and red 255
    // remains.
    EXPECT_EQ(out, 0x0000FF);
}

TEST_F(ColorDialogTest, TypedValuesAreHeldToTheirRanges) {
    run(0x808080, IQVColorDlg::kWithoutPipette, [](QDialog& d) {
        // Grey: hue and saturation 0.
        EXPECT_EQ(value(d, 1010), 0);
        EXPECT_EQ(value(d, 1012), 0);
        EXPECT_EQ(value(d, 1014), 128);
        // Saturation is typed before hue because a grey has no chroma, and turning its hue would
        // change none of the RGB values.
        type(d, 1012, QStringLiteral("255"));
        type(d, 1010, QStringLiteral("400"));
        EXPECT_EQ(value(d, 1010), 359);
        EXPECT_EQ(field(d, 1010)->text(), QStringLiteral("359"));
        // The chroma is 128 and the minimum 0. Blue falls towards hue 360, giving 128 × (360 −
        // 359) / 60 = 2.13, truncated to 2.
        EXPECT_EQ(value(d, 1002), 128);  // hue 359, full saturation, brightness 128
        EXPECT_EQ(value(d, 1004), 0);
        EXPECT_EQ(value(d, 1006), 2);
        // The expected value is 0, the lower end of the range, and not the 5 that would remain if
        // just the minus sign were refused.
        type(d, 1002, QStringLiteral("-5"));
        EXPECT_EQ(value(d, 1002), 0);
        EXPECT_EQ(field(d, 1002)->text(), QStringLiteral("0"));
        EXPECT_EQ(field(d, 1010)->maximum(), 359);
        return press(d, QStringLiteral("control1"));
    });
    std::int32_t out = 0;
    dlg->get_OutputColor(&out);
    // Red is now 0, green was 0 already and blue is still 2; blue is the third byte, hence
    // 0x020000.
    EXPECT_EQ(out, 0x020000);
}

TEST_F(ColorDialogTest, SpinButtonsAndFieldsUpdateTheOtherModel) {
    run(0x00FFFF00, IQVColorDlg::kWithoutPipette, [](QDialog& d) {  // cyan: (0, 255, 255)
        EXPECT_EQ(value(d, 1010), 180);
        field(d, 1014)->setFocus();
        // One step down leaves hue 180 and full saturation, so green and blue both follow the
        // brightness to 254 while red stays 0.
        QTest::keyClick(field(d, 1014), Qt::Key_Down);  // brightness 254
        EXPECT_EQ(value(d, 1014), 254);
        EXPECT_EQ(value(d, 1004), 254);
        EXPECT_EQ(value(d, 1006), 254);
        EXPECT_EQ(widget<qvhues::ColorSwatch>(d, "newColor")->color(), QColor(0, 254, 254));
        return press(d, QStringLiteral("control1"));
    });
    std::int32_t out = 0;
    dlg->get_OutputColor(&out);
    EXPECT_EQ(out, 0xFEFE00);
}

TEST_F(ColorDialogTest, DraggingTheBarBeyondItsEndsGivesZeroAndFull) {
    run(0x0000FF, IQVColorDlg::kWithoutPipette, [](QDialog& d) {
        auto* wheel = widget<HueWheel>(d, "hsbPicture");
        const QRect bar = wheel->barRect();
        QTest::mousePress(wheel, Qt::LeftButton, {}, bar.center());
        // The pointer ends 40 pixels below the bar. The drag goes on outside it and the brightness
        // is held at 0, which makes all three RGB values 0.
        QTest::mouseMove(wheel, QPoint(bar.center().x(), bar.bottom() + 40));
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.bottom() + 40));
        EXPECT_EQ(value(d, 1014), 0);
        EXPECT_EQ(value(d, 1002), 0);
        QTest::mousePress(wheel, Qt::LeftButton, {}, bar.center());
        // Now the pointer leaves at the top. Three pixels beyond the end still give 255 and
        // nothing higher.
        QTest::mouseMove(wheel, QPoint(bar.center().x(), bar.top() - 3));
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.top() - 3));
        EXPECT_EQ(value(d, 1014), 255);
        EXPECT_EQ(value(d, 1002), 255);
        return press(d, QStringLiteral("control2"));
    });
}

TEST_F(ColorDialogTest, ClickingTheWheelSetsHueAndSaturation) {
    // White starts with saturation 0 and brightness 255, so the click below has to supply both hue
    // and saturation.
    run(0xFFFFFF, IQVColorDlg::kWithoutPipette, [](QDialog& d) {
        auto* wheel = widget<HueWheel>(d, "hsbPicture");
        const QPoint c = wheel->wheelRect().topLeft() + HueWheel::kCentre;
        // Straight up at half the radius: hue 90, saturation 127.
        QTest::mouseClick(wheel, Qt::LeftButton, {}, c + QPoint(0, -50));
        EXPECT_EQ(value(d, 1010), 90);
        // The full radius of 100 pixels stands for 255, so 50 pixels give 50 × 255 / 100 = 127.5,
        // truncated to 127.
        EXPECT_EQ(value(d, 1012), 127);
        EXPECT_EQ(value(d, 1002), 191);  // 128 + 127 × 30 / 60 (min 128)
        EXPECT_EQ(value(d, 1004), 255);
        EXPECT_EQ(value(d, 1006), 128);
        // Left of the centre, beyond the wheel: no drag starts.
        QTest::mouseClick(wheel, Qt::LeftButton, {}, c + QPoint(-100, -60));
        // The second click lies about 117 pixels from the centre, outside the radius of 100, so
        // the hue keeps its earlier value.
        EXPECT_EQ(value(d, 1010), 90);
        // Keys turn the hue and change the saturation.
        wheel->setFocus();
        // Right turns the hue by 1, from 90 to 91. Up with Shift raises the saturation by 10, from
        // 127 to 137.
        QTest::keyClick(wheel, Qt::Key_Right);
        QTest::keyClick(wheel, Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(value(d, 1010), 91);
        EXPECT_EQ(value(d, 1012), 137);
        return press(d, QStringLiteral("control2"));
    });
}

TEST_F(ColorDialogTest, CubeHandlesDragAlongTheirAxes) {
    run(0x000000, IQVColorDlg::kWithoutPipette, [](QDialog& d) {
        auto* cube = widget<RgbCube>(d, "rgbCube");
        const QPointF corner = RgbCube::corner();
        // All handles start at the corner: the press takes one of them; drag
        // the blue one from its own axis instead after raising it by keys.
        cube->setFocus();
        QTest::keyClick(cube, Qt::Key_B);
        QTest::keyClick(cube, Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(value(d, 1006), 10);
        // With blue at 10 its handle is 10 × 86 / 255, about 3.4 pixels, from the corner, while
        // red and green are still on it. That distance lets the press pick blue.
        const QPoint blue = cube->handle(RgbCube::Blue).toPoint();
        const QPointF end = corner + RgbCube::direction(RgbCube::Blue) * RgbCube::kAxisLength;
        QTest::mousePress(cube, Qt::LeftButton, {}, blue);
        QTest::mouseMove(cube, ((QPointF(blue) + end) / 2).toPoint());
        // The drag runs 20 pixels past the end of the axis; the component stops at 255 instead of
        // growing with the distance.
        QTest::mouseMove(cube, (end + RgbCube::direction(RgbCube::Blue) * 20).toPoint());
        QTest::mouseRelease(cube, Qt::LeftButton, {},
                            (end + RgbCube::direction(RgbCube::Blue) * 20).toPoint());
        EXPECT_EQ(value(d, 1006), 255);
        EXPECT_EQ(value(d, 1010), 240);
        // Pulled past the corner the component stops at 0.
        const QPoint now = cube->handle(RgbCube::Blue).toPoint();
        // The handle has moved with the component, so its position is asked for again before the
        // second press.
        QTest::mousePress(cube, Qt::LeftButton, {}, now);
        QTest::mouseMove(cube, (corner - RgbCube::direction(RgbCube::Blue) * 30).toPoint());
        QTest::mouseRelease(cube, Qt::LeftButton, {},
                            (corner - RgbCube::direction(RgbCube::Blue) * 30).toPoint());
        EXPECT_EQ(value(d, 1006), 0);
        return press(d, QStringLiteral("control2"));
    });
}

TEST_F(ColorDialogTest, PipetteEndsWithOneAndMinusOneAsColour) {
    const auto result = run(0x3366CC, IQVColorDlg::kWithPipette, [](QDialog& d) {
        auto* pipette = d.findChild<QPushButton*>(QStringLiteral("pipette"));
        EXPECT_TRUE(pipette && pipette->isVisible());
        d.grab().save(shots() + QStringLiteral("/qvhues-130-type1.png"));
        return press(d, QStringLiteral("pipette"));
    });
    // The pipette ends the dialog with the same result as OK. A caller tells the two apart by the
    // output colour, which is kPipette and not the input.
    EXPECT_EQ(result, IQVColorDlg::kOk);
    std::int32_t out = 0;
    dlg->get_OutputColor(&out);
    EXPECT_EQ(out, IQVColorDlg::kPipette);
}

TEST_F(ColorDialogTest, CancelAndEscapeKeepTheOutput) {
    // A first run ended with OK puts a known colour into the output, which the cancelled runs
    // below must leave alone.
    run(0x112233, IQVColorDlg::kWithoutPipette,
        [](QDialog& d) { return press(d, QStringLiteral("control1")); });
    for (bool escape : {false, true}) {
        const auto result = run(0x445566, IQVColorDlg::kWithoutPipette, [&](QDialog& d) {
            // Red is changed before leaving, so an edit that slipped through would give 0x445507,
            // and an input copied to the output 0x445566. Both differ from the expected 0x112233.
            type(d, 1002, QStringLiteral("7"));
            if (escape) {
                QTest::keyClick(&d, Qt::Key_Escape);
                return d.result();
            }
            return press(d, QStringLiteral("control2"));
        });
        EXPECT_EQ(result, IQVColorDlg::kCancel);
        std::int32_t out = 0;
        dlg->get_OutputColor(&out);
        EXPECT_EQ(out, 0x112233);
    }
}

}  // namespace
