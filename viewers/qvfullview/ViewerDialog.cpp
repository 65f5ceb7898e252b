/*
 * Shows one picture over the whole screen, with zoom controls below it. displayViewer() builds the
 * dialog from the stored path and calls load() first; only if that returns true is the dialog run.
 * A plain picture goes straight to the bitmap window, while a sealed one passes through the
 * password prompt, the container check, decoding and then decryption by the sealer library. During
 * decryption a file-level pointer links the library's callback to the progress window.
 */
#include "ViewerDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "PasswordDialog.h"
#include "ProgressWindow.h"
#include "bitmapwindow/BitmapWindow.h"
#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"
#include "imaging/PeiContainer.h"
#include "interfaces/qvsealer.h"
#include "platform/PlainLibrary.h"
#include "platform/WinText.h"
#include "platformui/DialogStrip.h"
#include "platformui/MessageLayer.h"

namespace qv::fullview {

namespace {

constexpr int kStripWidth = 20;
const QColor kStripColor(255, 255, 0);
// One click makes 15 steps of 1.05, a factor of about 2.08: 100 % becomes roughly 208 %.
constexpr double kZoomStepFactor = 1.05;
constexpr int kZoomSteps = 15;
// Both limits are compared with the zoom before the click, not after it. At exactly 1600 % a click
// still enlarges, and at exactly 10 % it still shrinks.
constexpr double kLargestZoomToGrow = 1600.0;
constexpr double kSmallestZoomToShrink = 10.0;

// The path lives in a function-local static, so it is created on first use and keeps its value
// between the separate library calls.
QString& picturePath() {
    static QString path;
    return path;
}

// The progress window of the running unsealing, for the library's callback.
ProgressWindow* g_progress = nullptr;

// The callback type carries only the percentage and no context pointer, which is why the window is
// reached through g_progress. Without a window it returns 0, the same value as after a change.
std::int32_t progressCallback(double percent) {
    return g_progress ? g_progress->report(percent) : 0;
}

QPushButton* makeButton(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("control%1").arg(id));
    button->setAccessibleName(text);
    return button;
}

void wipe(QString& text) {
    text.fill(QChar(u' '));
    text.clear();
}

}  // namespace

void setPicturePath(const QString& path) {
    picturePath() = path;
}

// The dialog takes its own copy of the path. When load() returns false the viewer is never shown,
// so a cancelled password prompt leaves nothing on the screen.
void displayViewer() {
    ViewerDialog dialog(picturePath(), QApplication::activeWindow());
    if (dialog.load()) {
        MessageLayer::runModal(dialog);
    }
}

// Compares just the last four characters, so "holiday.PEI" counts as sealed. The name alone
// decides which way load() goes; the content is not looked at here.
bool ViewerDialog::isSealedName(const QString& path) {
    return path.right(4).compare(QLatin1String(".pei"), Qt::CaseInsensitive) == 0;
}

ViewerDialog::ViewerDialog(QString path, QWidget* parent)
    : QDialog(parent), path_(std::move(path)) {
    setObjectName(QStringLiteral("qvfullview-133"));
    setWindowTitle(QCoreApplication::translate("ViewerDialog", "Bildansicht"));
    setWindowFlag(Qt::FramelessWindowHint);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Uses the full screen geometry rather than the available one, so the frameless window
        // also covers the area of panels and task bars.
        setGeometry(screen->geometry());
    }
    window_ = new BitmapWindow(this);
    window_->setObjectName(QStringLiteral("qvfullview-picture"));
    window_->setAccessibleName(QCoreApplication::translate("ViewerDialog", "Bild"));
    window_->setTool(BitmapWindow::Tool::Pan);
    close_ = makeButton(QCoreApplication::translate("ViewerDialog", "Schließen"), 1, this);
    close_->setDefault(true);
    larger_ = makeButton(QCoreApplication::translate("ViewerDialog", "Größer +"), 1019, this);
    smaller_ = makeButton(QCoreApplication::translate("ViewerDialog", "Kleiner -"), 1020, this);
    whole_ = makeButton(QCoreApplication::translate("ViewerDialog", "Gesamtbild"), 1021, this);
    oneToOne_ = makeButton(QCoreApplication::translate("ViewerDialog", "1:1 Ansicht"), 1022, this);
    magnifier_ = new QCheckBox(QCoreApplication::translate("ViewerDialog", "Lupe"), this);
    magnifier_->setObjectName(QStringLiteral("control1023"));
    magnifier_->setAccessibleName(magnifier_->text());
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(larger_, &QPushButton::clicked, this, &ViewerDialog::zoomIn);
    connect(smaller_, &QPushButton::clicked, this, &ViewerDialog::zoomOut);
    connect(whole_, &QPushButton::clicked, this,
            [this] { window_->setZoomMode(BitmapWindow::ZoomMode::Fit); });
    connect(oneToOne_, &QPushButton::clicked, this,
            [this] { window_->setZoomMode(BitmapWindow::ZoomMode::OneToOne); });
    connect(magnifier_, &QCheckBox::toggled, this, [this](bool on) {
        window_->setTool(on ? BitmapWindow::Tool::Magnifier : BitmapWindow::Tool::Pan);
    });
    // A hidden widget receives its resize event only when it is shown, so the controls are placed
    // once here; resizeEvent() repeats this for later sizes.
    layoutControls();
}

ViewerDialog::~ViewerDialog() = default;

bool ViewerDialog::load() {
    if (isSealedName(path_)) {
        return openSealed();
    }
    Bitmap picture;
    LoadOptions options;
    options.bitsPerPixel = 24;
    if (ImageFile::load(path_, picture, options).ok()) {
        window_->setBitmap(picture);
    }
    window_->setZoomMode(BitmapWindow::ZoomMode::Fit);
    return true;  // a picture that does not load leaves the window empty
}

// Works in a fixed order: ask, read the container, check the password, decode, bind the library,
// decrypt. Each failure after the prompt shows a message and returns false, and the bitmap window
// receives the picture only at the very end, so a still encrypted image is not displayed.
bool ViewerDialog::openSealed() {
    PasswordDialog ask(this);
    if (MessageLayer::runModal(ask) != QDialog::Accepted) {
        return false;
    }
    QString password = ask.password();
    PeiContainer container;
    QByteArray bytes;
    PeiContainer::Result result = PeiContainer::readFile(path_, &container, &bytes);
    // The password is checked only if the container could be read. Any result other than Match,
    // from either call, ends in the same message below.
    if (result == PeiContainer::Match) {
        result = container.check(password);
    }
    if (result != PeiContainer::Match) {
        wipe(password);
        MessageLayer::messageBox(
            this,
            QCoreApplication::translate("ViewerDialog",
                                        "Sie haben ein falsches\nPasswort eingegeben !"),
            QStringLiteral("qvfullview"), MB_OK | MB_ICONERROR);
        return false;
    }
    Bitmap picture;
    // The image inside the container is complete and decodable, but its pixels are still
    // encrypted. Its decoded size must equal the one recorded in the container; a difference is
    // reported as damage, while a decoding failure shows the loader's own reason.
    const ImageStatus loaded = ImageFile::loadFromMemory(
        bytes.mid(container.pictureOffset, container.pictureLength), picture, LoadOptions{24});
    if (!loaded.ok() || picture.width() != container.width ||
        picture.height() != container.height) {
        wipe(password);
        MessageLayer::messageBox(
            this,
            loaded.ok() ? QCoreApplication::translate("ViewerDialog", "%1: the picture is damaged.")
                              .arg(path_)
                        : loaded.reason,
            QStringLiteral("qvfullview"), MB_OK | MB_ICONERROR);
        return false;
    }
    window_->setZoomMode(BitmapWindow::ZoomMode::Fit);

    PlainLibrary sealer;
    const bool bound = sealer.load(QStringLiteral("qvsealer.so"));
    auto setBitmap = reinterpret_cast<decltype(&QVSealer_SetBitmap)>(sealer.procAddress(1));
    auto setPassword = reinterpret_cast<decltype(&QVSealer_SetPassword)>(sealer.procAddress(2));
    auto decrypt = reinterpret_cast<decltype(&QVSealer_Decrypt)>(sealer.procAddress(3));
    auto setProgress = reinterpret_cast<decltype(&QVSealer_SetProgress)>(sealer.procAddress(6));
    // All four entry points are needed before anything is started, so one missing ordinal stops
    // the process in the same way as a library that does not load.
    if (!bound || !setBitmap || !setPassword || !decrypt || !setProgress) {
        wipe(password);
        MessageLayer::messageBox(
            this, QCoreApplication::translate("ViewerDialog", "qvsealer.so could not be loaded."),
            QStringLiteral("qvfullview"), MB_OK | MB_ICONERROR);
        return false;
    }
    {
        ProgressWindow progress(
            QCoreApplication::translate("ViewerDialog", "Entschlüsselung läuft..."),
            QApplication::activeWindow());
        progress.show();
        // A first report paints the window before the library makes its own first call.
        progress.report(1);
        g_progress = &progress;
        // The buffer is one byte longer than the 20 that may be copied, so the text always ends in
        // a zero byte. For an 8-byte password, replace() swaps 8 bytes for 8, leaving the size at
        // 21 and 13 zeros behind the text.
        QByteArray buffer(21, '\0');
        const std::optional<QByteArray> encoded = WinText::encode(password);
        buffer.replace(0, std::min<qsizetype>(20, encoded ? encoded->size() : 0),
                       encoded ? encoded->left(20) : QByteArray());
        // The library gets a pointer to the local picture and decrypts it in place, so picture
        // must outlive decrypt(). Bitmap, password and callback have to be set before that call.
        setBitmap(&picture);
        setPassword(buffer.constData());
        setProgress(&progressCallback);
        decrypt();
        buffer.fill('\0');
        // Cleared before the progress window is destroyed at the end of this block; the library
        // may still hold the callback, which then finds null and returns 0.
        g_progress = nullptr;
    }
    wipe(password);
    window_->setBitmap(picture);
    window_->setZoomMode(BitmapWindow::ZoomMode::Fit);
    return true;
}

void ViewerDialog::zoomIn() {
    if (window_->zoomPercent() <= kLargestZoomToGrow) {
        window_->setZoomFactor(kZoomStepFactor);
        window_->zoomIn(kZoomSteps);
    }
}

void ViewerDialog::zoomOut() {
    if (window_->zoomPercent() >= kSmallestZoomToShrink) {
        window_->setZoomFactor(kZoomStepFactor);
        window_->zoomOut(kZoomSteps);
    }
}

void ViewerDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutControls();
}

// Places the buttons from left to right at their preferred sizes, 2 pixels apart and 1 pixel above
// the bottom edge. It runs on every resize, so it must rely only on the current size and not on
// earlier positions.
void ViewerDialog::layoutControls() {
    const int bottom = height();
    int x = 22;
    for (QPushButton* button : {close_, larger_, smaller_, whole_, oneToOne_}) {
        button->resize(button->sizeHint());
        button->move(x, bottom - button->height() - 1);
        x += button->width() + 2;
    }
    magnifier_->resize(magnifier_->sizeHint());
    // After the loop x is 2 pixels past the last button; taking those off and adding 6 leaves a
    // gap of 6 before the check box.
    magnifier_->move(x - 2 + 6, bottom - magnifier_->height() - 1);
    // The picture leaves 21 pixels for the strip and 28 for the button row: at 1024x768 it gets
    // 1003x740. The lower bound of 0 prevents negative sizes in a very small window.
    window_->setGeometry(21, 0, std::max(0, width() - 21), std::max(0, height() - 28));
}

void ViewerDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // The plain yellow column fills the full height first; the strip picture is then drawn over
    // its lower end, whatever the window height.
    p.fillRect(QRect(0, 0, kStripWidth, height()), kStripColor);
    const QImage strip = DialogStrip::picture(kStripColor);
    p.drawImage(0, height() - strip.height(), strip);
}

}  // namespace qv::fullview
