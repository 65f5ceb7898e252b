/*
 * Shows the progress of a long conversion that runs on the calling thread, and reports each text
 * to an optional observer. The constructor builds the window only where widgets can be used, then
 * lets DlgConversion fill in the first texts. Every later change goes through setItemText, which
 * finds the labels by object name and also accepts a null window, so callers need not know whether
 * a window exists.
 */
#include "ProgressWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QWidget>

#include "qvrasterkit.h"

namespace qv::rasterkit {

namespace {

// One observer serves the whole process and is built on first use; an empty one means nobody
// listens.
ProgressWindow::Observer& observer() {
    static ProgressWindow::Observer o;
    return o;
}

QString itemName(int item) {
    return QStringLiteral("item%1").arg(item);
}

// The cast also fails when there is no application object, and the && then keeps thread() from
// being called on null.
bool widgetsHere() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

ProgressWindow::ProgressWindow() {
    if (widgetsHere()) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* owner = focus ? focus->window() : nullptr;
        window_ = std::make_unique<QWidget>(owner, Qt::Tool | Qt::WindowTitleHint);
        window_->setObjectName(QStringLiteral("QvConversionProgress"));
        window_->setWindowTitle(QStringLiteral("Farbreduzierung"));
        auto* grid = new QGridLayout(window_.get());
        auto item = [this](int id) {
            auto* label = new QLabel(window_.get());
            label->setObjectName(itemName(id));
            return label;
        };
        grid->addWidget(new QLabel(QStringLiteral("QVRASTERKIT Version"), window_.get()), 0, 0);
        grid->addWidget(item(kProgressVersionItem), 0, 1, 1, 2);
        QLabel* step = item(kProgressStepItem);
        step->setMinimumWidth(300);
        QFont bold = step->font();
        bold.setBold(true);
        step->setFont(bold);
        grid->addWidget(step, 1, 0, 1, 3);
        auto* bar = new QProgressBar(window_.get());
        bar->setObjectName(QStringLiteral("bar"));
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        grid->addWidget(bar, 2, 0, 1, 1);
        QLabel* percent = item(kProgressPercentItem);
        percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        percent->setMinimumWidth(30);
        grid->addWidget(percent, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), window_.get()), 2, 2);
        grid->setColumnStretch(0, 1);
        // Must follow the creation of the labels, because setItemText silently skips an item it
        // cannot find in the window.
        DlgConversion(window_.get(), WM_INITDIALOG, 0, 0);
        window_->show();
    } else {
        DlgConversion(nullptr, WM_INITDIALOG, 0, 0);
    }
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::setStep(const char* caption) {
    setItemText(window_.get(), kProgressStepItem, QString::fromUtf8(caption));
    // Without this reset, a step that begins while the number is already 0 would be taken as
    // unchanged and setPercent would report nothing.
    percent_ = ~0u;
    setPercent(0);
}

void ProgressWindow::setPercent(unsigned percent) {
    if (percent == percent_) return;
    percent_ = percent;
    setItemText(window_.get(), kProgressPercentItem, QString::number(percent));
}

void ProgressWindow::setObserver(Observer o) {
    observer() = std::move(o);
}

void ProgressWindow::setItemText(QWidget* window, int item, const QString& text) {
    if (window) {
        if (auto* label = window->findChild<QLabel*>(itemName(item))) {
            label->setText(text);
            // repaint() draws at once, whereas the update that setText schedules would wait for
            // the event loop.
            if (label->isVisible()) label->repaint();
        }
        auto* bar = window->findChild<QProgressBar*>(QStringLiteral("bar"));
        if (bar && item == kProgressPercentItem) {
            bar->setValue(text.toInt());
            if (bar->isVisible()) bar->repaint();
        }
    }
    if (observer()) observer()(item, text);
}

}  // namespace qv::rasterkit
