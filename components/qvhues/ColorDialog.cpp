/*
 * Builds the colour chooser in its constructor and holds the chosen colour in two forms, rgb_ and
 * hsb_, while it is open. An edit in the cube or an RGB field enters through setFromRgb, one in
 * the wheel or an HSB field through setFromHsb; each derives the other form and ends in showColor,
 * which writes both back into the controls. showColor uses the fields, pictures and new swatch
 * without a null check, so the input colour is loaded after all of them have been created. The
 * buttons end the dialog through done() with the number the caller reads.
 */
#include "ColorDialog.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ColorSwatch.h"
#include "HueWheel.h"
#include "RgbCube.h"
#include "platformui/ClampedSpinBox.h"
#include "platformui/DialogStrip.h"

namespace qvhues {
namespace {

// Each number becomes part of an object name in makeField ("control1002" for red), and field()
// finds the control again by that name.
constexpr int kRedId = 1002, kGreenId = 1004, kBlueId = 1006;
constexpr int kHueId = 1010, kSaturationId = 1012, kBrightnessId = 1014;

// A pipette drawn for the button: a slanted glass tube with a rubber bulb.
QIcon pipetteIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin in the middle and the axes turned by 45 degrees, the parts below can be
    // given as for an upright pipette: bulb from y = -14, tip down to y = 15. The turn puts the
    // bulb at the upper right and the tip at the lower left.
    p.translate(16, 16);
    p.rotate(45);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(QColor(200, 225, 245));
    p.drawRoundedRect(QRectF(-2.5, -4, 5, 15), 1.5, 1.5);        // tube
    p.drawPolygon(QPolygonF({{-1.5, 11}, {1.5, 11}, {0, 15}}));  // tip
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(-4, -14, 8, 10), 3.5, 3.5);  // bulb
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40, 160));
    // Lies inside the tube (3.2 of its 5 units wide) and has no outline; the alpha of 160 lets the
    // glass show through.
    p.drawRect(QRectF(-1.6, 4, 3.2, 6.5));  // colour drawn up
    return QIcon(pm);
}

QGroupBox* group(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setFlat(false);
    return box;
}

}  // namespace

ColorDialog::ColorDialog(std::uint32_t inputColor, bool withPipette, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("qvhues-130"));
    setWindowTitle(QCoreApplication::translate("CColorDialog", "choose color"));
    setModal(true);
    // Without this, closing the dialog as the last visible window could end the whole application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setProperty("qvDefaultResult", 1);

    auto* root = new QHBoxLayout(this);
    // No margin here, so that the strip touches the dialog's edges; the body layout brings its own
    // margin of 10.
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(8);
    root->addLayout(body, 1);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    body->addLayout(top);

    auto* rgbBox = group(QStringLiteral("RGB"), this);
    auto* rgbLayout = new QVBoxLayout(rgbBox);
    cube_ = new RgbCube(rgbBox);
    cube_->setObjectName(QStringLiteral("rgbCube"));
    rgbLayout->addWidget(cube_, 0, Qt::AlignCenter);
    top->addWidget(rgbBox);

    auto* hsbBox = group(QStringLiteral("HSB"), this);
    auto* hsbLayout = new QVBoxLayout(hsbBox);
    wheel_ = new HueWheel(hsbBox);
    wheel_->setObjectName(QStringLiteral("hsbPicture"));
    hsbLayout->addWidget(wheel_, 0, Qt::AlignCenter);
    top->addWidget(hsbBox);

    auto* side = new QVBoxLayout;
    side->setSpacing(8);
    top->addLayout(side);

    auto* rgbValues = group(QCoreApplication::translate("CColorDialog", "RGB values"), this);
    auto* rgbForm = new QFormLayout(rgbValues);
    red_ = makeField(kRedId, QCoreApplication::translate("CColorDialog", "red"), 255);
    green_ = makeField(kGreenId, QCoreApplication::translate("CColorDialog", "green"), 255);
    blue_ = makeField(kBlueId, QCoreApplication::translate("CColorDialog", "blue"), 255);
    rgbForm->addRow(QCoreApplication::translate("CColorDialog", "&red"), red_);
    rgbForm->addRow(QCoreApplication::translate("CColorDialog", "&green"), green_);
    rgbForm->addRow(QCoreApplication::translate("CColorDialog", "&blue"), blue_);
    side->addWidget(rgbValues);

    auto* hsbValues = group(QCoreApplication::translate("CColorDialog", "HSB values"), this);
    auto* hsbForm = new QFormLayout(hsbValues);
    hue_ = makeField(kHueId, QCoreApplication::translate("CColorDialog", "Hue"), 359);
    saturation_ =
        makeField(kSaturationId, QCoreApplication::translate("CColorDialog", "saturation"), 255);
    brightness_ =
        makeField(kBrightnessId, QCoreApplication::translate("CColorDialog", "brightness"), 255);
    hsbForm->addRow(QCoreApplication::translate("CColorDialog", "&Hue"), hue_);
    hsbForm->addRow(QCoreApplication::translate("CColorDialog", "&saturation"), saturation_);
    hsbForm->addRow(QCoreApplication::translate("CColorDialog", "b&rightness"), brightness_);
    side->addWidget(hsbValues);

    auto* swatches = new QHBoxLayout;
    swatches->setSpacing(8);
    // The pass with false comes first and puts the current colour before the new one; the
    // assignment at the end stores the swatch in the matching member.
    for (bool isNew : {false, true}) {
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        const QString caption = isNew
                                    ? QCoreApplication::translate("CColorDialog", "new color")
                                    : QCoreApplication::translate("CColorDialog", "current color");
        auto* label = new QLabel(caption, this);
        auto* swatch = new ColorSwatch(this);
        swatch->setAccessibleName(caption);
        swatch->setObjectName(isNew ? QStringLiteral("newColor") : QStringLiteral("currentColor"));
        label->setBuddy(swatch);
        column->addWidget(label);
        column->addWidget(swatch, 1);
        swatches->addLayout(column);
        (isNew ? new_ : current_) = swatch;
    }
    side->addLayout(swatches, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    pipetteButton_ = new QPushButton(pipetteIcon(),
                                     QCoreApplication::translate("CColorDialog", "pipette"), this);
    pipetteButton_->setObjectName(QCoreApplication::translate("CColorDialog", "pipette"));
    pipetteButton_->setIconSize(QSize(20, 20));
    pipetteButton_->setAccessibleName(QCoreApplication::translate("CColorDialog", "pipette"));
    pipetteButton_->setToolTip(
        QCoreApplication::translate("CColorDialog", "Pick the colour from the picture"));
    // An auto-default button takes Enter while it has the focus. Switched off, Enter goes to the
    // default button, OK, and the pipette needs a click or the space bar.
    pipetteButton_->setAutoDefault(false);
    // The button is created in both cases and just hidden, so the connection and the tab order
    // below need no special case.
    pipetteButton_->setVisible(withPipette);
    buttons->addWidget(pipetteButton_);
    buttons->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("CColorDialog", "OK"), this);
    ok->setObjectName(QStringLiteral("control1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("CColorDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("control2"));
    for (QPushButton* b : {ok, cancel}) {
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    body->addLayout(buttons);

    // The numbers are the dialog's own answers. 2 is neither QDialog::Accepted (1) nor
    // QDialog::Rejected (0), so cancelling emits finished(2) but not rejected().
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(pipetteButton_, &QPushButton::clicked, this, [this] {
        // Set before done(), since the answer 1 is the same as for OK and this flag alone tells
        // the two apart.
        pipette_ = true;
        done(1);
    });
    connect(wheel_, &HueWheel::hsbEdited, this, &ColorDialog::setFromHsb);
    connect(cube_, &RgbCube::rgbEdited, this, &ColorDialog::setFromRgb);
    // One changed field is enough to read all three: showColor keeps the other two in step with
    // rgb_, so they supply the unchanged components.
    const auto rgbField = [this](int) {
        setFromRgb({red_->value(), green_->value(), blue_->value()});
    };
    const auto hsbField = [this](int) {
        setFromHsb({hue_->value(), saturation_->value(), brightness_->value()});
    };
    for (QSpinBox* f : {red_, green_, blue_}) connect(f, &QSpinBox::valueChanged, this, rgbField);
    for (QSpinBox* f : {hue_, saturation_, brightness_})
        connect(f, &QSpinBox::valueChanged, this, hsbField);

    // The lowest byte is red: 0x0000FF gives (255, 0, 0). The current swatch is set here once and
    // stays as the reference, while setFromRgb fills everything that follows the new colour.
    const Rgb input = fromColorRef(inputColor & 0xFFFFFFu);
    current_->setColor(QColor(input.red, input.green, input.blue));
    setFromRgb(input);
    const QWidget* order[] = {cube_,       wheel_,      red_, green_, blue_,         hue_,
                              saturation_, brightness_, ok,   cancel, pipetteButton_};
    // Links each widget to its predecessor, hence the start at 1. The pipette comes last although
    // it stands before OK in the button row.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    ok->setFocus();
}

ColorDialog::~ColorDialog() = default;

// The dialog is just the first parent; adding the field to a form layout hands it to the group
// box. All components start at 0, and max is 255 except for the hue, which ends at 359.
QSpinBox* ColorDialog::makeField(int id, const QString& name, int max) {
    auto* f = new qv::ClampedSpinBox(this);
    f->setObjectName(QStringLiteral("control%1").arg(id));
    f->setAccessibleName(name);
    f->setRange(0, max);
    f->setMinimumWidth(64);
    f->setAlignment(Qt::AlignRight);
    return f;
}

// The search is recursive, so it reaches fields inside the group boxes. It gives null for an id
// without a spin box: field(1) finds nothing, because "control1" is the OK push button.
QSpinBox* ColorDialog::field(int controlId) const {
    return findChild<QSpinBox*>(QStringLiteral("control%1").arg(controlId));
}

void ColorDialog::setFromRgb(const Rgb& rgb) {
    rgb_ = rgb;
    hsb_ = rgbToHsb(rgb);
    showColor();
}

// The HSB values are kept as entered and not recomputed from rgb_, because the way back loses
// information. Saturation 100 at brightness 1 gives chroma 1 × 100 / 255 = 0 and so the grey (1,
// 1, 1), which would return as saturation 0 and make the field jump while the user edits it.
void ColorDialog::setFromHsb(const Hsb& hsb) {
    hsb_ = hsb;
    rgb_ = hsbToRgb(hsb);
    showColor();
}

void ColorDialog::showColor() {
    // The dialog's own changes do not reach the field handlers again.
    const QSignalBlocker b1(red_), b2(green_), b3(blue_), b4(hue_), b5(saturation_),
        b6(brightness_), b7(wheel_), b8(cube_);
    // A field that already shows the value is left alone, so the text being typed into it is not
    // rewritten.
    const auto set = [](QSpinBox* f, int v) {
        if (f->value() != v) f->setValue(v);
    };
    set(red_, rgb_.red);
    set(green_, rgb_.green);
    set(blue_, rgb_.blue);
    set(hue_, hsb_.hue);
    set(saturation_, hsb_.saturation);
    set(brightness_, hsb_.brightness);
    // If the wheel or the cube started the change, it already holds this colour and its setter
    // returns at once.
    wheel_->setHsb(hsb_);
    cube_->setRgb(rgb_);
    new_->setColor(QColor(rgb_.red, rgb_.green, rgb_.blue));
}

}  // namespace qvhues
