/*
 * Builds a small status window and updates it from within a long calculation. The owner shows the
 * window and then calls report() repeatedly; each new whole percentage is painted at once, because
 * the calculation keeps the normal event loop from running.
 */
#include "ProgressWindow.h"

#include <cmath>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"
#include "platformui/DialogUnits.h"

namespace qv::fullview {

ProgressWindow::ProgressWindow(const QString& activity, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("qvfullview-205"));
    setWindowTitle(QCoreApplication::translate("ViewerProgressWindow", "Statusanzeige"));
    const DialogUnits units(font());
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, units.x(7), units.y(7));
    outer->addWidget(new DialogStrip(QColor(255, 255, 0), this));
    auto* column = new QVBoxLayout;
    column->setContentsMargins(units.x(7), units.y(7), 0, 0);
    outer->addLayout(column, 1);
    auto* text = new QLabel(activity, this);
    text->setObjectName(QStringLiteral("control1002"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("control1000"));
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(activity);
    column->addWidget(bar_);
    percent_ = new QLabel(QStringLiteral("0 %"), this);
    percent_->setObjectName(QStringLiteral("control1001"));
    percent_->setAlignment(Qt::AlignCenter);
    column->addWidget(percent_);
    auto* cancel =
        new QPushButton(QCoreApplication::translate("ViewerProgressWindow", "Abbruch"), this);
    cancel->setObjectName(QStringLiteral("control2"));
    cancel->hide();
    column->addStretch(1);
    setMinimumSize(units.size(153, 114));
}

// The value is limited to 0 to 100 and its fraction is cut off: 42.9 gives 42, and 120 gives 100.
// Since last_ starts at -1, a first report of 0 also counts as a change. Repeated values return
// early, which saves a repaint for every tiny advance.
int ProgressWindow::report(double percent) {
    const int whole = static_cast<int>(std::clamp(percent, 0.0, 100.0));
    if (whole == last_) {
        return whole;
    }
    last_ = whole;
    bar_->setValue(whole);
    percent_->setText(QStringLiteral("%1 %").arg(whole));
    repaint();
    // Lets the window system's events through while the caller is busy, but holds back mouse and
    // key input so that no click starts anything during the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return 0;
}

}  // namespace qv::fullview
