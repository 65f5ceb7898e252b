#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QEvent;

// The start-up picture: a frameless window of exactly the picture's size,
// centred on the screen, that closes itself after 3 seconds or at the first
// key or mouse press anywhere in the application (that press is consumed).
// There is at most one; the application shows it at start and the main frame
// shows it again, owned by the frame, if none is up by then.
class CSplashWnd final : public QWidget {
public:
    static constexpr int kDisplayTimeMs = 3000;
    // The built-in picture (640 x 480).
    static constexpr const char* kDefaultPicture = ":/qvcomposer/splash.png";

    ~CSplashWnd() override;

    static void EnableSplashScreen(bool enable);
    // Does nothing when not enabled or when a splash is up. A picture that
    // cannot be loaded means no splash, which is no error.
    static void ShowSplashScreen(QWidget* owner = nullptr);
    // Closes the splash (if any) and repaints the main window.
    static void HideSplashScreen();
    // The application's input filter: true when the event was a key or mouse
    // press that closed the splash (the caller then drops it).
    static bool PreTranslateAppMessage(QEvent* event);

    // The splash that is up, or none.
    static CSplashWnd* Current();
    // The main window that gets the focus when the splash times out.
    static void SetMainWindow(QWidget* mainWindow);
    // The picture file to show; the built-in picture when empty.
    static void SetPicturePath(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSplashWnd(const QPixmap& picture, QWidget* owner);
    void OnTimer();

    QPixmap m_picture;
    QTimer m_timer;
};
