/*
 * Builds the pane and places its parts by hand, without a layout object. Button clicks, the page's
 * "ok" command and Escape all end in command(), which closes the pane or moves through the web
 * view's history. The start address has to be set before the pane is first shown, because
 * showEvent loads it just once.
 */
#include "InfoPaneDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "web/AppLinkPage.h"

namespace qvinfopane {

InfoPaneDialog::InfoPaneDialog(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("qvinfopane-100"));
    setProperty("qvDefaultResult", 1);
    setAccessibleName(QCoreApplication::translate("InfoPaneDialog", "Information"));

    view_ = new QWebEngineView(this);
    view_->setObjectName(QStringLiteral("control1002"));
    view_->setAccessibleName(QCoreApplication::translate("InfoPaneDialog", "Informationsseite"));
    page_ = new qv::web::AppLinkPage(view_);
    view_->setPage(page_);
    // Case is ignored, so a link to "app:OK" closes the pane as well. Other commands have no
    // effect here.
    connect(page_, &qv::web::AppLinkPage::appCommandRequested, this, [this](const QString& cmd) {
        if (cmd.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0) command(1);
    });

    close_ = new QPushButton(QCoreApplication::translate("InfoPaneDialog", "Close"), this);
    close_->setObjectName(QStringLiteral("control1"));
    close_->setDefault(true);
    next_ = new QPushButton(QCoreApplication::translate("InfoPaneDialog", "Next->"), this);
    next_->setObjectName(QStringLiteral("control2"));
    next_->hide();
    back_ = new QPushButton(QCoreApplication::translate("InfoPaneDialog", "<- Back"), this);
    back_->setObjectName(QStringLiteral("control3"));
    // layoutChildren reads the button widths but never sets them, so they must have their final
    // size by now.
    for (QPushButton* b : {close_, next_, back_}) b->adjustSize();
    connect(close_, &QPushButton::clicked, this, [this] { command(1); });
    connect(next_, &QPushButton::clicked, this, [this] { command(2); });
    connect(back_, &QPushButton::clicked, this, [this] { command(3); });

    // The desktop's whole area, from its top left corner.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
}

void InfoPaneDialog::command(int id) {
    switch (id) {
        case 1:
            accept();
            break;
        case 2:
            // Without a later page in the history this does nothing, and the same holds for going
            // back from the first one.
            view_->history()->forward();
            break;
        case 3:
            view_->history()->back();
            break;
        default:
            break;
    }
}

void InfoPaneDialog::layoutChildren() {
    const int w = width();
    const int h = height();
    // The view leaves 25 pixels above and one below. The lower bound of 0 avoids a negative height
    // in a very small window.
    view_->setGeometry(0, 25, w, std::max(0, h - 26));
    // The buttons are placed from right to left, each from the x of the one before, so the order
    // of these lines matters.
    close_->move(w - close_->width(), 2);
    back_->move(close_->x() - 3 - back_->width(), 2);
    next_->move(back_->x() - 3 - next_->width(), 2);
}

void InfoPaneDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutChildren();
}

void InfoPaneDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    layoutChildren();
    // A show event can come more than once; the flag keeps a later one from loading the start page
    // over the page being read.
    if (!loaded_) {
        loaded_ = true;
        if (!startUrl_.isEmpty()) view_->load(startUrl_);
    }
    raise();
    activateWindow();
    view_->setFocus();
}

void InfoPaneDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject the dialog on Escape, so the key is handled here and not passed on.
    if (event->key() == Qt::Key_Escape) {
        command(2);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace qvinfopane
