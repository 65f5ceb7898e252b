#pragma once

#include <QColor>
#include <QWidget>

namespace qvhues {

// A colour field of the dialog: filled with its colour, framed by a black
// rectangle and, one pixel inside, a light (192) / dark (128) 3-D frame.
class ColorSwatch : public QWidget {
public:
    explicit ColorSwatch(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    QColor color() const { return color_; }
    QSize sizeHint() const override { return {64, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::black;
};

}  // namespace qvhues
