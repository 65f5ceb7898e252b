#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QWidget>

// A host window as the suite's programs are for the bar: it answers the bar's
// commands and addresses and records them.
class TestHost : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    Q_INVOKABLE bool SendCommand(int id) {
        commands.append(id);
        return true;
    }
    Q_INVOKABLE void OpenAddress(const QString& address) { addresses.append(address); }

    QList<int> commands;
    QStringList addresses;
};

// The same as a main window (the browser's kind of host).
class TestMainHost : public QMainWindow {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;
    Q_INVOKABLE bool SendCommand(int id) {
        commands.append(id);
        return true;
    }

    QList<int> commands;
};
