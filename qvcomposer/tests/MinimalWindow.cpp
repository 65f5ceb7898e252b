// The reference of the start-up benchmark: a Qt widget program that shows a
// main window with one label and closes it once the event loop runs, as
// qvcomposer does with QV_EXIT_AFTER_MS=0.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("lumetrion"), &window));
    window.showMaximized();
    QTimer::singleShot(0, &window, &QWidget::close);
    return app.exec();
}
