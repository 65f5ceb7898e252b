/*
 * Shows a picture unscaled in the middle of a white field with a grey border. setPicture stores
 * the image and schedules the repaint that draws it.
 */
#include "PreviewFrame.h"

#include <QCoreApplication>
#include <QPainter>

namespace qvproductpick {

PreviewFrame::PreviewFrame(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewFrame::setPicture(const QImage& picture) {
    picture_ = picture;
    setAccessibleDescription(
        picture.isNull()
            ? QCoreApplication::translate("CPreviewFrame", "no preview")
            : QCoreApplication::translate("CPreviewFrame", "preview of the label sheet"));
    update();
}

// A larger picture gets a negative origin: width 100 and picture 131 give -31 / 2 = -15.
QPoint PreviewFrame::pictureOrigin() const {
    // Whole-number division truncates toward zero, as the placement asks.
    return {(width() - picture_.width()) / 2, (height() - picture_.height()) / 2};
}

void PreviewFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 255));
    if (!picture_.isNull()) {
        p.setClipRect(rect().adjusted(1, 1, -1, -1));
        p.drawImage(pictureOrigin(), picture_);
        p.setClipping(false);
    }
    p.setPen(QColor(128, 128, 128));
    // A one pixel outline reaches one pixel past the given width and height, hence the -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace qvproductpick
