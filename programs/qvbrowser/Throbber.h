#pragma once

#include <QTimer>
#include <QWidget>

namespace qvbrowser {

// The small animation beside the address box: turns while a page loads.
class Throbber : public QWidget {
    Q_OBJECT
public:
    explicit Throbber(QWidget* parent = nullptr);
    void setRunning(bool running);
    bool isRunning() const { return timer_.isActive(); }
    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int angle_ = 0;
};

}  // namespace qvbrowser
