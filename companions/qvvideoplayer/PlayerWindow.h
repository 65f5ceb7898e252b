/*
 * Declares the dialog that plays one video file; constructing it does not start playback, so the
 * caller shows it and then calls start().
 */
#pragma once

#include <QDialog>

class QLabel;
class QMediaPlayer;
class QPushButton;
class QVideoWidget;

namespace qvvideoplayer {

// The player window: title, video, "Abspielen" / "Pause" and "Schließen".
class PlayerWindow : public QDialog {
    Q_OBJECT
public:
    PlayerWindow(const QString& caption, const QString& title, const QString& file,
                 QWidget* parent = nullptr);

    QMediaPlayer* player() const { return player_; }
    void start();

private:
    // All of these are children of the dialog, which deletes them.
    QLabel* title_ = nullptr;
    QVideoWidget* video_ = nullptr;
    QMediaPlayer* player_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace qvvideoplayer
