#include "ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include "qvrasterkit.h"

namespace qv::rasterkit {

namespace {

ProgressWindow::Observer& observer() {
    static ProgressWindow::Observer o;
    return o;
}

QString itemName(int item) { return QStringLiteral("item%1").arg(item); }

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
        window_->setWindowTitle(QStringLiteral("QVRASTERKIT"));
        auto* layout = new QVBoxLayout(window_.get());
        for (int item : {kProgressVersionItem, kProgressStepItem, kProgressPercentItem}) {
            auto* label = new QLabel(window_.get());
            label->setObjectName(itemName(item));
            label->setMinimumWidth(320);
            layout->addWidget(label);
        }
        DlgConversion(window_.get(), WM_INITDIALOG, 0, 0);
        window_->show();
    } else {
        DlgConversion(nullptr, WM_INITDIALOG, 0, 0);
    }
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::setStep(const char* caption) {
    setItemText(window_.get(), kProgressStepItem, QString::fromUtf8(caption));
    percent_ = ~0u;
    setPercent(0);
}

void ProgressWindow::setPercent(unsigned percent) {
    if (percent == percent_) return;
    percent_ = percent;
    setItemText(window_.get(), kProgressPercentItem, QString::number(percent));
}

void ProgressWindow::setObserver(Observer o) { observer() = std::move(o); }

void ProgressWindow::setItemText(QWidget* window, int item, const QString& text) {
    if (observer()) observer()(item, text);
    if (!window) return;
    if (auto* label = window->findChild<QLabel*>(itemName(item))) {
        label->setText(text);
        if (label->isVisible()) label->repaint();
    }
}

}  // namespace qv::rasterkit
