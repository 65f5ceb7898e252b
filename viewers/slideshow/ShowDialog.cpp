/*
 * Paints the show and passes input on, while ShowRun decides what happens next. The first show
 * event queues startShow(), which creates the run and connects its signals. A picture arrives
 * through present(), is blended by timer ticks in stepTransition() if a transition is wanted, and
 * endTransition() then reports back so that the run can go on. The run's end leads to ended(),
 * which closes the dialog with the matching result.
 */
#include "ShowDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "Beeper.h"
#include "ScreenSaverInhibit.h"
#include "Transition.h"
#include "platformui/DialogStrip.h"

namespace qv::slideshow {

namespace {

constexpr int kStripWidth = 20;
constexpr int kButtonBand = 20;  // the band under the canvas that holds the buttons
constexpr int kBeepMs = 500;
constexpr int kFrameMs = 15;
const QColor kStripColor(255, 255, 0);

QPushButton* makeButton(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("control%1").arg(id));
    button->setAccessibleName(text);
    button->setFocusPolicy(Qt::NoFocus);  // Enter and Escape belong to the show
    return button;
}

}  // namespace

ShowDialog::ShowDialog(Options options, QWidget* parent)
    : QDialog(parent), options_(std::move(options)), beeper_(std::make_unique<Beeper>()) {
    setObjectName(QStringLiteral("qvslideshow-show"));
    setWindowTitle(QCoreApplication::translate("SlideshowShow", "Diashow"));
    setProperty("qvDefaultResult", QDialog::Rejected);
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);

    ok_ = makeButton(QCoreApplication::translate("SlideshowShow", "OK"), 1, this);
    ok_->hide();
    next_ = makeButton(
        QCoreApplication::translate("SlideshowShow", "Weiter zum nächsten Bild (Enter-Taste)"), 201,
        this);
    cancel_ = makeButton(QCoreApplication::translate("SlideshowShow", "Show abbrechen (ESC-Taste)"),
                         2, this);
    // Under automatic advance the buttons are hidden, and canvasRectFor() gives their band to the
    // canvas.
    if (options_.settings.autoAdvance) {
        next_->hide();
        cancel_->hide();
    }
    connect(ok_, &QPushButton::clicked, this, [this] { ended(ShowRun::Outcome::Finished); });
    connect(next_, &QPushButton::clicked, this, &ShowDialog::nextPicture);
    connect(cancel_, &QPushButton::clicked, this, &ShowDialog::cancelShow);

    transitionTimer_.setInterval(kFrameMs);
    connect(&transitionTimer_, &QTimer::timeout, this, &ShowDialog::stepTransition);
}

ShowDialog::~ShowDialog() = default;

// The strip is taken off the width and, without automatic advance, the button band off the height:
// a 1920 x 1080 window gives a canvas of 1900 x 1060 at x = 20, or 1900 x 1080 with automatic
// advance. Windows smaller than that give zero, not negative sizes.
QRect ShowDialog::canvasRectFor(const QSize& client, bool autoAdvance) {
    const int height = autoAdvance ? client.height() : client.height() - kButtonBand;
    return QRect(kStripWidth, 0, std::max(0, client.width() - kStripWidth), std::max(0, height));
}

QRect ShowDialog::canvasRect() const {
    return canvasRectFor(size(), options_.settings.autoAdvance);
}

int ShowDialog::beepsRequested() const {
    return beeper_->requested();
}

void ShowDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog that is hidden and shown again gets another show event; the flag keeps it from
    // starting a second run.
    if (!started_) {
        started_ = true;
        // Once the window has its full size.
        QTimer::singleShot(0, this, &ShowDialog::startShow);
    }
}

void ShowDialog::startShow() {
    inhibit_ = std::make_unique<ScreenSaverInhibit>(
        QCoreApplication::translate("SlideshowShow", "Diashow"));
    // A scheduler from the options stays the caller's. The dialog's own is declared before run_,
    // so it is destroyed after the run that refers to it.
    Scheduler* scheduler = options_.scheduler;
    if (!scheduler) {
        timerScheduler_ = std::make_unique<TimerScheduler>();
        scheduler = timerScheduler_.get();
    }
    SlideSource source = options_.source ? options_.source : SlideSource(&prepareSlideAsync);
    // The canvas size is read once here, so every slide of this run is composed for the size the
    // window has now.
    run_ = std::make_unique<ShowRun>(options_.folder, options_.patterns, options_.settings,
                                     canvasRect().size(), *scheduler, std::move(source));
    connect(run_.get(), &ShowRun::present, this, &ShowDialog::present);
    connect(run_.get(), &ShowRun::beep, this, [this](int hz) { beeper_->beep(hz, kBeepMs); });
    connect(run_.get(), &ShowRun::loadFailed, this, [this](const QString& path, const QString&) {
        if (options_.reportLoadError) {
            options_.reportLoadError(path);
        }
    });
    connect(run_.get(), &ShowRun::ended, this, &ShowDialog::ended);
    layoutButtons();
    setFocus();
    // Starting comes last because start() can emit at once: a beep for the first picture, or the
    // end of the show for an empty folder.
    run_->start();
}

void ShowDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutButtons();
}

void ShowDialog::layoutButtons() {
    const int y = height() - cancel_->sizeHint().height();
    cancel_->resize(cancel_->sizeHint());
    cancel_->move(kStripWidth, y);
    next_->resize(next_->sizeHint());
    next_->move(width() - next_->width(), height() - next_->height());
}

void ShowDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(QRect(0, 0, kStripWidth, height()), kStripColor);
    const QImage strip = DialogStrip::picture(kStripColor);
    p.drawImage(0, height() - strip.height(), strip);
    if (!frame_.isNull()) {
        p.drawImage(canvasRect().topLeft(), frame_);
    }
}

// Either the timer takes over and blends from the current frame to the new canvas, or the canvas
// appears at once. A transition that was asked for but has no effect or no duration must still be
// reported as ended, since the run waits for transitionDone() before it prepares the next picture.
void ShowDialog::present(const QImage& canvas, bool withTransition) {
    if (withTransition && isTransitionEffect(options_.settings.effect) &&
        options_.transitionMs > 0) {
        from_ = frame_;
        to_ = canvas;
        transitionClock_.start();
        transitionTimer_.start();
        stepTransition();
        return;
    }
    frame_ = canvas;
    update(canvasRect());
    if (withTransition) {
        endTransition();
    }
}

void ShowDialog::stepTransition() {
    // Progress comes from the clock and not from counting ticks: 300 ms into a 1000 ms transition
    // t is 0.3, however many ticks came through. Late ticks skip frames instead of making the
    // transition longer.
    const double t = double(transitionClock_.elapsed()) / options_.transitionMs;
    frame_ = transitionFrame(from_, to_, options_.settings.effect, t);
    update(canvasRect());
    if (t >= 1.0) {
        // The timer and both images are cleared before endTransition(), because a queued key
        // handled there can present the next picture and start a new transition that uses them.
        transitionTimer_.stop();
        from_ = QImage();
        to_ = QImage();
        endTransition();
    }
}

void ShowDialog::endTransition() {
    // The run has to leave its transition state first, as its next() ignores calls during a
    // transition. The queued key is then cleared before it is acted on, so a nested transition
    // cannot handle it again.
    if (run_) {
        run_->transitionDone();
    }
    if (queuedKey_) {
        const int key = *queuedKey_;
        queuedKey_.reset();
        if (key == Qt::Key_Escape) {
            cancelShow();
        } else {
            nextPicture();
        }
    }
}

void ShowDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Escape is kept from QDialog, which would reject the dialog without telling the run.
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    if (isTransitionRunning()) {
        // One key is remembered, and a later one replaces it: Escape followed by Enter leaves
        // Enter. Both Enter keys are stored as Key_Return.
        queuedKey_ = key == Qt::Key_Escape ? Qt::Key_Escape : Qt::Key_Return;
        return;
    }
    if (key == Qt::Key_Escape) {
        cancelShow();
    } else {
        nextPicture();
    }
}

void ShowDialog::nextPicture() {
    if (run_) {
        run_->next();
    }
}

void ShowDialog::cancelShow() {
    if (run_) {
        run_->cancel();
    } else {
        // Before startShow() has run there is no run to cancel, so the dialog closes directly.
        ended(ShowRun::Outcome::Cancelled);
    }
}

void ShowDialog::ended(ShowRun::Outcome outcome) {
    transitionTimer_.stop();
    inhibit_.reset();
    done(outcome == ShowRun::Outcome::Finished ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace qv::slideshow
