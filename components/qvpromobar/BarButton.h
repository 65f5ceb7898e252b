#pragma once

#include <QAbstractButton>
#include <QColor>

namespace qvpromobar {

// An owner-drawn button of the bar: a rounded face in the bar's colour with a
// numbered badge and its text. Its command number is the one handed to the host.
class BarButton : public QAbstractButton {
    Q_OBJECT
public:
    BarButton(int command, const QString& text, int badge, QWidget* parent);

    int command() const { return command_; }
    void setFaceColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int command_;
    int badge_;
    QColor face_{218, 139, 2};
    bool hovered_ = false;
};

}  // namespace qvpromobar
