#pragma once

#include <QColor>
#include <QWidget>

namespace qv {

// The 20-pixel coloured strip that the suite's dialogs paint along their left
// edge, with the decorative strip picture at its bottom.
class DialogStrip : public QWidget {
public:
    static constexpr int kWidth = 20;

    explicit DialogStrip(QColor color, QWidget* parent = nullptr);
    QColor color() const { return color_; }
    QSize sizeHint() const override { return {kWidth, 80}; }

    // The strip picture: 20 pixels wide, drawn for the given strip colour.
    static QImage picture(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace qv
