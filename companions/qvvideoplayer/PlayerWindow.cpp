/*
 * Builds the video dialog and ties its controls to a media player. The constructor loads the file
 * as the source, and start() begins playback. From then on the player's signals drive the button
 * text and the status line, while the buttons act only on the player or close the dialog.
 */
#include "PlayerWindow.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QUrl>
#include <QVideoWidget>

namespace qvvideoplayer {

PlayerWindow::PlayerWindow(const QString& caption, const QString& title, const QString& file,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("qvvideoplayer"));
    setProperty("qvDefaultResult", QDialog::Accepted);
    setWindowTitle(caption);
    title_ = new QLabel(title, this);
    title_->setObjectName(QStringLiteral("title"));
    QFont font = title_->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    title_->setFont(font);
    title_->setAlignment(Qt::AlignCenter);
    video_ = new QVideoWidget(this);
    video_->setMinimumSize(480, 360);
    video_->setAccessibleName(title);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    // Reads "Pause" before anything plays, since start() is expected right after construction;
    // later texts come from the playback state.
    play_ =
        new QPushButton(QCoreApplication::translate("qvvideoplayer::PlayerWindow", "Pause"), this);
    play_->setObjectName(QStringLiteral("play"));
    close_ = new QPushButton(
        QCoreApplication::translate("qvvideoplayer::PlayerWindow", "Schließen"), this);
    close_->setObjectName(QStringLiteral("close"));
    close_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    // The stretch gives the status text all spare width, which keeps the buttons at the right
    // edge.
    buttons->addWidget(status_, 1);
    buttons->addWidget(play_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(video_, 1);
    layout->addLayout(buttons);

    player_ = new QMediaPlayer(this);
    player_->setVideoOutput(video_);
    player_->setSource(QUrl::fromLocalFile(file));
    // An error is written into the status line and leaves the dialog open, so the user still
    // closes it.
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) {
                status_->setText(tr("Das Video kann nicht abgespielt werden: %1").arg(text));
            });
    // The text follows the player's state and not the click, so it also turns to "Abspielen" when
    // the video ends by itself.
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) {
                play_->setText(
                    s == QMediaPlayer::PlayingState
                        ? QCoreApplication::translate("qvvideoplayer::PlayerWindow", "Pause")
                        : QCoreApplication::translate("qvvideoplayer::PlayerWindow", "Abspielen"));
            });
    connect(play_, &QPushButton::clicked, this, [this] {
        if (player_->playbackState() == QMediaPlayer::PlayingState)
            player_->pause();
        else
            player_->play();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    // Both accept and reject emit finished, so closing by the window frame stops the playback as
    // well as the button does.
    connect(this, &QDialog::finished, player_, &QMediaPlayer::stop);
}

void PlayerWindow::start() {
    player_->play();
}

}  // namespace qvvideoplayer
