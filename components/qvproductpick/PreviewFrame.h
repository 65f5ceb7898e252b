#pragma once

#include <QImage>
#include <QWidget>

namespace qvproductpick {

// The preview area of the product dialog: the picture at its own pixel size,
// centred ((client − picture) / 2, truncated toward zero), larger pictures
// clipped on both sides. The picture is decoded once when set, not per paint.
class PreviewFrame : public QWidget {
public:
    explicit PreviewFrame(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    QPoint pictureOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace qvproductpick
