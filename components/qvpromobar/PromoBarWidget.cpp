/*
 * Shows sponsor pictures, information text or buttons, and progress in one narrow column, and
 * reacts to clicks on the picture. After showing or resizing, startTimer_ waits, then makes the
 * first change and starts changeTimer_ for the later ones. changePicture sends a worker thread to
 * read a picture under paintingLock_; onPictureReady receives it on the interface thread and
 * builds the transition that frameTimer_ steps to its end. workerBusy_ and transition_ together
 * keep two changes from overlapping. setBkIndex selects both colours and layout, while button
 * commands and sponsor addresses reach the host window by method name, with no link to its class.
 */
#include "PromoBarWidget.h"

#include <QAction>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMediaPlayer>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolTip>

#include "BarButton.h"
#include "SponsorClick.h"
#include "imaging/Bitmap.h"
#include "interfaces/IAdvImgHolder.h"
#include "interfaces/IHtmlCtrl.h"
#include "interfaces/IQVVideoPlayer.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"
#include "platform/FileNames.h"
#include "platformui/MessageLayer.h"

namespace qvpromobar {

const char* const PromoBarWidget::kTooltip =
    "! Click here ! \r\nYou'll receive product information";

namespace {

// Red sits in the lowest byte, then green, then blue: 0x00028BDA gives (218, 139, 2).
QColor fromColorRef(std::uint32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The tip categories behind the browser's buttons 500 ... 508.
const char* const kTipCategories[] = {"Wissenswertes", "Empfehlungen", "Suchen",
                                      "Bilderwelt",    "Shopping",     "Unterhaltung",
                                      "Kommunikation", "Finanzen",     "Reisen"};

// The four buttons of layout 7 (commands 2125 ... 2128).
const char* const kSevenButtons[] = {"Neu", "Öffnen", "Speichern", "Drucken"};

constexpr int kPictureTop = 5;
constexpr int kPictureHeight = 190;

}  // namespace

PromoBarWidget::PromoBarWidget(QString programDir, IAdvImgHolder* holder,
                               std::shared_ptr<std::timed_mutex> paintingLock, QWidget* parent)
    : QWidget(parent),
      programDir_(std::move(programDir)),
      holder_(holder),
      paintingLock_(std::move(paintingLock)) {
    if (holder_) holder_->AddRef();
    setObjectName(QStringLiteral("qvpromobar"));
    setAccessibleName(QStringLiteral("Promotion"));
    setFixedWidth(kBarWidth);
    setMinimumHeight(480);
    // Without tracking, move events arrive only while a mouse button is pressed, and the tooltip
    // delay would not start on a plain hover.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    if (!programDir_.isEmpty()) {
        ini_ = SponsorIni::load(SponsorIni::pathIn(programDir_));
        if (holder_)
            holder_->SetAdvFileName(qv::FileNames::resolveNoCase(
                qv::FileNames::join(programDir_, QStringLiteral("qvdata/advimg.dat"))));
    }
    const QString section = QStringLiteral("ADVCLICK");
    // toInt gives 0 for text that is no number, and SponsorCycle raises such a value to 5000, so
    // an unreadable entry still yields a valid range.
    cycle_ = SponsorCycle(
        ini_.value(section, QStringLiteral("LASTIMAGE"), QStringLiteral("5000")).toInt(),
        ini_.value(section, QStringLiteral("IMAGEMAX"), QStringLiteral("5000")).toInt());

    info_ = new QTextEdit(this);
    info_->setObjectName(QStringLiteral("infoText"));
    info_->setAccessibleName(QStringLiteral("Information"));
    info_->setReadOnly(true);
    info_->setFrameShape(QFrame::NoFrame);
    info_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    info_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    info_->setFont(QFont(QStringLiteral("Verdana"), 9));

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(QStringLiteral("Fortschritt"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->hide();

    for (int i = 0; i < 4; ++i) {
        auto* b = new BarButton(2125 + i, QString::fromUtf8(kSevenButtons[i]), i + 1, this);
        connect(b, &QAbstractButton::clicked, this, [this, id = b->command()] { sendCommand(id); });
        b->hide();
        sevenButtons_.push_back(b);
    }
    for (int i = 0; i < 9; ++i) {
        auto* b = new BarButton(500 + i, QString::fromUtf8(kTipCategories[i]), i + 1, this);
        connect(b, &QAbstractButton::clicked, this, [this, id = b->command()] { sendCommand(id); });
        b->hide();
        tipButtons_.push_back(b);
    }

    startTimer_.setSingleShot(true);
    startTimer_.setInterval(kStartDelayMs);
    connect(&startTimer_, &QTimer::timeout, this, &PromoBarWidget::onStartTimer);
    changeTimer_.setInterval(kDefaultIntervalMs);
    connect(&changeTimer_, &QTimer::timeout, this, &PromoBarWidget::changePicture);
    frameTimer_.setInterval(Transition::kFrameDelayMs);
    connect(&frameTimer_, &QTimer::timeout, this, &PromoBarWidget::stepTransition);
    tooltipTimer_.setSingleShot(true);
    tooltipTimer_.setInterval(kTooltipDelayMs);
    connect(&tooltipTimer_, &QTimer::timeout, this, [this] {
        // The pointer may have left the picture during the delay, so its position is read again
        // when the timer fires.
        const QPoint local = mapFromGlobal(QCursor::pos());
        if (!pictureArea().contains(local)) return;
        QToolTip::showText(QCursor::pos(), QString::fromLatin1(kTooltip).remove(QLatin1Char('\r')),
                           this, pictureArea(), kTooltipShowMs);
    });

    // Both calls touch info_, progress_ and the buttons, so they must follow the creation of all
    // children.
    applyColours();
    layoutChildren();
}

// The worker reads through holder_ without a reference of its own, so it is joined before the
// release. The join must also precede the end of worker_, because destroying a joinable
// std::thread ends the program.
PromoBarWidget::~PromoBarWidget() {
    startTimer_.stop();
    changeTimer_.stop();
    frameTimer_.stop();
    tooltipTimer_.stop();
    joinWorker();
    if (soundPlayer_) soundPlayer_->stop();
    if (holder_) holder_->Release();
}

void PromoBarWidget::joinWorker() {
    if (worker_.joinable()) worker_.join();
}

// At the fixed width of 160 this is 150 by 190 pixels at (5, 5). Painting, hit tests, tooltip and
// the worker's target size take it from here, so they stay in step.
QRect PromoBarWidget::pictureArea() const {
    return QRect(5, kPictureTop, width() - 10, kPictureHeight);
}

void PromoBarWidget::showInfoText(const QString& text) {
    info_->setPlainText(text);
}

void PromoBarWidget::enableProgressBar(bool enable) {
    progressEnabled_ = enable;
    progress_->setVisible(enable);
}

void PromoBarWidget::setProgress(std::uint32_t pos) {
    progress_->setValue(int(std::min<std::uint32_t>(pos, 100)));
}

// Only stores the value; applyColours picks it up at the next setBkIndex and uses it for indexes
// 1, 5, 8 and 9. Set the colour before the index.
void PromoBarWidget::setTextColor(std::uint32_t colorRef) {
    textColorRef_ = colorRef;
}

void PromoBarWidget::setBkIndex(std::uint32_t index) {
    bkIndex_ = index;
    applyColours();
    layoutChildren();
    update();
}

// Bit i belongs to button i, lowest bit first: 5 (binary 0101) enables the first and third buttons
// and disables the others.
void PromoBarWidget::setButtonStatesSeven(std::uint32_t states) {
    for (std::size_t i = 0; i < sevenButtons_.size(); ++i)
        sevenButtons_[i]->setEnabled((states >> i) & 1u);
}

// The value is held between 100 ms and one day (86,400,000 ms), which fits the timer's int. On a
// visible bar the start delay then runs again before the new interval takes over.
void PromoBarWidget::setChangeInterval(std::uint32_t ms) {
    changeTimer_.setInterval(int(std::clamp<std::uint32_t>(ms, 100, 24u * 3600 * 1000)));
    update();
    restartStartTimer();
}

// Maps bkIndex_ to text and background colour and pushes both into the children. An index without
// a case leaves the two members alone, so after going from 3 to 7 the bar stays in the colours of
// 3.
void PromoBarWidget::applyColours() {
    const QColor own = fromColorRef(textColorRef_);
    const QColor grey(220, 220, 220);
    switch (bkIndex_) {
        case 0:
            infoText_ = grey;
            background_ = QColor(250, 215, 22);
            break;
        case 1:
            infoText_ = own;
            background_ = QColor(218, 139, 2);
            break;
        case 2:
            infoText_ = grey;
            background_ = QColor(247, 127, 0);
            break;
        case 3:
            infoText_ = grey;
            background_ = QColor(222, 79, 4);
            break;
        case 4:
            infoText_ = grey;
            background_ = QColor(95, 105, 196);
            break;
        case 5:
        case 8:
            infoText_ = own;
            background_ = QColor(207, 225, 8);
            break;
        case 9:
            infoText_ = own;
            background_ = QColor(229, 229, 229);
            break;
        default:
            break;  // 6, 7 and others keep the colours they have
    }
    QPalette palette = info_->palette();
    palette.setColor(QPalette::Base, background_);
    palette.setColor(QPalette::Text, infoText_);
    info_->setPalette(palette);
    for (BarButton* b : sevenButtons_) b->setFaceColor(background_);
    for (BarButton* b : tipButtons_) b->setFaceColor(background_);
}

void PromoBarWidget::layoutChildren() {
    const int w = width();
    const int h = height();
    progress_->setGeometry(3, h - 5 - 20, w - 6, 20);
    for (BarButton* b : sevenButtons_) b->hide();
    for (BarButton* b : tipButtons_) b->hide();
    if (bkIndex_ == 7) {
        info_->hide();
        // From 580 pixels up the buttons start at 215, 285, 355 and 425 and the last ends at 481;
        // in a lower bar the step is 42 and the last ends at 375.
        const bool tall = h >= 580;
        const int bh = tall ? 56 : 34;
        const int gap = tall ? 14 : 8;
        for (std::size_t i = 0; i < sevenButtons_.size(); ++i) {
            sevenButtons_[i]->setGeometry(10, 215 + int(i) * (bh + gap), w - 20, bh);
            sevenButtons_[i]->show();
        }
    } else if (bkIndex_ == 8) {
        info_->hide();
        // Two groups, from 200 and from 350 pixels down, 30 pixels apart.
        for (std::size_t i = 0; i < tipButtons_.size(); ++i) {
            const int y = i < 4 ? 200 + int(i) * 30 : 350 + int(i - 4) * 30;
            tipButtons_[i]->setGeometry(10, y, w - 20, 26);
            tipButtons_[i]->show();
        }
    } else {
        info_->setGeometry(5, 210, w - 40, std::max(0, h - 250));
        info_->show();
    }
}

void PromoBarWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
    // paintEvent draws current_ unscaled, so a picture of another size is dropped and the logo is
    // shown until the next change.
    if (!current_.isNull() && current_.size() != pictureArea().size()) current_ = QImage();
    restartStartTimer();
}

void PromoBarWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (window() != watchedWindow_) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    restartStartTimer();
}

// No new change starts while hidden. frameTimer_ keeps running, so a transition already under way
// finishes and still sends pictureShown.
void PromoBarWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    startTimer_.stop();
    changeTimer_.stop();
}

bool PromoBarWidget::eventFilter(QObject* watched, QEvent* event) {
    // The window comes back from being minimised or covered: start again.
    if (watched == watchedWindow_ &&
        (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Expose) &&
        isVisible())
        restartStartTimer();
    return QWidget::eventFilter(watched, event);
}

// Starting a running timer begins its delay anew, so a burst of resizes leads to a single change
// 2000 ms after the last one. changeTimer_ stops meanwhile and is started again by onStartTimer.
void PromoBarWidget::restartStartTimer() {
    if (!isVisible()) return;
    changeTimer_.stop();
    startTimer_.start();
}

void PromoBarWidget::onStartTimer() {
    changePicture();
    changeTimer_.start();
}

// Counters, size and colour are read here on the interface thread and go to the worker as copies,
// so it needs no access to members that painting and the timers use.
void PromoBarWidget::changePicture() {
    // One change at a time: a change that falls into the last one is left out.
    if (!holder_ || workerBusy_.load() || transition_) return;
    // The last thread has posted its result but was not joined; assigning to a joinable
    // std::thread would end the program.
    joinWorker();
    const SponsorCycle::Change change = cycle_.next();
    const QSize area = pictureArea().size();
    const QColor fill = background_;
    workerBusy_ = true;
    IAdvImgHolder* holder = holder_;
    auto lock = paintingLock_;
    worker_ = std::thread([this, holder, lock, change, area, fill] {
        QImage scaled;
        {
            std::lock_guard guard(*lock);
            qv::Bitmap picture;
            if (holder->GetImage(change.picture, &picture) == qv::S_OK && picture.isAllocated() &&
                !area.isEmpty()) {
                // The picture keeps its proportions and is centred on the fill colour: 300 by 200
                // in an area of 150 by 190 becomes 150 by 100, with 45 pixels free above and
                // below.
                const QImage fitted =
                    picture.image().scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                scaled = QImage(area, QImage::Format_RGB32);
                scaled.fill(fill);
                QPainter p(&scaled);
                p.drawImage((area.width() - fitted.width()) / 2,
                            (area.height() - fitted.height()) / 2, fitted);
            }
        }
        // Queued on the widget, the lambda runs in the interface thread, where transition_ and the
        // timers may be touched. It is posted for a failed read too, since otherwise workerBusy_
        // would stay set and no change could follow.
        QMetaObject::invokeMethod(
            this,
            [this, change, scaled] {
                workerBusy_ = false;
                onPictureReady(change.picture, change.transition, scaled);
            },
            Qt::QueuedConnection);
    });
}

// A null image, from a failed read, leaves the display as it is and transition_ empty, so the next
// timer tick can start another change.
void PromoBarWidget::onPictureReady(quint32 picture, qint32 transition, QImage image) {
    // The worker is not joined here: it may still be on its way out, and the
    // interface thread never waits for it. The next change (seconds later) or
    // the destructor joins it.
    if (image.isNull()) return;
    QImage from = current_.isNull() ? logoPicture(image.size()) : current_;
    if (from.size() != image.size()) from = from.scaled(image.size());
    transition_ = std::make_unique<Transition>(std::move(from), image, transition);
    transitionPicture_ = picture;
    transitionNumber_ = transition;
    step_ = 0;
    frameTimer_.start();
}

void PromoBarWidget::stepTransition() {
    if (!transition_) {
        frameTimer_.stop();
        return;
    }
    ++step_;
    // The last step takes over the target picture and drops transition_, which lets changePicture
    // work again. Both happen before the signal, so a receiver already sees the new currentPicture
    // and transitionRunning as false.
    if (step_ >= Transition::kSteps) {
        current_ = transition_->to();
        transition_.reset();
        frameTimer_.stop();
        emit pictureShown(transitionPicture_, transitionNumber_);
    }
    repaint(pictureArea());
}

// Fills the picture area while current_ is null and is the starting image of the first transition.
// Its measures follow the size: at 150 by 190 the font sizes are 21 and 10 pixels.
QImage PromoBarWidget::logoPicture(QSize size) const {
    QImage logo(size, QImage::Format_RGB32);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, background_.lighter(150));
    g.setColorAt(1, background_.darker(115));
    p.fillRect(logo.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(size.width() * 0.5, size.height() * 0.42), size.width() * 0.36,
                  size.width() * 0.36);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(10, size.width() / 7));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(60, 40, 10));
    p.drawText(QRect(0, 0, size.width(), int(size.height() * 0.84)), Qt::AlignCenter,
               QStringLiteral("lumetrion"));
    font.setPixelSize(std::max(8, size.width() / 14));
    font.setBold(false);
    p.setFont(font);
    p.drawText(
        QRect(0, int(size.height() * 0.62), size.width(), size.height() / 4), Qt::AlignCenter,
        QCoreApplication::translate("qvpromobar::PromoBarWidget", "Ideen für Karten & Etiketten"));
    return logo;
}

void PromoBarWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, background_.lighter(125));
    g.setColorAt(1, background_.darker(110));
    p.fillRect(rect(), g);
    const QRect area = pictureArea();
    p.save();
    p.translate(area.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), area.size()));
    if (transition_) {
        transition_->paint(p, step_);
    } else if (!current_.isNull()) {
        p.drawImage(0, 0, current_);
    } else {
        p.drawImage(0, 0, logoPicture(area.size()));
    }
    p.restore();
    p.setPen(background_.darker(150));
    // drawRect reaches one pixel beyond the width given: (4, 4, 151, 191) outlines columns 4 to
    // 155, just outside the picture's 5 to 154.
    p.drawRect(area.adjusted(-1, -1, 0, 0));
    p.setPen(background_.darker(130));
    p.drawLine(0, 0, 0, height());
}

void PromoBarWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pictureArea().contains(event->position().toPoint())) {
        clickPicture();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PromoBarWidget::mouseMoveEvent(QMouseEvent* event) {
    if (pictureArea().contains(event->position().toPoint())) {
        // Each move restarts the delay, so the tooltip appears once the pointer has rested for 300
        // ms.
        if (!QToolTip::isVisible()) tooltipTimer_.start();
    } else {
        tooltipTimer_.stop();
    }
    QWidget::mouseMoveEvent(event);
}

void PromoBarWidget::leaveEvent(QEvent* event) {
    tooltipTimer_.stop();
    QWidget::leaveEvent(event);
}

bool PromoBarWidget::event(QEvent* event) {
    // The bar shows its tooltip itself, after its own delay.
    if (event->type() == QEvent::ToolTip) return true;
    return QWidget::event(event);
}

void PromoBarWidget::clickPicture() {
    // Loaded again for each click, so edits to the settings file take effect without a restart;
    // cycle_ is not rebuilt from it.
    if (!programDir_.isEmpty()) ini_ = SponsorIni::load(SponsorIni::pathIn(programDir_));
    if (!SponsorClick::clicksActive(ini_)) return;
    changeTimer_.stop();
    startTimer_.stop();
    // Gives a worker that is reading a picture up to 2000 ms to finish. The lock is let go at once
    // and the click goes on even if the wait ran out, so nothing below may rely on holding it.
    if (paintingLock_->try_lock_for(std::chrono::milliseconds(kLockWaitMs)))
        paintingLock_->unlock();

    const SponsorClick click =
        SponsorClick::decide(ini_, cycle_.clickSection(), bkIndex_ == 8, programDir_);
    switch (click.kind) {
        case SponsorClick::Kind::None:
            break;
        case SponsorClick::Kind::InfoPage: {
            qv::ComPtr<IHtmlCtrl> pane;
            if (qv::Components::create(QString::fromLatin1(IHtmlCtrl::kProgId), pane) == qv::S_OK)
                pane->DisplayHtml(std::uint32_t(click.section), 0);
            break;
        }
        case SponsorClick::Kind::Address:
            invokeHost("OpenAddress", click.address.toString());
            break;
        case SponsorClick::Kind::Video: {
            qv::ComPtr<IQVVideoPlayer> player;
            if (!QFileInfo(click.file).isFile() ||
                qv::Components::create(IQVVideoPlayer::kClsid, player) != qv::S_OK) {
                qv::MessageLayer::messageBox(this, tr("The sponsor's video cannot be played here."),
                                             QStringLiteral("qvpromobar"),
                                             qv::MB_OK | qv::MB_ICONINFORMATION);
                break;
            }
            player->SetModal(1);
            player->SetTitle(QStringLiteral("Videopräsentation"));
            player->SetCaption(QCoreApplication::translate("qvpromobar::PromoBarWidget",
                                                           "Vesko's Lumetrion Sponsoren Video"));
            player->SetVideoFile(click.file);
            player->Play();
            break;
        }
        case SponsorClick::Kind::Sound:
            if (!QFileInfo(click.file).isFile()) break;
            if (!soundPlayer_) {
                // Debian's Qt Multimedia plays through FFmpeg (see companions/qvvideoplayer).
                if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
                    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
                soundPlayer_ = new QMediaPlayer(this);
                soundOutput_ = new QAudioOutput(this);
                soundPlayer_->setAudioOutput(soundOutput_);
            }
            soundPlayer_->stop();
            soundPlayer_->setSource(QUrl::fromLocalFile(click.file));
            soundPlayer_->play();
            break;
    }
    emit sponsorOpened(int(click.kind), click.section);
    if (isVisible()) changeTimer_.start();
}

// Finds the method by its exact signature in the window's meta-object, so the host has to expose
// it there, for instance as a slot taking one QString. The direct call has finished when this
// returns; false means no such method or a failed call.
bool PromoBarWidget::invokeHost(const char* method, const QString& argument) {
    QObject* host = window();
    const QByteArray signature = QByteArray(method) + "(QString)";
    const int index = host->metaObject()->indexOfMethod(signature.constData());
    if (index < 0) return false;
    return host->metaObject()->method(index).invoke(host, Qt::DirectConnection,
                                                    Q_ARG(QString, argument));
}

// Tries the host's SendCommand(int), then SendCommand(uint), then an action by object name: 2126
// triggers the QAction named command2126. The first match wins, so a command is sent only once,
// and if none exists the click has no effect.
void PromoBarWidget::sendCommand(int id) {
    QObject* host = window();
    const QMetaObject* meta = host->metaObject();
    int index = meta->indexOfMethod("SendCommand(int)");
    if (index >= 0) {
        meta->method(index).invoke(host, Qt::DirectConnection, Q_ARG(int, id));
        return;
    }
    index = meta->indexOfMethod("SendCommand(uint)");
    if (index >= 0) {
        meta->method(index).invoke(host, Qt::DirectConnection, Q_ARG(uint, uint(id)));
        return;
    }
    if (auto* action = host->findChild<QAction*>(QStringLiteral("command%1").arg(id)))
        action->trigger();
}

}  // namespace qvpromobar
