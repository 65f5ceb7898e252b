/*
 * Builds the small dialog that shows two counters and a cancel button while a job runs. The button
 * only writes false through the pointer handed to the constructor; it neither closes the window
 * nor stops the job. The job's code has to process events and look at that flag, and the flag must
 * live as long as the window does.
 */
#include "ProgressWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"

namespace qvpress {

ProgressWindow::ProgressWindow(bool* continueFlag, QWidget* owner)
    : QDialog(owner), continueFlag_(continueFlag) {
    setObjectName(QStringLiteral("qvpress-1000"));
    setWindowTitle(QString());
    // Closing the window only hides it; whoever created it deletes it, and setCounters() still
    // works on a hidden window.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 10, 14, 10);
    body->setSpacing(8);
    auto* title =
        new QLabel(QCoreApplication::translate("CProgressWindow", "printing in progress..."), this);
    title->setObjectName(QStringLiteral("title"));
    body->addWidget(title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->addWidget(new QLabel(QCoreApplication::translate("CProgressWindow", "page"), this), 0, 0);
    pages_ = new QLabel(this);
    pages_->setObjectName(QStringLiteral("control207"));
    grid->addWidget(pages_, 0, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("CProgressWindow", "object"), this), 1,
                    0);
    objects_ = new QLabel(this);
    objects_->setObjectName(QStringLiteral("control208"));
    grid->addWidget(objects_, 1, 1);
    // The empty third column takes the spare width, so the counters stay beside their captions.
    grid->setColumnStretch(2, 1);
    body->addLayout(grid);

    auto* cancel =
        new QPushButton(QCoreApplication::translate("CProgressWindow", "Cancel printing"), this);
    cancel->setObjectName(QStringLiteral("control203"));
    // Without a flag the button does nothing.
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (continueFlag_) *continueFlag_ = false;
    });
    body->addWidget(cancel, 0, Qt::AlignHCenter);
    outer->addLayout(body);

    // Shows "#0" in both counters until the first update arrives.
    setCounters(0, 0);
    setMinimumWidth(240);
}

void ProgressWindow::setCounters(int pages, int objects) {
    pages_->setText(QString::asprintf("#%d", pages));
    objects_->setText(QString::asprintf("#%d", objects));
}

void ProgressWindow::focusWindow() {
    raise();
    activateWindow();
}

}  // namespace qvpress
