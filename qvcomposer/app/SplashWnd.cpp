#include "SplashWnd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

struct SplashState {
    bool enabled = false;
    QPointer<CSplashWnd> current;
    QPointer<QWidget> mainWindow;
    QString picturePath;
};

SplashState& state() {
    static SplashState s;
    return s;
}

bool isPress(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

}  // namespace

CSplashWnd::CSplashWnd(const QPixmap& picture, QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(picture) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program even while the splash is up.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The splash never takes the keyboard from the application's windows.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("qvcomposer-splash"));
    setCursor(Qt::ArrowCursor);
    setFixedSize(picture.deviceIndependentSize().toSize());

    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect area(QPoint(0, 0), size());
        area.moveCenter(screen->geometry().center());
        move(area.topLeft());
    }

    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CSplashWnd::OnTimer);
    m_timer.start(kDisplayTimeMs);
}

CSplashWnd::~CSplashWnd() {
    if (state().current == this) state().current = nullptr;
}

void CSplashWnd::EnableSplashScreen(bool enable) {
    state().enabled = enable;
}

void CSplashWnd::ShowSplashScreen(QWidget* owner) {
    SplashState& s = state();
    if (!s.enabled || s.current) return;
    const QString path =
        s.picturePath.isEmpty() ? QString::fromLatin1(kDefaultPicture) : s.picturePath;
    // By its name's suffix first: asked to guess, Qt loads every picture plugin it
    // has (and their libraries) before the first window can show.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QPixmap picture = QPixmap::fromImage(reader.read());
    if (picture.isNull()) picture = QPixmap(path);
    if (picture.isNull()) return;

    auto* splash = new CSplashWnd(picture, owner);  // deletes itself when closed
    s.current = splash;
    splash->show();
    // Paint it now: the start-up goes on before the event loop turns. The
    // wait for the window system to map the window is bounded.
    QElapsedTimer waited;
    waited.start();
    while (splash->windowHandle() && !splash->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (s.current) splash->repaint();
}

void CSplashWnd::HideSplashScreen() {
    SplashState& s = state();
    if (CSplashWnd* splash = s.current) {
        s.current = nullptr;
        splash->m_timer.stop();
        splash->close();
    }
    if (s.mainWindow) s.mainWindow->update();
}

bool CSplashWnd::PreTranslateAppMessage(QEvent* event) {
    if (!state().current || !event) return false;
    // While the splash is up no key may trigger a shortcut either: the key
    // press that follows closes the splash and goes nowhere else.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (!isPress(event->type())) return false;
    HideSplashScreen();
    return true;
}

CSplashWnd* CSplashWnd::Current() {
    return state().current;
}
void CSplashWnd::SetMainWindow(QWidget* mainWindow) {
    state().mainWindow = mainWindow;
}
void CSplashWnd::SetPicturePath(const QString& path) {
    state().picturePath = path;
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void CSplashWnd::OnTimer() {
    QPointer<QWidget> mainWindow = state().mainWindow;
    HideSplashScreen();
    if (mainWindow) {
        mainWindow->activateWindow();
        mainWindow->setFocus(Qt::OtherFocusReason);
    }
}
