#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "SponsorCycle.h"
#include "Transition.h"
#include "web/SponsorIni.h"

class IAdvImgHolder;
class QMediaPlayer;
class QAudioOutput;
class QProgressBar;
class QTextEdit;

namespace qvpromobar {

class BarButton;

// The promotion bar itself: sponsor picture area at the top, the information
// text, the buttons of layouts 7 and 8 and the progress bar.
//
// Sponsor pictures: a change takes the next picture number and transition
// number from the counters and hands them, by value, to a worker thread that
// reads and scales the picture while it holds the painting lock. The finished
// picture comes back to the interface thread, where a timer paints the
// transition step by step. Only the interface thread paints.
class PromoBarWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarWidth = 160;
    static constexpr int kStartDelayMs = 2000;
    static constexpr int kDefaultIntervalMs = 20000;
    static constexpr int kTooltipDelayMs = 300;
    static constexpr int kTooltipShowMs = 10000;
    static constexpr int kLockWaitMs = 2000;
    static const char* const kTooltip;

    // `holder` reads the sponsor pictures (may be null: no sponsor pictures);
    // the bar keeps a reference on it.
    PromoBarWidget(QString programDir, IAdvImgHolder* holder,
                   std::shared_ptr<std::timed_mutex> paintingLock, QWidget* parent = nullptr);
    ~PromoBarWidget() override;

    void showInfoText(const QString& text);
    void enableProgressBar(bool enable);
    QProgressBar* progressBar() const { return progress_; }
    void setProgress(std::uint32_t pos);
    void setTextColor(std::uint32_t colorRef);
    void setBkIndex(std::uint32_t index);
    std::uint32_t bkIndex() const { return bkIndex_; }
    void setButtonStatesSeven(std::uint32_t states);
    void setChangeInterval(std::uint32_t ms);
    int changeInterval() const { return changeTimer_.interval(); }

    QRect pictureArea() const;
    QTextEdit* infoField() const { return info_; }
    const SponsorCycle& cycle() const { return cycle_; }
    bool transitionRunning() const { return transition_ != nullptr; }
    bool changeTimerActive() const { return changeTimer_.isActive(); }
    bool startTimerActive() const { return startTimer_.isActive(); }
    // The picture the area shows when no transition runs.
    const QImage& currentPicture() const { return current_; }

    // Starts one picture change now (what the timers do).
    void changePicture();

signals:
    // A transition has ended: picture `picture` is shown.
    void pictureShown(quint32 picture, qint32 transition);
    // A click opened something (kind as SponsorClick::Kind, section of the settings).
    void sponsorOpened(int kind, qint32 section);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restartStartTimer();
    void onStartTimer();
    void onPictureReady(quint32 picture, qint32 transition, QImage image);
    void stepTransition();
    void joinWorker();
    void clickPicture();
    void layoutChildren();
    void applyColours();
    void sendCommand(int id);
    bool invokeHost(const char* method, const QString& argument);
    QImage logoPicture(QSize size) const;

    QString programDir_;
    IAdvImgHolder* holder_ = nullptr;  // one reference held
    std::shared_ptr<std::timed_mutex> paintingLock_;
    qv::web::SponsorIni ini_;
    SponsorCycle cycle_;

    QTimer startTimer_;
    QTimer changeTimer_;
    QTimer frameTimer_;
    QTimer tooltipTimer_;

    std::thread worker_;
    std::atomic<bool> workerBusy_{false};

    QImage current_;
    std::unique_ptr<Transition> transition_;
    quint32 transitionPicture_ = 0;
    qint32 transitionNumber_ = 0;
    int step_ = 0;

    QTextEdit* info_ = nullptr;
    QProgressBar* progress_ = nullptr;
    bool progressEnabled_ = false;
    std::vector<BarButton*> sevenButtons_;
    std::vector<BarButton*> tipButtons_;

    std::uint32_t bkIndex_ = 0;
    std::uint32_t textColorRef_ = 0;
    QColor infoText_{220, 220, 220};
    QColor background_{250, 215, 22};

    QPointer<QObject> watchedWindow_;
    QMediaPlayer* soundPlayer_ = nullptr;
    QAudioOutput* soundOutput_ = nullptr;
};

}  // namespace qvpromobar
