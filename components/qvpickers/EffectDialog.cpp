/*
 * Builds a dialog that tries an image effect on a scaled version of the picture. The constructor
 * resamples the picture into prepared_, shows it in two windows and creates a scroll bar and a
 * number field for each row of parameters(). Moving one control only updates its partner; the
 * effect runs when the preview button calls preview(), which packs the fields with
 * parameterBlock() and passes them to the effect component. prepared_ is the common starting
 * point: a preview works on a copy of it, and both resetPreview() and a failed preview show it
 * again.
 */
#include "EffectDialog.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "bitmapwindow/BitmapWindow.h"
#include "interfaces/IImageEffect.h"
#include "platform/Components.h"
#include "platformui/ClampedSpinBox.h"
#include "platformui/DialogStrip.h"
#include "platformui/WaitCursor.h"

namespace qvpickers {
namespace {

constexpr int kPreviewSide = 200;

}  // namespace

// The row order is the index used by value(), scrolls_, edits_ and the grid, so swapping rows
// would swap the fields inside parameterBlock(). Labels are only marked for translation here and
// translated where the widgets are made. The edit ids of the brightness table run against the
// rows: 1309 belongs to row 0 and 1308 to row 1.
const std::array<EffectDialog::Parameter, 2>& EffectDialog::parameters(Kind kind) {
    static const std::array<Parameter, 2> kBrightness = {{
        {1306, 1309, QT_TRANSLATE_NOOP("EffectDialog", "Helligkeitswert (-100 bis 100)"), -100, 100,
         30},
        {1307, 1308, QT_TRANSLATE_NOOP("EffectDialog", "Randfaktor (10 bis 98)"), 10, 98, 90},
    }};
    static const std::array<Parameter, 2> kMotion = {{
        {210, 212, QT_TRANSLATE_NOOP("EffectDialog", "Geschwindigkeit (0-100)"), 0, 100, 20},
        {211, 213, QT_TRANSLATE_NOOP("EffectDialog", "Winkel (0°-180°)"), 0, 180, 0},
    }};
    return kind == Kind::BrightnessDevignetting ? kBrightness : kMotion;
}

EffectDialog::EffectDialog(Kind kind, const qv::Bitmap& picture, QWidget* parent)
    : QDialog(parent), kind_(kind) {
    const bool brightness = kind == Kind::BrightnessDevignetting;
    setObjectName(brightness ? QStringLiteral("qvpickers-601") : QStringLiteral("qvpickers-1312"));
    setWindowTitle(brightness
                       ? QCoreApplication::translate("EffectDialog", "Hellligkeitsdevignettierung")
                       : QCoreApplication::translate("EffectDialog", "Bewegungsunschärfe"));
    setModal(true);
    // Closing this dialog must not end the application, even if it is the last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setProperty("qvDefaultResult", 1);

    // The picture reduced (resampled) so that its longer side is 200 pixels.
    const int longer = std::max(picture.width(), picture.height());
    // The same factor serves both sides, so the proportions stay: 1600 x 800 gives 0.125 and a
    // picture of 200 x 100. A picture smaller than 200 is enlarged, 100 x 50 with factor 2.
    factor_ = double(kPreviewSide) / longer;
    // The lower bound of 1 keeps very flat pictures from losing a side: at 1600 x 4 the height
    // would be 0.5, cut to 0.
    prepared_ = picture.resized(std::max(1, int(picture.width() * factor_)),
                                std::max(1, int(picture.height() * factor_)), qv::kSizeResample);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new qv::DialogStrip(QColor(247, 181, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 12, 16, 12);
    body->setSpacing(10);
    root->addLayout(body, 1);

    auto* windows = new QHBoxLayout;
    windows->setSpacing(50);
    // The preview comes first and so stands in the left column.
    for (bool isPreview : {true, false}) {
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        const QString caption =
            isPreview ? QCoreApplication::translate("EffectDialog", "Vorschau der Änderungen")
                      : QCoreApplication::translate("EffectDialog", "Originalbild");
        auto* label = new QLabel(caption, this);
        auto* window = new qv::BitmapWindow(this);
        window->setObjectName(isPreview ? QStringLiteral("previewWindow")
                                        : QStringLiteral("originalWindow"));
        window->setAccessibleName(caption);
        window->setFrameShape(QFrame::StyledPanel);
        window->setBackground(palette().color(QPalette::Mid));
        // The frame is added on both sides so that the inner area is exactly 200 pixels; a frame
        // width of 1 gives 202. The frame shape has to be set before this, because the width
        // depends on it.
        window->setFixedSize(kPreviewSide + 2 * window->frameWidth(),
                             kPreviewSide + 2 * window->frameWidth());
        window->setBitmap(prepared_);
        window->setZoomMode(qv::BitmapWindow::ZoomMode::Fit);
        label->setBuddy(window);
        column->addWidget(label);
        column->addWidget(window);
        windows->addLayout(column);
        (isPreview ? previewWindow_ : originalWindow_) = window;
    }
    windows->addStretch(1);
    body->addLayout(windows);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < 2; ++i) {
        const Parameter& p = parameters(kind)[std::size_t(i)];
        auto* label = new QLabel(QCoreApplication::translate("EffectDialog", p.label), this);
        auto* scroll = new QScrollBar(Qt::Horizontal, this);
        scroll->setObjectName(QStringLiteral("control%1").arg(p.scrollId));
        scroll->setAccessibleName(QCoreApplication::translate("EffectDialog", p.label));
        // The range is set before the value because Qt holds a value to the range in force, which
        // is 0 to 99 by default. The number field below follows the same order.
        scroll->setRange(p.min, p.max);
        scroll->setSingleStep(5);
        scroll->setPageStep(15);
        scroll->setValue(p.initial);
        scroll->setFocusPolicy(Qt::StrongFocus);
        scroll->setMinimumWidth(220);
        auto* edit = new qv::ClampedSpinBox(this);
        edit->setObjectName(QStringLiteral("control%1").arg(p.editId));
        edit->setAccessibleName(QCoreApplication::translate("EffectDialog", p.label));
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setRange(p.min, p.max);
        edit->setValue(p.initial);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(56);
        label->setBuddy(edit);
        grid->addWidget(label, i, 0);
        grid->addWidget(scroll, i, 1);
        grid->addWidget(edit, i, 2);
        // The two controls mirror each other. Blocking the partner's signals ends the exchange
        // after one step: scrolling to 45 writes 45 into the field without the field setting the
        // scroll bar again. It also means that a listener on the field's valueChanged hears
        // nothing when the scroll bar moves.
        connect(scroll, &QScrollBar::valueChanged, edit, [edit](int v) {
            const QSignalBlocker block(edit);
            edit->setValue(v);
        });
        connect(edit, &QSpinBox::valueChanged, scroll, [scroll](int v) {
            const QSignalBlocker block(scroll);
            scroll->setValue(v);
        });
        scrolls_[std::size_t(i)] = scroll;
        edits_[std::size_t(i)] = edit;
    }
    body->addLayout(grid);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->hide();
    body->addWidget(status_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // The ids name the widgets and select the action below; 1 and 2 are also the results passed to
    // done().
    const struct {
        int id;
        const char* text;
    } kButtons[] = {{1310, QT_TRANSLATE_NOOP("EffectDialog", "&Vorschau")},
                    {1311, QT_TRANSLATE_NOOP("EffectDialog", "&Reset")},
                    {1, QT_TRANSLATE_NOOP("EffectDialog", "Ü&bernehmen")},
                    {2, QT_TRANSLATE_NOOP("EffectDialog", "&Abbruch")}};
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(QCoreApplication::translate("EffectDialog", b.text), this);
        button->setObjectName(QStringLiteral("control%1").arg(b.id));
        button->setMinimumWidth(96);
        // A button in a dialog is auto-default by itself and would take over Enter when focused;
        // switching that off leaves Enter with button 1.
        button->setAutoDefault(false);
        if (b.id == 1) button->setDefault(true);
        // The stretch goes in before its button. The one with factor 1 takes the spare width, so
        // preview and reset stay left while accept and cancel move right.
        if (b.id == 1311) buttons->addStretch(0);
        if (b.id == 1) buttons->addStretch(1);
        buttons->addWidget(button);
        switch (b.id) {
            case 1310:
                connect(button, &QPushButton::clicked, this, &EffectDialog::preview);
                break;
            case 1311:
                connect(button, &QPushButton::clicked, this, &EffectDialog::resetPreview);
                break;
            default:
                // The id is captured by value, since the button table is gone once the constructor
                // returns.
                connect(button, &QPushButton::clicked, this, [this, id = b.id] { done(id); });
        }
    }
    body->addLayout(buttons);
    edits_[0]->setFocus();
}

EffectDialog::~EffectDialog() = default;

// An index outside the two rows is held to the nearest one, so -1 reads row 0 and 5 reads row 1.
int EffectDialog::value(int index) const {
    // A number still being typed (below the range, waiting for digits) counts
    // as held to the range.
    QSpinBox* edit = edits_[std::size_t(std::clamp(index, 0, 1))];
    // Committing the typed text can emit valueChanged and thereby move the scroll bar, although
    // this method is const.
    edit->interpretText();
    return edit->value();
}

std::uint32_t EffectDialog::effectNumber() const {
    return kind_ == Kind::BrightnessDevignetting ? IImageEffect::kBrightnessDevignetting
                                                 : IImageEffect::kMotionBlur;
}

// The layout of the bytes depends on the kind, so the block is only meaningful together with
// effectNumber(). memcpy copies the whole structure unchecked: a structure larger than 16 bytes
// would overrun the array, and bytes a smaller one leaves stay zero.
std::array<std::uint8_t, 16> EffectDialog::parameterBlock() const {
    std::array<std::uint8_t, 16> bytes{};
    if (kind_ == Kind::BrightnessDevignetting) {
        // The border factor is entered in percent and passed as a fraction, 90 becoming 0.9; the
        // brightness goes through unscaled.
        const ImageEffectBrightnessDevignetting block{double(value(0)), value(1) / 100.0};
        std::memcpy(bytes.data(), &block, sizeof block);
    } else {
        // The speed scaled to the preview (truncated, at least 2), the angle as it is.
        const int speed = std::max(2, int(value(0) * factor_));
        // With a factor of 0.125 a speed of 100 gives 12.5 and is passed as 12, while 10 gives
        // 1.25 and is raised to 2. Even speed 0 is passed as 2. value(0) still returns the
        // unscaled speed.
        const ImageEffectMotionBlur block{speed, 0, double(value(1))};
        std::memcpy(bytes.data(), &block, sizeof block);
    }
    return bytes;
}

const qv::Bitmap& EffectDialog::previewPicture() const {
    return previewWindow_->bitmap();
}

// Each call starts again from prepared_, so repeated previews do not add up. The steps form a
// chain on hr: the first failure skips the rest and leads to the message below.
void EffectDialog::preview() {
    const qv::WaitCursor wait;
    qv::Bitmap work = prepared_.copy();
    qv::ComPtr<IImageEffect> effect;
    qv::HRESULT hr = qv::Components::create(IImageEffect::kClsid, effect);
    // Kept in a local variable because the component receives a pointer into it; it lives until
    // after Apply.
    const auto block = parameterBlock();
    std::int32_t applied = 0;
    if (qv::succeeded(hr)) hr = effect->SetBitmap(&work);
    if (qv::succeeded(hr)) hr = effect->SetParameters(effectNumber(), block.data());
    if (qv::succeeded(hr)) hr = effect->SelectEffect(effectNumber());
    if (qv::succeeded(hr)) hr = effect->Apply(0, &applied);
    // Our reference to the component, which was given the address of work, is dropped before
    // either outcome is handled.
    effect = {};
    if (qv::failed(hr)) {
        status_->setText(
            QCoreApplication::translate("EffectDialog",
                                        "Die Vorschau ist nicht möglich: die Effektkomponente "
                                        "fehlt oder hat den Effekt abgelehnt."));
        status_->show();
        // Drops the result of an earlier preview too, so that an old picture does not stand beside
        // the failure message.
        previewWindow_->setBitmap(prepared_);
        return;
    }
    status_->hide();
    previewWindow_->setBitmap(work);
}

// Only the picture goes back; the fields keep their values, and the next preview uses them.
void EffectDialog::resetPreview() {
    previewWindow_->setBitmap(prepared_);
    previewWindow_->repaintPicture();
}

}  // namespace qvpickers
