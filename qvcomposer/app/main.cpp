// qvcomposer: the design wizard. Start-up and the main frame grow here.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("lumetrion"));
    frame.showMaximized();
    return app.exec();
}
